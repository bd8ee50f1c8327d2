// Matrices and vectors: dot and cross products, norms, plane and space rotations,
// transpose, identity, products, the 2x2 inverse and the orthogonality check.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// Vectors and matrices here are plain float arrays stored column by column, so element (i,j) with
// n rows, counted from 0, sits at j * n + i. The transpose and the products build their whole
// result in a scratch array and copy it out last, which lets an output be one of its inputs. The
// rotation builders write their elements directly in that column order. The 2x2 inverse rests on
// the determinant routine, and the orthogonality check takes dot products of column pairs and
// reports through the message routines.
constexpr RoutineIdent kM22invert{"m22invert  ", " 1.4", "2024-02-10"};
constexpr RoutineIdent kM33corth{"m33corth   ", " 7.1", "2017-12-13"};

// Work array of a call: on the stack for the small matrices of the inner
// loops, on the heap beyond.
class Work {
 public:
  // Up to 81 floats, a 9x9 matrix, fit in small_; a size of 82 goes to big_. Neither path needs
  // freeing by the caller. small_ starts uninitialised, so a caller must write each element before
  // reading it. p_ may point into the object itself, so a copied Work would still point at the
  // source's buffer.
  explicit Work(long size) {
    if (size > static_cast<long>(small_.size())) {
      big_.resize(static_cast<std::size_t>(size));
      p_ = big_.data();
    } else {
      p_ = small_.data();
    }
  }
  float* data() { return p_; }

 private:
  std::array<float, 81> small_;
  std::vector<float> big_;
  float* p_;
};

}  // namespace

void scalprodn(float* s, const float* ua, const float* va, int m, int n) {
  for (int i = 0; i < n; ++i) {
    // A negative m counts as 0 in the stride, and the inner loop then leaves each s[i] at 0.
    const float* u = ua + static_cast<long>(i) * std::max(m, 0);
    const float* v = va + static_cast<long>(i) * std::max(m, 0);
    float acc = 0.0f;
    for (int k = 0; k < m; ++k) acc = acc + u[k] * v[k];
    s[i] = acc;
  }
}

void vecnorm(float* s, const float* ua, int m, int n) {
  scalprodn(s, ua, ua, m, n);
  for (int i = 0; i < n; ++i) s[i] = std::sqrt(s[i]);
}

void vecprod3d(float* wa, const float* ua, const float* va, int n) {
  // Component j is u(k) v(l) - u(l) v(k) with (k, l) = (j+1, j+2) taken cyclically.
  for (int i = 0; i < n; ++i) {
    const float* u = ua + 3 * i;
    const float* v = va + 3 * i;
    // The three components are complete before any is stored, since each needs inputs that an
    // in-place store would overwrite.
    float w1[3];
    w1[0] = u[1] * v[2] - u[2] * v[1];
    w1[1] = u[2] * v[0] - u[0] * v[2];
    w1[2] = u[0] * v[1] - u[1] * v[0];
    float* w = wa + 3 * i;
    w[0] = w1[0];
    w[1] = w1[1];
    w[2] = w1[2];
  }
}

void m22determt(float& det, const float* b) { det = b[0] * b[3] - b[1] * b[2]; }

void m22rot(float* r, float a) {
  const float c = std::cos(a), s = std::sin(a);
  // Column order puts sin(a) at row 2, column 1: for a = pi/2, (1, 0) turns to (0, 1).
  r[0] = c;
  r[1] = s;
  r[2] = -s;
  r[3] = c;
}

void m33xrot(float* r, float a) {
  const float c = std::cos(a), s = std::sin(a);
  const float m[9] = {1, 0, 0, 0, c, s, 0, -s, c};
  std::memcpy(r, m, sizeof m);
}

void m33yrot(float* r, float a) {
  const float c = std::cos(a), s = std::sin(a);
  // The first column is (c, 0, -s), so a positive angle turns z towards x.
  const float m[9] = {c, 0, -s, 0, 1, 0, s, 0, c};
  std::memcpy(r, m, sizeof m);
}

void m33zrot(float* r, float a) {
  const float c = std::cos(a), s = std::sin(a);
  const float m[9] = {c, s, 0, -s, c, 0, 0, 0, 1};
  std::memcpy(r, m, sizeof m);
}

void m33hrot(float* r, float az, float a) {
  const float ca = std::cos(az), sa = std::sin(az);
  const float c = std::cos(a), s = std::sin(a);
  const float f = 1.0f - c;
  // Axis-angle formula for the axis (ca, sa, 0). The diagonal term c + ca*ca*f equals 1 - sa*sa*f
  // because ca*ca + sa*sa = 1. With az = 0 the result is the matrix of m33xrot.
  const float sc = (sa * ca) * f;
  r[0] = 1.0f - (sa * sa) * f;
  r[1] = sc;
  r[2] = -(s * sa);
  r[3] = sc;
  r[4] = 1.0f - (ca * ca) * f;
  r[5] = s * ca;
  r[6] = s * sa;
  r[7] = -(s * ca);
  r[8] = c;
}

void mnntransp(float* ta, const float* a, int n) {
  if (n < 1) return;
  const long nn = static_cast<long>(n) * n;
  Work w(nn);
  float* ctmp = w.data();
  for (long j = 0; j < n; ++j)
    for (long i = 0; i < n; ++i) ctmp[j * n + i] = a[i * n + j];
  std::copy(ctmp, ctmp + nn, ta);
}

void mnnidentity(float* unitm, int n) {
  for (long j = 0; j < n; ++j)
    for (long i = 0; i < n; ++i) unitm[j * n + i] = i == j ? 1.0f : 0.0f;
}

void mnpxmpq(float* anq, const float* bnp, const float* cpq, int n, int p, int q) {
  if (n < 1 || q < 1) return;
  const long nq = static_cast<long>(n) * q;
  Work w(nq);
  float* tnq = w.data();
  for (long j = 0; j < q; ++j) {
    for (long i = 0; i < n; ++i) {
      float acc = 0.0f;
      // k runs along row i of bnp and down column j of cpq; p below 1 leaves the sum empty and
      // gives a zero matrix.
      for (long k = 0; k < p; ++k) acc = acc + bnp[k * n + i] * cpq[j * p + k];
      tnq[j * n + i] = acc;
    }
  }
  std::copy(tnq, tnq + nq, anq);
}

void mnpxvp(float* vn, const float* anp, const float* vp, int n, int p) {
  if (n < 1) return;
  Work w(n);
  float* vtn = w.data();
  for (long i = 0; i < n; ++i) {
    float acc = 0.0f;
    for (long k = 0; k < p; ++k) acc = acc + anp[k * n + i] * vp[k];
    vtn[i] = acc;
  }
  std::copy(vtn, vtn + n, vn);
}

void m22invert(float* binv, const float* b) {
  float det;
  m22determt(det, b);
  // The test is exact: a tiny nonzero determinant still goes on to the division.
  if (det == 0.0f) {
    kM22invert.error();
    const int u = iocom.iunstdout;
    const char* f = "(5(1x,a,1x,g15.3))";
    fio::write(u, f, {"det(B) =", det});
    fio::write(u, f, {"b(1,1) =", b[0], "b(1,2) =", b[2]});
    fio::write(u, f, {"b(2,1) =", b[1], "b(2,2) =", b[3]});
    line(u, "=> Cannot Invert B");
    errortailstop(1);
    return;  // the program goes on: binv keeps what it held
  }
  // The swapped and negated elements are saved before binv is written, so binv may be b. For b =
  // {4, 2, 7, 6}, det is 10 and binv becomes {0.6, -0.2, -0.7, 0.4}.
  const float ctmp[4] = {b[3], -b[1], -b[2], b[0]};
  for (int k = 0; k < 4; ++k) binv[k] = ctmp[k] / det;
}

void m33corth2(const float* se, int ifirst, int ilast, float tol1, float tol2, int& ier) {
  ier = 0;
  const int u = iocom.iunstdout;
  kM33corth.head();
  line(u, "Checking [V1,V2,V3] orthogonality");
  static constexpr const char* kLabels[3] = {"angle (V1,V2) =", "angle (V1,V3) =", "angle (V2,V3) ="};
  static constexpr int kPairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
  for (int k = ifirst; k <= ilast; ++k) {
    const float* m = se + 9L * (k - 1);
    float d[3];
    bool flagged[3], big[3];
    bool any_flagged = false, any_big = false;
    for (int p = 0; p < 3; ++p) {
      scalprodn(&d[p], m + 3 * kPairs[p][0], m + 3 * kPairs[p][1], 3, 1);
      // Both tolerances apply to the dot product, which is the cosine for unit columns, not to an
      // angle.
      flagged[p] = std::fabs(d[p]) > tol1;
      big[p] = std::fabs(d[p]) > tol2;
      any_flagged = any_flagged || flagged[p];
    }
    if (!any_flagged) continue;
    for (int p = 0; p < 3; ++p) any_big = any_big || big[p];
    if (any_big) kM33corth.warning();
    else line(u, dashes(27));
    fio::write(u, "(3(1x,a,1x,i4))", {"matrix number =", k});
    for (int p = 0; p < 3; ++p) {
      if (!flagged[p]) continue;
      // Columns a little longer than 1 can give a product just past 1.
      const float angle = deg(std::acos(std::clamp(d[p], -1.0f, 1.0f)));
      fio::write(u, "(1x,a,1x,f8.3)", {kLabels[p], angle});
      // ier keeps the worst result over all frames: once 2, a later pair beyond tol1 alone gives
      // max(2, 1) = 2.
      ier = big[p] ? 2 : std::max(ier, 1);
    }
    if (any_big) warningtail00();
  }
  line(u, "Done");
  menutail();
}

}  // namespace qov
