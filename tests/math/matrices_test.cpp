// Matrices and vectors against textbook formulas in double precision:
// products, rotations (Rodrigues), transposes, inverses, orthogonality report.
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "support/math_fixture.h"

namespace qov::mathtest {
namespace {

using MathMatrices = MathTest;

// Vectors lie one after the other in a flat array, so pair i takes elements 3i to 3i+2 of both
// inputs and gives one float in s[i].
TEST_F(MathMatrices, DotProductsAndNorms) {
  // Two pairs of 3-vectors, column by column.
  const float ua[6] = {1, 2, 3, 3, 4, 0};
  const float va[6] = {4, -5, 6, 3, 4, 0};
  float s[2];
  // The first pair gives 4 - 10 + 18 = 12, the second 9 + 16 + 0 = 25. Small whole numbers are
  // exact in float, so EXPECT_EQ is enough.
  scalprodn(s, ua, va, 3, 2);
  EXPECT_EQ(s[0], 12.0f);
  EXPECT_EQ(s[1], 25.0f);
  vecnorm(s, ua, 3, 2);
  EXPECT_FLOAT_EQ(s[0], std::sqrt(14.0f));
  EXPECT_EQ(s[1], 5.0f);
  scalprodn(s, ua, va, 0, 2);  // no components: zero
  EXPECT_EQ(s[0], 0.0f);
  EXPECT_EQ(s[1], 0.0f);
  // The 7 is a marker: with a count of zero pairs it must still be there afterwards.
  s[0] = 7;
  scalprodn(s, ua, va, 3, 0);  // no pairs: nothing written
  EXPECT_EQ(s[0], 7.0f);
}

TEST_F(MathMatrices, CrossProducts) {
  // e1 x e2 = e3, e2 x e3 = e1, e3 x e1 = e2, and two general pairs.
  float u[15] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 2, 3, -0.5f, 4, 2.5f};
  const float v[15] = {0, 1, 0, 0, 0, 1, 1, 0, 0, 4, 5, 6, 3, -1, 0.25f};
  // The call below overwrites u, so the reference products need this separate copy of the first
  // vectors.
  const float uin[15] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 2, 3, -0.5f, 4, 2.5f};
  vecprod3d(u, u, v, 5);  // the result replaces the first vectors
  for (int i = 0; i < 5; ++i) {
    const float* a = uin + 3 * i;
    const float* b = v + 3 * i;
    const double w[3] = {static_cast<double>(a[1]) * b[2] - static_cast<double>(a[2]) * b[1],
                         static_cast<double>(a[2]) * b[0] - static_cast<double>(a[0]) * b[2],
                         static_cast<double>(a[0]) * b[1] - static_cast<double>(a[1]) * b[0]};
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(u[3 * i + k], w[k], 1e-6) << i;
  }
  // These are the nonzero components of the three axis products: z of e1 x e2, x of e2 x e3 and y
  // of e3 x e1.
  EXPECT_EQ(u[2], 1.0f);
  EXPECT_EQ(u[3], 1.0f);
  EXPECT_EQ(u[7], 1.0f);
}

TEST_F(MathMatrices, PlaneRotationAndDeterminant) {
  for (float a : {0.0f, 0.5f, -2.0f, 3.1415927f}) {
    float r[4], det;
    // Matrices are stored by columns, so r[0], r[1] hold the first column (cos a, sin a). The
    // minus sign at r[2] fixes the direction of rotation; a transposed result would fail here.
    m22rot(r, a);
    EXPECT_FLOAT_EQ(r[0], std::cos(a));
    EXPECT_FLOAT_EQ(r[1], std::sin(a));
    EXPECT_FLOAT_EQ(r[2], -std::sin(a));
    EXPECT_FLOAT_EQ(r[3], std::cos(a));
    m22determt(det, r);
    EXPECT_NEAR(det, 1.0f, 1e-6);
  }
  const float b[4] = {1, 3, 2, 4};  // rows (1, 2), (3, 4)
  float det;
  // 1 * 4 - 2 * 3 = -2, exact in float.
  m22determt(det, b);
  EXPECT_EQ(det, -2.0f);
}

TEST_F(MathMatrices, AxisRotationsAreTheTextbookMatrices) {
  for (float a : {0.0f, 0.3f, -1.2f, 2.9f, 7.0f}) {
    float r[9];
    m33xrot(r, a);
    EXPECT_LT(maxdiff(r, rx(a)), 1e-6) << a;
    m33yrot(r, a);
    EXPECT_LT(maxdiff(r, ry(a)), 1e-6) << a;
    m33zrot(r, a);
    EXPECT_LT(maxdiff(r, rz(a)), 1e-6) << a;
  }
}

// r = cos(a) I + sin(a) [u]x + (1 - cos(a)) u u^T with u = (cos az, sin az, 0).
M3 rodrigues(double az, double a) {
  const double u[3] = {std::cos(az), std::sin(az), 0};
  // ux is the cross-product matrix of the axis: ux times w equals u x w. Its sign pattern sets the
  // sense of positive rotation.
  const double ux[3][3] = {{0, -u[2], u[1]}, {u[2], 0, -u[0]}, {-u[1], u[0], 0}};
  M3 m;
  // M3 counts rows and columns from 1, the arrays here from 0, hence the shift by one in the
  // assignment.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      m(i + 1, j + 1) = (i == j ? std::cos(a) : 0) + std::sin(a) * ux[i][j] + (1 - std::cos(a)) * u[i] * u[j];
  return m;
}

TEST_F(MathMatrices, HorizontalAxisRotationIsRodrigues) {
  for (float az : {0.0f, 0.7f, 1.5707964f, 2.2f, -1.0f, 5.5f})
    for (float a : {0.0f, 0.4f, -0.9f, 3.0f}) {
      float r[9];
      m33hrot(r, az, a);
      EXPECT_LT(maxdiff(r, rodrigues(az, a)), 1e-6) << az << " " << a;
      // The axis stays where it is.
      const float u[3] = {std::cos(az), std::sin(az), 0}, *pu = u;
      float w[3];
      mnpxvp(w, r, pu, 3, 3);
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(w[k], u[k], 1e-6);
    }
  float h[9], x[9], y[9], id[9];
  // Azimuth 0 puts the axis on x and pi/2 puts it on y, so m33hrot must agree there with m33xrot
  // and m33yrot.
  m33hrot(h, 0.0f, 0.8f);
  m33xrot(x, 0.8f);
  EXPECT_LT(maxdiff(h, to_m3(x)), 1e-6);
  m33hrot(h, anglerad.pio2, 0.8f);
  m33yrot(y, 0.8f);
  EXPECT_LT(maxdiff(h, to_m3(y)), 1e-6);
  m33hrot(h, 1.3f, 0.0f);
  mnnidentity(id, 3);
  // The bound is far below float rounding near 1 (about 6e-8), so the diagonal has to be exactly 1
  // for a zero angle.
  EXPECT_LT(maxdiff(h, to_m3(id)), 0.0 + 1e-12);
}

TEST_F(MathMatrices, TransposeAndIdentity) {
  std::vector<float> a(16);
  for (int k = 0; k < 16; ++k) a[k] = static_cast<float>(k + 1);
  const std::vector<float> in = a;
  // Source and target are the same array, so the expected values come from the copy taken before.
  mnntransp(a.data(), a.data(), 4);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_EQ(a[j * 4 + i], in[i * 4 + j]);
  std::vector<float> big(144), bigt(144);
  for (int k = 0; k < 144; ++k) big[k] = static_cast<float>(k);
  mnntransp(bigt.data(), big.data(), 12);  // larger than the stack work array
  // Each element of big equals its own index, so a misplaced one shows: bigt[12] must be 1 and
  // bigt[135] must be 47.
  EXPECT_EQ(bigt[1 * 12 + 0], big[0 * 12 + 1]);
  EXPECT_EQ(bigt[11 * 12 + 3], big[3 * 12 + 11]);
  float id[9];
  mnnidentity(id, 3);
  const float want[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(id[k], want[k]);
}

TEST_F(MathMatrices, ProductsAgainstDoubleReference) {
  std::mt19937 gen(2);
  std::uniform_real_distribution<float> d(-3, 3);
  struct Shape {
    int n, p, q;
  };
  // b is n x p, c is p x q and a is n x q. Shapes with three different extents reveal a swapped
  // dimension or stride, which square ones would hide.
  for (Shape sh : {Shape{3, 3, 3}, Shape{2, 5, 4}, Shape{10, 3, 12}, Shape{1, 1, 1}}) {
    std::vector<float> b(sh.n * sh.p), c(sh.p * sh.q), a(sh.n * sh.q);
    for (float& x : b) x = d(gen);
    for (float& x : c) x = d(gen);
    mnpxmpq(a.data(), b.data(), c.data(), sh.n, sh.p, sh.q);
    for (int i = 0; i < sh.n; ++i)
      for (int j = 0; j < sh.q; ++j) {
        double s = 0;
        // By columns, b(i,k) sits at k * n + i and c(k,j) at j * p + k. With entries up to 3 in
        // size and p at most 5, a sum stays within 45, where floats are about 4e-6 apart; the
        // bound of 1e-5 allows for that.
        for (int k = 0; k < sh.p; ++k) s += static_cast<double>(b[k * sh.n + i]) * c[j * sh.p + k];
        EXPECT_NEAR(a[j * sh.n + i], s, 1e-5);
      }
    std::vector<float> v(sh.p), w(sh.n);
    for (float& x : v) x = d(gen);
    mnpxvp(w.data(), b.data(), v.data(), sh.n, sh.p);
    for (int i = 0; i < sh.n; ++i) {
      double s = 0;
      for (int k = 0; k < sh.p; ++k) s += static_cast<double>(b[k * sh.n + i]) * v[k];
      EXPECT_NEAR(w[i], s, 1e-5);
    }
  }
}

TEST_F(MathMatrices, ProductsInPlace) {
  float a[9] = {1, 2, 3, 4, 5, 6, 7, 8, 10};
  const float a0[9] = {1, 2, 3, 4, 5, 6, 7, 8, 10};
  float r[9];
  m33zrot(r, 0.6f);
  mnpxmpq(a, a, r, 3, 3, 3);  // A = A R in one array
  // The reference is built from a0, because a already holds the product.
  const M3 want = mul(to_m3(a0), to_m3(r));
  EXPECT_LT(maxdiff(a, want), 1e-5);
  float v[3] = {1, -2, 0.5f};
  const float v0[3] = {1, -2, 0.5f};
  mnpxvp(v, r, v, 3, 3);  // v = R v in one array
  // Row i of r is r[i], r[3 + i], r[6 + i]. A product that wrote v[0] before reading it for the
  // later rows would fail for i = 1 and 2.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(v[i], r[i] * v0[0] + r[3 + i] * v0[1] + r[6 + i] * v0[2], 1e-6);
  // The nines show that the zeros are really written even when the inner extent is 0.
  float z[6] = {9, 9, 9, 9, 9, 9};
  mnpxmpq(z, a, r, 2, 0, 3);  // no inner terms: zeros
  for (float x : z) EXPECT_EQ(x, 0.0f);
}

TEST_F(MathMatrices, InverseOfTwoByTwo) {
  float b[4] = {1, 3, 2, 4};  // rows (1, 2), (3, 4)
  float inv[4];
  m22invert(inv, b);
  // The determinant is -2, and the adjugate by columns is (4, -3, -2, 1); dividing gives these
  // four values.
  const float want[4] = {-2, 1.5f, 1, -0.5f};  // rows (-2, 1), (1.5, -0.5)
  for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(inv[k], want[k]);
  m22invert(b, b);
  for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(b[k], want[k]);
  // The leading entry is tiny while the determinant is 0.0005 + 14 = 14.0005, so the matrix is
  // well invertible although its first element is nearly zero.
  const float c[4] = {1e-3f, 2.0f, -7.0f, 0.5f};
  m22invert(inv, c);
  float prod[4];
  mnpxmpq(prod, c, inv, 2, 2, 2);
  EXPECT_NEAR(prod[0], 1, 1e-6);
  EXPECT_NEAR(prod[1], 0, 1e-6);
  EXPECT_NEAR(prod[2], 0, 1e-6);
  EXPECT_NEAR(prod[3], 1, 1e-6);
  EXPECT_EQ(output(), "");
}

TEST_F(MathMatrices, SingularInverseReportsAndLeavesTheResult) {
  const float b[4] = {1, 2, 2, 4};  // rows (1, 2), (2, 4)
  float inv[4] = {5, 6, 7, 8};
  // The answer must be waiting on unit 5 before the call, since m22invert asks whether to stop
  // when the determinant is 0, here 1 * 4 - 2 * 2.
  fio::attach_input_text(5, "n\n");  // do not stop
  m22invert(inv, b);
  // output() hands over the text collected so far and starts afresh, so it is kept in a variable
  // for the several checks.
  const std::string out = output();
  EXPECT_EQ(out.substr(0, error_head("m22invert  ").size()), error_head("m22invert  "));
  EXPECT_NE(out.find(" det(B) =        0.00    \n"), std::string::npos) << out;
  EXPECT_NE(out.find(" b(1,1) =        1.00     b(1,2) =        2.00    \n"
                     " b(2,1) =        2.00     b(2,2) =        4.00    \n"
                     " => Cannot Invert B\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("STOP"), std::string::npos);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(inv[k], static_cast<float>(5 + k));  // nothing divided by zero
}

TEST_F(MathMatrices, SingularInverseStopsWhenTheUserSaysSo) {
  const float b[4] = {1, 2, 2, 4};
  float inv[4];
  // The statement runs in a child process, so the stop does not end the test program. The empty
  // pattern accepts any error text; only a normal exit with a nonzero status counts.
  EXPECT_EXIT(
      {
        fio::attach_input_text(5, "y\n");
        m22invert(inv, b);
      },
      [](int status) { return WIFEXITED(status) && WEXITSTATUS(status) != 0; }, "");
}

// ---- orthogonality check ---------------------------------------------------

std::string corth_box(const std::string& body) {
  return menu_head("m33corth   ", "v7.1", "2017-12-13") + " Checking [V1,V2,V3] orthogonality\n" + body +
         " Done\n" + rule('@');
}

TEST_F(MathMatrices, OrthogonalFramesGiveOnlyTheBox) {
  std::vector<float> se(27);
  const float t[3] = {0.1f, 2.0f, -1.0f}, p[3] = {0.5f, 1.0f, 3.0f}, s[3] = {0, 0.3f, 2.2f};
  eu2se231(se.data(), t, p, s, 3, 3);
  // Starting from -1 shows that ier is set to 0 and not merely left alone.
  int ier = -1;
  m33corth2(se.data(), 1, 3, 1e-4f, 1e-3f, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(output(), corth_box(""));
  m33corth2(se.data(), 3, 2, 1e-4f, 1e-3f, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(output(), corth_box(""));
}

TEST_F(MathMatrices, FramesOffARightAngleAreReported) {
  // Frame 2: V1 and V2 make 89.9 degrees, V3 orthogonal to both.
  const double e = 0.1 * kPi / 180;
  std::vector<float> se = {1, 0, 0, 0, 1, 0, 0, 0, 1,
                           1, 0, 0, static_cast<float>(std::sin(e)), static_cast<float>(std::cos(e)), 0, 0, 0, 1};
  int ier = -1;
  // V1 . V2 is sin(0.1 degree), about 0.00175: above the first tolerance 0.001 but below the
  // second 0.01, so ier is 1 and no warning frame appears.
  m33corth2(se.data(), 1, 2, 0.001f, 0.01f, ier);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(output(), corth_box(" ---------------------------\n matrix number =    2\n angle (V1,V2) =   89.900\n"));
  // With the second tolerance lowered to 0.001 the same pair exceeds both, which gives ier 2 and
  // the warning frame.
  m33corth2(se.data(), 1, 2, 0.001f, 0.001f, ier);
  EXPECT_EQ(ier, 2);
  EXPECT_EQ(output(), corth_box(warning_head("m33corth   ") + " matrix number =    2\n angle (V1,V2) =   89.900\n" +
                                rule('/')));
  // A pair beyond tol2 before one beyond tol1 alone: ier stays 2.
  const double a = kPi / 180;
  std::vector<float> two = {1, 0, 0, static_cast<float>(std::sin(a)), static_cast<float>(std::cos(a)), 0,
                            static_cast<float>(std::sin(e)), 0, static_cast<float>(std::cos(e))};
  // V1 . V2 is about 0.0175, beyond both tolerances, and V1 . V3 about 0.00175, beyond the first
  // only. V2 . V3 is their product, about 0.00003, so that pair gets no line.
  m33corth2(two.data(), 1, 1, 0.001f, 0.01f, ier);
  EXPECT_EQ(ier, 2);
  EXPECT_EQ(output(), corth_box(warning_head("m33corth   ") + " matrix number =    1\n angle (V1,V2) =   89.000\n" +
                                " angle (V1,V3) =   89.900\n" + rule('/')));
  // Parallel columns a little longer than 1: an angle of 0, never a NaN.
  std::vector<float> par = {1.0000001f, 0, 0, 1.0000001f, 0, 0, 0, 0, 1};
  // The dot product of the first two columns is slightly above 1, where an arc cosine has no real
  // value.
  m33corth2(par.data(), 1, 1, 0.001f, 0.01f, ier);
  EXPECT_EQ(ier, 2);
  EXPECT_NE(output().find(" angle (V1,V2) =    0.000\n"), std::string::npos);
}

}  // namespace
}  // namespace qov::mathtest
