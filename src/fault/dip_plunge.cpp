// Dip and plunge conversions of trend-plunge fault data: the angle between a
// slip line and its plane, and the rake from trend minus strike, plunge and dip.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "dialog/dialog.h"
#include "fault/fault.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

constexpr RoutineIdent kIdent{"dap2r", " 3.1", "2018-05-30"};

// 3 degrees in radians: the tolerance of a nearly strike-slip conflict.
constexpr float kNearStrike = 0.05235988f;

// Arc sine and arc cosine arguments may pass 1 in magnitude by rounding.
inline float clamp1(float x) { return std::clamp(x, -1.0f, 1.0f); }

void line_index(std::string_view text, int i) { fio::write(iocom.iunstdout, "(1x,a,1x,i5)", {text, i}); }
void line_angle(std::string_view text, float a) { fio::write(iocom.iunstdout, "(1x,a,1x,f10.3)", {text, deg(a)}); }

// A plunge steeper than the dip, before and after its replacement.
void steeper_frame(int i, float t, float dip, float plunge0, float plunge) {
  kIdent.error();
  line("PLUNGE STEEPER THAN DIP:");
  line_index("index          =", i);
  line_angle("trend-strike   =", t);
  line_angle("dip            =", dip);
  line_angle("plunge         =", plunge0);
  line_angle("|plunge|-|dip| =", std::fabs(plunge0) - std::fabs(dip));
  line("===> RESETTING PLUNGE:");
  line_angle("plunge =", plunge);
  errortail00();
}

// Trend and plunge in conflict: a warning when the datum is nearly strike
// slip (the dip-slip part is then noise), an error otherwise.
void conflict_frame(int i, float t, float plunge, float dip, float rake) {
  const float pi = anglerad.pi;
  const float at = std::fabs(t);
  const bool near = (at <= kNearStrike || std::fabs(at - pi) <= kNearStrike) && std::fabs(plunge) <= kNearStrike;
  if (near) {
    kIdent.warning();
    line("NEARLY STRIKE SLIP WITH ");
    line("ERRONEOUS DIP SLIP COMPONENT :");
    line("=> CORRECTING DIP SLIP");
  } else {
    kIdent.error();
    line("CONFLICTING MOVEMENT TYPE AND STRIKE");
    line("=> CORRECTING BY");
    line("   DISREGARDING STRIKE AND");
    line("   PRESERVING PLUNGE + MOVEMENT TYPE");
  }
  line_index("index        =", i);
  line_angle("trend-strike =", t);
  line_angle("plunge       =", plunge);
  line_angle("dip          =", dip);
  line_angle("rake         =", rake);
  if (near) {
    warningtail00();
  } else {
    errortail00();
  }
}

}  // namespace

void tpd2ang(float* angle, const float* dazim, const float* plunge, const float* dip, int n) {
  const float pio2 = anglerad.pio2;
  for (int i = 0; i < n; ++i) {
    // Component of the unit slip vector along the plane's normal.
    const float x =
        std::sin(plunge[i]) * std::cos(dip[i]) - std::sin(dip[i]) * std::cos(plunge[i]) * std::sin(dazim[i]);
    angle[i] = std::fabs(std::acos(clamp1(x)) - pio2);
  }
}

void dap2r2(float* rake, int* icode, float* dazim, float* plunge, const float* dip, int n) {
  const float pi = anglerad.pi, pio2 = anglerad.pio2, pio3 = anglerad.pio3;
  moducr(dazim, dazim, anglerad.pi2, n);
  for (int k = 0; k < n; ++k) {
    const int i = k + 1;
    const float t = dazim[k];
    const float d = dip[k];
    icode[k] = 0;
    float r = 0;
    if (d > pio3) {
      // Steep plane: the plunge fixes the rake, the trend only the sense
      // along the strike.
      float ratio = std::sin(plunge[k]) / std::sin(d);
      if (std::fabs(ratio) > 1.0f) {
        const float p0 = plunge[k];
        icode[k] = 1;
        plunge[k] = p0 < 0.0f ? -d : d;
        ratio = p0 < 0.0f ? -1.0f : 1.0f;
        steeper_frame(i, t, d, p0, plunge[k]);
      }
      const float p = plunge[k];
      const float a = -std::asin(clamp1(ratio));
      bool conflict = false;
      if (t <= -pio2) {
        conflict = p > 0.0f;
        r = conflict ? -(pi + a) : pi - a;
      } else if (t < 0.0f) {
        conflict = !(p < 0.0f);
        r = a;
      } else if (t <= pio2) {
        conflict = p < 0.0f;
        r = a;
      } else {
        conflict = p < 0.0f;
        r = conflict ? pi - a : (a == 0.0f ? pi : -(pi + a));
      }
      if (r == 0.0f) r = 0.0f;  // no negative zero
      if (conflict) {
        icode[k] = 2;
        conflict_frame(i, t, p, d, r);
      }
    } else {
      // Gentle plane: the in-plane direction whose horizontal part has the trend.
      // On the strike line the quotient is exactly 1 or -1; the formula may
      // miss it by a unit of rounding either way.
      const float ct = std::cos(t), cd = std::cos(d);
      float q = 0;
      if (t == 0.0f) {
        q = 1.0f;
      } else if (t == pi) {
        q = -1.0f;
      } else {
        q = ct * cd / std::sqrt(1.0f - (1.0f - cd * cd) * (ct * ct));
      }
      const float ac = std::acos(clamp1(q));
      r = t >= 0.0f ? -ac : ac;
      if (r == 0.0f) r = 0.0f;
    }
    rake[k] = r;
  }
}

}  // namespace qov
