// Frames and angle conventions of fault planes: turning overturned frames, the
// auxiliary plane, slip trend and plunge, and the Etchecopar notation of a fault.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "dialog/dialog.h"
#include "fault/fault.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// Element (i, j) of frame k (all 1-based) in a batch of 3 x 3 frames.
inline float el(const float* eg, int i, int j, int k) { return eg[9 * (k - 1) + 3 * (j - 1) + (i - 1)]; }

// One letter, blank-padded to len.
void put_letter(char* c, int len, char letter) {
  if (len < 1) return;
  c[0] = letter;
  if (len > 1) std::memset(c + 1, ' ', static_cast<std::size_t>(len - 1));
}

// Report of a cosine ratio beyond 1 in sdr2ap.
void sdr2ap_box(int i, float rake, float dip, float plunge, float q, float d) {
  constexpr RoutineIdent kIdent{"sdr2ap", "1.1", "24-11-2009"};
  const bool err = std::fabs(q) > 1.0001f;
  if (err) {
    kIdent.error();
  } else {
    kIdent.head();
  }
  const int out = iocom.iunstdout;
  fio::write(out, "(1x,a,1x,i5)", {"index  =", i});
  fio::write(out, "(1x,a,1x,f8.3)", {"rake   =", deg(rake)});
  fio::write(out, "(1x,a,1x,f8.3)", {"dip    =", deg(dip)});
  fio::write(out, "(1x,a,1x,f8.3)", {"plunge =", deg(plunge)});
  line(out, "Q = cos(Dazim) = cos(rake)/cos(plunge)");
  fio::write(out, "(1x,a,1x,f10.6)", {"Q =", q});
  line(out, q > 1.0f ? "==> Q > +1" : "==> Q < -1");
  fio::write(out, "(1x,a,1x,f8.3)", {"==> Setting Dazim =", deg(d)});
  if (err) {
    errortail00();
  } else {
    menutail();
  }
}

}  // namespace

void eg2eg3up(float* eg2, const float* eg1, int n, int ndim) {
  for (int k = 1; k <= std::min(n, ndim); ++k) {
    float f[9];
    std::memcpy(f, eg1 + 9 * (k - 1), sizeof f);
    if (f[8] < 0.0f) {
      for (int i : {0, 1, 2, 6, 7, 8}) f[i] = -f[i];
    }
    std::memcpy(eg2 + 9 * (k - 1), f, sizeof f);
  }
}

void p1eg2p2(float* eg2, const float* eg1, int n, int ndim) {
  for (int k = 1; k <= std::min(n, ndim); ++k) {
    float f[9];
    const float s = el(eg1, 3, 1, k) >= 0.0f ? 1.0f : -1.0f;
    for (int i = 1; i <= 3; ++i) {
      f[i - 1] = s * el(eg1, i, 3, k);   // slip of the auxiliary plane: the normal
      f[i + 2] = -el(eg1, i, 2, k);      // B axis reversed
      f[i + 5] = s * el(eg1, i, 1, k);   // normal of the auxiliary plane: the slip
    }
    std::memcpy(eg2 + 9 * (k - 1), f, sizeof f);
  }
}

void sdr2ap(float* trend, float* plunge, const float* strike, const float* dip, const float* rake, int n) {
  for (int i = 1; i <= n; ++i) {
    const float s = strike[i - 1], d = dip[i - 1], r = rake[i - 1];
    const float sr = std::sin(r), cd = std::cos(d), cr = std::cos(r);
    // The slip's downward component z = -sin d sin r and the length of its
    // horizontal part c, the root of cos^2 r + cos^2 d sin^2 r. A sum of
    // squares keeps its digits for a steep slip, where cos(asin(z)) loses
    // them (z rounds to 1 within 0.014 degrees of the vertical, and at a
    // plunge of 89.9 degrees Q may pass 1 by a percent). The root is never
    // below |cos r|, since the root of a rounded square is the number
    // itself: |Q| <= 1.
    const float z = -std::sin(d) * sr;
    const float h = cd * sr;
    const float c = std::sqrt(cr * cr + h * h);
    if (c <= kVerticalSlipCos) {
      plunge[i - 1] = z < 0.0f ? -anglerad.pio2 : anglerad.pio2;
      trend[i - 1] = 0.0f;
      continue;
    }
    // The plunge and the angle from the strike each from both of their
    // components: asin(z) near the vertical and acos(Q) near the strike line
    // resolve their angles only to about 0.02 degrees.
    const float pl = std::atan2(z, c);
    plunge[i - 1] = pl;
    const float q = cr / c;
    float dz;
    if (std::fabs(q) <= 1.0f) {
      const float m = std::atan2(std::fabs(h), cr);  // acos(Q), in [0, pi]
      dz = sr > 0.0f ? -m : m;
    } else {
      if (q > 1.0f) {
        dz = 0.0f;
      } else {
        dz = sr > 0.0f ? -anglerad.pi : anglerad.pi;
      }
      sdr2ap_box(i, r, d, pl, q, dz);
    }
    trend[i - 1] = s + dz;
  }
  if (n > 0) modulr(trend, trend, anglerad.pi2, n);
}

void azd2cp0(char* c, int len, float az) {
  float a = az;
  if (a >= 360.0f || a < 0.0f) modulr(&a, &a, 360.0f, 1);
  char letter;
  if (a < 45.0f) {
    letter = 'N';
  } else if (a < 135.0f) {
    letter = 'E';
  } else if (a < 225.0f) {
    letter = 'S';
  } else if (a < 315.0f) {
    letter = 'W';
  } else {
    letter = 'N';
  }
  put_letter(c, len, letter);
}

void ak2etd(char* dipq, int ldipq, float& pitch, char* pitchq, int lpitchq, char* movement, int lmovement,
            float strike, float rake) {
  float r = rake;  // taken before pitch is written: pitch may be the caller's rake
  azd2cp0(dipq, ldipq, strike + 90.0f);
  moducr(&r, &r, 360.0f, 1);
  char mv;
  float p;
  bool strike_end;  // true: the letter of the strike, false: of strike + 180
  if (r < -135.0f) {
    strike_end = false, mv = 'D', p = 180.0f + r;
  } else if (r < -90.0f) {
    strike_end = false, mv = 'N', p = 180.0f + r;
  } else if (r < -45.0f) {
    strike_end = true, mv = 'N', p = -r;
  } else if (r < 0.0f) {
    strike_end = true, mv = 'S', p = -r;
  } else if (r < 45.0f) {
    strike_end = false, mv = 'S', p = r;
  } else if (r < 90.0f) {
    strike_end = false, mv = 'I', p = r;
  } else if (r < 135.0f) {
    strike_end = true, mv = 'I', p = 180.0f - r;
  } else {
    strike_end = true, mv = 'D', p = 180.0f - r;
  }
  azd2cp0(pitchq, lpitchq, strike_end ? strike : strike + 180.0f);
  put_letter(movement, lmovement, mv);
  pitch = p;
}

}  // namespace qov
