// Tectonic regime index: one number in [0, 3] per tensor from its vertical
// principal axis and its stress ratio r0.
#include "dialog/dialog.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov {

namespace {

// Index of each vertical axis: base + sign * r0.
struct RegimeBand {
  int isv;
  float base;
  float sign;
};
constexpr RegimeBand kBands[] = {{3, 3.0f, -1.0f}, {2, 1.0f, 1.0f}, {1, 1.0f, -1.0f}};
constexpr float kNoRegime = -0.2f;

}  // namespace

void yregime1(float* yreg, const float* r0, const int* isv, int n) {
  for (int i = 1; i <= n; ++i) {
    const int x = i - 1;
    const RegimeBand* band = nullptr;
    for (const RegimeBand& b : kBands)
      if (isv[x] == b.isv) band = &b;
    if (band != nullptr) {
      yreg[x] = band->sign > 0 ? band->base + r0[x] : band->base - r0[x];
      continue;
    }
    warninghead("yregime1", " 2.1", "2012-06-05");
    const int out = iocom.iunstdout;
    fio::write(out, "(1x,a,1x,i4)", {"PB: isv  = ", isv[x]});
    fio::write(out, "(1x,a,1x,i4)", {"data nb  = ", i});
    fio::write(out, "(1x,a,1x,f5.2)", {"==> setting:"});
    fio::write(out, "(1x,a,1x,f5.2)", {"y regime = ", kNoRegime});
    yreg[x] = kNoRegime;
    warningtail00();
  }
}

}  // namespace qov
