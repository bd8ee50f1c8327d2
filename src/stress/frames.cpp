// Principal-axis frames of the stress tensors: azimuths and plunges of S1, S2,
// S3 to the frame sgstt and back, the frame from S1 and S3 alone, Euler angles normalised.
#include <cmath>

#include "dialog/dialog.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov {

namespace {

constexpr RoutineIdent kIdent{"ap132sg", " 1.3", "2017-12-31"};

// Columns of the azimuth and plunge of each axis in rstt.
struct AxisCols {
  int az[3];
  int pl[3];
};

AxisCols axis_columns() {
  AxisCols c{};
  for (int k = 1; k <= 3; ++k) {
    c.az[k - 1] = sttcol(sttblk1.ivazstt(k));
    c.pl[k - 1] = sttcol(sttblk1.ivplstt(k));
  }
  return c;
}

// Column k of the frame of tensor i from the direction in row i.
void direction_to_column(int i, int k, const AxisCols& c) {
  float* s = &sttblk1.sgstt(1, k, i);
  ll2ccn(s, s + 1, s + 2, &sttblk1.rstt(i, c.az[k - 1]), &sttblk1.rstt(i, c.pl[k - 1]), 1);
}

// Azimuth and plunge of column k of the frame of tensor i, unreduced.
void column_to_direction(int i, int k, const AxisCols& c) {
  const float* s = &sttblk1.sgstt(1, k, i);
  cc2lln(&sttblk1.rstt(i, c.az[k - 1]), &sttblk1.rstt(i, c.pl[k - 1]), s, s + 1, s + 2, 1);
}

// Azimuths of rows i1..i2 of one column into [0, 2 pi); a sum rounded up to
// 2 pi itself is stored as 0.
void reduce_azimuths(int i1, int i2, int col) {
  float* a = sttrcol(col) + (i1 - 1);
  const int n = i2 - i1 + 1;
  const float p = rad(360.0f);
  modulr(a, a, p, n);
  for (int i = 0; i < n; ++i)
    if (a[i] >= p) a[i] = 0.0f;
}

}  // namespace

void ap2sg2(int i1, int i2) {
  const AxisCols c = axis_columns();
  for (int i = i1; i <= i2; ++i)
    for (int k = 1; k <= 3; ++k) direction_to_column(i, k, c);
}

void ap132sg(int i1, int i2) {
  const AxisCols c = axis_columns();
  for (int i = i1; i <= i2; ++i) {
    direction_to_column(i, 1, c);
    direction_to_column(i, 3, c);
    float* sg = sttblk1.sgstt.slab(i);
    float* s2 = sg + 3;
    vecprod3d(s2, sg + 6, sg, 1);  // S2 = S3 x S1
    float q = 0.0f;
    vecnorm(&q, s2, 3, 1);
    // S1 and S3 parallel or opposite (or not numbers): no S2 can be built.
    const bool reset = !(q >= kSttParallelTol);
    if (!(q >= 0.9f && q <= 1.1f)) {
      kIdent.error();
      const int out = iocom.iunstdout;
      line(out, "S2 = S3 x S1");
      fio::write(out, "(1x,a,1x,i6)", {"index =", i});
      fio::write(out, "(1x,a,1x,f10.5)", {"||S2|| =", std::isfinite(q) ? q : 0.0f});
      line(out, "=> S3 & S1 ARE NOT PERPENDICULAR");
      if (reset) {
        line(out, "=> S3 // S1 OR S1 = 0 OR S3 = 0 ?");
        line(out, "=> RESETTING SG = I");
      } else {
        line(out, "=> CORRECTING S2 = S2/||S2||");
      }
      errortail00();
    }
    if (reset) {
      mnnidentity(sg, 3);
      // The six columns follow the frame, not the refused input.
      sg2ap2(i, i);
    } else {
      for (int j = 0; j < 3; ++j) s2[j] = s2[j] / q;
    }
  }
}

void sg2ap2(int i1, int i2) {
  if (i1 > i2) return;
  const AxisCols c = axis_columns();
  for (int i = i1; i <= i2; ++i)
    for (int k = 1; k <= 3; ++k) column_to_direction(i, k, c);
  for (int k = 0; k < 3; ++k) reduce_azimuths(i1, i2, c.az[k]);
}

void sttnormeuler(float* th, float* ph, float* ps, int n) {
  line("Normalizing Euler's angles");
  line("S1 and S3 down");
  line("theta in [0,2pi[");
  line("phi   in [0,pi/2]");
  line("psi   in [-pi/2,pi/2]");
  eu2neu(th, ph, ps, n);
  eu2s13upeu(th, ph, ps, n);
}

}  // namespace qov
