// Histograms and roses of the fault display: strike, dip and rake of the fault
// planes, trend and plunge of their slips, each in its panel of the page.
#include <string_view>

#include "display/display.h"
#include "display/fault_display.h"
#include "fault/fault.h"
#include "histogram/histogram.h"
#include "math/geometry.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// The five quantities, in the order their panels are drawn.
enum Q { kStrike, kDip, kRake, kTrend, kPlunge, kNQ };

// Subplot of each quantity's panel for a command (0: no panel); side by side,
// the first pass (plane 1) draws into the left column and the second pass
// (plane 2) three subplots further, into the right one (0: the command draws
// nothing in that mode).
struct PanelRow {
  int code;
  int sub[kNQ];
  int side[kNQ];
};
constexpr PanelRow kPanels[] = {
    {101, {12, 11, 10, 0, 0}, {0, 0, 0, 0, 0}},  {110, {7, 10, 0, 0, 0}, {0, 0, 0, 0, 0}},
    {111, {7, 10, 0, 0, 0}, {0, 0, 0, 0, 0}},    {112, {0, 0, 0, 7, 10}, {0, 0, 0, 0, 0}},
    {300, {12, 11, 10, 0, 0}, {9, 8, 7, 0, 0}},  {301, {0, 0, 0, 12, 11}, {0, 0, 0, 9, 8}},
    {302, {12, 11, 10, 9, 8}, {0, 0, 0, 0, 0}},  {303, {7, 10, 0, 0, 0}, {0, 0, 0, 0, 0}},
};

// Histogram slot, rose type and label 5 of each quantity (empty: kept).
struct QuantityRow {
  int slot, rose;
  std::string_view label;
};
constexpr QuantityRow kQuantities[kNQ] = {
    {1, 5, "Strike"}, {2, 3, "Dip"}, {3, 2, ""}, {1, 5, "Trend"}, {11, 3, "Plunge"}};

// The weighted copy of the dip (slot 10, dip bands) and of the plunge (slot
// 12, plunge bands).
constexpr int kDipWeighted = 10, kPlungeWeighted = 12;

int hst_of(int slot) { return qovhisblk.ihstnum(slot); }

// Label 5 := text, its draw switch kept.
void set_label5(int ihst, std::string_view text) {
  if (text.empty()) return;
  FText<25> label;
  int on = 0, k = 5;
  shstlabel(label, on, k, ihst, 3);
  label = text;
  k = 5;
  shstlabel(label, on, k, ihst, 1);
}

void list(int ihst) {
  if (!fsdisplayset.lhstlistfsd) return;
  int a = ihst, b = ihst;
  hstwrite(iocom.iunstdout, a, b, 1);
}

// The planes of one pass: plane `pass` side by side, every plane together,
// else the active plane.
struct Planes {
  int first, last;
};
Planes planes_of(int pass) {
  const FsDisplaySet& d = fsdisplayset;
  Planes p{fsblk1.iactfs, fsblk1.iactfs};
  if (d.iplanefsd == 3) p = {pass, pass};
  else if (d.iplanefsd == 2) p = {1, fsblk1.nmultfs};
  // Within the two planes a datum can hold: none without a fault type.
  if (p.first < 1) p.first = 1;
  if (p.last > 2) p.last = 2;
  return p;
}

int plot_type(const QuantityRow& q) { return fsdisplayset.lhstfsd ? 1 : q.rose; }

// Dip or plunge with compensation: the weighted copy under the raw counts.
void weighted_panel(int ihst, int weighted_slot, int kind, int isub, int rose) {
  hstpanelw(hst_of(weighted_slot), ihst, kind, isub, fsdisplayset.lhstfsd ? 1 : rose,
            fsdisplayset.lhstlistfsd);
}

// Strike, dip or rake of the planes of a pass, into its panel.
void angle_panel(Q q, const Planes& p, int isub) {
  const FsDisplaySet& d = fsdisplayset;
  const QuantityRow& row = kQuantities[q];
  const int h = hst_of(row.slot);
  set_label5(h, row.label);
  hstclear(h);
  for (int plane = p.first; plane <= p.last; ++plane) {
    const int col = q == kStrike ? d.jazi(plane) : q == kDip ? d.jdip(plane) : d.jrak(plane);
    for (int i = d.i1fsd; i <= d.i2fsd; ++i) {
      const float v = hstdeg(fsblk1.rfs(i, col));
      hstadd(&v, 1, h);
    }
  }
  hstcompend(h);
  list(h);
  if (q == kDip && d.lhstcompfsd) weighted_panel(h, kDipWeighted, 2, isub, row.rose);
  else hstpanel(h, isub, plot_type(row));
}

// Slip trend and plunge of the planes of a pass (left in rfs columns 10 and
// 11), into their panels.
void slip_panels(const Planes& p, int sub_trend, int sub_plunge) {
  const FsDisplaySet& d = fsdisplayset;
  FsBlk1& f = fsblk1;
  const QuantityRow &tr = kQuantities[kTrend], &pl = kQuantities[kPlunge];
  const int ht = hst_of(tr.slot), hp = hst_of(pl.slot);
  set_label5(ht, tr.label);
  set_label5(hp, pl.label);
  hstclear(ht);
  hstclear(hp);
  for (int plane = p.first; plane <= p.last; ++plane) {
    if (d.nfsd > 0) {
      const int i1 = d.i1fsd;
      sdr2ap(&f.rfs(i1, 10), &f.rfs(i1, 11), &f.rfs(i1, d.jazi(plane)), &f.rfs(i1, d.jdip(plane)),
             &f.rfs(i1, d.jrak(plane)), d.nfsd);
    }
    for (int i = d.i1fsd; i <= d.i2fsd; ++i) {
      const float t = hstdeg(f.rfs(i, 10)), u = hstdeg(f.rfs(i, 11));
      hstadd(&t, 1, ht);
      hstadd(&u, 1, hp);
    }
  }
  hstcompend(ht);
  hstcompend(hp);
  if (sub_trend > 0) {
    list(ht);
    hstpanel(ht, sub_trend, plot_type(tr));
  }
  if (sub_plunge > 0) {
    list(hp);
    if (d.lhstcompfsd) weighted_panel(hp, kPlungeWeighted, 1, sub_plunge, pl.rose);
    else hstpanel(hp, sub_plunge, plot_type(pl));
  }
}

}  // namespace

void fsdisplayhst(int icmd) {
  const FsDisplaySet& d = fsdisplayset;
  const PanelRow* row = nullptr;
  for (const PanelRow& r : kPanels) {
    if (r.code == icmd) row = &r;
  }
  if (row == nullptr) return;
  const bool side = d.iplanefsd == 3;
  const int* base = side ? row->side : row->sub;
  bool any = false;
  for (int q = 0; q < kNQ; ++q) any = any || base[q] > 0;
  if (!any) return;
  const bool slip = fsblk1.lslipfs != 0;
  const int passes = side ? 2 : 1;
  for (int pass = 1; pass <= passes; ++pass) {
    const Planes p = planes_of(pass);
    const int shift = side && pass == 2 ? 3 : 0;
    auto sub = [&](Q q) { return base[q] > 0 ? base[q] + shift : 0; };
    for (Q q : {kStrike, kDip, kRake}) {
      if (sub(q) == 0 || (q == kRake && !slip)) continue;
      angle_panel(q, p, sub(q));
    }
    if (slip && (sub(kTrend) > 0 || sub(kPlunge) > 0)) slip_panels(p, sub(kTrend), sub(kPlunge));
  }
}

void fsdhistograms(FsdPass& pass) {
  if (!pass.refused) fsdisplayhst(pass.code);
}

}  // namespace qov
