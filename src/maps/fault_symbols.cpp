// The symbols of fault sites on the site map: the location, the strike line
// with its dip mark, and the slip arrow, with their settings and set-up menu.
#include <cmath>
#include <string>

#include "axes/axes.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "maps/map_symbols.h"
#include "maps/maps.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace qov {

// Keeps the fault symbol settings in mapfspar and draws from them. smapfs fills the settings from
// its arguments, the stored values or the defaults, with a menu on request. dmapfsloc, dmapfs and
// dmapslip read them at each call, so they have to be stored before drawing. Lengths follow the
// symbol size in centimetres and are turned into user units at drawing time, and far-away sites
// are skipped one by one. The menu, reset and site helpers and SymbolKeeper stand outside the
// unnamed namespaces, so other map symbols can share them.
MapFsPar mapfspar;

namespace {

constexpr RoutineIdent kIdent{"smapfs", " 2.0", "2013-03-08"};

void rvalue(std::string_view t, float v) { fio::write(iocom.iunstdout, "(2(1x,a,1x,f10.3))", {t, v}); }
void ivalue(std::string_view t, int v) { fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {t, v}); }

// Edits the caller's values in place and shows them again after each answer, until 99 is chosen. A
// code without a case just brings the menu back.
void menu(float& size, int& iloc, int& istrike, int& idiprake, int& islip) {
  for (;;) {
    symbol_menu_head(kIdent, "FAULT MAP PARAMETERS :");
    rvalue("Location symbol size ......10", size);
    ivalue("Location type .............20", iloc);
    ivalue("Strike type ...............30", istrike);
    ivalue("Dip-Rake type .............40", idiprake);
    ivalue("Slip type .................50", islip);
    int ierr = 0;
    switch (symbol_menu_choice()) {
      case 99: return;
      case 10: inrealvindef(size, "location symbol size", size, 0.0f, 100.0f, ierr); break;
      case 20:
        symbol_choices({"Location type:", "0 => no plot", "else = symbol #"});
        inintegdef(iloc, "location type", iloc, ierr);
        break;
      case 30:
        symbol_choices({"Strike type:", "No plot ....................0", "Line along strike ..........1"});
        inintegvindef(istrike, "strike type", istrike, 0, 1, ierr);
        break;
      case 40:
        symbol_choices({"Dip-Rake type:", "No plot ....................0", "Fixed  tail ................1",
                        "Fixed  tail normal/reverse .2"});
        inintegvindef(idiprake, "dip-rake type", idiprake, 0, 2, ierr);
        break;
      case 50:
        symbol_choices({"Slip type:", "No plot ....................0", "Slip vector ................1"});
        inintegvindef(islip, "slip type", islip, 0, 1, ierr);
        break;
      default: break;
    }
  }
}

// A template placed at a site: turned by -strike about the origin, then
// moved to the site; drawn unless the site is far away.
void place(float* xo, float* yo, const float* xt, const float* yt, int n, float strike, float x, float y) {
  // The minus sign makes strike run clockwise from the +y axis: with a strike of 90 degrees the
  // template point (0, l) lands at (l, 0). This only fills xo, yo, which need room for n points;
  // the caller tests the site first and draws afterwards.
  rot2daff(xo, yo, xt, yt, n, 0.0f, 0.0f, -strike);
  transl2d1(xo, yo, xo, yo, n, x, y);
}

}  // namespace

void symbol_menu_head(const RoutineIdent& who, std::string_view title) {
  who.head();
  line(dashes(43));
  line(title);
  line(dashes(43));
}

int symbol_menu_choice() {
  line(dashes(43));
  line("EXIT ..........................99");
  menutail();
  // The answer starts at 99, the exit code, which is also the default offered.
  int choice = 99, ierr = 0;
  inintegdef(choice, "your choice", 99, ierr);
  return choice;
}

void symbol_choices(std::initializer_list<std::string_view> lines) {
  line(dashes(30));
  for (std::string_view t : lines) line(t);
  line(dashes(30));
}

namespace {

// Shared by the float and int forms of symbol_reset; write must be the printer for the type of v.
// The rejected value is printed before v is overwritten, so the listing shows both.
template <class T>
void reset_value(const RoutineIdent& who, std::string_view before, std::string_view after, T& v, T reset,
                 void (*write)(std::string_view, T)) {
  who.warning();
  write(before, v);
  line("==> RESET TO:");
  v = reset;
  write(after, v);
  warningtail00();
}

}  // namespace

void symbol_reset(const RoutineIdent& who, std::string_view before, std::string_view after, float& v, float reset) {
  reset_value(who, before, after, v, reset, rvalue);
}

void symbol_reset(const RoutineIdent& who, std::string_view before, std::string_view after, int& v, int reset) {
  reset_value(who, before, after, v, reset, ivalue);
}

// Converts two paper points 1 cm apart and takes their distance, so the origin of the axes and the
// sign of their direction drop out. The result holds for the scale in force now, which is why the
// drawing routines ask again at each call.
float cm_in_user_units() {
  const float xcm[2] = {0.0f, 1.0f}, ycm[2] = {0.0f, 0.0f};
  float xu[2], yu[2];
  cm2us(xu, yu, xcm, ycm, 2);
  return std::hypot(xu[1] - xu[0], yu[1] - yu[0]);
}

void symbols_at_sites(const float* x, const float* y, int n) {
  for (int i = 0; i < n; ++i) {
    // Sites go out singly so that a far-away one can be dropped without breaking up the arrays.
    if (!far_away(x[i]) && !far_away(y[i])) ussymbol(&x[i], &y[i], 1);
  }
}

// Code 3 fetches the current size and type, and the destructor puts them back with code 1. The
// object must therefore live until the last symbol is drawn.
SymbolKeeper::SymbolKeeper() {
  ssymbolsize(size, 3);
  ssymboltype(type, 3);
}
SymbolKeeper::~SymbolKeeper() {
  ssymbolsize(size, 1);
  ssymboltype(type, 1);
}
void SymbolKeeper::use(float s, int t) {
  ssymbolsize(s, 1);
  ssymboltype(t, 1);
}

// With inter 2 or 3 the arguments receive the stored values, with 4 or 5 the defaults; otherwise
// they are inputs and get checked. An even inter then opens the menu, and whatever the arguments
// hold at the end is stored.
void smapfs(float& sizmaxa, int& iloctypa, int& istrika, int& idprka, int& islipa, int inter) {
  MapFsPar& b = mapfspar;
  if (inter == 2 || inter == 3) {
    sizmaxa = b.symsizfs, iloctypa = b.iloctypfs, istrika = b.istrikfs, idprka = b.idprkfs, islipa = b.islipfs;
  } else if (inter == 4 || inter == 5) {
    kIdent.head();
    line("INITIALIZING FAULT MAP PARAMETERS");
    sizmaxa = 0.1f, iloctypa = -4, istrika = 1, idprka = 0, islipa = 0;
  } else {
    // Written as a negated test so that a NaN size is reset too. The location type has no check
    // here, since negative symbol numbers are valid: the default is -4.
    if (!(sizmaxa > 0.0f)) symbol_reset(kIdent, "size location symbol =", "sizmaxa =", sizmaxa, 0.4f);
    if (istrika < 0 || istrika > 1) symbol_reset(kIdent, "istrika =", "istrika =", istrika, 0);
    if (idprka < 0 || idprka > 2) symbol_reset(kIdent, "idprka =", "idprka =", idprka, 0);
    if (islipa < 0 || islipa > 1) symbol_reset(kIdent, "islipa =", "islipa =", islipa, 0);
  }
  if (inter % 2 == 0) menu(sizmaxa, iloctypa, istrika, idprka, islipa);
  b.symsizfs = sizmaxa, b.iloctypfs = iloctypa, b.istrikfs = istrika, b.idprkfs = idprka, b.islipfs = islipa;
}

void dmapfsloc(const float* x, const float* y, int n) {
  SymbolKeeper keep;
  keep.use(mapfspar.symsizfs, mapfspar.iloctypfs);
  symbols_at_sites(x, y, n);
}

void dmapfs(const float* x, const float* y, const float* strike, const float* /*dip*/, const float* rake, int n) {
  const MapFsPar& b = mapfspar;
  SymbolKeeper keep;
  keep.use(b.symsizfs, b.iloctypfs);
  if (b.iloctypfs != 0) symbols_at_sites(x, y, n);
  const float l = 6.0f * b.symsizfs * cm_in_user_units(), h = 0.5f * l, t = 0.3f * h;
  const float xs[2] = {0.0f, 0.0f}, ys[2] = {-l, l};
  const float xtail[2] = {0.0f, h}, ytail[2] = {0.0f, 0.0f};
  // The first corner is repeated as the fourth point to close the triangle. This is the longest
  // template, and it sets the size of xo and yo.
  const float xtri[4] = {0.0f, 0.0f, h, 0.0f}, ytri[4] = {t, -t, 0.0f, t};
  float xo[4], yo[4];
  const auto shown = [&](int i) { return !far_away(x[i]) && !far_away(y[i]); };
  if (b.istrikfs == 1) {
    for (int i = 0; i < n; ++i) {
      if (!shown(i)) continue;
      place(xo, yo, xs, ys, 2, strike[i], x[i], y[i]);
      usline(xo, yo, 2);
    }
  }
  if (b.idprkfs == 1 || b.idprkfs == 2) {
    for (int i = 0; i < n; ++i) {
      if (!shown(i)) continue;
      // Type 2 tells the sites apart by the sign of the rake alone: zero or positive gets the
      // triangle, negative the plain tail that type 1 gives to all.
      if (b.idprkfs == 2 && rake[i] >= 0.0f) {
        place(xo, yo, xtri, ytri, 4, strike[i], x[i], y[i]);
        uspolygon(xo, yo, 4);
      } else {
        place(xo, yo, xtail, ytail, 2, strike[i], x[i], y[i]);
        usline(xo, yo, 2);
      }
    }
  }
}

void dmapslip(const float* x, const float* y, const float* trend, const float* /*plunge*/, int n) {
  const float l = 6.0f * mapfspar.symsizfs * cm_in_user_units();
  if (mapfspar.islipfs != 1) return;
  for (int i = 0; i < n; ++i) {
    if (far_away(x[i]) || far_away(y[i])) continue;
    // The trend is in radians, clockwise from +y: 0 points up the map and pi/2 along +x. The
    // plunge is not used, so arrows have the same length l whatever their dip.
    const float x2 = x[i] + l * std::sin(trend[i]), y2 = y[i] + l * std::cos(trend[i]);
    usarrow1(&x[i], &y[i], &x2, &y2, 1);
  }
}

}  // namespace qov
