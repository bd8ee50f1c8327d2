// Optimal stress tensors from faults (commands 100 and 110 of main menu 255):
// each datum's optimal stress under friction, or its P, B, T tensor, replaces
// the stress tensor data set.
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

void fs2steffcomp(int icmd, int i1, int i2) {
  const FsBlk1& fb = fsblk1;
  SttBlk1& sb = sttblk1;
  SttBlk2& st = sttblk2;
  const bool opt = icmd == 100;
  int t = fb.nccfs == 3 ? 203 : 200;
  stttype(t, 1);

  const int jthe = sttcol(sb.ivthestt), jphi = sttcol(sb.ivphistt), jpsi = sttcol(sb.ivpsistt);
  const int jr0 = sttcol(sb.ivr0stt), jftm = sttcol(sb.ivftmstt);
  const int jlab = sttcol(sb.ivlabstt), jid = sttcol(sb.ividstt);
  const int n = std::max(0, i2 - i1 + 1);
  check_index(n, 0, kSttMax, "fs2steff tensors");

  kFs2StEff.head();
  line(opt ? "Computing: SG = EG*SE" : "Computing: SG = EG*QE");
  const float* m = opt ? fs2steffpar.sesteff.data() : fs2steffpar.qesteff.data();
  const int jfsid = fb.jfsacol(fb.ividfs);
  for (int q = i1; q <= i2; ++q) {
    const int it = q - i1 + 1;
    mnpxmpq(&sb.sgstt(1, 1, it), &fb.egfs(1, 1, q, fb.iactfs), m, 3, 3, 3);
    sb.rstt(it, jr0) = fs2steffpar.r0steff;
    // No misfit computation has seen the new tensor yet.
    sb.rstt(it, jftm) = kFtmNotComputed;
    const int id = fb.ifs(q, jfsid);
    sb.istt(it, jid) = id;
    st.cstt(it, jlab) = (opt ? "Sopt<-fs." : "PBT<-fs.") + conv::number(id);
  }
  float* th = sttrcol(jthe);
  float* ph = sttrcol(jphi);
  float* ps = sttrcol(jpsi);
  line("Computing: SG -> Euler");
  se2312eu(th, ph, ps, sb.sgstt.data(), n, kSttMax);
  sttnormeuler(th, ph, ps, n);
  line("Normalizing SG: Euler -> SG");
  eu2se231(sb.sgstt.data(), th, ph, ps, n, kSttMax);
  line("Computing: SG -> (azimuth,plunge)");
  sg2ap2(1, n);
  if (fb.nccfs == 3) {
    for (int k = 1; k <= 3; ++k) {
      const int jfs = fb.jfsacol(fb.ivccfs(k)), jst = sttcol(sb.ivccstt(k));
      for (int q = i1; q <= i2; ++q) sb.rstt(q - i1 + 1, jst) = fb.rfs(q, jfs);
    }
  }

  // The names: prefix, plane number, "_", the fault file name (cut so that
  // the file name keeps within 80 characters).
  const std::string plane = conv::number(fb.iactfs);
  const int mlen = static_cast<int>(plane.size());
  const std::string whole = conv::stripped(fsblk2.filfs.sv());
  const std::string cut = whole.substr(0, static_cast<std::size_t>(73 - mlen));
  st.titstt = (opt ? "Sopt_p" : "PBT_p") + plane + "_" + whole;
  st.filstt = cut + (opt ? "_Sopt_p" : "_PBT_p") + plane;
  sb.nstt = n;

  line(dashes(43));
  line("OPTIMAL STRESS COMPUTED");
  line(dashes(43));
  fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {"NB OF TENSORS SAVED  :", sb.nstt});
  line("new tensor file name :", trimmed(st.filstt.sv()));
  line("new tensor file title:", trimmed(st.titstt.sv()));
  menutail();
}

}  // namespace qov
