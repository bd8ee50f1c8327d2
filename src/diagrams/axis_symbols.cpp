// Axis symbols of stereonets: the pair in force, its set-up dialog and the
// drawing of axes as markers, radial lines or arrows.
#include <cmath>
#include <string>

#include "axes/axes.h"
#include "dialog/rules.h"
#include "math/geometry.h"

#include "diagrams/diagrams.h"
#include "dialog/dialog.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace qov {

// Keeps the pair of axis symbols in force, edits it in a dialog and draws axes with it. The public
// drawing routines differ only in the style and the source of points they hand to one shared
// template, which reads the stored pair at the start of its work. A pair therefore has to be
// stored by the set-up before axes are drawn, and a new pair shows from the next drawing call on.
// The standard symbol alone decides between markers, lines and arrows for the whole call.
DspaxBk dspaxbk;

namespace {

constexpr RoutineIdent kIdent{"sdspaxsymb", " 4.2", "2010-06-30"};
// The drawing routines of the family.
constexpr RoutineIdent kDax1{"dax1", " 6.0", "2012-11-19"}, kDaxi1{"daxi1", " 6.0", "2012-11-19"},
    kDspaxfapn{"dspaxfapn", " 6.0", "2012-11-19"}, kDspaxfapin{"dspaxfapin", " 6.0", "2012-11-19"},
    kDspaxfapn2{"dspaxfapn2", " 6.0", "2012-11-19"};

void value(std::string_view t, int v) { fio::write(iocom.iunstdout, "(1x,a,1x,i4)", {t, v}); }

// Accepts -99..101 and replaces anything else in the caller's variable: a standard symbol of 150
// is reported and becomes 1.
void check(int& v, std::string_view label, int reset) {
  if (v >= -99 && v <= 101) return;
  kIdent.warning();
  value(label, v);
  fio::write(iocom.iunstdout, "(1x,a,1x,i4,1x,a,1x,i4,1x,a)", {"outside [", -99, ",", 101, "]"});
  line("==> RESETTING TO:");
  v = reset;
  value(label, v);
  warningtail00();
}

// How a drawing routine of the family treats its points.
struct AxisStyle {
  RoutineIdent who;       // for the hemisphere-flag warning of dax1 and daxi1
  bool centre_marker;     // a hexagon at the centre in line and arrow mode
  bool keep_size;         // saves and restores the symbol size in marker mode
};

// Length of a line or arrow in user units, a fifth of the radius of the primitive circle.
constexpr float kRadial = 0.2f;

// Projected point, hemisphere (1 down, 2 up) and number of axis i.
struct AxisPoint {
  float x, y;
  int hemi;
};

// Azimuth and plunge: an upward axis is projected at its opposite.
AxisPoint from_angles(float az, float pl) {
  // The fold is done here because spron does not fold. Azimuth 0.5 with plunge -0.3 is projected
  // as 0.5 + pi with plunge 0.3 and flagged 2; a plunge of exactly 0 stays in hemisphere 1.
  AxisPoint p{0, 0, 1};
  float a = az, b = pl;
  if (pl < 0.0f) {
    a = az + anglerad.pi;
    b = -pl;
    p.hemi = 2;
  }
  spron(&p.x, &p.y, &a, &b, 1);
  return p;
}

// point(i) supplies axis i already projected. inum may be null, and then the markers carry no
// numbers; flags turns on the report of hemisphere values other than 1 and 2.
template <typename Point>
void draw_axes(const AxisStyle& style, Point point, const int* inum, int n, bool flags) {
  const int std_symbol = dspaxbk.isymbstd;
  int type = 0;
  float size = 0;
  // Mode 3 fetches the plot's symbol type in force, so that mode 1 can put it back after the
  // drawing has changed it.
  ssymboltype(type, 3);
  // Values up to 99 in size are marker types; 100 draws lines, and what remains draws arrows.
  if (std::abs(std_symbol) <= 99) {
    if (style.keep_size) ssymbolsize(size, 3);
    for (int i = 0; i < n; ++i) {
      const AxisPoint p = point(i);
      int symbol = std_symbol;
      if (p.hemi == 2) {
        symbol = dspaxbk.isymbalt;
      } else if (p.hemi != 1 && flags) {
        // The axis is still drawn, with the standard symbol set above. Only caller-supplied flags
        // can get here, as from_angles yields just 1 or 2.
        style.who.warning();
        fio::write(iocom.iunstdout, "(1x,a,1x,i3)", {"hemiphere =", p.hemi});
        line("NOT in [1,2]");
        line("=> using lower hemisphere symbol");
        warningtail00();
      }
      ssymboltype(symbol, 1);
      if (inum != nullptr) ussymnb(&p.x, &p.y, &inum[i], 1);
      else ussymbol(&p.x, &p.y, 1);
    }
    ssymboltype(type, 1);
    if (style.keep_size) ssymbolsize(size, 1);
    return;
  }
  if (style.centre_marker) {
    ssymbolsize(size, 3);
    // The hexagon's size: 0.08 user units along X, in centimetres.
    const float ux[2] = {0.0f, 0.08f}, uy[2] = {0.0f, 0.08f};
    // Two points are converted and subtracted because a length is wanted, not a position; fabs
    // keeps the size positive if the axis runs backwards.
    float cx[2], cy[2];
    us2cm(cx, cy, ux, uy, 2);
    int hexagon = 6;
    float hsize = std::fabs(cx[1] - cx[0]);
    ssymboltype(hexagon, 1);
    ssymbolsize(hsize, 1);
  }
  for (int i = 0; i < n; ++i) {
    const AxisPoint p = point(i);
    // An upward axis was projected at its opposite, so its own horizontal direction runs from the
    // point back towards the centre, hence the negative length.
    const float d = p.hemi == 2 ? -kRadial : kRadial;
    const float r = std::sqrt(p.x * p.x + p.y * p.y);
    // This close to the centre the axis has no usable horizontal direction, so the hexagon set
    // above stands in for the line or arrow.
    if (style.centre_marker && r < 1e-5f) {
      ussymbol(&p.x, &p.y, 1);
      continue;
    }
    // Moves the end along the radius by d. A point at x = 0.6, y = 0 ends at 0.8 for hemisphere 1
    // and at 0.4 for hemisphere 2. With r = 0 the factor 1 avoids the division and gives a zero
    // length.
    const float t = r == 0.0f ? 1.0f : 1.0f + d / r;
    const float ex = p.x * t, ey = p.y * t;
    if (std_symbol == 100) {
      const float lx[2] = {p.x, ex}, ly[2] = {p.y, ey};
      usline(lx, ly, 2);
    } else {
      usarrow1(&p.x, &p.y, &ex, &ey, 1);
    }
  }
  // Type and size were changed only for the hexagon, so only then are they put back.
  if (style.centre_marker) {
    ssymboltype(type, 1);
    ssymbolsize(size, 1);
  }
}

// The flags come from the caller here, so they are checked while drawing.
void projected_axes(const AxisStyle& style, const float* x, const float* y, const int* ihemi, const int* inum,
                    int n) {
  draw_axes(style, [&](int i) { return AxisPoint{x[i], y[i], ihemi[i]}; }, inum, n, true);
}

void angle_axes(const AxisStyle& style, const float* az, const float* pl, const int* inum, int n) {
  draw_axes(style, [&](int i) { return from_angles(az[i], pl[i]); }, inum, n, false);
}

}  // namespace

void dax1(const float* x, const float* y, const int* ihemi, int n) {
  projected_axes({kDax1, true, true}, x, y, ihemi, nullptr, n);
}

void daxi1(const float* x, const float* y, const int* ihemi, const int* inum, int n) {
  projected_axes({kDaxi1, true, true}, x, y, ihemi, inum, n);
}

void dspaxfapn(const float* az, const float* pl, int n) { angle_axes({kDspaxfapn, false, false}, az, pl, nullptr, n); }

void dspaxfapin(const float* az, const float* pl, const int* inum, int n) {
  angle_axes({kDspaxfapin, true, true}, az, pl, inum, n);
}

void dspaxfapn2(const float* az, const float* pl, int n) {
  angle_axes({kDspaxfapn2, true, true}, az, pl, nullptr, n);
}

// Both symbols are passed in and out. Modes 0, 1 and 200 check the caller's pair, 2 and 3 replace
// it with the stored one, 4 and 5 with the defaults 1 and -1. Even modes then open the dialog.
void sdspaxsymb(int& isymstd, int& isymalt, int inter) {
  if (inter == 0 || inter == 1 || inter == 200) {
    check(isymstd, "Standard  symbol =", 1);
    check(isymalt, "Alternate symbol =", -1);
  }
  if (inter == 2 || inter == 3) {
    isymstd = dspaxbk.isymbstd;
    isymalt = dspaxbk.isymbalt;
  }
  if (inter == 4 || inter == 5) {
    kIdent.head();
    line("INITIALIZING STEREOPLOT AXIS SYMBOLS");
    isymstd = 1;
    isymalt = -1;
  }
  if (inter % 2 == 0) {
    for (;;) {
      kIdent.head();
      if (iocom.lwito(2)) {
        line(dashes(43));
        line("STEREOPLOT AXIS SYMBOLS");
        line("Standard  symbol <-> standard hemisphere");
        line("Alternate symbol <-> opposite hemisphere");
        line(dashes(43));
        if (inter == 200) {
          line("set up:");
        } else {
          line("currently stored:");
          value("standard  type =", dspaxbk.isymbstd);
          value("alternate type =", dspaxbk.isymbalt);
          line(dashes(21));
          line("ready to store:");
        }
        value("standard  type =", isymstd);
        value("alternate type =", isymalt);
        line(dashes(43));
        line("Axis symbol ... symbol number");
        line("arrow    ................ 101");
        line("line     ................ 100");
        int dummy = 0;
        ssymboltype(dummy, 102);
        line(dashes(43));
        line("MODIFY:");
        line(" standard type ............... 10");
        line(" alternate type .............. 20");
        line(inter == 200 ? "SET UP IS OK ==> EXIT ........ 99" : "STORE AND EXIT ............... 99");
        menutail();
      }
      int answer = 99, ierr = 0;
      inintegdef(answer, "your choice", 99, ierr);
      if (answer == 99) break;
      // The limits asked for here are the same -99..101 that check applies to a caller's pair.
      if (answer == 10) inintegvindef(isymstd, "standard symbol type", isymstd, -99, 101, ierr);
      else if (answer == 20) inintegvindef(isymalt, "alternate symbol type", isymalt, -99, 101, ierr);
    }
  }
  // Mode 200 leaves the result with the caller only; the other modes put it in force, odd ones
  // without a dialog.
  if (inter == 200) return;
  dspaxbk.isymbstd = isymstd;
  dspaxbk.isymbalt = isymalt;
}

}  // namespace qov
