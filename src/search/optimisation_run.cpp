// One-parameter optimisation run (commands 100, 200, 300, 400 of main menu
// 260): trial tensors over one parameter, the best appended, the result table.
#include <string>

#include "dialog/dialog.h"
#include "math/geometry.h"
#include "misfit/misfit.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"
#include "search/optimisation_pages.h"
#include "search/search.h"
#include "stress/stress.h"

namespace qov {

namespace {

// The parameter of a run: its column, first value, step between values.
struct Param {
  int col = 0;
  float lo = 0, step = 0;
  // For the three angles lo and step are in radians, and fill_trials has to rebuild the tensors
  // from the angles.
  bool angle = false;
  std::string_view word;
};

Param param_of(int icmd, int ntry) {
  const SttOptimWork& w = sttoptimwork;
  // Both ends of the range are tried, so ntry values enclose ntry - 1 gaps: 11 values of r0 step
  // by 0.1. A single value uses one gap to avoid dividing by zero.
  const float gaps = static_cast<float>(ntry > 1 ? ntry - 1 : 1);
  const float span = ntry > 1 ? 1.0f : 0.0f;  // a single value takes the lower bound
  switch (icmd) {
    case 200: return {w.jthe, 0.0f, span * anglerad.pi2 / gaps, true, "Theta optimized "};
    case 300: return {w.jphi, 0.0f, span * anglerad.pio2 / gaps, true, "Phi optimized "};
    case 400: return {w.jpsi, -anglerad.pio2, span * anglerad.pi / gaps, true, "Psi optimized "};
    default: return {w.jr0, 0.0f, span * 1.0f / gaps, false, "r0 optimized "};
  }
}

// The trial rows of initial row j: copies of j with the parameter stepped.
void fill_trials(int j, const Param& par) {
  SttBlk1& b = sttblk1;
  const SttOptimWork& w = sttoptimwork;
  const int t1 = w.nsaveopt + 1, nt = w.ntryopt;
  const int cols[4] = {w.jr0, w.jthe, w.jphi, w.jpsi};
  // All four parameters are copied first; the stepped column is then overwritten, so this loop has
  // to come before the next one.
  for (int c : cols) {
    const float v = b.rstt(j, c);
    float* dst = &b.rstt(t1, c);
    for (int i = 0; i < nt; ++i) dst[i] = v;
  }
  float* p = &b.rstt(t1, par.col);
  for (int i = 0; i < nt; ++i) {
    // Each value is computed from i rather than by repeated addition, so rounding errors do not
    // build up. Five psi values step by 45 degrees, and i = 3 gives 135 - 90 = 45.
    const float x = par.step * static_cast<float>(i);
    p[i] = par.lo == 0.0f ? x : x + par.lo;
  }
  // A changed angle turns the tensor, so its matrix comes from the angles first and its axes after
  // that.
  if (par.angle) {
    eu2se231(&b.sgstt(1, 1, t1), &b.rstt(t1, w.jthe), &b.rstt(t1, w.jphi), &b.rstt(t1, w.jpsi), nt, nt);
    sg2ap2(t1, t1 + nt - 1);
    return;
  }
  // r0 does not turn the axes, so matrix, azimuths and plunges are those of row j. They must still
  // be copied, since the trial rows are reused and may hold another tensor.
  for (int i = 0; i < nt; ++i) {
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 3; ++c) b.sgstt(r, c, t1 + i) = b.sgstt(r, c, j);
    for (int k = 1; k <= 3; ++k) {
      b.rstt(t1 + i, w.jazs(k)) = b.rstt(j, w.jazs(k));
      b.rstt(t1 + i, w.jpls(k)) = b.rstt(j, w.jpls(k));
    }
  }
}

// The row with the smallest misfit: j unless a trial is strictly smaller.
int best_row(int j) {
  const SttBlk1& b = sttblk1;
  const SttOptimWork& w = sttoptimwork;
  // Starting from j means that a run cannot replace a tensor by a worse one.
  int best = j;
  float fbest = b.rstt(j, w.jftm);
  const float* f = &b.rstt(w.nsaveopt + 1, w.jftm);
  for (int i = 0; i < w.ntryopt; ++i) {
    // On equal misfits the earliest trial stays, the one with the lowest parameter value. A NaN
    // misfit fails the comparison and is passed over.
    if (f[i] < fbest) {
      fbest = f[i];
      best = w.nsaveopt + 1 + i;
    }
  }
  return best;
}

// Row k takes its tensor, parameters and misfit from best, which may be j itself. They are copied
// because the trial rows are overwritten for the next initial tensor.
void new_row(int k, int best, int j, int icmd, std::string_view title) {
  SttBlk1& b = sttblk1;
  const SttOptimWork& w = sttoptimwork;
  for (int c : {w.jr0, w.jthe, w.jphi, w.jpsi, w.jftm}) b.rstt(k, c) = b.rstt(best, c);
  // Theta is tried over a full turn, both ends included, so the value kept is reduced modulo that
  // turn.
  if (icmd == 200) modulr(&b.rstt(k, w.jthe), &b.rstt(k, w.jthe), anglerad.pi2, 1);
  for (int q = 1; q <= 3; ++q) {
    b.rstt(k, w.jazs(q)) = b.rstt(best, w.jazs(q));
    b.rstt(k, w.jpls(q)) = b.rstt(best, w.jpls(q));
  }
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) b.sgstt(r, c, k) = b.sgstt(r, c, best);
  b.istt(k, w.jid) = k;
  FText<4> num;
  int nchar = 0;
  // For j = 12 in a theta run the label begins "#12 Theta optimized".
  intg2char(num, nchar, 4, j);
  std::string label = "#";
  label += trimmed(num.sv());
  label += ' ';
  label += FText<25>(title).trimmed();
  sttblk2.cstt(k, w.jlab) = label;
  // These columns come from j, not best, because fill_trials does not fill them in the trial rows.
  for (int q = 1; q <= b.nccstt; ++q) {
    const int c = sttcol(b.ivccstt(q));
    b.rstt(k, c) = b.rstt(j, c);
  }
}

void table(int j, int k, bool improved) {
  const SttBlk1& b = sttblk1;
  const SttOptimWork& w = sttoptimwork;
  const int out = iocom.iunstdout;
  line("==========================");
  fio::write(out, "(1x,'|',a24  ,'|')", {trimmed(sttblk2.cstt(k, w.jlab).sv())});
  line("|------------------------|");
  fio::write(out, "(1x,'|',a6, 2('|',a8)  ,'|')", {"Tensor", "Initial", "Final"});
  line("|========================|");
  fio::write(out, "(1x,'|',a6, 2('|',i8)  ,'|')", {"nb", j, k});
  fio::write(out, "(1x,'|',a6, 2('|',i8)  ,'|')", {"id", b.istt(j, w.jid), b.istt(k, w.jid)});
  fio::write(out, "(1x,'|',a6, 2('|',f8.5),'|')", {"r0", b.rstt(j, w.jr0), b.rstt(k, w.jr0)});
  const std::pair<std::string_view, int> angles[3] = {{"theta", w.jthe}, {"phi", w.jphi}, {"psi", w.jpsi}};
  for (const auto& [name, c] : angles)
    fio::write(out, "(1x,'|',a6, 2('|',f8.3),'|')", {name, deg(b.rstt(j, c)), deg(b.rstt(k, c))});
  fio::write(out, "(1x,'|',a6, 2('|',f8.3),'|')", {"ftm", b.rstt(j, w.jftm), b.rstt(k, w.jftm)});
  if (!improved) {
    line("|========================|");
    line("|###  NO IMPROVEMENT  ###|");
  }
  line("==========================");
}

}  // namespace

void sttoptimrun(int icmd) {
  SttOptimWork& w = sttoptimwork;
  const SttOptimPar& p = sttoptimpar;
  SttBlk1& b = sttblk1;
  scmndinfo(icmd);
  FText<25> lname;
  FText<16> sname;
  rfsinv1(lname, sname);
  const Param par = param_of(icmd, w.ntryopt);
  const FText<25> title(std::string(par.word) + std::string(trimmed(lname.sv())));
  kSttOptim.head();
  const bool pages = p.iplotopt != 0;
  if (pages) optpages::axes(icmd, lname.sv());
  // The row count before the run is kept because results are appended after it while b.nstt stays
  // unchanged until the end.
  const int i1 = w.i1opt, i2 = w.i2opt, base = b.nstt;
  // The initial misfits are computed afresh because best_row compares against them: a row still
  // holding kFtmNotComputed, -999, would beat every trial.
  sttonfs2(i1, i2, kMisfitAngles);
  // With 20 tensors and the range 3..5, nsaveopt is 23: results go to rows 21..23 and trials start
  // at row 24. The same trial rows serve each j in turn.
  const int t1 = w.nsaveopt + 1, t2 = w.nsaveopt + w.ntryopt;
  for (int j = i1; j <= i2; ++j) {
    if (pages) {
      // With lsuperopt the frame is drawn once and all tensors share it; otherwise each tensor
      // after the first starts a new page.
      if (!p.lsuperopt && j > i1) newpage();
      if (j == i1 || !p.lsuperopt) optpages::frame(title.sv());
    }
    fill_trials(j, par);
    sttonfs2(t1, t2, kMisfitAngles);
    const int best = best_row(j);
    const int k = base + (j - i1 + 1);
    new_row(k, best, j, icmd, title.sv());
    if (pages) optpages::tensor(j, k, par.col);
    table(j, k, best != j);
  }
  line("TENSORS OPTIMISATION DONE");
  fio::write(iocom.iunstdout, "(1x,a,1x,i4)", {"TRIED TENSORS:", w.ntryopt});
  fio::write(iocom.iunstdout, "(1x,a,1x,i4)", {"SAVED TENSORS INITIAL:", base});
  fio::write(iocom.iunstdout, "(1x,a,1x,i4)", {"              FINAL  :", w.nsaveopt});
  menutail();
  // Raising the count to nsaveopt takes in the appended results and leaves the trial rows outside
  // the set.
  b.nstt = w.nsaveopt;
  // The next run over the same range appends as many rows again: with the range 3..5 and 23
  // tensors now held, this gives 26.
  w.nsaveopt = w.i2opt + b.nstt - w.i1opt + 1;
}

}  // namespace qov
