// Plot state: the four plot blocks and the conversions between user units of
// the current subplot, centimetres on the page and device units.
#include <cmath>

#include "math/geometry.h"
#include "plot/plot.h"

namespace qov {

Plt1Blk plt1blk;
Plt2Blk plt2blk;
constinit PltCharBlk pltcharblk;
PltBuff1 pltbuff1;

namespace {

bool subplot_chosen() { return plt1blk.isub >= 1 && plt1blk.isub <= kNSubplot; }

// out = o + M in, point by point; both results of a point are formed before
// either is stored, so the outputs may be the inputs.
void affine(float* xo, float* yo, const float* xi, const float* yi, int n, float o1, float o2, float m11, float m12,
            float m21, float m22) {
  for (int i = 0; i < n; ++i) {
    const float x = xi[i], y = yi[i];
    const float a = (o1 + m11 * x) + m12 * y;
    const float b = (o2 + m21 * x) + m22 * y;
    xo[i] = a;
    yo[i] = b;
  }
}

// Onto the page (centimetres or device units), a point beyond this distance
// lies beyond every page. A coordinate of a finite point that single precision
// takes beyond it, or overflows, is formed again in double precision and held
// at the distance, which leaves the sums and differences that drawing makes of
// coordinates room to stay finite. A point that is not finite is converted as
// it is.
constexpr float kFar = 1.0e30f;

float held(float single, double o, double m1, double m2, float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return single;
  const double v = (o + m1 * x) + m2 * y;
  if (v > kFar) return kFar;
  if (v < -kFar) return -kFar;
  return static_cast<float>(v);
}

void affine_onto_page(float* xo, float* yo, const float* xi, const float* yi, int n, float o1, float o2, float m11,
                      float m12, float m21, float m22) {
  for (int i = 0; i < n; ++i) {
    const float x = xi[i], y = yi[i];
    float a = (o1 + m11 * x) + m12 * y;
    float b = (o2 + m21 * x) + m22 * y;
    if (!(std::fabs(a) <= kFar)) a = held(a, o1, m11, m12, x, y);
    if (!(std::fabs(b) <= kFar)) b = held(b, o2, m21, m22, x, y);
    xo[i] = a;
    yo[i] = b;
  }
}

void zero_points(float* xo, float* yo, int n) {
  for (int i = 0; i < n; ++i) xo[i] = yo[i] = 0.0f;
}

template <typename Off, typename Mat>
void convert(float* xo, float* yo, const float* xi, const float* yi, int n, const Off& o, const Mat& m,
             bool onto_page = true) {
  if (n <= 0) return;
  if (!subplot_chosen()) {
    zero_points(xo, yo, n);
    return;
  }
  const int s = plt1blk.isub;
  if (onto_page) {
    affine_onto_page(xo, yo, xi, yi, n, o(1, s), o(2, s), m(1, 1, s), m(1, 2, s), m(2, 1, s), m(2, 2, s));
  } else {
    affine(xo, yo, xi, yi, n, o(1, s), o(2, s), m(1, 1, s), m(1, 2, s), m(2, 1, s), m(2, 2, s));
  }
}

}  // namespace

void us2cm(float* xcm, float* ycm, const float* xus, const float* yus, int n) {
  convert(xcm, ycm, xus, yus, n, plt1blk.us0tocm, plt1blk.ustocm);
}

void cm2us(float* xus, float* yus, const float* xcm, const float* ycm, int n) {
  convert(xus, yus, xcm, ycm, n, plt1blk.cm0tous, plt1blk.cmtous, false);
}

void us2de(float* xde, float* yde, const float* xus, const float* yus, int n) {
  convert(xde, yde, xus, yus, n, plt1blk.us0tode, plt1blk.ustode);
}

void cm2de(float* xde, float* yde, const float* xcm, const float* ycm, int n) {
  if (n <= 0) return;
  if (!subplot_chosen()) {
    zero_points(xde, yde, n);
    return;
  }
  const int s = plt1blk.isub;
  const auto& m = plt1blk.cmtode;
  affine_onto_page(xde, yde, xcm, ycm, n, plt1blk.cm0tode(1, s), plt1blk.cm0tode(2, s), m(1, 1), m(1, 2), m(2, 1),
                   m(2, 2));
}

void lengthcm2de(float& lde, float lcm) { lde = plt1blk.cmtodel * lcm; }

void sus2de() {
  if (!subplot_chosen()) return;
  const int s = plt1blk.isub;
  float m[4], v[2];
  const float* um = plt1blk.ustocm.slab(s);
  for (int k = 0; k < 4; ++k) m[k] = um[k];
  v[0] = plt1blk.us0tocm(1, s);
  v[1] = plt1blk.us0tocm(2, s);
  mnpxvp(v, plt1blk.cmtode.data(), v, 2, 2);
  v[0] = v[0] + plt1blk.cm0tode(1, s);
  v[1] = v[1] + plt1blk.cm0tode(2, s);
  mnpxmpq(m, plt1blk.cmtode.data(), m, 2, 2, 2);
  plt1blk.us0tode(1, s) = v[0];
  plt1blk.us0tode(2, s) = v[1];
  float* dm = plt1blk.ustode.slab(s);
  for (int k = 0; k < 4; ++k) dm[k] = m[k];
}

void scm2us() {
  if (!subplot_chosen()) return;
  const int s = plt1blk.isub;
  float m[4], v[2];
  const float* um = plt1blk.ustocm.slab(s);
  for (int k = 0; k < 4; ++k) m[k] = um[k];
  v[0] = plt1blk.us0tocm(1, s);
  v[1] = plt1blk.us0tocm(2, s);
  // A singular matrix is reported by the inversion (with its severity step);
  // when the run goes on the subplot keeps the inverse it had.
  if (m[0] * m[3] - m[2] * m[1] == 0.0f) {
    m22invert(m, m);
    return;
  }
  m22invert(m, m);
  mnpxvp(v, m, v, 2, 2);
  plt1blk.cm0tous(1, s) = -v[0];
  plt1blk.cm0tous(2, s) = -v[1];
  float* im = plt1blk.cmtous.slab(s);
  for (int k = 0; k < 4; ++k) im[k] = m[k];
}

}  // namespace qov
