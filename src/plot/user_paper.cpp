// User-to-paper conversions: the matrix form and the window form of a subplot's
// user -> cm map, their console dialogs, and the refresh of the derived maps.
#include <cfloat>
#include <cmath>
#include <string>

#include "dialog/dialog.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

constexpr RoutineIdent kM1{"mus2cm1             ", " 6.6", "2019-10-02"};
constexpr RoutineIdent kM3{"mus2cm3             ", " 4.5", "2019-10-02"};
constexpr RoutineIdent kS1{"sus2cm1             ", " 6.6", "2019-10-02"};
constexpr RoutineIdent kS3{"sus2cm3             ", " 4.5", "2019-10-02"};

// The subplots a setter call works on: all 40 in modes 6 and 7, else the current one.
void range_of(int inter, int& n1, int& n2) {
  if (inter == 6 || inter == 7) {
    n1 = 1;
    n2 = kNSubplot;
  } else {
    n1 = n2 = plt1blk.isub;
  }
}

// Modes outside 0..7 act as 0 when even and 1 when odd.
int effective_mode(int inter) {
  if (inter >= 0 && inter <= 7) return inter;
  return inter % 2 == 0 ? 0 : 1;
}

// A value of a map that a device's units per centimetre (far fewer than a
// thousand) still carry in single precision.
bool within_scale(double v) { return std::fabs(v) <= 3.4e35; }
bool within_float(double v) { return std::fabs(v) <= static_cast<double>(FLT_MAX); }

// Whether the map, its inverse and, with a plot open, its composition with the
// device's map all hold in single precision.
bool scalable(float xcm0, float ycm0, float xx, float xy, float yx, float yy) {
  const double m[4] = {xx, xy, yx, yy}, o[2] = {xcm0, ycm0};
  for (double v : m)
    if (!within_scale(v)) return false;
  for (double v : o)
    if (!within_scale(v)) return false;
  // The inverse as the inversion forms it, in single precision.
  const float det = xx * yy - xy * yx;
  if (!std::isfinite(det)) return false;
  const float inv[4] = {yy / det, -xy / det, -yx / det, xx / det};
  for (float v : inv)
    if (!std::isfinite(v)) return false;
  if (!within_float(static_cast<double>(inv[0]) * o[0] + static_cast<double>(inv[1]) * o[1]) ||
      !within_float(static_cast<double>(inv[2]) * o[0] + static_cast<double>(inv[3]) * o[1])) {
    return false;
  }
  if (!iocom.lplotopen) return true;
  const auto& c = plt1blk.cmtode;
  for (int i = 1; i <= 2; ++i) {
    for (int j = 1; j <= 2; ++j) {
      if (!within_scale(static_cast<double>(c(i, 1)) * m[j - 1] + static_cast<double>(c(i, 2)) * m[j + 1])) {
        return false;
      }
    }
    if (!within_scale(static_cast<double>(c(i, 1)) * o[0] + static_cast<double>(c(i, 2)) * o[1])) return false;
  }
  return true;
}

// The refusal of a map that single precision cannot carry: its matrix and its
// offsets. An offset is a float item, or the double that an offset beyond the
// floats comes to (a window's offset, a float minus the product of two).
void beyond_frame(const RoutineIdent& who, float xx, float xy, float yx, float yy, const fio::Item& xcm0,
                  const fio::Item& ycm0) {
  const int u = iocom.iunstdout;
  who.error();
  line("USER -> CM CONVERSION BEYOND SINGLE PRECISION:");
  fio::write(u, "(2(1x,a,g13.6))", {" xx   = ", xx, " xy   = ", xy});
  fio::write(u, "(2(1x,a,g13.6))", {" yx   = ", yx, " yy   = ", yy});
  fio::write(u, "(2(1x,a,g13.6))", {" xcm0 = ", xcm0, " ycm0 = ", ycm0});
  line("===> NO ACTION");
  errortail00();
}

// Stores the map of subplot n and refreshes its inverse and, with a plot open,
// its user -> device map. A singular matrix is refused: the inversion reports
// it (with the severity step) and the subplot keeps its map. So is a map that
// single precision cannot carry (scales or offsets beyond it, or an inverse
// beyond it), with a frame of the setter `who`.
bool store_map(int n, float xcm0, float ycm0, float xx, float xy, float yx, float yy, const RoutineIdent& who) {
  if (xx * yy - xy * yx == 0.0f) {
    float b[4] = {xx, yx, xy, yy};
    m22invert(b, b);
    return false;
  }
  if (!scalable(xcm0, ycm0, xx, xy, yx, yy)) {
    beyond_frame(who, xx, xy, yx, yy, xcm0, ycm0);
    return false;
  }
  plt1blk.us0tocm(1, n) = xcm0;
  plt1blk.us0tocm(2, n) = ycm0;
  plt1blk.ustocm(1, 1, n) = xx;
  plt1blk.ustocm(1, 2, n) = xy;
  plt1blk.ustocm(2, 1, n) = yx;
  plt1blk.ustocm(2, 2, n) = yy;
  const int keep = plt1blk.isub;
  plt1blk.isub = n;
  scm2us();
  if (iocom.lplotopen) sus2de();
  plt1blk.isub = keep;
  return true;
}

bool valid_subplot(int n) { return n >= 1 && n <= kNSubplot; }

// The equal-scale rule: the smaller magnitude serves both axes, each scale
// keeping its sign (a zero, negative or not, counts as positive).
float with_magnitude(float mag, float sign_of) { return (sign_of >= 0.0f) ? mag : -mag; }

}  // namespace

void sus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy, int inter) {
  const int m = effective_mode(inter);
  int n1 = 0, n2 = 0;
  range_of(m, n1, n2);
  for (int n = n1; n <= n2; ++n) {
    if (!valid_subplot(n)) return;
    if (m == 2 || m == 3) {
      xcm0 = plt1blk.us0tocm(1, n);
      ycm0 = plt1blk.us0tocm(2, n);
      xx = plt1blk.ustocm(1, 1, n);
      xy = plt1blk.ustocm(1, 2, n);
      yx = plt1blk.ustocm(2, 1, n);
      yy = plt1blk.ustocm(2, 2, n);
      if (m == 3) return;
    }
    if (m >= 4) {
      xcm0 = 10.0f;
      ycm0 = 10.0f;
      xx = 1.0f;
      xy = 0.0f;
      yx = 0.0f;
      yy = 1.0f;
    }
    if (m % 2 == 0) mus2cm1(xcm0, ycm0, xx, xy, yx, yy);
    store_map(n, xcm0, ycm0, xx, xy, yx, yy, kS1);
  }
}

void sus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax, float& yumin,
             float& yumax, int& isoxy, int inter) {
  const int m = effective_mode(inter);
  int n1 = 0, n2 = 0;
  range_of(m, n1, n2);
  for (int n = n1; n <= n2; ++n) {
    if (!valid_subplot(n)) return;
    if (m == 2 || m == 3) {
      xcm0 = plt1blk.usmintocm(1, n);
      ycm0 = plt1blk.usmintocm(2, n);
      xlcm = plt1blk.cmaxlength(1, n);
      ylcm = plt1blk.cmaxlength(2, n);
      xumin = plt1blk.usextr(1, n);
      xumax = plt1blk.usextr(2, n);
      yumin = plt1blk.usextr(3, n);
      yumax = plt1blk.usextr(4, n);
      isoxy = plt1blk.isoxy(n);
      if (m == 3) return;
    }
    if (m >= 4) {
      xumin = -10.0f;
      xumax = 10.0f;
      yumin = -10.0f;
      yumax = 10.0f;
      xlcm = 15.0f;
      ylcm = 15.0f;
      xcm0 = 2.0f;
      ycm0 = 2.0f;
      isoxy = 1;
    }
    if (m % 2 == 0) mus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, isoxy);
    // A window of no extent has no scale: refused, the subplot stays as it was.
    if (xumax == xumin || yumax == yumin) {
      kS3.error();
      line("USER WINDOW OF ZERO SIZE:");
      fio::write(iocom.iunstdout, "(2(1x,a,f9.3))", {" xumin = ", xumin, " yumin = ", yumin});
      fio::write(iocom.iunstdout, "(2(1x,a,f9.3))", {" xumax = ", xumax, " yumax = ", yumax});
      line("===> NO ACTION");
      errortail00();
      continue;
    }
    const float dx = xumax - xumin, dy = yumax - yumin;
    float sx = xlcm / dx;
    float sy = ylcm / dy;
    if (isoxy == 1) {
      const float ax = sx < 0.0f ? -sx : sx;
      const float ay = sy < 0.0f ? -sy : sy;
      if (ax > ay) sx = with_magnitude(ay, sx);
      else sy = with_magnitude(ax, sy);
    }
    // A window too wide for its extent or its scales to hold in single
    // precision, or too narrow for its scales to, has no scale either:
    // refused the same way.
    const bool lost = (sx == 0.0f && xlcm != 0.0f) || (sy == 0.0f && ylcm != 0.0f) ||
                      (sx * sy == 0.0f && sx != 0.0f && sy != 0.0f);
    if (!std::isfinite(dx) || !std::isfinite(dy) || !std::isfinite(sx) || !std::isfinite(sy) || lost) {
      kS3.error();
      line("USER WINDOW TOO NARROW OR TOO WIDE TO SCALE:");
      fio::write(iocom.iunstdout, "(2(1x,a,g13.6))", {" xumin = ", xumin, " yumin = ", yumin});
      fio::write(iocom.iunstdout, "(2(1x,a,g13.6))", {" xumax = ", xumax, " yumax = ", yumax});
      fio::write(iocom.iunstdout, "(2(1x,a,g13.6))", {" xlcm  = ", xlcm, " ylcm  = ", ylcm});
      line("===> NO ACTION");
      errortail00();
      continue;
    }
    const float ox = xcm0 - sx * xumin;
    const float oy = ycm0 - sy * yumin;
    // An offset beyond the floats is refused as the map it belongs to, and
    // shown as its value in double precision, not as an infinity.
    if (!std::isfinite(ox) || !std::isfinite(oy)) {
      const auto shown = [](float f, float cm0, float s, float umin) {
        return std::isfinite(f) ? fio::Item(f)
                                : fio::Item(static_cast<double>(cm0) - static_cast<double>(s) * umin);
      };
      beyond_frame(kS3, sx, 0.0f, 0.0f, sy, shown(ox, xcm0, sx, xumin), shown(oy, ycm0, sy, yumin));
      continue;
    }
    if (!store_map(n, ox, oy, sx, 0.0f, 0.0f, sy, kS3)) continue;
    plt1blk.usmintocm(1, n) = xcm0;
    plt1blk.usmintocm(2, n) = ycm0;
    plt1blk.cmaxlength(1, n) = xlcm;
    plt1blk.cmaxlength(2, n) = ylcm;
    plt1blk.usextr(1, n) = xumin;
    plt1blk.usextr(2, n) = xumax;
    plt1blk.usextr(3, n) = yumin;
    plt1blk.usextr(4, n) = yumax;
    plt1blk.isoxy(n) = isoxy;
  }
}

void mus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy) {
  kM1.head();
  if (iocom.lwito(2)) {
    const std::string eq(42, '=');
    line(eq);
    line("          CONVERSION SET UP               ");
    line(eq);
    line("|  cm  |                   |user units|");
    line("|  on  | <---------------- |   used   |");
    line("| plot |                   | in calls |");
    line("");
    line(" |xcm|                         |xu|");
    line(" |   | <---------------------- |  |");
    line(" |ycm|                         |yu|");
    line("");
    line(" |xcm|     |xx   xy|   |xu|   |xcm0|");
    line(" |   |  =  |       | * |  | + |    |");
    line(" |ycm|     |yx   yy|   |yu|   |ycm0|");
    line(eq);
    line("            Current set up:");
    line(eq);
    constexpr std::string_view row = "(1x,a5,3x,'|',f7.3,1x,f7.3,'|',3x,a4,3x,'|',f7.3,'|')";
    fio::write(iocom.iunstdout, row, {"|xcm|", xx, xy, "|xu|", xcm0});
    fio::write(iocom.iunstdout, "(1x,'|   |',' = ','|',15x,'|',' * ','|  |',' + ','|',7x,'|')", {});
    fio::write(iocom.iunstdout, row, {"|ycm|", yx, yy, "|yu|", ycm0});
    line(eq);
  }
  bool alter = false;
  int ierr = 0;
  inlogicdef(alter, "Do you want to alter this", false, ierr);
  if (!alter) return;
  inrealdef(xcm0, "xcm0", xcm0, ierr);
  inrealdef(ycm0, "ycm0", ycm0, ierr);
  inrealdef(xx, "xx", xx, ierr);
  inrealdef(xy, "xy", xy, ierr);
  inrealdef(yx, "yx", yx, ierr);
  inrealdef(yy, "yy", yy, ierr);
}

void mus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax, float& yumin,
             float& yumax, int& isoxy) {
  kM3.head();
  if (iocom.lwito(2)) {
    const int u = iocom.iunstdout;
    const std::string eq(42, '='), dash(42, '-');
    line(eq);
    line("          CONVERSION SET UP               ");
    line(eq);
    line("|  cm  |                     |user units|");
    line("|  on  | <------------------ |   used   |");
    line("| plot |                     | in calls |");
    line("");
    line(" |xcm|                           |xu|");
    line(" |   | <------------------------ |  |");
    line(" |ycm|                           |yu|");
    line(eq);
    line("            Current set up:");
    line(eq);
    line(dash);
    line("     1 - USER UNITS IN USER SPACE         ");
    line(dash);
    fio::write(u, "(1x,a,f9.3)", {"   _|_________________|_  yumax = ", yumax});
    line("    |                 |");
    line("    |                 |");
    fio::write(u, "(1x,a,f9.3)", {"   _|_________________|_  yumin = ", yumin});
    line("    |                 |");
    line("  xumin             xumax");
    fio::write(u, "(2x,f9.3,9x,f9.3)", {xumin, xumax});
    line("");
    line(" user limits:          xu,yu in user units");
    fio::write(u, "(2(1x,a,f9.3))", {" xumin = ", xumin, " yumin = ", yumin});
    fio::write(u, "(2(1x,a,f9.3))", {" xumax = ", xumax, " yumax = ", yumax});
    line(dash);
    line("     2 - CM UNITS ON PLOT                 ");
    line(dash);
    line("   _|_________________|_  ");
    line("    |                 |  |");
    fio::write(u, "(1x,a,f9.3)", {"    |                 |  | ylcm = ", ylcm});
    fio::write(u, "(1x,a,f9.3)", {"   _|_________________|_ | _ ycm0 = ", ycm0});
    line("    |                 |");
    line("    <---- xlcm -------> ");
    fio::write(u, "(1x,a,f9.3)", {"    |   ", xlcm});
    fio::write(u, "(1x,a,f9.3)", {"  xcm0 = ", xcm0});
    line("");
    line(" paper limits:               xcm,ycm in cm");
    fio::write(u, "(2(1x,a,f9.3))", {" xlcm  = ", xlcm, " ylcm  = ", ylcm});
    fio::write(u, "(2(1x,a,f9.3))", {" xcm0  = ", xcm0, " ycm0  = ", ycm0});
    line(dash);
    if (isoxy == 1) {
      line("X & Y scale imposed equal");
    } else if (isoxy == 0) {
      line("X & Y scale will adjust xlcm & ylcm");
    } else {
      fio::write(u, "(1x,a,1x,i8,1x,a)", {"WARNING: ixy = ", isoxy, " neither 0 nor 1"});
      line("      will have same effect as ixy = 0");
    }
    line(dash);
  }
  bool alter = false;
  int ierr = 0;
  inlogicdef(alter, "Do you want to alter this", false, ierr);
  if (!alter) return;
  inrealdef(xumin, "xumin", xumin, ierr);
  inrealdef(xumax, "xumax", xumax, ierr);
  inrealdef(yumin, "yumin", yumin, ierr);
  inrealdef(yumax, "yumax", yumax, ierr);
  inrealdef(xcm0, "xcm0", xcm0, ierr);
  inrealdef(ycm0, "ycm0", ycm0, ierr);
  inrealdef(xlcm, "xlcm", xlcm, ierr);
  inrealdef(ylcm, "ylcm", ylcm, ierr);
  inintegvindef(isoxy, "Whether X scale = Y scale (0/1) ?", isoxy, 0, 1, ierr);
}

}  // namespace qov
