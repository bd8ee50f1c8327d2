// Stereonet projections: the Schmidt (equal-area) and Wulff (equal-angle) nets,
// direct or retrograde, their set-up and the projection of directions.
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

// Holds the choice of stereonet projection and maps directions to the plane of the net. sspro
// stores the number, 1 to 4, and sets the parameters of the matching net. Directions then take one
// of two paths: unit vectors through project_cosines, which folds upward ones onto the lower
// hemisphere, or azimuth and plunge through spron, which does not fold but limits the angle from
// the vertical. For downward directions within that limit both paths give the same point. The
// entry points first check the stored number and ask for another if it is not valid.
SProjType sprojtype;
SchmidtParams schmidtparams;
WulfParams wulfparams;

namespace {

constexpr RoutineIdent kSspro{"sspro", " 5.4", "2024-01-01"}, kSschmidt{"sschmidt", "1.20", "06-01-99"},
    kSwulf{"swulf", " 1.3", "07-10-2009"}, kSpcc2cc{"spcc2cc", " 1.0", "27-01-2005"},
    kSpmg2cc{"spmg2cc", " 1.0", "25-01-2005"}, kSpron{"spron", " 2.5", "2023-12-28"};

constexpr float kSqrt2 = 1.4142135f;

void value(std::string_view fmt, std::string_view t, int v) { fio::write(iocom.iunstdout, fmt, {t, v}); }

constexpr std::string_view kHemisphere[11] = {
    "          &&&&&&&&&&&&&             ", "           &&&&&&&&&&&              ",
    "             &&&&&#&                ", "               &&& .                ",
    "                    .               ", "     /***************.*************/",
    "    /                 .           / ", "   /                  |          /  ",
    "  /                   V         /   ", " /                    #        /    ",
    "/*****************************/     "};

void projection_dialog(int& iproj) {
  kSspro.head();
  line("STEREOGRAPHIC PROJECTION SET UP");
  line("(azimuth,plunge) ---> (x,y) in plane");
  line(dashes(43));
  for (std::string_view p : kHemisphere) line(p);
  line(dashes(43));
  value("(1x,a,1x,i4)", "current projection number =", iproj);
  line(dashes(43));
  for (std::string_view t : {"Projection                   command", "Wulff = conformal = Inversion",
                             "   direct     X,Y axis ............1", "   retrograde X,Y axis ............2",
                             "Schmidt = Lambert Azimuthal equal area", "   direct     X,Y axis ............3",
                             "   retrograde X,Y axis ............4"})
    line(t);
  menutail();
  int ierr = 0;
  inintegvindef(iproj, "projection number", iproj, 1, 4, ierr);
}

// The projection in force; a number outside 1..4 is reported with the
// caller's record layout and chosen again in the projection dialog.
int projection_in_force(const RoutineIdent& who, std::string_view fmt, std::string_view label) {
  // sspro returns only once it has stored a number from 1 to 4, so one round is enough. Mode 0
  // opens the dialog with 4 as the proposed choice.
  while (sprojtype.iproj < 1 || sprojtype.iproj > 4) {
    who.error();
    value(fmt, label, sprojtype.iproj);
    line("NO SUCH PROJECTION AVALAIBLE");
    errortail00();
    int iproj = 4;
    sspro(iproj, 0);
  }
  return sprojtype.iproj;
}

// One projected point of a unit vector, folded onto the lower hemisphere.
template <bool Schmidt, bool Retrograde>
void project_cosines(float* x, float* y, int* ihemi, const float* c1, const float* c2, const float* c3, int n,
                     int stride) {
  for (int i = 0; i < n; ++i) {
    // The point is read whole before x and y are written, so with stride 1 the outputs may be the
    // input arrays, as the great circles need.
    const float a = c1[i * stride], b = c2[i * stride], c = c3[i * stride];
    float d = 0, p = 0, q = 0;
    // An upward vector is replaced by its opposite: (0.6, 0, -0.8) plots where (-0.6, 0, 0.8)
    // does, at -0.6 / sqrt(1.8) = -0.447 for Schmidt. As c enters the divisor with its sign
    // removed, the divisor is at least 1 and needs no guard against zero. A vector with c = 0 is
    // not folded, so it and its opposite plot at two ends of a diameter.
    if (c < 0.0f) {
      ihemi[i] = 2;
      d = Schmidt ? std::sqrt(1.0f - c) : 1.0f - c;
      p = -a / d;
      q = -b / d;
    } else {
      ihemi[i] = 1;
      d = Schmidt ? std::sqrt(1.0f + c) : 1.0f + c;
      p = a / d;
      q = b / d;
    }
    // The retrograde nets swap the axes: the horizontal vector (1, 0, 0) plots at (0, 1), the top
    // of the net, instead of (1, 0).
    if (Retrograde) {
      y[i] = p;
      x[i] = q;
    } else {
      x[i] = p;
      y[i] = q;
    }
  }
}

void project_cosines(int iproj, float* x, float* y, int* ihemi, const float* c1, const float* c2, const float* c3,
                     int n, int stride) {
  // The net is chosen once per call, not per point. The default branch stands for 4, which holds
  // because callers pass a number checked by projection_in_force.
  switch (iproj) {
    case 1: project_cosines<false, false>(x, y, ihemi, c1, c2, c3, n, stride); break;
    case 2: project_cosines<false, true>(x, y, ihemi, c1, c2, c3, n, stride); break;
    case 3: project_cosines<true, false>(x, y, ihemi, c1, c2, c3, n, stride); break;
    default: project_cosines<true, true>(x, y, ihemi, c1, c2, c3, n, stride); break;
  }
}

// The initialising notice and the title box of the two parameter setters.
void setter_texts(const RoutineIdent& who, std::string_view title, std::string_view initialising,
                  std::string_view subtitle, float& angmax, int inter) {
  // Modes 4 to 7 replace the caller's angmax, in degrees, with 180; in other modes it is left as
  // given. The even modes print a title but ask nothing.
  if (inter >= 4 && inter <= 7) {
    angmax = 180.0f;
    who.head();
    line(initialising);
    line(subtitle);
  }
  if (inter % 2 == 0) {
    who.head();
    line(title);
    line(subtitle);
    menutail();
  }
}

}  // namespace

// inter 2 and 3 start from the stored number, 4 to 7 from the default 4, and others from the
// caller's iproj; an even inter then opens the dialog. The number finally chosen is also returned
// in iproj.
void sspro(int& iproj, int inter) {
  if (inter == 2 || inter == 3) {
    iproj = sprojtype.iproj;
  } else if (inter >= 4 && inter <= 7) {
    iproj = 4;
    kSspro.head();
    line("INITIALIZING STEREOGRAPHIC PROJECTION");
    value("(1x,a,1x,i4)", "projection number =", iproj);
    line("projection = Schmidt, retrograde X,Y axis");
  }
  bool bad = false;
  for (;;) {
    // After a bad number the dialog opens whatever inter is, so an odd mode can still end up
    // asking the user.
    if (inter % 2 == 0 || bad) projection_dialog(iproj);
    sprojtype.iproj = iproj;
    float angmax = 0;
    // Mode 5 resets the angle limit to 180 degrees, and angmax here just receives it. A narrower
    // limit must therefore be set with swulf or sschmidt after sspro, not before.
    if (iproj == 1 || iproj == 2) return swulf(angmax, 5);
    if (iproj == 3 || iproj == 4) return sschmidt(angmax, 5);
    kSspro.error();
    value("(1x,a,1x,i4)", "iproj = ", iproj);
    line("NO SUCH PROJECTION AVALAIBLE");
    errortail00();
    bad = true;
  }
}

void sschmidt(float& angmax, int inter) {
  setter_texts(kSschmidt, "SCHMIDT PROJECTION", "INITIALIZING SCHMIDT PROJECTION", "Azimuthal Equal Area (Lambert,1772)",
               angmax, inter);
  schmidtparams.angmax = rad(angmax);
  // With this scale a horizontal direction, 90 degrees from the vertical, gets the radius sqrt(2)
  // sin(45) = 1 and falls on the frame circle.
  schmidtparams.scale = kSqrt2;
}

void swulf(float& angmax, int inter) {
  setter_texts(kSwulf, "WULFF PROJECTION", "INITIALIZING WULFF PROJECTION", "Inversion or stereographic conformal",
               angmax, inter);
  // The limit is given in degrees and kept in radians. It acts in wulfn alone; the unit vector
  // path does not use it.
  wulfparams.angmax = rad(angmax);
}

void spcc2cc(float* x, float* y, int* ihemi, const float* cx, const float* cy, const float* cz, int n) {
  // An empty list returns before the check, so it never brings up the projection dialog.
  if (n < 1) return;
  const int iproj = projection_in_force(kSpcc2cc, "(1x,a,1x,i3)", "iproj =");
  project_cosines(iproj, x, y, ihemi, cx, cy, cz, n, 1);
}

void spmg2cc(float* x, float* y, int* ihemi, const float* mg, int n, int itype) {
  int column = itype;
  if (itype < 1 || itype > 3) {
    kSpmg2cc.error();
    value("(1x,a,1x,i3)", "itype =", itype);
    line("NO SUCH TYPE AVALAIBLE");
    line("=> will do case itype = 1");
    errortail00();
    column = 1;
  }
  if (n < 1) return;
  const int iproj = projection_in_force(kSpmg2cc, "(1x,a,1x,i3)", "iproj =");
  // Frames are nine floats each, stored by columns, and itype picks the column. For itype 2 the
  // first vector is mg[3..5] and, with a stride of 9, the next is mg[12..14].
  const float* c = mg + 3 * (column - 1);
  project_cosines(iproj, x, y, ihemi, c, c + 1, c + 2, n, 9);
}

// Azimuth and plunge are in radians, plunge positive downwards. The retrograde nets reuse the
// direct kernels with x and y exchanged. Upward directions fall outside the unit circle: a plunge
// of -30 degrees on the Schmidt net gives the radius 1.414 sin(60) = 1.22.
void spron(float* x, float* y, const float* az, const float* pl, int n) {
  if (n < 1) return;
  switch (projection_in_force(kSpron, "(1x,a,1x,i5)", "iproj = ")) {
    case 1: return wulfn(x, y, az, pl, n);
    case 2: return wulfn(y, x, az, pl, n);
    case 3: return schmidtn(x, y, az, pl, n);
    default: return schmidtn(y, x, az, pl, n);
  }
}

void schmidtn(float* x, float* y, const float* az, const float* pl, int n) {
  const float amax = schmidtparams.angmax, scale = schmidtparams.scale, pio2 = anglerad.pio2;
  for (int i = 0; i < n; ++i) {
    // theta is the angle from the downward vertical. A direction beyond amax is not dropped but
    // moved to the limiting circle at its own azimuth. Both inputs are read before the outputs are
    // written, so the arrays may be shared.
    const float a = az[i], theta = std::min(amax, pio2 - pl[i]);
    const float r = scale * std::sin(theta / 2.0f);
    x[i] = r * std::cos(a);
    y[i] = r * std::sin(a);
  }
}

void wulfn(float* x, float* y, const float* az, const float* pl, int n) {
  const float amax = wulfparams.angmax, pio2 = anglerad.pio2;
  for (int i = 0; i < n; ++i) {
    const float a = az[i], theta = std::min(amax, pio2 - pl[i]);
    // A plunge of 30 degrees gives theta = 60 and the radius tan(30) = 0.577, against 0.707 on the
    // Schmidt net. The radius grows without bound as theta nears 180 degrees, so here a lower
    // angmax also bounds the size of the drawing.
    const float r = std::tan(theta / 2.0f);
    x[i] = r * std::cos(a);
    y[i] = r * std::sin(a);
  }
}

}  // namespace qov
