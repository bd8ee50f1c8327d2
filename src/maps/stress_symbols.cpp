// The symbols of stress tensor sites on the site map: the epicentre and the
// Shmax and Shmin pairs of bars and arrows, with their settings and set-up menu.
#include <string>

#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "maps/map_symbols.h"
#include "maps/maps.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace qov {

// Holds the settings of the stress site symbols and draws with them. smapsh2 fetches, initialises
// or checks the values, may open the menu on them, and stores the result in this block, which both
// drawing routines read. dmapsh2 builds its bars and arrows once per call at the current page
// scale, then places a copy on two opposite sides of each site.
MapShPar mapshpar;

namespace {

constexpr RoutineIdent kSet{"smapsh2", " 2.0", "2013-03-08"};
constexpr RoutineIdent kDraw{"dmapsh2", " 6.1", "2024-02-14"};

void rvalue(std::string_view t, float v) { fio::write(iocom.iunstdout, "(2(1x,a,1x,f10.3))", {t, v}); }
void ivalue(std::string_view t, int v) { fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {t, v}); }

// Edits the caller's variables, not the stored block, until the answer 99; smapsh2 stores them
// afterwards. An unlisted answer just shows the menu again.
void menu(float& sizmax, float& sizmin, int& iepi, int& ish) {
  for (;;) {
    symbol_menu_head(kSet, "Sh MAP PARAMETERS :");
    line("Major size = epicenter symbol size");
    line(dashes(30));
    rvalue("Major size ................10", sizmax);
    rvalue("Minor size ................20", sizmin);
    ivalue("Epicenter type ............30", iepi);
    ivalue("Sh type ...................40", ish);
    int ierr = 0;
    switch (symbol_menu_choice()) {
      case 99: return;
      case 10: inrealvindef(sizmax, "Major size", sizmax, 0.0f, 100.0f, ierr); break;
      case 20: inrealvindef(sizmin, "Minor size", sizmin, 0.0f, 100.0f, ierr); break;
      case 30:
        symbol_choices({"epicenter type:", "0 => no plot", "else = symbol #"});
        inintegdef(iepi, "Epicenter type", iepi, ierr);
        break;
      case 40:
        symbol_choices({"Sh type:", "-2 => Shmin only", "-1 => Shmin + Shmax small", "0  => Shmin + Shmax",
                        "+1 => Shmax + Shmin small", "+2 => Shmax only"});
        inintegvindef(ish, "Sh type", ish, -2, 2, ierr);
        break;
      default: break;
    }
  }
}

// A shape of nv vertices (its template scaled) and its work copy.
struct Shape {
  // Room for 7 vertices, the capacity that scaled passes to the template routine; the work arrays
  // in pair have the same size.
  float x[7] = {}, y[7] = {};
  int nv = 0;
};

Shape scaled(void (*fill)(float*, float*, int&, int), float k) {
  Shape s;
  fill(s.x, s.y, s.nv, 7);
  homot02d1(s.x, s.y, s.x, s.y, s.nv, k);
  return s;
}

// The shape moved by (dx, dy), turned about the site by `angle`, drawn, then
// turned by pi more and drawn again.
void pair(const Shape& s, float xc, float yc, float dx, float dy, float angle) {
  // Works on a copy because one shape serves all sites of a call.
  float xo[7], yo[7];
  transl2d1(xo, yo, s.x, s.y, s.nv, dx, dy);
  rot2daff(xo, yo, xo, yo, s.nv, xc, yc, angle);
  uspolygon(xo, yo, s.nv);
  // Turns the already turned copy, so the angle must not be added again: the second symbol ends at
  // angle + pi.
  rot2daff(xo, yo, xo, yo, s.nv, xc, yc, anglerad.pi);
  uspolygon(xo, yo, s.nv);
}

// The number shown counts from the first mapped row: with rows 5 to 9 mapped, a bad value in row 6
// is reported as 2.
void bad_isv(int i, int isv, std::string_view which) {
  kDraw.warning();
  fio::write(iocom.iunstdout, "(5(1x,a,1x,i4))", {"data nb =", i, "isv     =", isv});
  line("isv outside [1,3]");
  line(which);
  warningtail00();
}

}  // namespace

// With inter 2 or 3 the stored values are fetched, with 4 or 5 the defaults are set, and otherwise
// the caller's values are checked. An even inter then opens the menu, and each path ends by
// storing the values.
void smapsh2(float& sizmaxa, float& sizmina, int& iepia, int& isha, int inter) {
  MapShPar& b = mapshpar;
  if (inter == 2 || inter == 3) {
    sizmaxa = b.sizmax, sizmina = b.sizmin, iepia = b.iepi, isha = b.ish;
  } else if (inter == 4 || inter == 5) {
    kSet.head();
    line("INITIALIZING Sh MAP PARAMETERS");
    sizmaxa = 0.1f, sizmina = 0.04f, iepia = -1, isha = 1;
  } else {
    if (!(sizmaxa > 0.0f)) symbol_reset(kSet, "sizmaxa =", "sizmaxa =", sizmaxa, 0.4f);
    if (!(sizmina > 0.0f)) symbol_reset(kSet, "sizmina =", "sizmina =", sizmina, 0.2f);
    if (isha < -2 || isha > 2) symbol_reset(kSet, "isha =", "isha =", isha, 0);
  }
  if (inter % 2 == 0) menu(sizmaxa, sizmina, iepia, isha);
  b.sizmax = sizmaxa, b.sizmin = sizmina, b.iepi = iepia, b.ish = isha;
}

void dmapstloc(const float* x, const float* y, int n) {
  SymbolKeeper keep;
  keep.use(mapshpar.sizmax, mapshpar.iepi);
  symbols_at_sites(x, y, n);
}

void dmapsh2(const float* x, const float* y, const float* az, const int* isv, int n) {
  const MapShPar& b = mapshpar;
  SymbolKeeper keep;
  keep.use(b.sizmax, b.iepi);
  if (b.iepi != 0) symbols_at_sites(x, y, n);
  const float l = cm_in_user_units();
  // A sizmax of 0.1 gives a major length of 0.5 cm and a gap g of 0.1 cm, both in user units, so
  // the page scale must be set before this call.
  const float lmaj = b.sizmax * (5.0f * l), lmin = b.sizmin * (5.0f * l), g = 0.2f * lmaj;
  const Shape barmaj = scaled(rectangle1, lmaj), barmin = scaled(rectangle1, lmin);
  const Shape arrmaj = scaled(arrow2d, lmaj), arrmin = scaled(arrow2d, lmin);
  // One far-away coordinate is enough to leave a site out, and as this is tested first, its isv
  // raises no warning.
  const auto shown = [&](int i) { return !far_away(x[i]) && !far_away(y[i]); };
  if (b.ish != -2) {
    for (int i = 0; i < n; ++i) {
      if (!shown(i)) continue;
      // Shmax has arrows for isv 2 and 3 and bars for 1; Shmin has arrows for 1 and 2 and bars for
      // 3. Any other value draws bars in both passes.
      const bool arrow = isv[i] == 2 || isv[i] == 3;
      if (!arrow && isv[i] != 1) bad_isv(i + 1, isv[i], "=> will plot bars for Shmax");
      const Shape& s = arrow ? (b.ish == -1 ? arrmin : arrmaj) : (b.ish == -1 ? barmin : barmaj);
      // An azimuth of 0 puts Shmax along the y axis and one of pi/2 along x. Shmin is turned by
      // -az, a quarter turn from it.
      pair(s, x[i], y[i], x[i] + g, y[i], anglerad.pio2 - az[i]);
    }
  }
  if (b.ish != 2) {
    for (int i = 0; i < n; ++i) {
      if (!shown(i)) continue;
      if (isv[i] == 1 || isv[i] == 2) {
        if (b.ish == 1) pair(arrmin, x[i], y[i], x[i] - g - lmin, y[i], -az[i]);
        else pair(arrmaj, x[i], y[i], x[i] - 1.2f * lmaj, y[i], -az[i]);
      } else {
        if (isv[i] != 3) bad_isv(i + 1, isv[i], "=> will plot bars for Shmin");
        pair(b.ish == 1 ? barmin : barmaj, x[i], y[i], x[i] + g, y[i], -az[i]);
      }
    }
  }
}

}  // namespace qov
