// The reference ellipsoid of the ellipsoidal projections: nine named
// ellipsoids, their radii, eccentricities and meridian-arc coefficients.
#include <cmath>
#include <string_view>

#include "dialog/dialog.h"
#include "maps/projection/projection.h"
#include "maps/projection/set_up_lines.h"
#include "platform/ftext.h"

namespace qov {

// Chooses a reference ellipsoid by number and prepares the figures the projection formulas read
// from it. sellipsoid settles the number from its argument, the stored choice or the default,
// depending on inter, and may pass through menu_loop; it then copies the table row into ellipsoid,
// prints it and lets derive fill in the rest. The number argument is both input and output.
// Constants computed from the shared ellipsoid, such as those of slcce2 and simwpoly2, do not
// follow a change by themselves: those set-ups have to run again.
Ellipsoid ellipsoid;
constinit EllipsoidChoice ellipsoidchoice;

namespace {

constexpr RoutineIdent kIdent{"sellipsoid ", " 3.7", "2024-09-08"};

struct NamedEllipsoid {
  std::string_view menu_line, title;
  float requat, rpolar;  // metres, as single-precision values
};

constexpr NamedEllipsoid kTable[] = {
    {"GRS80    1980 .......................1", "GRS80 1980 ELLIPSOID", 6378137.0f, 6356752.5f},
    {"IUGG     1967 .......................2", "IUGG 1967 ELLIPSOID", 6378160.0f, 6356775.0f},
    {"Hayford  1909 .......................3", "HAYFORD 1909 ELLIPSOID", 6378388.0f, 6356912.0f},
    {"Clarke   1880 .......................4", "CLARKE 1880 ELLIPSOID", 6378249.0f, 6356515.0f},
    {"Clarke   1866 .......................5", "CLARKE 1866 ELLIPSOID", 6378206.5f, 6356584.0f},
    {"Bessel   1841 .......................6", "BESSEL 1841 ELLIPSOID", 6377397.0f, 6356079.0f},
    {"Everest  1830 .......................7", "EVEREST 1830 ELLIPSOID", 6377276.5f, 6356075.5f},
    {"Plessis  1810 .......................8", "PLESSIS 1810 ELLIPSOID", 6376523.0f, 6355863.0f},
    {"Delambre 1810 .......................9", "DELAMBRE 1810 ELLIPSOID", 6376985.0f, 6356323.5f},
};
// Bounds the index kTable[number - 1] through known(), so it has to follow the length of the
// table, as do the numbers written inside the menu lines and the [1,9] of the warning.
constexpr int kCount = 9;

bool known(int number) { return number >= 1 && number <= kCount; }

void menu(int number) {
  using namespace projlines;
  kIdent.head();
  line("           ELLIPSOIDS SET UP");
  rule();
  number3(" current ellipsoid number:", ellipsoidchoice.iellipsoid);
  number3(" setting ellipsoid number:", number);
  rule();
  for (const NamedEllipsoid& e : kTable) line(e.menu_line);
  rule();
  line("SET AND EXIT .......................99");
  menutail();
}

// The menu until 99; with `first`, the first answer 1..9 also leaves it.
void menu_loop(int& number, bool first) {
  for (;;) {
    menu(number);
    int answer = 0, ier = 0;
    inintegdef(answer, "Ellipsoid number or 99", 99, ier);
    // Leaves number as it was, possibly still out of range: sellipsoid tests it again and reopens
    // the menu.
    if (answer == 99) return;
    if (known(answer)) {
      number = answer;
      if (first) return;
      continue;
    }
    kIdent.warning();
    projlines::number3("ANSWER =", answer);
    line("NEITHER IN [1,9] NOR = 99");
    line("==> BACK TO MENU WITHOUT ACTION");
    warningtail00();
  }
}

// Needs requat and rpolar already stored. For GRS80, b/a is about 0.996647, which gives ecc2 =
// 0.006694, ecc = 0.08182 and cmer0 = 0.998324. The cmer terms are per unit of equatorial radius:
// at the pole the sines in lat2disel vanish and 0.998324 * pi/2 = 1.56816 remains, about 10002 km
// once multiplied by requat.
void derive(Ellipsoid& e) {
  const float a = e.requat, b = e.rpolar;
  e.ecc2 = 1.0f - (b * b) / (a * a);
  e.ecc = std::sqrt(e.ecc2);
  e.ecc4 = e.ecc2 * e.ecc2;
  e.ecc6 = e.ecc2 * e.ecc2 * e.ecc2;
  e.eccp2 = e.ecc2 / (1.0f - e.ecc2);
  e.cmer0 = 1.0f - e.ecc2 / 4.0f - 3.0f * e.ecc4 / 64.0f - 5.0f * e.ecc6 / 256.0f;
  e.cmer2 = -(3.0f * e.ecc2 / 8.0f + 3.0f * e.ecc4 / 32.0f + 45.0f * e.ecc6 / 1024.0f);
  e.cmer4 = 15.0f * e.ecc4 / 256.0f + 45.0f * e.ecc6 / 1024.0f;
  e.cmer6 = -35.0f * e.ecc6 / 3072.0f;
}

}  // namespace

void sellipsoid(int& number, int inter) {
  using namespace projlines;
  if (inter == 4 || inter == 5) {
    number = 1;
    kIdent.head();
    line("INITIALIZING ELLIPSOID");
  } else if (inter == 2 || inter == 3) {
    number = ellipsoidchoice.iellipsoid;
  } else if (!known(number)) {
    kIdent.error();
    number3(" ellipsoid nb =", number);
    line("==> NO SUCH ELLIPSOID NB");
    line("==> RESETTING TO:");
    number = 1;
    number3(" ellipsoid nb =", number);
    errortail00();
  }
  if (even(inter)) menu_loop(number, false);
  while (!known(number)) {  // only before the start-up call
    kIdent.error();
    number3("ellipsoid number =", number);
    line("NO SUCH ELLIPSOID AVALAIBLE");
    errortail00();
    menu_loop(number, !even(inter));
  }
  const NamedEllipsoid& e = kTable[number - 1];
  ellipsoid.requat = e.requat;
  ellipsoid.rpolar = e.rpolar;
  ellipsoidchoice.title = e.title;
  ellipsoidchoice.iellipsoid = number;
  // With inter = 5 the heading is already out and nothing was printed since; with 4 the menu came
  // in between, so it is repeated.
  if (inter != 5) kIdent.head();
  line(ellipsoidchoice.title);
  number3("Ellipsoid number  =", number);
  fio::write(iocom.iunstdout, "(1x,a,1x,f10.1,1x,a)", {"Equatorial radius =", ellipsoid.requat, "m"});
  fio::write(iocom.iunstdout, "(1x,a,1x,f10.1,1x,a)", {"Polar      radius =", ellipsoid.rpolar, "m"});
  if (inter != 5) menutail();
  derive(ellipsoid);
}

}  // namespace qov
