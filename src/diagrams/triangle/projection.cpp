// Triangle diagram projection: oblique azimuthal projections of the positive
// octant centred on (1, 1, 1), their set-up dialogs and the two entry points.
#include <algorithm>
#include <cmath>
#include <string>

#include "diagrams/diagrams.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

// Projects points of the sphere to the plane of the triangular diagram and manages the settings
// that govern this. A point is first rotated so that the chosen centre becomes the pole of a local
// frame, then passed to one of five kernels picked by iproj. The set-up routines keep this shared
// block consistent: angles are exchanged with callers in degrees and stored in radians, along with
// the matrix, sine, cosine and offsets derived from them. The origin offsets must be set last,
// because they are found by running the projection itself with the other settings in place.
constinit FrohProjBlk frohprojblk;

namespace {

constexpr RoutineIdent kFrohprojll{"frohprojll", " 1.0", "02-06-2008"},
    kFrohprojxyz{"frohprojxyz", " 1.2", "02-10-2009"}, kSfrohproj{"sfrohproj", " 1.0", "30-05-2008"},
    kSfrohoblique{"sfrohobliqu", " 1.1", "2018-01-03"}, kSfrohangle1{"sfrohangle1", " 1.0", "02-06-2008"},
    kSfrohangle2{"sfrohangle2", " 1.0", "02-06-2008"}, kSfrohllorig{"sfrohllorig", " 1.0", "29-05-2008"};

// The latitude of (1, 1, 1) in degrees, asin(1 / sqrt 3).
constexpr float kOctantLat = 35.26439f;

void head(const RoutineIdent& who) { who.head(); }
void ivalue(std::string_view t, int v) { fio::write(iocom.iunstdout, "(1x,a,1x,i4)", {t, v}); }
void rvalue(std::string_view t, float v) { fio::write(iocom.iunstdout, "(1x,a,1x,f8.3)", {t, v}); }

int ask_choice() {
  int answer = 99, ierr = 0;
  inintegdef(answer, "your choice", 99, ierr);
  return answer;
}

// Error frame of a projection call with a bad number: the projection is reset
// to its defaults through the full dialog.
void reset_projection(const RoutineIdent& who) {
  // The bad number is shown before the reset replaces it. Mode 4 loads the defaults and then opens
  // the menus, so the user may choose another projection before the interrupted call goes on.
  who.error();
  ivalue("iproj = ", frohprojblk.iproj);
  line("NO SUCH PROJECTION AVALAIBLE");
  line("==> RESET PROJECTION");
  errortail00();
  int iproj = 1;
  sfrohproj(iproj, 4);
}

bool valid(int iproj) { return iproj >= 1 && iproj <= 5; }

// Works in place: x and y enter as longitudes and latitudes in the rotated frame and leave as
// plane coordinates. The default case stands for projection 5, so callers must have checked iproj
// first.
void kernel_ll(float* x, float* y, int n) {
  const FrohProjBlk& b = frohprojblk;
  switch (b.iproj) {
    case 1: return gnomopsll(x, y, x, y, n, b.xoffset, b.yoffset);
    case 2: return orthogpsll(x, y, x, y, n, b.angcen, b.xoffset, b.yoffset);
    case 3: return perspvpsll2(x, y, x, y, n, b.cview, b.sview, b.xoffset, b.yoffset);
    case 4: return lazeapsll(x, y, x, y, n, b.angcen, b.xoffset, b.yoffset);
    default: return inverspsll(x, y, x, y, n, b.angcen, b.xoffset, b.yoffset);
  }
}

// Takes rotated unit vectors instead of angles. Here kernels 2, 4 and 5 are not given angcen,
// unlike their counterparts in kernel_ll, so a change of the central angle is passed on by the
// longitude and latitude route alone.
void kernel_xyz(float* x, float* y, const float* cx, const float* cy, const float* cz, int n) {
  const FrohProjBlk& b = frohprojblk;
  switch (b.iproj) {
    case 1: return gnomopsxyz(x, y, cx, cy, cz, n, b.xoffset, b.yoffset);
    case 2: return orthogpsxyz(x, y, cx, cy, cz, n, b.xoffset, b.yoffset);
    case 3: return perspvpsxyz2(x, y, cx, cy, cz, n, b.cview, b.sview, b.xoffset, b.yoffset);
    case 4: return lazeapsxyz(x, y, cx, cy, cz, n, b.xoffset, b.yoffset);
    default: return inverspsxyz(x, y, cx, cy, cz, n, b.xoffset, b.yoffset);
  }
}

constexpr std::string_view kSphere[11] = {
    "          &&&&&&&&&&&&&             ", "           &&&&&&&&&&&              ",
    "             &&&&&#&                ", "               &&& \\                ",
    "                    \\               ", "     /***************\\*************/",
    "    /                 \\           / ", "   /                   |         /  ",
    "  /                    V        /   ", " /                     #       /    ",
    "/*****************************/     "};

void projection_menu(int iproj) {
  line("       TRIANGULAR PROJECTION        ");
  line(" (longitude,latitude) -------> (x,y)");
  line(dashes(43));
  for (std::string_view l : kSphere) line(l);
  line(dashes(43));
  line(dashes(43));
  ivalue("current projection number:", frohprojblk.iproj);
  ivalue("setting projection number:", iproj);
  line(dashes(43));
  for (std::string_view l : {"GENERAL:", " Gnonomic oblique ......................1",
                             " Orthographic oblique ..................2", " Perspective oblique ...................3",
                             "EQUIVALENT:", " Lambert azimutal equal area oblique ...4", "CONFORMAL:",
                             " Stereographic (inversion) oblique .....5"})
    line(l);
  line(dashes(43));
  line("SET AND EXIT ..........................99");
  menutail();
}

// What each projection says of itself and which parameters it asks for.
struct ProjectionKind {
  std::string_view lines[5];
  bool central_angle, view_angle;
};
constexpr ProjectionKind kKinds[5] = {
    {{"GNOMOMIC OBLIQUE", "2 parameters:", "  1 central meridien", "  1 central parallel", ""}, false, false},
    {{"ORTHOGRAPHIC OBLIQUE", "3 parameters:", "  1 maximum angle from center", "  1 central meridien",
      "  1 central parallel"},
     true, false},
    {{"PERSPECTIVE OBLIQUE", "3 parameters:", "  1 angle of view", "  1 central meridien", "  1 central parallel"},
     false, true},
    {{"LAMBERT (1772) AZIMUTHAL EQUAL AREA OBLIQUE", "3 parameters:", "  1 maximum angle from center",
      "  1 central meridien", "  1 central parallel"},
     true, false},
    {{"STEREOGRAPHIC INVERSION CONFORMAL OBLIQUE", "3 parameters:", "  1 maximum angle from center",
      "  1 central meridien", "  1 central parallel"},
     true, false},
};

// The parameter menus of one or two reals in degrees.
struct RealItem {
  std::string_view line, question;
  float* value;
};
// Edits the callers' variables directly through the value pointers, so a new value shows at the
// next turn of the menu. The item order gives the answer numbers, and any other number except 99
// redraws the menu.
void real_menu(const RoutineIdent& who, std::string_view title, RealItem* items, int nitems) {
  for (;;) {
    head(who);
    line(dashes(43));
    line(title);
    line(dashes(43));
    for (int k = 0; k < nitems; ++k) rvalue(items[k].line, *items[k].value);
    line(dashes(43));
    line("UPDATE & EXIT ........99");
    menutail();
    const int answer = ask_choice();
    if (answer == 99) return;
    if (answer < 1 || answer > nitems) continue;
    int ierr = 0;
    RealItem& it = items[answer - 1];
    inrealdef(*it.value, it.question, *it.value, ierr);
  }
}

// Modes 2, 3 return the stored angle, 4, 5 the default with its notice, even
// modes edit it.
void angle_setup(const RoutineIdent& who, float& angle, float stored, float def, std::string_view init,
                 std::string_view init_line, std::string_view title, std::string_view item_line,
                 std::string_view question, int inter) {
  if (inter == 2 || inter == 3) angle = deg(stored);
  if (inter == 4 || inter == 5) {
    angle = def;
    head(who);
    line(init);
    rvalue(init_line, angle);
  }
  if (inter % 2 == 0) {
    RealItem item{item_line, question, &angle};
    real_menu(who, title, &item, 1);
  }
}

}  // namespace

// The output arrays may be the input arrays: a chunk is read into the stack buffers before the
// same positions are written. An invalid projection number starts the reset dialog first, so the
// call may ask questions.
void frohprojll(float* x, float* y, const float* rlong, const float* rlat, int n) {
  while (!valid(frohprojblk.iproj)) reset_projection(kFrohprojll);
  // Rotated to the projection frame in chunks of stack buffers.
  constexpr int kChunk = 64;
  float cx[kChunk], cy[kChunk], cz[kChunk];
  for (int i0 = 0; i0 < n; i0 += kChunk) {
    // The last chunk takes the remainder: n = 150 gives chunks of 64, 64 and 22.
    const int m = std::min(kChunk, n - i0);
    ll2ccn(cx, cy, cz, rlong + i0, rlat + i0, m);
    cca2ccbm(cx, cy, cz, cx, cy, cz, m, frohprojblk.rotfroh.data());
    // Between here and the kernel, x and y hold longitudes and latitudes seen from the projection
    // centre, not yet plane coordinates.
    cc2lln(x + i0, y + i0, cx, cy, cz, m);
  }
  if (n > 0) kernel_ll(x, y, n);
}

// The input vectors are overwritten with their rotated form, which spares a buffer but means that
// a second call on the same arrays would rotate them twice.
void frohprojxyz(float* x, float* y, float* cx, float* cy, float* cz, int n) {
  while (!valid(frohprojblk.iproj)) reset_projection(kFrohprojxyz);
  cca2ccbm(cx, cy, cz, cx, cy, cz, n, frohprojblk.rotfroh.data());
  if (n > 0) kernel_xyz(x, y, cx, cy, cz, n);
}

// Modes 2 and 3 start from the stored number, 4 and 5 reset everything to defaults, and other
// modes take the caller's number, replaced by 1 when out of range. Even modes open the menus.
// Whichever way is taken, the parameters are then run through their set-up again so that the
// derived values match the final projection.
void sfrohproj(int& iproj, int inter) {
  if (inter == 2 || inter == 3) {
    iproj = frohprojblk.iproj;
  } else if (inter == 4 || inter == 5) {
    iproj = 1;
    head(kSfrohproj);
    line("INITIALIZING TRIANGULAR PROJECTION");
    ivalue("Gnonomic oblique. Number =", iproj);
    // Must be stored before sfrohllorig runs: that routine calls frohprojll, which on an invalid
    // number would start this reset again and never finish.
    frohprojblk.iproj = iproj;
    float a = 0, b = 0;
    // The centre comes before the origin because it builds the rotation matrix that the origin's
    // projection needs.
    sfrohoblique(a, b, inter);
    sfrohangle1(a, inter);
    sfrohangle2(a, inter);
    sfrohllorig(a, b, inter);
  } else if (!valid(iproj)) {
    kSfrohproj.error();
    ivalue(" projection nb =", iproj);
    line("==> NO SUCH PROJECTION NB");
    iproj = 1;
    line("==> RESETTING TO:");
    ivalue(" projection nb =", iproj);
    errortail00();
  }
  // The choice stays in iproj until the user leaves with 99, and the shared block still holds the
  // previous number until then. The menu shows both.
  while (inter % 2 == 0) {
    head(kSfrohproj);
    if (iocom.lwito(2)) projection_menu(iproj);
    int answer = 99, ierr = 0;
    inintegdef(answer, "projection number", 99, ierr);
    if (answer == 99) break;
    if (valid(answer)) {
      iproj = answer;
      continue;
    }
    kSfrohproj.unknown_answer();
  }
  // Still possible in modes 2 and 3, where the stored number is copied without a check. Returning
  // here leaves the shared block as it was.
  if (!valid(iproj)) {
    kSfrohproj.error();
    ivalue("iproj =", iproj);
    line("NO SUCH PROJECTION AVALAIBLE");
    line("===> NO ACTION");
    errortail00();
    return;
  }
  frohprojblk.iproj = iproj;
  // The parameters were given defaults above or hold earlier values, so they are now read back
  // from the block: mode 2 offers them for editing, mode 3 recomputes without questions.
  const int pmode = inter % 2 == 0 ? 2 : 3;
  head(kSfrohproj);
  const ProjectionKind& kind = kKinds[iproj - 1];
  for (std::string_view l : kind.lines)
    if (!l.empty()) line(l);
  float a = 0, b = 0;
  if (kind.central_angle) sfrohangle1(a, pmode);
  if (kind.view_angle) sfrohangle2(a, pmode);
  sfrohoblique(a, b, pmode);
  // Last on purpose: the offsets depend on the projection number, the angles and the centre, so a
  // change to one of these makes the old offsets stale.
  sfrohllorig(a, b, pmode);
}

void sfrohoblique(float& along, float& alat, int inter) {
  FrohProjBlk& b = frohprojblk;
  if (inter == 2 || inter == 3) {
    along = deg(b.rlongcen);
    alat = deg(b.rlatcen);
  } else if (inter == 4 || inter == 5) {
    along = 45.0f;
    alat = kOctantLat;
    head(kSfrohoblique);
    line("INITIALIZING CENTRAL LOCATION ");
    line("FOR TRIANGULAR PROJECTION ");
    rvalue("Central longitude =", along);
    rvalue("Central latitude  =", alat);
  }
  if (inter % 2 == 0) {
    RealItem items[2] = {{"central longitude .....1", "central longitude in degrees", &along},
                         {"central latitude ......2", "central latitude in degrees", &alat}};
    real_menu(kSfrohoblique, "OBLIQUE PROJECTIONS CENTRAL LOCATION SET UP", items, 2);
  }
  // Stored in every mode, so the matrix below is rebuilt even when the centre was merely read
  // back.
  b.rlongcen = rad(along);
  b.rlatcen = rad(alat);
  // Columns local south, local east and the centre, then transposed: rows.
  const float lon[3] = {b.rlongcen, anglerad.pio2 + b.rlongcen, b.rlongcen};
  const float lat[3] = {b.rlatcen - anglerad.pio2, 0.0f, b.rlatcen};
  float ex[3], ey[3], ez[3];
  ll2ccn(ex, ey, ez, lon, lat, 3);
  for (int k = 1; k <= 3; ++k) {
    b.rotfroh(1, k) = ex[k - 1];
    b.rotfroh(2, k) = ey[k - 1];
    b.rotfroh(3, k) = ez[k - 1];
  }
  // With the local axes as rows, the matrix times a vector gives its components along them, so the
  // centre becomes (0, 0, 1), the pole of the rotated frame. Without this step the rotation would
  // run the opposite way.
  mnntransp(b.rotfroh.data(), b.rotfroh.data(), 3);
}

void sfrohangle1(float& angle, int inter) {
  angle_setup(kSfrohangle1, angle, frohprojblk.angcen, 90.0f, "INITIALIZING CENTRAL ANGLE ", "central angle =",
              "CENTRAL ANGLE SET UP", "central angle .........1", "central angle in degrees", inter);
  frohprojblk.angcen = rad(angle);
}

void sfrohangle2(float& angle, int inter) {
  angle_setup(kSfrohangle2, angle, frohprojblk.angview, 40.0f, "INITIALIZING ANGLE OF VIEW", "Angle of view =",
              "ANGLE OF VIEW SET UP", "Angle of view .........1", "angle of view in degrees", inter);
  FrohProjBlk& b = frohprojblk;
  b.angview = rad(angle);
  // The perspective kernels take the sine and cosine of half the angle of view, so these must be
  // renewed with angview: 40 degrees gives sin 20 = 0.342 and cos 20 = 0.940.
  b.sview = std::sin(b.angview / 2.0f);
  b.cview = std::cos(b.angview / 2.0f);
}

void sfrohllorig(float& along, float& alat, int inter) {
  FrohProjBlk& b = frohprojblk;
  if (inter == 2 || inter == 3) {
    along = deg(b.rlongorig);
    alat = deg(b.rlatorig);
  } else if (inter == 4 || inter == 5) {
    along = 45.0f;
    alat = kOctantLat;
    head(kSfrohllorig);
    line("INITIALIZING TRIANGULAR PROJECTION ORIGIN");
    rvalue("Origin longitude =", along);
    rvalue("Origin latitude  =", alat);
  }
  // Cleared first so that the projection below yields the origin's plain coordinates. With the
  // previous offsets left in place, the new ones would be measured from an already shifted plane.
  b.xoffset = 0.0f;
  b.yoffset = 0.0f;
  float rlon = rad(along), rlat = rad(alat), xo = 0, yo = 0;
  for (;;) {
    const float lon = rlon, lat = rlat;
    // Projected again at each turn, so the menu shows the offsets that belong to the angles just
    // entered. They reach the shared block after the loop, which keeps its offsets at zero until
    // then.
    frohprojll(&xo, &yo, &lon, &lat, 1);
    if (inter % 2 != 0) break;
    head(kSfrohllorig);
    if (iocom.lwito(2)) {
      line(dashes(43));
      line("TRIANGULAR PROJECTION ORIGIN SET UP");
      line(dashes(43));
      rvalue("Origin longitude ......1", deg(rlon));
      rvalue("Origin latitude .......2", deg(rlat));
      rvalue("X offset ...............", xo);
      rvalue("Y offset ...............", yo);
      line(dashes(43));
      line("UPDATE & EXIT ........99");
      menutail();
    }
    const int answer = ask_choice();
    if (answer == 99) break;
    int ierr = 0;
    float v = 0;
    if (answer == 1) {
      inrealdef(v, "origin longitude in degrees", deg(rlon), ierr);
      rlon = rad(v);
    } else if (answer == 2) {
      inrealdef(v, "origin latitude in degrees", deg(rlat), ierr);
      rlat = rad(v);
    }
  }
  // The caller gets the final origin back in degrees, including any edits, while the block keeps
  // it in radians for a later call in mode 2 or 3.
  along = deg(rlon);
  alat = deg(rlat);
  b.rlongorig = rlon;
  b.rlatorig = rlat;
  b.xoffset = xo;
  b.yoffset = yo;
}

}  // namespace qov
