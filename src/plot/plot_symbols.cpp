// Plot symbols: marker figures of the stored type and size centred on points
// in user units, and the same with each point's number written on it.
#include <climits>
#include <cmath>
#include <cstdlib>

#include "dialog/dialog.h"
#include "math/geometry.h"
#include "plot/device.h"
#include "plot/plot.h"

namespace qov {

namespace {

struct Shape {
  float x[20], y[20];
  int n = 0;  // points of the closed figure or of the first stroke set
  bool closed = false;
  // Strokes of two points each, drawn after the figure (marks, arms, dots).
  float sx[5][2], sy[5][2];
  int nstroke = 0;
};

void add_stroke(Shape& s, float x1, float y1, float x2, float y2) {
  s.sx[s.nstroke][0] = x1;
  s.sy[s.nstroke][0] = y1;
  s.sx[s.nstroke][1] = x2;
  s.sy[s.nstroke][1] = y2;
  ++s.nstroke;
}

void circle_points(Shape& s, float r) {
  for (int k = 1; k <= 20; ++k) {
    const float a = rad(static_cast<float>(k - 1) * 18.947369f);
    s.x[k - 1] = r * std::cos(a);
    s.y[k - 1] = r * std::sin(a);
  }
  s.n = 20;
  s.closed = true;
}

Shape build_shape(int t, float r) {
  Shape s;
  const float a = 0.70710677f * r, b = 0.8660254f * r;
  if (t >= 3 && t <= 9) {
    for (int k = 1; k <= t + 1; ++k) {
      const float ang = rad(90.0f + static_cast<float>(k - 1) * (360.0f / static_cast<float>(t)));
      s.x[k - 1] = r * std::cos(ang);
      s.y[k - 1] = r * std::sin(ang);
    }
    s.n = t + 1;
    s.closed = true;
    return s;
  }
  switch (t) {
    case 10: add_stroke(s, 0, 0, 0, 0); break;
    case 11: add_stroke(s, -r, 0, r, 0); break;
    case 12: add_stroke(s, 0, -r, 0, r); break;
    case 13:
      add_stroke(s, -r, 0, r, 0);
      add_stroke(s, 0, -r, 0, r);
      break;
    case 14:
      add_stroke(s, a, a, -a, -a);
      add_stroke(s, -a, a, a, -a);
      break;
    case 15:
      add_stroke(s, b, r / 2, -b, -r / 2);
      add_stroke(s, 0, r, 0, -r);
      add_stroke(s, -b, r / 2, b, -r / 2);
      break;
    case 16:
      add_stroke(s, 0, 0, b, -r / 2);
      add_stroke(s, 0, 0, 0, r);
      add_stroke(s, 0, 0, -b, -r / 2);
      break;
    case 17: {
      const float c54 = std::cos(rad(54.0f)), s54 = std::sin(rad(54.0f));
      const float c18 = std::cos(rad(18.0f)), s18 = std::sin(rad(18.0f));
      add_stroke(s, 0, 0, r * c54, -r * s54);
      add_stroke(s, 0, 0, r * c18, r * s18);
      add_stroke(s, 0, 0, 0, r);
      add_stroke(s, 0, 0, -r * c18, r * s18);
      add_stroke(s, 0, 0, -r * c54, -r * s54);
      break;
    }
    case 20:
      circle_points(s, r);
      add_stroke(s, 0, 0, 0, 0);
      break;
    case 21:
      circle_points(s, r);
      add_stroke(s, -r, 0, r, 0);
      break;
    case 22:
      circle_points(s, r);
      add_stroke(s, 0, -r, 0, r);
      break;
    case 23:
      circle_points(s, r);
      add_stroke(s, 0, -r, 0, r);
      add_stroke(s, -r, 0, r, 0);
      break;
    case 40: {
      const float c = r / 1.4142135f;
      const float px[5] = {c, -c, -c, c, c}, py[5] = {c, c, -c, -c, c};
      for (int k = 0; k < 5; ++k) {
        s.x[k] = px[k];
        s.y[k] = py[k];
      }
      s.n = 5;
      s.closed = true;
      break;
    }
    default: circle_points(s, r); break;
  }
  return s;
}

// The half-size in device units. A size whose device length overflows single
// precision is far beyond every page: it is drawn at a half-size that is still
// beyond every page, and that leaves room for the centre and the offsets to be
// added without overflow.
float half_size(float size_de) {
  constexpr float kMaxHalf = 1.0e30f;
  const float r = 0.5f * size_de;
  if (std::fabs(r) <= kMaxHalf) return r;
  if (std::isnan(r)) return 0.0f;
  return r < 0.0f ? -kMaxHalf : kMaxHalf;
}

}  // namespace

void ussymbol(const float* x, const float* y, int n) {
  if (n <= 0) return;
  // The most negative code has no magnitude in an integer; like every code
  // outside the table it is a circle (filled).
  const int code = plt2blk.symboltype;
  const int t = code == INT_MIN ? 0 : std::abs(code);
  const bool filled = plt2blk.symboltype < 0;
  float size = 0;
  lengthcm2de(size, plt2blk.symbolsize);
  const Shape s = build_shape(t, half_size(size));
  float* xb = pltbuff1.xdevbuff.data();
  float* yb = pltbuff1.ydevbuff.data();
  for (int i = 0; i < n; ++i) {
    float xc = x[i], yc = y[i];
    us2de(&xc, &yc, &xc, &yc, 1);
    if (s.closed) {
      for (int k = 0; k < s.n; ++k) {
        xb[k] = xc + s.x[k];
        yb[k] = yc + s.y[k];
      }
      if (filled) depolygon(xb, yb, s.n);
      else deline(xb, yb, s.n);
    }
    for (int k = 0; k < s.nstroke; ++k) {
      xb[0] = xc + s.sx[k][0];
      yb[0] = yc + s.sy[k][0];
      xb[1] = xc + s.sx[k][1];
      yb[1] = yc + s.sy[k][1];
      deline(xb, yb, 2);
    }
  }
}

void ussymnb(const float* x, const float* y, const int* nb, int n) {
  float h0 = 0;
  int j0 = 0;
  stextsize(h0, 3);
  stextalign(j0, 3);
  float size = 0;
  ssymbolsize(size, 3);
  float h = size * 0.6f;
  stextsize(h, 1);
  int just = -6;
  stextalign(just, 1);
  ussymbol(x, y, n);
  for (int i = 0; i < n; ++i) {
    FText<6> digits;
    int nchar = 0;
    intg2char(digits, nchar, 6, nb[i]);
    ustext2(x[i], y[i], digits.sv().substr(0, static_cast<std::size_t>(nchar)));
  }
  stextsize(h0, 1);
  stextalign(j0, 1);
}

}  // namespace qov
