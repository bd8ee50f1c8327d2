// Stresses on fault planes: sttonfs2 resolves each tensor on every fault plane
// (slip-shear angle, stresses, predicted rake, matching ratio) and forms the
// per-fault errors in the same pass over the faults; its arc cosine; the
// choice of the lane width of its fault loops.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "dialog/dialog.h"
#include "fault/fault.h"
#include "math/geometry.h"
#include "misfit/engine_lanes.h"
#include "misfit/misfit.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov {

namespace engine {

PlaneWork planework[2];
float rangedeg[kWorkFs];
float acos_args[2][kWorkFs];
float tau23s[2][kWorkFs];

using V4 = float __attribute__((vector_size(16)));
constinit const LoopTable kLoops1 = loops_of<float>();
constinit const LoopTable kLoops4 = loops_of<V4>();

}  // namespace engine

namespace {

using namespace engine;

// ---- lane width ---------------------------------------------------------------
bool processor_has(int lanes) {
  switch (lanes) {
    case 1:
    case 4: return true;
#if defined(__x86_64__) || defined(__i386__)
    case 8: __builtin_cpu_init(); return __builtin_cpu_supports("avx2");
    case 16: __builtin_cpu_init(); return __builtin_cpu_supports("avx512f");
#endif
    default: return false;
  }
}
int widest() {
  for (int lanes : {16, 8}) {
    if (processor_has(lanes)) return lanes;
  }
  return 4;
}
int& lanes_in_force() {
  static int lanes = widest();
  return lanes;
}
const LoopTable& table_of(int lanes) {
  switch (lanes) {
    case 1: return kLoops1;
    case 8: return kLoops8;
    case 16: return kLoops16;
    default: return kLoops4;
  }
}

// The reports of the cosines beyond 1, datum by datum and plane by plane.
void report_cosines(int it, const TensorConsts& tc, const TensorCols& c, int np, int nfs) {
  const TensorRows<float> t = rows_as<float>(tc);
  const int out = iocom.iunstdout;
  for (int i = 0; i < nfs; ++i) {
    for (int p = 0; p < np; ++p) {
      float eg[3][3];
      frame_at(eg, c.eg[p], i);
      const Shear<float> o = shear_on(t, eg);
      if (noshear(o.tau)) continue;
      const float cs = o.t1 / o.tau;
      if (!(labs(cs) > 1.000001f)) continue;
      kSttOnFs.error();
      fio::write(out, "(1x,a,1x,i6)", {"stress tensor # =", it});
      fio::write(out, "(1x,a,1x,i6)", {"fault slip    # =", i + 1});
      fio::write(out, "(1x,a,1x,f8.5)", {"tau13           =", o.t1});
      fio::write(out, "(1x,a,1x,f8.5)", {"tau23           =", o.t2});
      fio::write(out, "(1x,a,1x,f8.5)", {"tau             =", o.tau});
      fio::write(out, "(1x,a,1x,f8.5)", {"cos(drake)      =", cs});
      fio::write(out, "(1x,a,1x,f8.5)", {"==> Set Drake   =", c.drake[p][i]});
      errortail00();
    }
  }
}

}  // namespace

int sttonfs2lanes() { return lanes_in_force(); }

bool sttonfs2lanesok(int lanes) { return processor_has(lanes); }

bool setsttonfs2lanes(int lanes) {
  if (lanes == 0) lanes = widest();
  if (!processor_has(lanes)) return false;
  lanes_in_force() = lanes;
  return true;
}

float acosfs(float x) { return acos_lanes<float>(std::clamp(x, -1.0f, 1.0f)); }

void acosv(float* y, const float* x, int n) {
  int i = 0;
  const V4 lo = cst<V4>(-1.0f), hi = cst<V4>(1.0f);
  for (; i + 4 <= n; i += 4) {
    const V4 v = at<V4>(x, i);
    put(y, i, acos_lanes<V4>(sel<V4>(v < lo, lo, sel<V4>(v > hi, hi, v))));
  }
  for (; i < n; ++i) y[i] = acosfs(x[i]);
}

void sttonfs2(int it1, int it2, int level) {
  FsBlk1& fb = fsblk1;
  SttBlk1& sb = sttblk1;
  FsxsttBlk& rb = fsxsttblk;
  if (fb.lslipfs == 0) {
    incorrecttype(kSttOnFs, fsblk2.typfsnam(fb.itypfs).sv(), fb.idtypfs(fb.itypfs), 4, "NEED FAULT + SLIP DATA");
    return;
  }
  if (sb.lr0stt == 0) {
    incorrecttype(kSttOnFs, sttblk2.typsttnam(sb.itypstt).sv(), sb.idtypstt(sb.itypstt), 4, "NEED R0 + AXIS DATA");
    return;
  }
  // What the level adds: the stresses (l2), the predicted rakes (l3), the matching ratios (l4).
  const bool l2 = level >= kMisfitStresses && level <= kMisfitRatios;
  const bool l3 = level == kMisfitRakes || level == kMisfitRatios, l4 = level == kMisfitRatios;
  const int jr0 = sttcol(sb.ivr0stt);
  const int ifp = fsinvblk.ifp2inva;
  int p1 = 1, p2 = fb.nmultfs;
  if ((ifp == 1 || ifp == 2) && !l2) p1 = p2 = ifp;
  p2 = std::max(p1, p2);  // data with slip have at least one plane
  const int np = p2 - p1 + 1;
  int jrake[2] = {0, 0};
  for (int p = 1; p <= fb.nmultfs; ++p) jrake[p - 1] = fb.jfsacol(fb.ivrak(p));
  ftmname();
  if (it1 > it2) return;

  // The frames of the planes of the call, fault index fastest, the last
  // group of lanes filled up with the last datum.
  const int nfs = fb.nfs;
  check_index(nfs, 0, kMaxFs, "sttonfs2 nfs");
  const int nwork = std::min(kWorkFs, (nfs + kWidestLanes - 1) / kWidestLanes * kWidestLanes);
  for (int p = p1; p <= p2; ++p) {
    const float* eg = fb.egfs.slab(1, p);
    float* w = planework[p - 1].eg;
    for (int i = 0; i < nwork; ++i) {
      const float* e = eg + 9 * std::min(i, nfs - 1);
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l) w[(3 * l + k) * kWorkFs + i] = e[3 * k + l];
    }
  }
  ErrorRule rule;
  int readcol = 0;  // the block column that ErrFrom::Read reads
  if (ifp == 1 || ifp == 2) {
    if (ifp < p1 || ifp > p2) {
      rule.from = ErrFrom::Read;
      readcol = rb.kdrake(ifp);
    } else {
      rule.from = ifp == p1 ? ErrFrom::First : ErrFrom::Last;
    }
  } else if (ifp == 3 || ifp == 4) {
    rule.from = ifp == 3 ? ErrFrom::Mean : ErrFrom::Min;
  } else {
    rule.from = ErrFrom::Read;
    readcol = rb.kerr;
  }
  rule.iftm = fsinvblk.iftm2inva;
  rule.range = rule.iftm == 3 && fb.lrkrgfs != 0;
  if (rule.range) {
    const float* half = fb.rfs.col(fb.jfsacol(fb.ivrkrgfs));
    for (int i = 0; i < nwork; ++i) rangedeg[i] = deg(half[std::min(i, nfs - 1)]);
  }

  const FaultLoop loop = table_of(lanes_in_force()).loop[l4 ? 3 : l3 ? 2 : l2 ? 1 : 0][np - 1];
  TensorConsts t{};
  t.radtodeg = anglerad.radtodeg;
  t.degtorad = anglerad.degtorad;
  t.period = rad(360.0f);
  TensorCols c{};
  for (int k = 0; k < np; ++k) {
    c.eg[k] = planework[p1 + k - 1].eg;
    if (l3) c.rake[k] = fb.rfs.col(jrake[p1 + k - 1]);
  }
  // The tensor's constants and result columns.
  const auto take = [&](int it) {
    const float* sg = sb.sgstt.slab(it);
    // A = SG transposed: A(j, l) = SG(l, j).
    t.a11 = sg[0];
    t.a12 = sg[1];
    t.a13 = sg[2];
    t.a21 = sg[3];
    t.a22 = sg[4];
    t.a23 = sg[5];
    t.f = 1.0f - sb.rstt(it, jr0);
    for (int k = 0; k < np; ++k) {
      const int p = p1 + k;
      c.drake[k] = fsxsttcol(it, rb.kdrake(p));
      c.tau[k] = fsxsttcol(it, rb.ktau(p));
      c.sign[k] = fsxsttcol(it, rb.ksign(p));
      c.prake[k] = fsxsttcol(it, rb.kprake(p));
      c.r0m[k] = fsxsttcol(it, rb.kr0match(p));
    }
    c.err = fsxsttcol(it, rb.kerr);
    c.read = readcol > 0 ? fsxsttcol(it, readcol) : nullptr;
  };
  // With every datum explained by the average error, and no message that a
  // tensor's global misfit could write, the sums of several tensors run side
  // by side after their fault loops, each still in fault order.
  constexpr int kSide = 8;
  for (int it = it1; it <= it2;) {
    const FsInvBlk& v = fsinvblk;
    const bool side = v.n2inva == nfs && v.iftmg2inva == 1 && !(v.iftm2inva == 3 && fb.lrkrgfs == 0);
    if (!side) {
      take(it);
      rule.acc = v.n2inva < nfs ? ErrAcc::None : v.iftmg2inva == 2 ? ErrAcc::Max : ErrAcc::Sum;
      FsErrAcc acc;
      if (loop(t, rule, c, nfs, acc)) report_cosines(it, t, c, np, nfs);
      fsxsttmisfit(it, acc, it == it2);
      ++it;
      continue;
    }
    const int nb = std::min(kSide, it2 - it + 1);
    rule.acc = ErrAcc::None;
    const float* err[kSide];
    for (int k = 0; k < nb; ++k) {
      take(it + k);
      FsErrAcc none;
      if (loop(t, rule, c, nfs, none)) report_cosines(it + k, t, c, np, nfs);
      err[k] = c.err;
    }
    float sum[kSide] = {};
    if (nb == kSide) {
      for (int i = 0; i < nfs; ++i)
        for (int k = 0; k < kSide; ++k) sum[k] = sum[k] + err[k][i];
    } else {
      for (int i = 0; i < nfs; ++i)
        for (int k = 0; k < nb; ++k) sum[k] = sum[k] + err[k][i];
    }
    for (int k = 0; k < nb; ++k) {
      FsErrAcc acc;
      acc.sum = sum[k];
      fsxsttmisfit(it + k, acc, it + k == it2);
    }
    it += nb;
  }
}

}  // namespace qov
