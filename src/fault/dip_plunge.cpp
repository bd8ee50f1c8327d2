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

// -arcsin(sin p / sin d) of a plunge p no steeper than the dip d, the rake of
// the direction in the plane that has this plunge and points forward along
// the strike. Its cosine is the root of sin^2 d - sin^2 p over sin d, whose
// difference of squares is formed from d - p (sin d - sin p = 2 cos((d + p)
// / 2) sin((d - p) / 2)): the arc sine of the ratio resolves a rake near
// +-90 degrees only to about 0.02, from the angles it is exact.
float steep_rake(float p, float d) {
  const float ap = std::fabs(p);
  const float sd = std::sin(d), sp = std::sin(ap);
  const float diff = 2.0f * std::cos(0.5f * (d + ap)) * std::sin(0.5f * (d - ap));
  const float m = std::atan2(sp, std::sqrt(std::max(0.0f, diff * (sd + sp))));
  return p < 0.0f ? m : -m;
}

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
  for (int i = 0; i < n; ++i) {
    const float sp = std::sin(plunge[i]), cp = std::cos(plunge[i]);
    const float sd = std::sin(dip[i]), cd = std::cos(dip[i]);
    const float st = std::sin(dazim[i]), ct = std::cos(dazim[i]);
    // Components of the unit slip vector along the plane's normal (x), its
    // strike (y) and its down-dip line (z). |acos(x) - pi/2| is the angle
    // from the normal component alone, which resolves a slip line near the
    // normal only to about 0.02 degrees; from x and the length of the
    // in-plane part it is exact everywhere.
    const float x = sp * cd - sd * cp * st;
    const float y = cp * ct;
    const float z = sp * sd + cd * cp * st;
    angle[i] = std::atan2(std::fabs(x), std::sqrt(y * y + z * z));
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
      const float ratio = std::sin(plunge[k]) / std::sin(d);
      if (std::fabs(ratio) > 1.0f) {
        const float p0 = plunge[k];
        icode[k] = 1;
        plunge[k] = p0 < 0.0f ? -d : d;
        steeper_frame(i, t, d, p0, plunge[k]);
      }
      const float p = plunge[k];
      const float a = steep_rake(p, d);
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
      // Gentle plane: the in-plane direction whose horizontal part has the
      // trend, at the angle arccos(q) from the strike, q = cos t cos d /
      // sqrt(1 - sin^2 d cos^2 t). The angle is taken from its sine and its
      // cosine (|sin t| and cos t cos d, over the same root): arccos(q)
      // resolves an angle near the strike line only to about 0.02 degrees.
      // On the strike line (t exactly 0 or pi) it is exactly 0 or pi.
      float ac = 0.0f;
      if (t == pi) {
        ac = pi;
      } else if (t != 0.0f) {
        ac = std::atan2(std::fabs(std::sin(t)), std::cos(t) * std::cos(d));
      }
      r = t >= 0.0f ? -ac : ac;
      if (r == 0.0f) r = 0.0f;
    }
    rake[k] = r;
  }
}

}  // namespace qov
