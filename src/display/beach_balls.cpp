// Beach-ball pages of focal mechanisms: 20 small nets to a page with both
// nodal planes, the P, B and T axes and the label of each datum, and their menu.
#include <cmath>
#include <string>

#include "diagrams/diagrams.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "display/display.h"
#include "display/fault_display.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

constexpr RoutineIdent kBb{"fpsbchbll", " 9.0", "2020-11-07"};
constexpr int kBallsPerPage = 20, kRowsPerColumn = 5;

// The menu's settings, kept between calls.
struct BbSet {
  FText<50> bbplotfile;
  Arr2<int, 2, 3> ipbtsymb;  // (standard / alternate, P B T)
  float bbcm0[2] = {0, 0};   // page place of the lower-left ball, cm
  float bbus2cm[2][2] = {};  // [row][column]: xx xy / yx yy
  float bbsymbsize = 0;      // axis symbol size, cm
};
constinit BbSet bb;

void store_defaults() {
  bb.bbplotfile = "fps_bb.ps";
  const int symb[2][3] = {{1, 4, 3}, {-1, -4, -3}};
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 3; ++c) bb.ipbtsymb(r, c) = symb[r - 1][c - 1];
  bb.bbcm0[0] = bb.bbcm0[1] = 4.0f;
  bb.bbus2cm[0][0] = bb.bbus2cm[1][1] = 1.5f;
  bb.bbus2cm[0][1] = bb.bbus2cm[1][0] = 0.0f;
  bb.bbsymbsize = 0.3f;
}

// What one call draws: the arrays of the caller.
struct BbData {
  const float *azd1, *dipd1, *rakd1, *azd2, *dipd2, *rakd2;
  const FText<21>* label0;
  int ndim, n, isub, iangle, len;
};

constexpr std::string_view kRule32 = dashes(32);

void show_menu(const BbData& d) {
  line(dashes(43));
  line("SET UP:");
  line(kRule32);
  line("DATA:");
  fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {"maximum nb of data =", d.ndim});
  fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {"current nb of data =", d.n});
  fio::write(iocom.iunstdout, "(1x,a,1x,l1)", {"angles in radians  :", d.iangle != 1});
  line(kRule32);
  line("PLOT:");
  line("plot file name:", bb.bbplotfile.sv().substr(0, 20));
  for (std::string_view t : {"open plot file  ..............10", "scaling ......................11",
                                "plot attributes ..............12", "close file = end plot ........20",
                                "stereo type..................300", "symbol types ................310"})
    line(t);
  line(dashes(43));
  line("RUN = PLOT FPS .............1000");
  line("EXIT .........................99");
}

// Farther from the page origin than this, in cm, a ball is out of reach: its
// place on the device could leave the range of float whatever the device.
constexpr double kReachCm = 1.0e30;

// Every corner of the frame of every ball of a page (1.5 user units about
// its centre, the label and the ticks included), computed in double, lies
// within reach.
bool within_reach(float x0, float y0, float xx, float xy, float yx, float yy) {
  for (int column = 0; column < kBallsPerPage / kRowsPerColumn; ++column) {
    for (int row = 0; row < kRowsPerColumn; ++row) {
      const double cx = x0 + 3.0 * xx * column, cy = y0 + 3.0 * yy * row;
      for (double u : {-1.5, 1.5}) {
        for (double v : {-1.5, 1.5}) {
          const double x = cx + xx * u + xy * v, y = cy + yx * u + yy * v;
          if (!(std::fabs(x) <= kReachCm && std::fabs(y) <= kReachCm)) return false;
        }
      }
    }
  }
  return true;
}

// Command 11: the map of the lower-left ball, from the menu's own settings.
void scaling(const BbData& d) {
  int isub = d.isub;
  ssubplot(isub, 1);
  line("===============================");
  line(" SCALING FOR LOWER LEFT STEREO ");
  line("===============================");
  float x0 = bb.bbcm0[0], y0 = bb.bbcm0[1];
  float xx = bb.bbus2cm[0][0], xy = bb.bbus2cm[0][1], yx = bb.bbus2cm[1][0], yy = bb.bbus2cm[1][1];
  sus2cm1(x0, y0, xx, xy, yx, yy, 0);
  // A map that cannot be inverted in float would place no ball, and one that
  // puts a ball out of reach cannot be drawn: the settings stay, and so does
  // the subplot's map.
  const float det = xx * yy - xy * yx;
  const bool singular = det == 0.0f;
  float sx0 = 0, sy0 = 0, sxx = 0, sxy = 0, syx = 0, syy = 0;
  sus2cm1(sx0, sy0, sxx, sxy, syx, syy, 3);
  if (!singular && !(sx0 == x0 && sy0 == y0 && sxx == xx && sxy == xy && syx == yx && syy == yy)) {
    // The plot library refused the map and said why: the subplot kept its
    // map, and the settings stay.
    return;
  }
  if (singular || !std::isfinite(det) || !within_reach(x0, y0, xx, xy, yx, yy)) {
    kBb.warning();
    line(singular ? "The scaling matrix is singular" : "The balls would lie out of reach of the plot");
    line("==> NO ACTION");
    warningtail00();
    float kx0 = bb.bbcm0[0], ky0 = bb.bbcm0[1];
    float kxx = bb.bbus2cm[0][0], kxy = bb.bbus2cm[0][1], kyx = bb.bbus2cm[1][0], kyy = bb.bbus2cm[1][1];
    sus2cm1(kx0, ky0, kxx, kxy, kyx, kyy, 1);
    return;
  }
  bb.bbcm0[0] = x0, bb.bbcm0[1] = y0;
  bb.bbus2cm[0][0] = xx, bb.bbus2cm[0][1] = xy, bb.bbus2cm[1][0] = yx, bb.bbus2cm[1][1] = yy;
}

void symbols() {
  const std::string rule(43, ':');
  const char* axis[3] = {"P", "B", "T"};
  for (int i = 1; i <= 3; ++i) {
    line(rule);
    line(std::string("choose symbols for ") + axis[i - 1]);
    line(rule);
    sdspaxsymb(bb.ipbtsymb(1, i), bb.ipbtsymb(2, i), 200);
  }
}

std::string number(int v) {
  FText<12> t;
  int nchar = 0;
  intg2char(t, nchar, 12, v);
  return std::string(t.trimmed());
}

float angle(const BbData& d, const float* a, int j) { return d.iangle == 1 ? rad(a[j - 1]) : a[j - 1]; }

// One ball: datum j at place k (1..20) of its page.
void ball(const BbData& d, int j, int k) {
  const int column = (k - 1) / kRowsPerColumn, row = (k - 1) % kRowsPerColumn;
  float x0 = bb.bbcm0[0] + 3.0f * bb.bbus2cm[0][0] * static_cast<float>(column);
  float y0 = bb.bbcm0[1] + 3.0f * bb.bbus2cm[1][1] * static_cast<float>(row);
  float xx = bb.bbus2cm[0][0], xy = bb.bbus2cm[0][1], yx = bb.bbus2cm[1][0], yy = bb.bbus2cm[1][1];
  sus2cm1(x0, y0, xx, xy, yx, yy, 1);
  repstereo();
  const int len = d.len < 1 ? 1 : (d.len > 21 ? 21 : d.len);
  ustext2(0.0f, -1.2f, d.label0[j - 1].sv().substr(0, static_cast<std::size_t>(len)));
  const float strike[2] = {angle(d, d.azd1, j), angle(d, d.azd2, j)};
  const float dip[2] = {angle(d, d.dipd1, j), angle(d, d.dipd2, j)};
  const float rake[2] = {angle(d, d.rakd1, j), angle(d, d.rakd2, j)};
  dspgcfadn(strike, dip, 2);
  for (int p = 0; p < 2; ++p) {
    float az[3], pl[3];
    fsadr2steff(az, pl, strike[p], dip[p], rake[p], 0.0f);
    for (int i = 1; i <= 3; ++i) {
      int std_symbol = bb.ipbtsymb(1, i), alt_symbol = bb.ipbtsymb(2, i);
      sdspaxsymb(std_symbol, alt_symbol, 1);
      dspaxfapn2(&az[i - 1], &pl[i - 1], 1);
    }
  }
}

// Answer 1000: the pages of data 1..n.
void draw(const BbData& d) {
  int code0 = 0;
  swpinfo(code0, 3);
  if (code0 % 2 == 0) {
    int code = code0 + 1;
    swpinfo(code, 1);
  }
  float symbsize0 = 0, textsize0 = 0, angle0 = 0;
  int align0 = 0, fill0 = 0;
  ssymbolsize(symbsize0, 3);
  stextsize(textsize0, 3);
  stextalign(align0, 3);
  sfillstyle(fill0, 3);
  stextangle(angle0, 3);

  int fill = 0;
  sfillstyle(fill, 5);
  float size = bb.bbsymbsize, height = 0.4f, tangle = 0.0f;
  ssymbolsize(size, 1);
  stextsize(height, 1);
  stextangle(tangle, 1);
  int npgc = 40;
  sdspgc(npgc, 1);
  int isub = d.isub;
  ssubplot(isub, 1);

  const int npage = d.n / kBallsPerPage + (d.n % kBallsPerPage != 0 ? 1 : 0);
  for (int p = 1; p <= npage; ++p) {
    if (p > 1) newpage();
    const int first = kBallsPerPage * (p - 1) + 1, last = p == npage ? d.n : kBallsPerPage * p;
    cmplotpageinfo({.ifs = -1, .istt = -1});
    int align = -1;
    stextalign(align, 1);
    const std::string title = "Page " + number(p) + "/" + number(npage);
    line("PLOTTING", title);
    cmplotcharinfo2(title, 1, 2.0f, 28.0f);
    const std::string range = "Data " + number(first) + " -> " + number(last);
    line(range);
    cmplotcharinfo2(range, 2, 2.0f, 28.0f);
    align = -6;
    stextalign(align, 1);
    // The balls go into subplot isub, whatever the new-page dialog chose.
    ssubplot(isub, 1);
    for (int j = first; j <= last; ++j) ball(d, j, j - first + 1);
  }

  swpinfo(code0, 1);
  ssymbolsize(symbsize0, 1);
  stextsize(textsize0, 1);
  stextalign(align0, 1);
  sfillstyle(fill0, 1);
  stextangle(angle0, 1);
}

void menu(BbData d) {
  srepstereo0(5);
  for (;;) {
    kBb.head();
    if (iocom.lwito(2)) show_menu(d);
    menutail();
    int ichoice = 99, ierr = 0;
    inintegdef(ichoice, "your choice", 99, ierr);
    if (ichoice == 11) scaling(d);
    if (ichoice == 12) splotattributes(0);
    if (ichoice == 300) {
      int iproj = 0;
      sspro(iproj, 2);
    }
    if (ichoice == 310) symbols();
    if (ichoice == 20) {
      plend();
    } else if (ichoice == 1000 && iocom.lplotopen) {
      newpage();
    } else if (ichoice == 10 || ichoice == 1000) {
      plinit(bb.bbplotfile, 2);
    } else if (ichoice == 99) {
      return;
    }
    if (ichoice == 1000) draw(d);
  }
}

}  // namespace

void fpsbchbll(const float* azd1, const float* dipd1, const float* rakd1, const float* azd2, const float* dipd2,
               const float* rakd2, const FText<21>* label0, int ndim, int n, int isub, int iangle, int inter,
               int len) {
  ssubinfo2(kBb.name, kBb.vers, kBb.date);
  if (inter == 4 || inter == 5) {
    kBb.head();
    line("INITIALIZING FPS PLOT PARAMETERS");
    store_defaults();
  } else {
    // The arrays hold ndim elements: no more data are drawn.
    if (n > ndim || n < 0) {
      kBb.warning();
      fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {"current nb of data =", n});
      fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {"maximum nb of data =", ndim});
      n = n < 0 ? 0 : ndim;
      fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {"==> RESET nb of data =", n});
      warningtail00();
    }
    menu({azd1, dipd1, rakd1, azd2, dipd2, rakd2, label0, ndim, n, isub, iangle, len});
  }
  ssubexitinfo(kBb.name, kBb.vers, kBb.date);
}

}  // namespace qov
