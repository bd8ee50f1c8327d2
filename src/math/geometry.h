// Geometry mathematics: angle constants and reductions, Euler angles and frames,
// matrices and vectors, coordinate changes and figures, index sort, random draws.
#pragma once

namespace qov {

// Conventions of every routine below:
// - reals are float, angles radians, arrays plain pointers to the first element
//   (a column of a data block, Arr2::col(j), Arr3::slab(k) or a raw array);
// - outputs first, then inputs, then counts and scalars; a count below 1 writes
//   nothing; an output array may be its own input array where a point is read
//   before it is written;
// - matrices are column-major with the row count as leading dimension; a 3x3
//   matrix or frame is 9 consecutive floats, its columns are its axes; a batch of
//   frames se(3,3,ndim) is 9 consecutive floats per frame;
// - integer index arrays hold 1-based indices.

// ---- angle constants (filled once by trigoset) -----------------------------
struct AngleRad {
  float pio4 = 0, pio3 = 0, pio2 = 0, pi3o4 = 0, pi = 0, pi3o2 = 0, pi2 = 0;
  float degtorad = 0, radtodeg = 0;
};
// Each constant minus 1e-5: tolerant lower bounds.
struct AngleRadI {
  float pio4i = 0, pio3i = 0, pio2i = 0, pi3o4i = 0, pii = 0, pi3o2i = 0, pi2i = 0;
};
// Each constant plus 1e-5: tolerant upper bounds.
struct AngleRadS {
  float pio4s = 0, pio3s = 0, pio2s = 0, pi3o4s = 0, pis = 0, pi3o2s = 0, pi2s = 0;
};
extern AngleRad anglerad;
extern AngleRadI angleradi;
extern AngleRadS anglerads;

// ---- angle conversions and periodic reduction ------------------------------
// Fills the three constant blocks and announces it on the standard output.
void trigoset();
float deg(float x);  // radians -> degrees
float rad(float x);  // degrees -> radians
void deg2rad(float* xout, const float* xin, int n);
void rad2deg(float* xout, const float* xin, int n);
void deg2rad1(float& xout, float xin);
// The angle x (radians) as a table writes it in degrees with d decimals (0
// to 12), in units of the last one: the degrees of rad2deg rounded from
// their exact value, ties to even, as the record layer rounds them. Never
// -0; an angle that rounds up to its period (degrees, 0 for none) is 0, as
// an azimuth of [0, 360) rounded to 360. One that is not finite is given
// back in degrees as it is.
double rad2units(float x, int d, int period);
// The digits (units of the d-th decimal of a degree) that a stress table
// writes of an axis stored as azimuth az and plunge pl (radians), into
// digits (2): rad2units of the azimuth with the period 360 (one that rounds
// up to 360 is 0), of the plunge with none.
void ap2digits(double* digits, float az, float pl, int d);
// Into [0, p).
void modulr(float* xout, const float* xin, float p, int n);
// Into (-p/2, p/2].
void moducr(float* xout, const float* xin, float p, int n);
// Into [orig, orig + p).
void modulro(float* xout, const float* xin, float p, float orig, int n);
// Integers into 1..ip.
void moduri(int* iout, const int* iin, int ip, int n);

// ---- Euler angles and frames -----------------------------------------------
// Two axes whose cosine is at most this (0.0057 degree from a right angle)
// are perpendicular within the rounding of the tables read: three decimals of
// a degree move it by 2.5e-5 at most.
inline constexpr float kPerpendicular = 1e-4f;

// M = Rz(theta) Rx(phi) Rz(psi). Order 1-2-3 frames (fault planes): columns
// M e1, M e2, M e3. Order 2-3-1 frames (principal stresses): columns M e3, M e1, M e2.
// At most ndim frames are handled.
void eu2se123(float* se, const float* theta, const float* phi, const float* psi, int n, int ndim);
void eu2se231(float* se, const float* theta, const float* phi, const float* psi, int n, int ndim);
// Inverses; an element cos(phi) beyond +-1 is reset to +-1 in se with a message.
// A frame whose axis (column 3 or 1) is vertical within rounding gives theta 0,
// phi 0 or pi and psi from the in-plane elements, as an exactly vertical one.
void se1232eu(float* theta, float* phi, float* psi, float* se, int n, int ndim);
void se2312eu(float* theta, float* phi, float* psi, float* se, int n, int ndim);
// Euler angles of the 2-3-1 frame whose S1 is (az1, pl1) and S2 (az2, pl2),
// either of them upward or downward; az2 and pl2 are re-expressed in place with
// the plunge in [-pi/2, pi/2]. Axes off the right angle by more than rounding:
// S2 keeps its azimuth where the line of S1 plunges 30 degrees or more, its
// plunge elsewhere.
void ap2eu231(float* theta, float* phi, float* psi, const float* az1, const float* pl1, float* az2,
              float* pl2, int n, int ndim);
// Euler angles of the 2-3-1 frame of three axes read as azimuths az and
// plunges pl (S1, S2, S3) of a table written with three decimals of a
// degree, each value within half a unit of its last digit of the axis
// written: the frame of S1 as read (ap2eu231) where, completed and written
// again, it gives every digit back; else the rotation whose axes, as lines,
// put every value as deep inside that interval as they can (the least worst
// out of them where no rotation meets all six), S3 in the sense that makes
// the frame right-handed, taken to the floats whose axes, as a table writes
// them, lie deepest. Each axis is written at the end read: S1 and S3 read
// horizontal too (upward ones are turned down), S2 where the ends of S1 and
// S3 allow it (of axes read as a left-handed frame, an S3 read horizontal
// at +0 turns round, else S2). An axis read vertical within the rounding stays vertical
// (written at azimuth 0). Where the floats give no frame with every digit,
// the azimuth of S2 or S3 within a degree of the vertical gives way first,
// then an axis written horizontal may lie at its other end; the frame then
// written is, where three trips reach one, one whose digits read back fit
// to themselves, so that a second trip changes nothing but the azimuth of
// an axis within 0.01 degree of the vertical. false, the angles untouched, where two axes are
// not perpendicular within kPerpendicular.
bool ap2eu231fit(float* theta, float* phi, float* psi, const float* az, const float* pl);
// The axes of the tensor of Euler angles theta, phi, psi as a read leaves
// them and a stress table writes them: the angles normalised (eu2neu,
// eu2s13upeu), the 2-3-1 frame built (eu2se231), each column's azimuth in
// [0, 2 pi) and plunge (cc2lln, modulr: the columns that sg2ap2 stores) into
// ap (6: azimuth and plunge of S1, S2, S3, radians; may be null), and the
// digits of each with d decimals (ap2digits) into digits (6).
void eu2apdigits231(double* digits, float* ap, float theta, float phi, float psi, int d);
// theta in [0, 2 pi), phi in [0, pi], psi in (-pi, pi]; same rotation.
void eu2neu(float* theta, float* phi, float* psi, int n);
// After eu2neu: phi in [0, pi/2], psi in [-pi/2, pi/2] (S1 and S3 plunge downwards).
void eu2s13upeu(float* theta, float* phi, float* psi, int n);

// ---- matrices and vectors --------------------------------------------------
void scalprodn(float* s, const float* ua, const float* va, int m, int n);  // ua, va (m, n)
void vecnorm(float* s, const float* ua, int m, int n);
void vecprod3d(float* wa, const float* ua, const float* va, int n);  // (3, n); wa may be ua or va
void m22determt(float& det, const float* b);
void m22rot(float* r, float a);
void m33xrot(float* r, float a);
void m33yrot(float* r, float a);
void m33zrot(float* r, float a);
// Right-handed rotation by a about the horizontal axis (cos az, sin az, 0).
void m33hrot(float* r, float az, float a);
void mnntransp(float* ta, const float* a, int n);  // ta may be a
void mnnidentity(float* unitm, int n);
// anq(n,q) = bnp(n,p) cpq(p,q); anq may be bnp or cpq.
void mnpxmpq(float* anq, const float* bnp, const float* cpq, int n, int p, int q);
// vn(n) = anp(n,p) vp(p); vn may be vp.
void mnpxvp(float* vn, const float* anp, const float* vp, int n, int p);
// binv may be b. A zero determinant is reported (severity 1) and binv is left unchanged.
void m22invert(float* binv, const float* b);
// Orthogonality check of the frames ifirst..ilast of se (1-based) with a report;
// ier 0 all within tol1, 1 some beyond tol1, 2 a reported pair beyond tol2.
void m33corth2(const float* se, int ifirst, int ilast, float tol1, float tol2, int& ier);

// ---- coordinate changes ----------------------------------------------------
void ll2ccn(float* x, float* y, float* z, const float* lon, const float* lat, int n);
// lon in (-pi, pi], lat in [-pi/2, pi/2]; vectors off the unit sphere are normalised
// (with a warning beyond 1e-4). The zero vector gives (0, 0) after its warning.
void cc2lln(float* lon, float* lat, const float* x, const float* y, const float* z, int n);
void rt2xy(float* x, float* y, const float* r, const float* t, int n);
// Angle of each (x, y) in (-pi, pi]; (0, y>=0) gives pi/2, (0, y<0) -pi/2.
void xy2t(float* t, const float* x, const float* y, int n);
// (xb, yb, zb) = abmat (xa, ya, za); the outputs may be the inputs.
void cca2ccbm(float* xb, float* yb, float* zb, const float* xa, const float* ya, const float* za, int n,
              const float* abmat);
// Local frame at (lon, lat): columns south, east, up.
void ll2g2g1(float* g, float lon, float lat);

// ---- plane figures ---------------------------------------------------------
void homot02d1(float* xo, float* yo, const float* xi, const float* yi, int n, float k);
void rot2daff(float* xo, float* yo, const float* xi, const float* yi, int n, float xc, float yc, float angle);
void transl2d1(float* xo, float* yo, const float* xi, const float* yi, int n, float dx, float dy);
// n points from angle 0 to 2 pi (n = 1: the point at angle 0).
void circle(float* x, float* y, int n, float xc, float yc, float r);
// n points from a1 to a2 (n = 1: the point at a1).
void arcirclerad(float* x, float* y, int n, float xc, float yc, float r, float a1, float a2);
// Sphere arcs. On entry n is the number of points wanted on a full circle; on return
// the number written, never more than nmax (the capacity of x, y and z); n <= 0 or
// nmax <= 0 writes nothing and returns n = 0.
// Great circle of pole (lonp, latp), angles a1..a2 counted from east towards north.
void gtcrcll2xyz2(float* x, float* y, float* z, int& n, float lonp, float latp, float a1, float a2, int ifix,
                  int nmax);
// Small circle of angular radius rho about column 3 of g2g1, angles from column 1 towards column 2.
void smcrcm2xyz2(float* x, float* y, float* z, int& n, const float* g2g1, float rho, float a1, float a2,
                 int ifix, int nmax);
// Unit arrow (7 vertices) and unit bar (4 vertices); too small a buffer stops the program.
void arrow2d(float* x1, float* y1, int& nv, int nmax);
void rectangle1(float* x1, float* y1, int& nv, int nmax);

// ---- index sort and random numbers -----------------------------------------
// x(ix(1)) <= ... <= x(ix(n)), indices 1-based; values that are not numbers come last.
void ranind(int n, const float* x, int* ix);
// iseed < 1: a draw in [0, 1] (both ends included); iseed >= 1: seeds the draws
// that follow (same seed, same sequence) and returns 0.
float rand(int iseed);
// A draw turned into an index 1..n (never n + 1); n < 1 gives 1.
int rand_index(int n);

}  // namespace qov
