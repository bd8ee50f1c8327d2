// Tectonic regime index: one number in [0, 3] per tensor from its vertical
// principal axis and its stress ratio r0, and the frame it is plotted in.
#include <string>

#include "axes/axes.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov {

// Turns a tensor's vertical axis and r0 into one regime number, and sets up and draws the frame
// for plotting it. yregime1 works on its arguments alone. The two frame functions share yregframw:
// srepyregime stores the axis settings there and repyregime reads them when drawing. The settings
// start at zero, so srepyregime has to store usable ones before the first drawing.
constinit YRegFramW yregframw;

namespace {

constexpr RoutineIdent kYregime1{"yregime1", " 2.1", "2012-06-05"};

// Index of each vertical axis: base + sign * r0.
struct RegimeBand {
  int isv;
  float base;
  float sign;
};
// The bands join without a jump for r0 in [0, 1]: isv 3 falls from 3 to 2, isv 2 runs between 2
// and 1, isv 1 falls from 1 to 0. With r0 = 0.25 they give 2.75, 1.25 and 0.75.
constexpr RegimeBand kBands[] = {{3, 3.0f, -1.0f}, {2, 1.0f, 1.0f}, {1, 1.0f, -1.0f}};
// Lies below the 0 to 3 of real indices, so it cannot be mistaken for one while r0 is in [0, 1].
constexpr float kNoRegime = -0.2f;

}  // namespace

void yregime1(float* yreg, const float* r0, const int* isv, int n) {
  for (int i = 1; i <= n; ++i) {
    const int x = i - 1;
    const RegimeBand* band = nullptr;
    for (const RegimeBand& b : kBands)
      if (isv[x] == b.isv) band = &b;
    if (band != nullptr) {
      yreg[x] = band->sign > 0 ? band->base + r0[x] : band->base - r0[x];
      continue;
    }
    kYregime1.warning();
    const int out = iocom.iunstdout;
    fio::write(out, "(1x,a,1x,i4)", {"PB: isv  = ", isv[x]});
    fio::write(out, "(1x,a,1x,i4)", {"data nb  = ", i});
    fio::write(out, "(1x,a,1x,f5.2)", {"==> setting:"});
    fio::write(out, "(1x,a,1x,f5.2)", {"y regime = ", kNoRegime});
    yreg[x] = kNoRegime;
    warningtail00();
  }
}

namespace {

constexpr RoutineIdent kFrame{"srepyregime", " 1.2", "2024-02-14"};

// Fills exactly len characters, cutting a longer text and padding a shorter one with blanks; no
// terminating zero is written.
void put(char* out, int len, std::string_view v) {
  for (int i = 0; i < len; ++i) out[i] = i < static_cast<int>(v.size()) ? v[i] : ' ';
}

// The axis dialog on one axis; its user range gets copies of the annotated ends.
void axis_dialog(std::string_view title, float& wau1, float& wau2, float& waud, float& walas, char* walab, int len,
                 int& nawdig, int& nasubint) {
  line(dashes(26));
  line(title);
  line(dashes(26));
  float usa1 = wau1, usa2 = wau2;
  m1axis01(usa1, usa2, wau1, wau2, waud, walas, walab, len, nawdig, nasubint);
}

}  // namespace

// Modes 2 and 3 first load the saved settings into the arguments, and 4 and 5 load the defaults;
// modes 0 and 1 keep what the caller passed. Even modes then open the dialog, so 4 lets the user
// edit the defaults while 5 does not.
void srepyregime(float& wau1x, float& wau2x, float& waudx, char* walabx, int lx, int& nawdigx, float& walasx,
                 int& nasubintx, float& wau1y, float& wau2y, float& waudy, char* walaby, int ly, int& nawdigy,
                 float& walasy, int& nasubinty, int inter) {
  YRegFramW& f = yregframw;
  if (inter == 2 || inter == 3) {
    wau1x = f.wau1x, wau2x = f.wau2x, waudx = f.waudx, walasx = f.walasx;
    wau1y = f.wau1y, wau2y = f.wau2y, waudy = f.waudy, walasy = f.walasy;
    nawdigx = f.nawdigx, nasubintx = f.nasubintx, nawdigy = f.nawdigy, nasubinty = f.nasubinty;
    put(walabx, lx, f.walabx.sv());
    put(walaby, ly, f.walaby.sv());
  }
  if (inter == 4 || inter == 5) {
    kFrame.head();
    line("INITIALIZING TECTONIC REGIMER FRAME PARAMETERS");
    wau1x = 0, wau2x = 1, waudx = 1, walasx = 0.5f;
    // Three steps of 2 span -3 to 3, one for each third of the height that repyregime marks off.
    wau1y = -3, wau2y = 3, waudy = 2, walasy = 0.5f;
    nawdigx = 1, nasubintx = 3, nawdigy = 0, nasubinty = 3;
    put(walabx, lx, "r0");
    put(walaby, ly, "Tectonic regime");
  }
  if (inter % 2 == 0) {
    for (;;) {
      kFrame.head();
      for (std::string_view t : {std::string_view("r0 - Gamma BOX AXIS SET UP"), std::string_view(dashes(43)),
                                 std::string_view("Horizontal  r0 axis .......100"),
                                 std::string_view("Vertical Gamma axis .......200"), std::string_view(dashes(43)),
                                 std::string_view("EXIT .......................99")})
        line(t);
      menutail();
      int answer = 99, ierr = 0;
      inintegdef(answer, "your choice", 99, ierr);
      if (answer == 99) break;
      if (answer == 100)
        axis_dialog(" X = r0 AXIS PARAMETERS", wau1x, wau2x, waudx, walasx, walabx, lx, nawdigx, nasubintx);
      else if (answer == 200)
        axis_dialog(" Y = gamma AXIS PARAMETERS", wau1y, wau2y, waudy, walasy, walaby, ly, nawdigy, nasubinty);
    }
  }
  // Reached in every mode, so the saved copy ends up equal to the arguments, whether loaded,
  // defaulted or edited.
  f.wau1x = wau1x, f.wau2x = wau2x, f.waudx = waudx, f.walasx = walasx;
  f.wau1y = wau1y, f.wau2y = wau2y, f.waudy = waudy, f.walasy = walasy;
  f.nawdigx = nawdigx, f.nasubintx = nasubintx, f.nawdigy = nawdigy, f.nasubinty = nasubinty;
  f.walabx = std::string_view(walabx, lx);
  f.walaby = std::string_view(walaby, ly);
}

void repyregime(float xband, float xmin, float xmax, float ymin, float ymax, int ianntop, int iannbottom,
                int iannleft, int iannright) {
  const YRegFramW& f = yregframw;
  float height = 0, angle = 0;
  int align = 0;
  // These calls with 3 pick up the current text settings, which the calls with 1 at the end put
  // back, so the label style does not leak into later drawing.
  stextsize(height, 3);
  stextalign(align, 3);
  stextangle(angle, 3);
  const float d = (ymax - ymin) / 3.0f, y1 = ymin + d, y2 = ymax - d;
  const auto box = [&](float xa, float xb, int top, int bottom, int left, int right) {
    usbax5(xa, xb, ymin, ymax, f.wau1x, f.wau2x, f.waudx, f.walabx.sv(), f.nawdigx, f.walasx, f.nasubintx, f.wau1y,
           f.wau2y, f.waudy, f.walaby.sv(), f.nawdigy, f.walasy, f.nasubinty, 0, top, bottom, left, right);
  };
  // The left flag is held back here and given to the band's box, whose left side is the outer one;
  // the shared edge at xmin gets no annotation from either box.
  box(xmin, xmax, ianntop, iannbottom, 0, iannright);
  // The index: 3 - r0 (S3 vertical), 1 + r0 (S2), 1 - r0 (S1).
  const float lx[4] = {xmin, xmax, xmin, xmax}, ly[4] = {ymax, y2, y1, ymin};
  // One stroke of four points covers all three formulas because they meet at the third lines: for
  // y from 0 to 3 it runs (0,3), (1,2), (0,1), (1,0) in r0 and index.
  usline(lx, ly, 4);
  box(xband, xmin, 0, 0, iannleft, 0);
  for (float y : {y2, y1}) {
    const float bx[2] = {xband, xmin}, by[2] = {y, y};
    usline(bx, by, 2);
  }
  float h = f.walasx, a = 0;
  stextsize(h, 1);
  stextangle(a, 1);
  const float xc = (xband + xmin) / 2.0f;
  // 1.6 text heights on the page, in user units of y.
  const float cmx[2] = {0.0f, 0.0f}, cmy[2] = {0.0f, 1.6f * f.walasx};
  float ux[2], uy[2];
  cm2us(ux, uy, cmx, cmy, 2);
  // Subtracting the converted origin leaves a pure distance, whatever the position of the user
  // frame on the page. A text height of 0.5 cm gives the user length of 0.8 cm.
  const float dy = uy[1] - uy[0];
  const auto label = [](int al, float x, float y, std::string_view t) {
    stextalign(al, 1);
    ustext2(x, y, t);
  };
  if (ianntop != 0) label(-2, xc, ymax + dy, "Sv");
  if (iannbottom != 0) label(-10, xc, ymin - dy, "Sv");
  // Each name sits at mid-height of its third, in the same order as the index line: for y from 0
  // to 3, S3 at 2.5, S2 at 1.5 and S1 at 0.5.
  label(-6, xc, (ymax + y2) / 2.0f, "S3");
  label(-6, xc, (y2 + y1) / 2.0f, "S2");
  label(-6, xc, (y1 + ymin) / 2.0f, "S1");
  stextsize(height, 1);
  stextalign(align, 1);
  stextangle(angle, 1);
}

}  // namespace qov
