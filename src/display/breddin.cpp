// Breddin diagrams of the fault display: each plane's strike from the sh1
// azimuth, folded into half a turn, against its rake or its rake guide.
#include <cmath>
#include <string>

#include "axes/axes.h"
#include "dialog/dialog.h"
#include "display/display.h"
#include "display/fault_display.h"
#include "fault/fault.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

constexpr int kSub = 21;                // the 9 x 18 cm frame at (6, 5) cm
constexpr int kXAxis = 9, kYAxis = 12;  // 0..pi and -pi..pi, annotated in degrees

// A plane is taken as vertical when its dip cosine falls below this: in
// float the cosine of a stored 90 degrees is never exactly 0.
constexpr float kVertical = 1e-6f;

// "Strike relative to <azsh1, 2 decimals> North", cut to the axis label.
void axis_labels(int icmd) {
  FText<15> number;
  int nchar = 0;
  real2charf1(number, nchar, 2, 9, fsdisplayset.azsh1);
  FText<30> x(std::string("Strike relative to ") + std::string(number.trimmed()) + " North");
  s1axlabel(x, kXAxis, 1);
  FText<30> y(icmd == 200 ? "Rake" : "Rake Guide");
  s1axlabel(y, kYAxis, 1);
  int ix = kXAxis, iy = kYAxis;
  s1bx2ax(ix, iy, 1, 1);
}

void skipped_lines(int id) {
  line("skipped vertical plane");
  fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {"fault plane id =", id});
}

}  // namespace

void fsdisplaybreddin(int icmd) {
  const FsDisplaySet& d = fsdisplayset;
  const FsBlk1& f = fsblk1;
  if (icmd != 200 && icmd != 201) return;
  if (f.lslipfs == 0 || (d.iplanefsd != 1 && d.iplanefsd != 2)) return;
  int k = kSub;
  ssubplot(k, 1);
  axis_labels(icmd);
  saxeswindow(kXAxis, kYAxis);
  d1bx2d(1);
  int saved = 0;
  ssymboltype(saved, 3);
  int first = f.iactfs, last = f.iactfs;
  if (d.iplanefsd == 2) first = 1, last = f.nmultfs;
  if (first < 1) first = 1;
  if (last > 2) last = 2;
  const float az0 = rad(d.azsh1);
  const float pi = anglerad.pi;
  int skipped = 0, planes = 0;
  for (int p = first; p <= last; ++p, ++planes) {
    for (int i = d.i1fsd; i <= d.i2fsd; ++i) {
      float a = f.rfs(i, d.jazi(p)) - az0;
      modulr(&a, &a, anglerad.pi2, 1);
      int symbol = f.isymbfs(7);
      if (!(a < pi)) {
        a -= pi;
        symbol = f.isymbfs(8);
      }
      ssymboltype(symbol, 1);
      const float rake = f.rfs(i, d.jrak(p));
      const int id = f.ifs(i, d.jidfsd);
      float y = rake;
      if (icmd == 201) {
        const float c = std::cos(f.rfs(i, d.jdip(p)));
        if (std::fabs(c) < kVertical) {
          skipped_lines(id);
          ++skipped;
          continue;
        }
        const float u = std::cos(rake), v = std::sin(rake) / c;
        xy2t(&y, &u, &v, 1);
        // The guide keeps the half turn of the rake: in float the sine of a
        // stored 180 degrees is slightly negative, which would send it to -180.
        if (c > 0.0f && (y < 0.0f) != (rake < 0.0f)) y = -y;
      }
      if (d.iplotidfsd == 1) ussymnb(&a, &y, &id, 1);
      else ussymbol(&a, &y, 1);
    }
  }
  ssymboltype(saved, 1);
  const int n = d.nfsd * planes - skipped;
  FText<15> text;
  int nchar = 0;
  intg2char(text, nchar, 9, n);
  int justif = 0;
  stextalign(justif, 3);
  int centre = -2;
  stextalign(centre, 1);
  cmtext2(10.5f, 25.0f, std::string("N = ") + std::string(text.trimmed()));
  stextalign(justif, 1);
}

void fsdbreddin(FsdPass& pass) {
  if (!pass.refused) fsdisplaybreddin(pass.code);
}

}  // namespace qov
