// The map projection choice: the menu of the 25 projections, then for the
// one chosen its ellipsoid, its parameters, its constants and the origin.
#include <span>
#include <string_view>

#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "maps/maps.h"
#include "maps/projection/projection.h"
#include "maps/projection/set_up_lines.h"
#include "platform/table_text.h"

namespace qov {

// Keeps the current projection number and switches from one projection to another. A request
// settles on a number from the caller, the store, the default or the menu; the number picks a
// table row, whose steps run the parameter set-ups and the preparation. The results go to the
// shared blocks llpparam, ellipsoid, localframe and llorig, which the projection formulas work
// from. The order matters: ellipsoid, parameters, constants, then the map origin, which is
// projected with all of these. A preparation that refuses its parameters puts the former choice
// back.
ProjType projtype;

namespace {

constexpr RoutineIdent kIdent{"sprojll2   ", " 3.7", "2024-09-08"};
constexpr int kDefault = 15;
constexpr int kCount = 25;

// What applying a projection runs after its lines, in order.
enum class Step { Long1, Long2, Lat1, Lat2, Angle, Oblique, Prepare };

// One row of the table that drives apply and run_steps. The spans only point at the constexpr
// arrays below. A row whose steps contain Prepare must also name a prepare routine, which
// run_steps calls through the pointer.
struct Projection {
  std::span<const std::string_view> lines;
  std::span<const Step> steps;
  bool ellipsoidal = false;          // the ellipsoid set-up runs first
  void (*prepare)(int& ier) = nullptr;
  std::string_view refused;          // why the preparation can find no projection
};

using S = Step;
using T = std::string_view;

constexpr T kL1[] = {"TRANSVERSE MERCATOR SPHERICAL EARTH", "1 parameter:", "  1 central meridien"};
constexpr T kL2[] = {"TRANSVERSE MERCATOR ELLIPSOIDAL EARTH", "1 parameter:", "  1 central meridien"};
constexpr T kL3[] = {"LAMBERT CONFORMAL CONICAL SPHERICAL EARTH", "3 parameters:", "  1 central meridien",
                     "  2 standard parallels"};
constexpr T kL4[] = {"LAMBERT CONFORMAL CONICAL ELLIPSOIDAL EARTH", "3 parameters:", "  1 central meridien",
                     "  2 standard parallels"};
constexpr T kL5[] = {"AZIMUTHAL EQUAL AREA SPHERICAL EARTH", "LAMBERT (1772)", "POLAR", "1 parameter:",
                     "  1 maximum angle from center"};
constexpr T kL6[] = {"AZIMUTHAL EQUAL AREA SPHERICAL EARTH", "LAMBERT (1772)", "OBLIQUE", "3 parameters:",
                     "  1 maximum angle from center", "  1 central meridien", "  1 central parallel"};
constexpr T kL7[] = {"STEREOGRAPHIC CONFORMAL SPHERICAL EARTH", "OR INVERSION SPHERICAL EARTH", "POLAR ",
                     "1 parameter:", "  1 maximum angle from center"};
constexpr T kL8[] = {"STEREOGRAPHIC CONFORMAL SPHERICAL EARTH", "OR INVERSION SPHERICAL EARTH", "OBLIQUE",
                     "3 parameters:", "  1 maximum angle from center", "  1 central meridien",
                     "  1 central parallel"};
constexpr T kL9[] = {"ORTHOGRAPHIC SPHERICAL EARTH", "POLAR ", "1 parameter:", "  1 maximum angle from center"};
constexpr T kL10[] = {"ORTHOGRAPHIC SPHERICAL EARTH", "OBLIQUE", "2 parameters:", "  1 central meridien",
                      "  1 central parallel"};
constexpr T kL11[] = {"PERSPECTIVE SPHERICAL EARTH", "POLAR ", "1 parameter:", "  1 angle of view"};
constexpr T kL12[] = {"PERSPECTIVE SPHERICAL EARTH", "OBLIQUE", "3 parameters:", "  1 angle of view",
                      "  1 central meridien", "  1 central parallel"};
constexpr T kL13[] = {"POLYCONIC SPHERICAL EARTH", "1 parameter:", "  1 central meridien"};
constexpr T kL14[] = {"LALLEMAND POLYCONIC ELLIPSOIDAL EARTH", "Used by the International Map of the World",
                      "4 parameters:", "  1 central meridien", "  1 true scale meridien (+2\u00b0E of central)",
                      "  1 northernmost parallel", "  1 southernmost parallel"};
constexpr T kL15[] = {"MERCATOR SPHERICAL EARTH"};
constexpr T kL16[] = {"MERCATOR ELLIPSOIDAL EARTH"};
constexpr T kL17[] = {"GNOMOMIC SPHERICAL EARTH", "POLAR "};
constexpr T kL18[] = {"GNOMOMIC SPHERICAL EARTH", "OBLIQUE", "2 parameters:", "  1 central meridien",
                      "  1 central parallel"};
constexpr T kL19[] = {"ALBERS SPHERICAL EARTH", "1 parameter:", "  1 parallel", "  NB: latp1 = 0 is problematic"};
// The preparation of projection 20 uses cot latp1, which has no finite value at latitude 0; the NB
// line tells the user so before the question.
constexpr T kL20[] = {"BONNE SPHERICAL EARTH", "1 parameter:", "  1 parallel", "  NB: latp1 = 0 is problematic"};
constexpr T kL21[] = {"WERNER SPHERICAL EARTH"};
constexpr T kL22[] = {"SANSON-FLAMSTEED SPHERICAL EARTH"};
constexpr T kL23[] = {"LAMBERT CYLINDRICAL NORMAL EQUIVALENT", "SPHERICAL EARTH    -   LAMBERT (1772)"};
constexpr T kL24[] = {"MOLLWEIDE SPHERICAL EARTH", "1 parameter:", "  1 central meridien"};
constexpr T kL25[] = {"VAN DER GRINTEN SPHERICAL EARTH", "1 parameter:", "  1 central meridien"};

constexpr Step kLong[] = {S::Long1};
// Prepare comes last because slcc2 and slcce2 derive n and F from the parallels as stored; run
// earlier, they would use those of the former choice.
constexpr Step kCone[] = {S::Long1, S::Lat1, S::Lat2, S::Prepare};
constexpr Step kAngleOnly[] = {S::Angle};
constexpr Step kAngleOblique[] = {S::Angle, S::Oblique};
constexpr Step kObliqueOnly[] = {S::Oblique};
constexpr Step kPerspPolar[] = {S::Angle, S::Prepare};
// Prepare may precede Oblique here: the constants are the sine and cosine of half the angle of
// view, and the centre goes into gloc instead.
constexpr Step kPerspOblique[] = {S::Angle, S::Prepare, S::Oblique};
// Long2 must directly follow Long1, since its proposal is computed from the value Long1 has just
// left in v.
constexpr Step kImw[] = {S::Long1, S::Long2, S::Lat1, S::Lat2, S::Prepare};
constexpr Step kParallel[] = {S::Lat1, S::Prepare};

constexpr std::string_view kNoCone = "THE STANDARD PARALLELS GIVE NO CONE";
constexpr std::string_view kNoSheet = "THE BOUNDING PARALLELS ARE EQUAL";

// Index k - 1 holds projection k: lines, steps, ellipsoidal, preparation, refusal.
constexpr Projection kProjections[kCount] = {
    {kL1, kLong, false, nullptr, {}},
    {kL2, kLong, true, nullptr, {}},
    {kL3, kCone, false, slcc2, kNoCone},
    {kL4, kCone, true, slcce2, kNoCone},
    {kL5, kAngleOnly, false, nullptr, {}},
    {kL6, kAngleOblique, false, nullptr, {}},
    {kL7, kAngleOnly, false, nullptr, {}},
    {kL8, kAngleOblique, false, nullptr, {}},
    {kL9, kAngleOnly, false, nullptr, {}},
    {kL10, kObliqueOnly, false, nullptr, {}},
    {kL11, kPerspPolar, false, spers2, {}},
    {kL12, kPerspOblique, false, spers2, {}},
    {kL13, kLong, false, nullptr, {}},
    {kL14, kImw, true, simwpoly2, kNoSheet},
    {kL15, {}, false, nullptr, {}},
    {kL16, {}, true, nullptr, {}},
    {kL17, {}, false, nullptr, {}},
    {kL18, kObliqueOnly, false, nullptr, {}},
    {kL19, kParallel, false, salbesph2, {}},
    {kL20, kParallel, false, sbonnesph2, {}},
    {kL21, {}, false, nullptr, {}},
    {kL22, {}, false, nullptr, {}},
    {kL23, {}, false, nullptr, {}},
    {kL24, kLong, false, nullptr, {}},
    {kL25, kLong, false, nullptr, {}},
};

// Written with a43, so the rows keep their trailing blanks to fill 43 characters; Fortran
// right-justifies a shorter text in its field, which would shift that row of the picture.
constexpr std::string_view kPicture[12] = {
    "                   &&&&&&                  ", "                 &&&&&&&&&&                ",
    "                &&&&&&&&&&&&               ", "               &&&&&&&&&&&&&&              ",
    "                &&&&&&&&&&&&               ", "                 &&#&&&&&&&                ",
    "                  /&&&&&&                  ", "                 /                         ",
    "   /************|*************************/", "  /             V                        / ",
    " /              #                       /  ", "/**************************************/   ",
};

// Menu lines; an empty text stands for the two lines with the numbers.
constexpr TableText<43> kMenu[] = {
    "           EARTH MAP PROJECTIONS",
    "    (longitude,latitude) -------> (x,y)",
    dashes(43),
    "",
    dashes(43),
    "I    - SPHERICAL - CONFORMAL",
    " Transverse mercator ...................1",
    " Lambert conformal conical  ............3",
    " Stereographic (inversion) polar........7",
    " Stereographic (inversion) oblique .....8",
    " Mercator .............................15",
    dashes(43),
    "II   - SPHERICAL - EQUIVALENT",
    " Lambert azimutal equal area polar......5",
    " Lambert azimutal equal area oblique ...6",
    " Albers ...............................19",
    " Bonne ................................20",
    " Werner ...............................21",
    " Sanson-Flamsteed .....................22",
    " Lambert cylindrical normal equivalent 23",
    " Mollweide ............................24",
    dashes(43),
    "III  - SPHERICAL - OTHERS",
    " Orthographic polar.....................9",
    " Orthographic oblique .................10",
    " Perspective polar.....................11",
    " Perspective oblique ..................12",
    " Polyconical ..........................13",
    " Gnonomic polar........................17",
    " Gnonomic oblique .....................18",
    " Van Der Grinten ......................25",
    dashes(43),
    "IV  - ELLIPSOIDAL - CONFORMAL",
    " Transverse mercator ...................2",
    " Lambert conformal conical .............4",
    " Mercator .............................16",
    dashes(43),
    "V   - ELLIPSOIDAL - EQUIVALENT",
    dashes(43),
    "VI  - ELLIPSOIDAL - OTHERS",
    " Lallemand modified polyconical .......14",
    dashes(43),
    "SET AND EXIT ..........................99",
};

bool valid(int number) { return number >= 1 && number <= kCount; }

// Shows two numbers: the projection in force and the one chosen so far but not yet applied. They
// differ after an answer such as 3 while 15 is still current.
void menu(int setting) {
  kIdent.head();
  if (!iocom.lwito(2)) return;
  for (std::string_view t : kMenu) {
    if (t.empty()) {
      projlines::number4(" current projection number:", projtype.iproj);
      projlines::number4(" setting projection number:", setting);
    } else {
      line(t);
    }
  }
  menutail();
}

// Serves modes 4 and 5 and passes the mode on, so mode 5 stores the defaults of the set-ups and
// mode 4 opens a dialog on them. Neither starts from the value handed in, which is why v can serve
// several set-ups in turn.
void initialise(int& number, int inter) {
  using namespace projlines;
  number = kDefault;
  kIdent.head();
  line("INITIALIZING MAP PROJECTION");
  line("(longitude, latitude) --> (x, y)");
  screenproj();
  line("Default projection  = Spherical Mercator");
  number4("projection number =", number);
  // Must be set before sllorig, which projects the origin with the current projection. apply runs
  // sllorig again at the end, once the parameters below are in place.
  projtype.iproj = kDefault;
  float lon = 0.0f, lat = 0.0f, v = 0.0f;
  int ell = 0;
  sllorig(lon, lat, inter);
  slong1(v, inter);
  slong2(v, inter);
  slat1(v, inter);
  slat2(v, inter);
  sangle1(v, inter);
  sellipsoid(ell, inter);
  soblique(lon, lat, inter);
  contours1(0.0f, 0.0f, 0.0f, 0.0f, inter);
}

// Replaces a number outside 1..25 by the default and lets the request go on: a caller's 26 in mode
// 1 ends with projection 15 applied. no_action, by contrast, ends the request.
void no_such_number(int& number) {
  kIdent.error();
  projlines::number4(" projection nb =", number);
  line("==> NO SUCH PROJECTION NB");
  number = kDefault;
  line("==> RESETTING TO:");
  projlines::number4(" projection nb =", number);
  errortail00();
}

// The menu until 99; the setting number follows the answers 1..25.
void choose(int& number) {
  // Nothing is applied inside the loop. Answers 3, 14, 99 leave 14 in number, and the set-ups of 3
  // are not run; 99 at once keeps the number passed in.
  for (;;) {
    menu(number);
    int answer = 0, ier = 0;
    inintegdef(answer, "your choice", 99, ier);
    if (answer == 99) return;
    if (valid(answer)) {
      number = answer;
      continue;
    }
    kIdent.unknown_answer();
  }
}

void no_action(std::string_view label, int number, std::string_view why) {
  kIdent.error();
  projlines::number4(label, number);
  line(why);
  line("===> NO ACTION");
  errortail00();
}

// Runs the steps of projection `number`; false when its preparation finds
// that the parameters define no projection.
bool run_steps(const Projection& p, int m) {
  float v = 0.0f, lon = 0.0f, lat = 0.0f;
  for (Step s : p.steps) {
    switch (s) {
      case Step::Long1: slong1(v, m); break;
      case Step::Long2: {
        // The true-scale meridian is proposed 2 degrees east of the central one.
        float v2 = v + 2.0f;
        // m - 2 turns mode 2 into 0 and 3 into 1, so the proposal is taken from v2 rather than
        // from the stored longp2. With a central meridian of 9 the dialog proposes 11, and without
        // a dialog 11 is stored over the former value.
        slong2(v2, m - 2);
        break;
      }
      case Step::Lat1: slat1(v, m); break;
      case Step::Lat2: slat2(v, m); break;
      case Step::Angle: sangle1(v, m); break;
      case Step::Oblique: soblique(lon, lat, m); break;
      case Step::Prepare: {
        int ier = 0;
        p.prepare(ier);
        if (ier != 0) return false;
        break;
      }
    }
  }
  return true;
}

void apply(int number, int inter) {
  if (!valid(number)) {
    // Reached when mode 2 or 3 picks up a stored number of 0, before the start-up call has set
    // one; the other modes have replaced a bad number already.
    no_action("iproj =", projtype.iproj, "NO SUCH PROJECTION AVALAIBLE");
    return;
  }
  const Projection& p = kProjections[number - 1];
  // Kept to undo a choice whose parameters define no projection.
  const int old = projtype.iproj;
  // These blocks can change before the preparation gives its verdict. llorig needs no copy because
  // sllorig runs after it, nor does forimwpoly, which simwpoly2 leaves untouched when it refuses.
  const LlpParam params = llpparam;
  const Ellipsoid ell = ellipsoid;
  const EllipsoidChoice which = ellipsoidchoice;
  projtype.iproj = number;
  // Modes 0, 2 and 4 become 2, and 1, 3 and 5 become 3: the caller's mode decides only whether
  // there is a dialog, while the parameter values start from the blocks.
  const int m = projlines::even(inter) ? 2 : 3;
  // Comes before the steps because slcce2 and simwpoly2 compute their constants for the ellipsoid
  // in the block.
  if (p.ellipsoidal) {
    int e = 0;
    sellipsoid(e, m);
  }
  kIdent.head();
  for (std::string_view t : p.lines) line(t);
  // For example, going from 15 to 14 with both bounding parallels at 40 makes simwpoly2 return 1:
  // the error shows 14, and 15 is in force again with its former parameters, ellipsoid and origin
  // offsets.
  if (!run_steps(p, m)) {
    projtype.iproj = old;
    llpparam = params;
    ellipsoid = ell;
    ellipsoidchoice = which;
    no_action(" projection nb =", number, p.refused);
    return;
  }
  float lon = 0.0f, lat = 0.0f;
  // Runs last, since the offsets depend on the projection, parameters and constants now in force;
  // offsets kept from the former choice would shift the whole new map.
  sllorig(lon, lat, m);
}

}  // namespace

void screenproj() {
  for (std::string_view line : kPicture) fio::write(iocom.iunstdout, "(1x,a43)", {line});
}

// Works in three stages: settle iproj, offer the menu when the mode is even, apply the result.
// Modes 2 to 5 overwrite the caller's number; others, such as 0, 1 or -1, keep it if it lies in
// 1..25.
void sprojll2(int& iproj, int inter) {
  if (inter == 2 || inter == 3) {
    iproj = projtype.iproj;
  } else if (inter == 4 || inter == 5) {
    initialise(iproj, inter);
  } else if (!valid(iproj)) {
    no_such_number(iproj);
  }
  const bool dialog = projlines::even(inter);
  if (dialog && iocom.lwito(2)) screenproj();
  if (dialog) choose(iproj);
  apply(iproj, inter);
}

}  // namespace qov
