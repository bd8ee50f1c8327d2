// Stereonet frame: the primitive circle, diameters, ticks every 10 degrees,
// the North and East labels and four corner labels, with their set-up.
#include <cmath>
#include <string>

#include "axes/axes.h"
#include "diagrams/diagrams.h"
#include "diagrams/frame_labels.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace qov {

// Keeps the settings of the stereonet frame and draws it. srepstereo0 sets defaults and runs the
// main menu, which hands labels and the point count to their own setters; these settings live in
// stefram2, and repstereo reads them when it draws. The frame is a circle of radius 1, the radius
// at which both projections place horizontal directions. The North and East labels are positioned
// through spron, so they follow the projection in force, and one should be chosen with sspro
// before drawing.
constinit SteFram2 stefram2;

namespace {

constexpr RoutineIdent kFrame{"srepstereo0", " 4.2", "08-10-2009"};
constexpr RoutineIdent kLabel{"srepstereol", "1.00", "14-04-99"};
constexpr RoutineIdent kNp{"srepstereon", "1.00", "14-04-99"};

// Entry k - 1 names label k, the same number that selects the label in the menu.
constexpr std::string_view kLabelName[6] = {"X axis", "Y axis", "Upper Right", "Lower Right", "Lower Left",
                                            "Upper Left"};
// Corner labels: position and alignment (text starting or ending there).
struct Corner {
  float x, y;
  int align;
};
// The order is that of labels 3 to 6, so label k takes entry k - 3: label 5, Lower Left, takes
// entry 2 at (-0.5, -1).
constexpr Corner kCorner[4] = {{0.5f, 1.0f, -5}, {0.5f, -1.0f, -5}, {-0.5f, -1.0f, -7}, {-0.5f, 1.0f, -7}};

int ask_choice() {
  int answer = 99, ierr = 0;
  inintegdef(answer, "your choice", 99, ierr);
  return answer;
}

// The default text of a label: North, East, then None.
std::string_view default_label(int k) { return k == 1 ? "North" : k == 2 ? "East" : "None"; }

// Label 1 or 2 beyond its projected horizontal direction.
void reference_label(float az, int k) {
  // With plunge 0 the direction falls on the unit circle. North comes out at (1, 0) on a direct
  // net and at (0, 1) on a retrograde one, and East the other way round; the tests against 0.9
  // tell the right side from the top.
  float pl = 0, x = 0, y = 0;
  spron(&x, &y, &az, &pl, 1);
  int align = 0;
  if (x > 0.9f) {
    // The shift of 0.1 brings the label to 1.1, clear of the ticks, which end at 1.08.
    x += 0.1f;
    align = -5;
  } else if (y > 0.9f) {
    y += 0.1f;
    align = -2;
  }
  if (align != 0) stextalign(align, 1);
  ustext2(x, y, stefram2.label(k).sv());
}

}  // namespace

// Modes 4 and 5 reset the whole frame, 6 and 7 just the corner labels, so circle, axes, ticks,
// North and East survive. An even inter then opens the menu on the result, while an odd one
// returns without asking.
void srepstereo0(int inter) {
  SteFram2& f = stefram2;
  if (inter == 4 || inter == 5) {
    kFrame.head();
    line("INITIALIZING STEREO FRAME");
    f.npcircle = 200;
    f.laxis = true;
    f.ltics = true;
    for (int k = 1; k <= 2; ++k) {
      f.label(k) = default_label(k);
      f.llabel(k) = true;
    }
  }
  if (inter >= 4 && inter <= 7) {
    for (int k = 3; k <= 6; ++k) {
      f.label(k) = "None";
      f.llabel(k) = false;
    }
  }
  if (inter % 2 != 0) return;
  for (;;) {
    kFrame.head();
    line(dashes(43));
    line("STEREO FRAME PARAMETERS");
    line(dashes(43));
    line("position   :     label     :?:command");
    for (int k = 1; k <= 6; ++k)
      fio::write(iocom.iunstdout, "(1x,a11,':',a15,':',l1,':..',i1)", {FText<11>(kLabelName[k - 1]), f.label(k), f.llabel(k), k});
    fio::write(iocom.iunstdout, "(1x,a,1x,i7)", {"nb of points to draw ..........10", f.npcircle});
    fio::write(iocom.iunstdout, "(1x,a,1x,l1)", {"draw axis......................20", f.laxis});
    fio::write(iocom.iunstdout, "(1x,a,1x,l1)", {"draw tics......................30", f.ltics});
    line(dashes(43));
    line("EXIT ..........................99");
    menutail();
    const int answer = ask_choice();
    int ierr = 0;
    if (answer == 99) return;
    if (answer >= 1 && answer <= 6) {
      FText<80> t;  // longer answers are cut to 15 when stored
      int idraw = 0, k = answer;
      // Mode 2 edits the label already stored; t and idraw are scratch, and the next pass of the
      // menu prints the frame itself.
      srepstereolabel1(t, idraw, k, 2);
    } else if (answer == 10) {
      // The 0 is never used: mode 2 loads the stored count before the menu shows it, and the new
      // count is stored on exit.
      int np = 0;
      srepstereonp(np, 2);
    } else if (answer == 20) {
      inlogicdef(f.laxis, "whether to draw axis", f.laxis, ierr);
    } else if (answer == 30) {
      inlogicdef(f.ltics, "whether to draw ticks", f.ltics, ierr);
    }
  }
}

void srepstereolabel1(char* label, int len, int& idraw, int& k, int inter) {
  // The last two functions return references into stefram2, so a write through them changes the
  // frame that repstereo draws. Labels 1 and 2 are the ones drawn by default.
  static const FrameLabels labels{kLabel, kLabelName, 6, "label number must be in [1,6]",
                                  "INITIALIZING STEREO FRAME LABEL", default_label,
                                  [](int k) { return k <= 2; },
                                  [](int k) -> FText<15>& { return stefram2.label(k); },
                                  [](int k) -> bool& { return stefram2.llabel(k); }};
  frame_label(labels, label, len, idraw, k, inter);
}

// Same modes as sdspgc: 2 and 3 load, 4 and 5 take the default, even ones ask, and the count is
// stored in every case. The range 1 to 1000 is passed to the question alone; a count given with
// inter 1 is stored as it comes.
void srepstereonp(int& npoints, int inter) {
  if (inter == 2 || inter == 3) npoints = stefram2.npcircle;
  if (inter == 4 || inter == 5) {
    kNp.head();
    line("INITIALIZING STEREO FRAME: number of points");
    npoints = 200;
  }
  if (inter % 2 == 0) {
    for (;;) {
      kNp.head();
      line(dashes(43));
      line("STEREO FRAME NUMBER OF POINT:");
      line(dashes(43));
      fio::write(iocom.iunstdout, "(1x,a,1x,i5)", {"nb of points to draw ..........10", npoints});
      line(dashes(43));
      line("EXIT ..........................99");
      menutail();
      const int answer = ask_choice();
      int ierr = 0;
      if (answer == 99) break;
      if (answer == 10) inintegvindef(npoints, "nb of pts per curve", npoints, 1, 1000, ierr);
    }
  }
  stefram2.npcircle = npoints;
}

void repstereo() {
  const SteFram2& f = stefram2;
  float angle = 0;
  int align = 0;
  // Mode 3 reads the text angle and alignment in force, so that mode 1 can restore them at the
  // end.
  stextangle(angle, 3);
  stextalign(align, 3);
  float zero = 0;
  stextangle(zero, 1);
  uscircle(0.0f, 0.0f, 1.0f, f.npcircle);
  if (f.laxis) {
    const float hx[2] = {-1.0f, 1.0f}, hy[2] = {0.0f, 0.0f};
    usline(hx, hy, 2);
    // The same two arrays swapped give the vertical diameter.
    usline(hy, hx, 2);
  }
  if (f.ltics) {
    const auto tick = [](float c, float s) {
      const float x[2] = {1.02f * c, 1.08f * c}, y[2] = {1.02f * s, 1.08f * s};
      usline(x, y, 2);
    };
    // Angles up to 40 are enough because swapping c and s turns a into 90 - a: 10 gives 10, 80,
    // 100, 170, 190, 260, 280 and 350. At 0 the eight ticks fall in pairs on the four axis ends,
    // which makes 36 directions in all.
    for (int a = 0; a <= 40; a += 10) {
      const float r = rad(static_cast<float>(a));
      const float c = std::cos(r), s = std::sin(r);
      // Eight ticks per angle: by the symmetries of the circle.
      tick(c, s);
      tick(s, c);
      tick(-c, s);
      tick(s, -c);
      tick(-c, -s);
      tick(-s, -c);
      tick(c, -s);
      tick(-s, c);
    }
  }
  reference_label(0.0f, 1);
  reference_label(anglerad.pio2, 2);
  for (int k = 3; k <= 6; ++k) {
    // An unused corner label holds the text "None", which would be printed without this test.
    if (!f.llabel(k)) continue;
    const Corner& c = kCorner[k - 3];
    int al = c.align;
    stextalign(al, 1);
    // A label stores 15 characters, but at a corner no more than its first 10 are drawn.
    ustext2(c.x, c.y, f.label(k).sv().substr(0, 10));
  }
  stextangle(angle, 1);
  stextalign(align, 1);
}

}  // namespace qov
