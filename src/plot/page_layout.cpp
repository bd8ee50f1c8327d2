// The program's page layout: the 32 preset subplots of its portrait page, the
// menu that edits their conversions, and the diagrams of the layout.
#include <string>

#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// Gives each of the 32 subplots its conversion from user units to centimetres on a 21 by 29 cm
// page, and lets the user change or view the arrangement. Conversions come in two forms: a scale
// about an origin, or a box with user ranges along its sides. A subplot is selected first and the
// conversion call then applies to it, so the two calls must stay together. The presets,
// window_form and the printed diagrams describe the same numbering separately and have to be
// changed together.
constexpr RoutineIdent kIdent{"sqovplot   ", " 5.0", "2020-11-20"};
constexpr float kMargin = 3.5f, kPageW = 21.0f, kPageH = 29.0f;

// Equal scales and zero cross terms give no rotation or distortion. The origin is the centre, so a
// scale of 3 makes user values from -1 to 1 span 6 cm.
void matrix_preset(int n, int m, float xcm0, float ycm0, float scale) {
  int k = n;
  ssubplot(k, m);
  float xx = scale, xy = 0.0f, yx = 0.0f, yy = scale;
  sus2cm1(xcm0, ycm0, xx, xy, yx, yy, m);
}

void window_preset(int n, int m, float xcm0, float ycm0, float xlcm, float ylcm, float xumin, float xumax,
                   float yumin, float yumax) {
  int k = n;
  ssubplot(k, m);
  int iso = 0;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, iso, m);
}

void presets(int inter) {
  kIdent.head();
  line("INITIALIZING PLOT SCALING");
  // Passes on whether inter is even: mode 4 gives 0 and mode 5 gives 1 for the calls below.
  const int m = inter % 2 == 0 ? 0 : 1;
  int first = 1;
  ssubplot(first, 1);
  constexpr float sq = 6.0f, step = 8.0f;
  // Numbers run up the left column, then up the right. For n = 5, k is 4, so col and row are 1 and
  // the centre lies at 3.5 + 3 + 8 = 14.5 cm both ways.
  for (int n = 1; n <= 6; ++n) {
    const int k = n - 1, col = k / 3, row = k % 3;
    matrix_preset(n, m, kMargin + sq / 2 + step * col, kMargin + sq / 2 + step * row, sq / 2);
  }
  // The same six squares, given by their lower left corner and with user ranges 0 to 1. Subplot 11
  // starts at 11.5 cm both ways.
  for (int n = 7; n <= 12; ++n) {
    const int k = n - 7, col = k / 3, row = k % 3;
    window_preset(n, m, kMargin + step * col, kMargin + step * row, sq, sq, 0, 1, 0, 1);
  }
  constexpr float st = 14.0f;
  // Two 14 cm squares, 8 cm apart in height, so they overlap between 11.5 and 17.5 cm and serve as
  // alternatives on a page. Subplots 19 and 20 cover the same squares in box form.
  for (int n = 17; n <= 18; ++n) {
    const int k = n - 17;
    matrix_preset(n, m, kMargin + st / 2, kMargin + st / 2 + step * k, st / 2);
  }
  for (int n = 19; n <= 20; ++n) {
    const int k = n - 19;
    window_preset(n, m, kMargin, kMargin + step * k, st, st, 0, 1, 0, 1);
  }
  for (int n = 13; n <= 15; ++n) {
    const int row = n - 13;
    window_preset(n, m, kMargin, kMargin + step * row, 14.0f, 6.0f, 0, 1, 0, 1);
  }
  matrix_preset(16, m, 10.5f, 15.0f, 1.0f);
  float pi = 180.0f;
  // Converts the 180 degrees in place, so that pi holds radians from here on.
  deg2rad1(pi, pi);
  // Width to height is 9 to 18 and the ranges are pi to 2 pi, so both axes get the same scale,
  // about 2.86 cm per radian.
  window_preset(21, m, 6.0f, 5.0f, 9.0f, 18.0f, 0.0f, pi, -pi, pi);
  window_preset(22, m, kMargin, kMargin, kPageW - 2 * kMargin, kPageH - 2 * kMargin, 0, 1, 0, 1);
  // Two columns of four boxes, 6 by 4 cm, with 2 cm between rows. Subplot 28 has k = 5, hence col
  // 1 and row 1, and its corner is at 11.5, 9.5 cm.
  for (int n = 23; n <= 30; ++n) {
    const int k = n - 23, col = k / 4, row = k % 4;
    window_preset(n, m, kMargin + step * col, kMargin + 6.0f * row, 6.0f, 4.0f, 0, 1, 0, 1);
  }
  matrix_preset(31, m, 10.5f, 15.0f, 1.0f);
  matrix_preset(32, m, 10.5f, 15.0f, 1.0f);
}

// Must agree with the calls in presets: the numbers left out, 1 to 6, 16 to 18, 31 and 32, are set
// through matrix_preset.
bool window_form(int i) { return (i >= 7 && i <= 15) || (i >= 19 && i <= 30); }

void conversion_editor() {
  int n = 1;
  for (;;) {
    line(dashes(43));
    line("SUBPLOTS LAYOUT");
    line(dashes(43));
    fio::write(iocom.iunstdout, "(1x,a,1x,i3)", {"subplot nb mini =", 1});
    fio::write(iocom.iunstdout, "(1x,a,1x,i3)", {"subplot nb maxi =", 32});
    line("Enter a value larger than max to set all");
    line(dashes(43));
    line("EXIT ......................99");
    line(dashes(43));
    int ierr = 0;
    inintegdef(n, "subplot nb to modify", n, ierr);
    // Tested before the range, so 99 leaves the editor, while other numbers above 32, such as 33,
    // select all subplots.
    if (n == 99) return;
    if (n < 1) {
      fio::write(iocom.iunstdout, "(1x,a,1x,i3)", {"subplot nb =", n});
      line("is out of range");
      line("=> NO ACTION");
      continue;
    }
    int i1 = n, i2 = n;
    if (n > 32) {
      i1 = 1;
      i2 = 32;
    }
    for (int i = i1; i <= i2; ++i) {
      int k = i;
      // The conversion calls take no subplot number, so the subplot has to be selected just before
      // them.
      ssubplot(k, 0);
      if (window_form(i)) {
        float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
        int iso = 0;
        sus2cm3(a, b, c, d, e, f, g, h, iso, 2);
      } else {
        float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
        sus2cm1(a, b, c, d, e, f, 2);
      }
    }
    // Offers the following subplot as the next default. After 32, or after a pass over all, that
    // default is 33, which means all.
    n = i2 + 1;
  }
}

constexpr std::string_view kFrame = "+--------------------+";
constexpr std::string_view kEmpty = "|                    |";

// The drawings are fixed text, not derived from the conversions, so edits made in
// conversion_editor do not show in them.
void diagrams() {
  kIdent.head();
  line(dashes(43));
  line("  n : fixed box size, origin at lower left");
  line(" (n): fixed scale,    origin at center");
  line(dashes(43));
  // Square boxes.
  line(kFrame);
  // Bands are printed from the top of the page down, so the highest row comes first. Both numbers
  // in a box share its position: the one in brackets has its origin at the centre, the other at
  // the lower left.
  const std::string_view sq_labels[3][2] = {{"|  | (3) |  | (6) |  |", "|  |  9  |  | 12  |  |"},
                                            {"|  | (2) |  | (5) |  |", "|  |  8  |  | 11  |  |"},
                                            {"|  | (1) |  | (4) |  |", "|  |  7  |  | 10  |  |"}};
  for (const auto& band : sq_labels) {
    line("|  -------  -------  |");
    line(band[0]);
    line("|  |     |  |     |  |");
    line(band[1]);
    line("|  -------  -------  |");
  }
  line(kFrame);
  line(dashes(43));
  // Narrow boxes.
  line(kFrame);
  for (std::string_view label : {"|  | 26  |  | 30  |  |", "|  | 25  |  | 29  |  |", "|  | 24  |  | 28  |  |",
                                 "|  | 23  |  | 27  |  |"}) {
    line("|  -------  -------  |");
    line(label);
    line("|  -------  -------  |");
  }
  line(kFrame);
  line(dashes(43));
  // Rows.
  line(kFrame);
  for (std::string_view label : {"|  |      15      |  |", "|  |      14      |  |", "|  |      13      |  |"}) {
    line("|  ----------------  |");
    line("|  |              |  |");
    line(label);
    line("|  |              |  |");
    line("|  ----------------  |");
  }
  line(kFrame);
  line(dashes(43));
  // Full page.
  line("   full page for comments  ");
  line(dashes(43));
  line(kFrame);
  for (int k = 0; k < 7; ++k) line(kEmpty);
  line("|        (16)        |");
  line("|         22         |");
  line("|   21 = (az,rake)   |");
  for (int k = 0; k < 5; ++k) line(kEmpty);
  line(kFrame);
  line(dashes(43));
  // Stereonets.
  auto small_box = [] {
    line("|  ----------------  |");
    for (int k = 0; k < 3; ++k) line("|  |              |  |");
    line("|  ----------------  |");
  };
  auto large_box = [](std::string_view l1, std::string_view l2) {
    line("|  ----------------  |");
    for (int k = 0; k < 3; ++k) line("|  |              |  |");
    line(l1);
    line(l2);
    for (int k = 0; k < 3; ++k) line("|  |              |  |");
    line("|  ----------------  |");
  };
  line("   Centered for stereos  ");
  line(dashes(43));
  line(kFrame);
  // The small box stands for the 8 cm left free above the lower 14 cm square; the next drawing has
  // it below the upper square.
  small_box();
  large_box("|  |     (17)     |  |", "|  |      19      |  |");
  line(kFrame);
  line(dashes(43));
  line("   Centered for stereos  ");
  line(dashes(43));
  line(kFrame);
  large_box("|  |     (18)     |  |", "|  |      20      |  |");
  small_box();
  line(kFrame);
  line(dashes(43));
  line("   Other  ");
  line(dashes(43));
  line(" ## :   used for");
  line(" 31 :   maps");
  line(" 32 :   beachballs");
  line(kFrame);
  line(dashes(43));
  menutail();
}

}  // namespace

void sqovplot(int inter) {
  // Mode 4 loads the presets and goes on to the menu, mode 5 stops after loading, and other even
  // modes open the menu on the current layout.
  if (inter == 4 || inter == 5) presets(inter);
  if (inter % 2 != 0) return;
  for (;;) {
    kIdent.head();
    line(dashes(43));
    line("MULTIPLE PLOTS LAYOUT AND SCALING");
    line(dashes(43));
    line("modify unit conversions ...10");
    line("subplot layout ............50");
    line(dashes(43));
    line("EXIT ......................99");
    menutail();
    int answer = 99, ierr = 0;
    inintegdef(answer, "your choice", 99, ierr);
    if (answer == 99) return;
    if (answer == 10) conversion_editor();
    else if (answer == 50) diagrams();
  }
}

}  // namespace qov
