// The recording plot device linked into the test program: every device
// operation appends its call to a list; scm2de sets 28.35 units per cm.
#include "support/recording_device.h"

#include <string_view>

#include "plot/device.h"
#include "plot/plot.h"

namespace qov {

namespace recdev {

std::vector<Call>& calls() {
  static std::vector<Call> c;
  return c;
}

namespace {
// Appends the call with the colours and subplot in force.
void record(Call c) {
  c.linecolor = plt2blk.linecolor;
  c.fillcolor = plt2blk.fillcolor;
  c.textcolor = plt2blk.textcolor;
  c.isub = plt1blk.isub;
  calls().push_back(c);
}
}  // namespace

void clear() { calls().clear(); }

std::vector<Call> of(Op op) {
  std::vector<Call> out;
  for (const Call& c : calls())
    if (c.op == op) out.push_back(c);
  return out;
}

}  // namespace recdev

using recdev::Call;
using recdev::Op;

void intplinit(char* name, int len, int imode) {
  Call c(Op::Init);
  c.ival = imode;
  c.text.assign(name, static_cast<std::size_t>(len));
  recdev::record(c);
}

void intplend() { recdev::record(Call(Op::End)); }
void intnewpage() { recdev::record(Call(Op::NewPage)); }
// No block of the program's own: the calls recorded stay until a clear.
void intplreset() {}
// The calls go to memory, which takes them all.
PlotFailure intplfailed() { return PlotFailure::None; }
void intplfailure() {}

void scm2de() {
  plt1blk.cmtodel = 28.35f;
  plt1blk.cmtode(1, 1) = 28.35f;
  plt1blk.cmtode(2, 1) = 0.0f;
  plt1blk.cmtode(1, 2) = 0.0f;
  plt1blk.cmtode(2, 2) = 28.35f;
  for (int n = 1; n <= kNSubplot; ++n) plt1blk.cm0tode(1, n) = plt1blk.cm0tode(2, n) = 0.0f;
  recdev::record(Call(Op::Scm2de));
}

void deline(float* x, float* y, int n) {
  Call c(Op::Line);
  c.x.assign(x, x + n);
  c.y.assign(y, y + n);
  c.ival = n;
  recdev::record(c);
}

void deplot(float& x, float& y, int ipen) {
  Call c(Op::Plot);
  c.x = {x};
  c.y = {y};
  c.ival = ipen;
  recdev::record(c);
}

void depolygon(float* x, float* y, int n, bool lmore) {
  Call c(Op::Polygon);
  c.x.assign(x, x + n);
  c.y.assign(y, y + n);
  c.ival = n;
  c.more = lmore;
  recdev::record(c);
}

void detext2(float& x, float& y, std::string_view text) {
  Call c(Op::Text);
  c.x = {x};
  c.y = {y};
  c.text.assign(text);
  c.justif = plt2blk.justif;
  c.angle = plt2blk.textangle;
  recdev::record(c);
}

void intslinewidth(float width) {
  Call c(Op::LineWidth);
  c.fval = width;
  recdev::record(c);
}

void intstextfont(int font) {
  Call c(Op::TextFont);
  c.ival = font;
  recdev::record(c);
}

void intstextsize(float height) {
  Call c(Op::TextSize);
  c.fval = height;
  recdev::record(c);
}

}  // namespace qov
