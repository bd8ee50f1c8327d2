// Normalisation of read fault data: added rakes, angles to radians with strikes
// in [0, 2 pi) and rakes in (-pi, pi], plane frames, second nodal planes, ids.
#include <string_view>

#include "dialog/dialog.h"
#include "fault/fault.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// Column 10 of rfs receives the negated rake of column jr.
void negated_rake_to_work(int jr, int n) {
  // Column 10 is scratch space that each call overwrites, so eu2se123 has to use it before the
  // next plane is prepared. The stored rake itself keeps its sign.
  float* w = fsrcol(10);
  const float* r = fsrcol(jr);
  for (int i = 0; i < n; ++i) w[i] = -r[i];
}

}  // namespace

// Works in place on the first nfs rows. With ldegree set, the angles are multiplied into radians,
// so a second call with the flag still set would convert them twice.
void fsreadnorm(bool lsecond, bool lcreateid, bool ldegree) {
  FsBlk1& b = fsblk1;
  FsBlk2& t = fsblk2;
  const int n = b.nfs;
  // Limited to 0..2 because the column arrays below have slots only for planes 1 and 2; slot 0 is
  // unused.
  const int nplane = b.nmultfs < 0 ? 0 : (b.nmultfs > 2 ? 2 : b.nmultfs);
  // Wrapping is done in the unit of the input, before any conversion: with 360, a strike of -60
  // becomes 300 and a rake of 270 becomes -90.
  const float period = ldegree ? 360.0f : anglerad.pi2;

  int js[3] = {0, 0, 0}, jd[3] = {0, 0, 0}, jr[3] = {0, 0, 0};
  const bool planes = b.lplanefs != 0 || b.lslipfs != 0;
  // In the type table every two-plane type has lslip set, so the columns are known before the
  // lsecond branch needs them.
  if (planes) {
    for (int k = 1; k <= nplane; ++k) {
      js[k] = b.jfsacol(b.ivazi(k));
      jd[k] = b.jfsacol(b.ivdip(k));
      jr[k] = b.jfsacol(b.ivrak(k));
    }
  }

  // Has to come before the frames are built, since a frame needs a slip direction and a plane
  // alone has none. Whatever was in the rake column is lost.
  if (b.lplanefs != 0) {
    line("Adding fictitious rake = 0");
    for (int k = 1; k <= nplane; ++k) {
      float* r = fsrcol(jr[k]);
      for (int i = 0; i < n; ++i) r[i] = 0.0f;
      t.rfscolnam(jr[k]) = "added rake";
    }
  }

  // With fewer than two planes lsecond has no effect, and the planes are handled from their own
  // angles in the branch below.
  if (lsecond && nplane == 2) {
    line("Normalizing 1st nodal plane angles");
    modulr(fsrcol(js[1]), fsrcol(js[1]), period, n);
    moducr(fsrcol(jr[1]), fsrcol(jr[1]), period, n);
    if (ldegree) {
      line("1st plane strike,dip,rake -> radians");
      deg2rad(fsrcol(js[1]), fsrcol(js[1]), n);
      deg2rad(fsrcol(jd[1]), fsrcol(jd[1]), n);
      deg2rad(fsrcol(jr[1]), fsrcol(jr[1]), n);
    }
    negated_rake_to_work(jr[1], n);
    line("Computing EG matrix");
    eu2se123(fseg(1), fsrcol(js[1]), fsrcol(jd[1]), fsrcol(10), n, kMaxFs);
    line("Computing 2nd nodal plane");
    // Swaps the roles of slip and normal in the first frame, so fseg(1) must be complete. The
    // second plane's columns are then overwritten with the derived angles.
    p1eg2p2(fseg(2), fseg(1), n, kMaxFs);
    se1232eu(fsrcol(js[2]), fsrcol(jd[2]), fsrcol(jr[2]), fseg(2), n, kMaxFs);
    float* r2 = fsrcol(jr[2]);
    // The frames are built from the negated rake, so the rake taken back from one has to change
    // sign again. This precedes the wrapping, because a negated pi must end as +pi.
    for (int i = 0; i < n; ++i) r2[i] = -r2[i];
    line("Normalizing 2nd nodal plane angles");
    // The period is 2 pi whatever ldegree says, because angles derived from a frame are in
    // radians.
    modulr(fsrcol(js[2]), fsrcol(js[2]), anglerad.pi2, n);
    moducr(fsrcol(jr[2]), fsrcol(jr[2]), anglerad.pi2, n);
    t.rfscolnam(js[2]) = "strike.2";
    t.rfscolnam(jd[2]) = "dip.2";
    t.rfscolnam(jr[2]) = "rak.2";
  } else if (planes) {
    line("Normalizing strike & rake");
    for (int k = 1; k <= nplane; ++k) {
      modulr(fsrcol(js[k]), fsrcol(js[k]), period, n);
      moducr(fsrcol(jr[k]), fsrcol(jr[k]), period, n);
    }
    if (ldegree) {
      line("strike, dip, rake -> radians");
      for (int k = 1; k <= nplane; ++k) {
        deg2rad(fsrcol(js[k]), fsrcol(js[k]), n);
        deg2rad(fsrcol(jd[k]), fsrcol(jd[k]), n);
        deg2rad(fsrcol(jr[k]), fsrcol(jr[k]), n);
      }
    }
    line("Building EG: strike,dip,-rake -> EG");
    for (int k = 1; k <= nplane; ++k) {
      negated_rake_to_work(jr[k], n);
      eu2se123(fseg(k), fsrcol(js[k]), fsrcol(jd[k]), fsrcol(10), n, kMaxFs);
    }
  }

  if (b.lstratfs != 0) {
    const int jbs = b.jfsacol(b.ivazstratfs);
    const int jbd = b.jfsacol(b.ivdipstratfs);
    line("Normalizing bedding strike, dip");
    // Only the strike is wrapped; the dip is no cyclic angle here and is just converted.
    modulr(fsrcol(jbs), fsrcol(jbs), period, n);
    if (ldegree) {
      line("bedding strike, dip -> radians");
      deg2rad(fsrcol(jbs), fsrcol(jbs), n);
      deg2rad(fsrcol(jbd), fsrcol(jbd), n);
    }
  }

  if (b.lrkrgfs != 0 && ldegree) {
    const int jrr = b.jfsacol(b.ivrkrgfs);
    line("rake range -> radians");
    deg2rad(fsrcol(jrr), fsrcol(jrr), n);
  }

  // Numbers the rows 1..n over any ids already there. Type 0 has no integer variable, hence no id
  // column to fill.
  if (lcreateid && b.nivarfs > 0) {
    const int jid = b.jfsacol(b.ividfs);
    line("Creating ID number");
    t.ifscolnam(jid) = "added id";
    for (int i = 1; i <= n; ++i) b.ifs(i, jid) = i;
  }

  menutail();
}

}  // namespace qov
