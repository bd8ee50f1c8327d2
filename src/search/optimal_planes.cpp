// Conjugate and nodal planes from stress tensors (commands 100 and 110 of
// main menu 155): each tensor's two planes replace the fault data set.
#include <algorithm>
#include <string>

#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "fault/fault.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"
#include "search/conversion_common.h"
#include "search/search.h"
#include "stress/stress.h"

namespace qov {

// Replaces the fault data set by the planes derived from tensors i1 to i2. Each tensor's axes are
// multiplied by one constant frame per plane, and strike, dip and rake are then taken from the
// products. The fault type is set before the column numbers are read, and nfs is set only once all
// rows are filled. The frames in stt2cpspar must have been prepared beforehand by the menu's start
// call.
void stt2cpscomp(int icmd, int i1, int i2) {
  FsBlk1& fb = fsblk1;
  FsBlk2& ft = fsblk2;
  const SttBlk1& sb = sttblk1;
  const bool conj = icmd == 100;
  int t = sb.nccstt == 3 ? 323 : 320;
  fstype(t, 1);

  const int jid = fb.jfsacol(fb.ividfs), jlab = fb.jfsacol(fb.ivlabfs);
  int jazi[2] = {0, 0}, jdip[2] = {0, 0}, jrak[2] = {0, 0};
  for (int k = 1; k <= fb.nmultfs; ++k) {
    jazi[k - 1] = fb.jfsacol(fb.ivazi(k));
    jdip[k - 1] = fb.jfsacol(fb.ivdip(k));
    jrak[k - 1] = fb.jfsacol(fb.ivrak(k));
  }
  ft.ifscolnam(jid) = "ID";
  ft.cfscolnam(jlab) = "label";
  const std::string_view names[2][3] = {{"Strike_1", "Dip_1", "Rake_1"}, {"Strike_2", "Dip_2", "Rake_2"}};
  for (int k = 0; k < 2; ++k) {
    ft.rfscolnam(jazi[k]) = names[k][0];
    ft.rfscolnam(jdip[k]) = names[k][1];
    ft.rfscolnam(jrak[k]) = names[k][2];
  }
  // A range of 5 to 9 gives 5 rows, and an inverted range gives 0 instead of a negative count.
  const int n = std::max(0, i2 - i1 + 1);
  check_index(n, 0, kMaxFs, "stt2cps data");

  kStt2Cps.head();
  line(conj ? "Computing: EG = SG*ES" : "Computing: EQ = QG*ES");
  const Arr2<float, 9, 2>& m = conj ? stt2cpspar.es0 : stt2cpspar.eq0;
  const int jsttid = sttcol(sb.ividstt);
  for (int q = i1; q <= i2; ++q) {
    // Rows are filled from 1 whatever the start of the range: with i1 = 5, tensor 7 goes to row 3.
    const int w = q - i1 + 1;
    for (int k = 1; k <= fb.nmultfs; ++k) mnpxmpq(&fb.egfs(1, 1, w, k), &sb.sgstt(1, 1, q), m.col(k), 3, 3, 3);
    const int id = sb.istt(q, jsttid);
    // The fault takes over the id of its tensor, so both planes of a row can be traced back to it.
    fb.ifs(w, jid) = id;
    ft.cfs(w) = (conj ? "Cj<-st." : "NP<-PBT.") + conv::number(id);
  }
  ft.titfs = (conj ? "Conjugate_from_" : "Nodal_plane_from_") + conv::stripped(sttblk2.filstt.sv());

  line(conj ? "Computing: EG -> Strike, dip, rake" : "Computing: EQ -> Strike, dip, rake");
  line("Normalizing:");
  line("  e3 down");
  line("  strike in [0,2pi[");
  line("  dip    in [0,pi/2]");
  line("  rake   in ]-pi,pi]");
  const float twopi = anglerad.pi2;
  for (int k = 1; k <= fb.nmultfs; ++k) {
    fio::write(iocom.iunstdout, "(1x,a,1x,i4)", {"Plane #", k});
    float* eg = fseg(k);
    eg2eg3up(eg, eg, n, kMaxFs);
    float* s = fsrcol(jazi[k - 1]);
    float* d = fsrcol(jdip[k - 1]);
    float* r = fsrcol(jrak[k - 1]);
    se1232eu(s, d, r, eg, n, kMaxFs);
    // The sign changes before the wrapping: a third angle of pi becomes -pi, which lies outside
    // the range ]-pi,pi] announced above.
    for (int w = 0; w < n; ++w) r[w] = -r[w];
    modulr(s, s, twopi, n);
    moducr(r, r, twopi, n);
  }
  // The same test chose type 323 at the top, so the three extra columns are copied only between
  // sets that both have them.
  if (sb.nccstt == 3) {
    for (int k = 1; k <= 3; ++k) {
      const int jfs = fb.jfsacol(fb.ivccfs(k)), jst = sttcol(sb.ivccstt(k));
      for (int q = i1; q <= i2; ++q) fb.rfs(q - i1 + 1, jfs) = sb.rstt(q, jst);
    }
  }
  ft.filfs = "None_Generated";
  fb.nfs = n;

  line(dashes(43));
  line("CONJUGATE PLANES COMPUTED");
  line(dashes(43));
  fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {"NB OF FAULT & SLIP DATA SAVED :", fb.nfs});
  line("new fault+slip data file name :", trimmed(ft.filfs.sv()));
  line("new fault+slip data title:", trimmed(ft.titfs.sv()));
  menutail();
}

}  // namespace qov
