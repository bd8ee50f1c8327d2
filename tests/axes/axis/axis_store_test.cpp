// The axis store: the generic and the program's standard axes, increment
// repairs, user bounds by link type, labels, the link dialog, the box set-up
// and the drawing of the stored box.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "math/geometry.h"
#include "support/axes_fixture.h"

namespace qov::axestest {
namespace {

// These tests drive the axis store through its set-up, menu and drawing routines, then read the
// result straight from the shared blocks axisblk7a (numbers) and axisblk7b (texts). A mode
// argument selects what a set-up call does, such as store, read back or dialog. Dialog answers are
// queued with answers() before the call that consumes them. Reading out() also empties the
// transcript, so a bare out() drops earlier notices and a later check sees only the calls in
// between. The drawing tests first store box 1, clear the recorded plot calls and then inspect the
// lines and texts that d1bx2d produced.
class AxisStoreTest : public AxesTest {
 protected:
  // Both blocks are globals that outlive a test, so they are reset here; several tests count on an
  // untouched entry, such as ixbox(1) being 0 or a label being empty.
  void SetUp() override {
    AxesTest::SetUp();
    axisblk7a = AxisBlk7a{};
    axisblk7b = AxisBlk7b{};
  }
  void place_unit() { unit_scale(1.0f, 1.0f); }
  // s1axis1 with the given annotation and increment, other values plain.
  void store(int iaxis, float w1, float w2, float wd, int inter = 1, float u1 = 0, float u2 = 10) {
    // Annotation size 0.5, no decimals, five intervals between ticks and a number at every tick.
    float ws = 0.5f;
    FText<30> label("axis");
    int nd = 0, ns = 5, nl = 1;
    s1axis1(u1, u2, w1, w2, wd, ws, label, nd, ns, nl, iaxis, inter);
  }
};

// Modes 1 to 3 must stay silent and leave label 1 empty; mode 5 is the one that fills the store.
TEST_F(AxisStoreTest, StandardAxesAfterStartUp) {
  sqovaxis(1);
  sqovaxis(2);
  sqovaxis(3);
  EXPECT_EQ(out(), "");
  EXPECT_EQ(axisblk7b.walab(1), "");
  // A marker value: it must survive the set-up of the axes, which shares this block with the
  // boxes.
  axisblk7a.ixbox(1) = 7;
  sqovaxis(5);
  const std::string t = out();
  EXPECT_TRUE(contains(t, "INITIALIZING QOV AXES"));
  EXPECT_TRUE(contains(t, "INITIALIZING AXES"));
  EXPECT_FALSE(contains(t, "WARNING"));
  EXPECT_EQ(axisblk7a.ixbox(1), 7);  // the box is not touched
  struct Row {
    int i;
    const char* label;
    double usa1, usa2, wau1, wau2, waud;
    int nawdig, nasubint, nlabintk;
  };
  // Axes 9 to 12 keep user bounds in radians but annotations in degrees, so the strike axis runs
  // from 0 to 2 pi while its numbers run from 0 to 360.
  const Row rows[] = {
      {1, "Generic 0-10 axis", 0, 10, 0, 10, 5, 0, 5, 1},   {2, "Generic 0-10 axis", 0, 10, 0, 10, 5, 0, 5, 1},
      {3, "Fault nb", 0, 50, 0, 50, 5, 0, 5, 2},            {5, "r0 = (s1-s2)/(s1-s3)", 0, 1, 0, 1, 0.5, 1, 5, 1},
      {6, "s0", 0.6, 1.1, 0.6, 1.1, 0.1, 1, 0, 1},          {7, "Angular Error", 0, 180, 0, 180, 30, 0, 3, 1},
      {9, "Strike mod[180]", 0, M_PI, 0, 180, 30, 0, 3, 1}, {10, "Strike", 0, 2 * M_PI, 0, 360, 30, 0, 3, 1},
      {11, "Dip", 0, M_PI / 2, 0, 90, 30, 0, 3, 1},         {12, "Rake", -M_PI, M_PI, -180, 180, 30, 0, 3, 1},
      {14, "Y-Latitude (Deg)", -90, 90, -90, 90, 30, 0, 3, 1}, {15, "Z-Depth (km)", 0, 700, 0, 700, 50, 0, 5, 2},
  };
  const AxisBlk7a& a = axisblk7a;
  for (const Row& r : rows) {
    EXPECT_EQ(axisblk7b.walab(r.i), r.label);
    EXPECT_NEAR(a.usa1(r.i), r.usa1, 1e-6) << r.i;
    EXPECT_NEAR(a.usa2(r.i), r.usa2, 1e-6) << r.i;
    EXPECT_FLOAT_EQ(a.wau1(r.i), static_cast<float>(r.wau1));
    EXPECT_FLOAT_EQ(a.wau2(r.i), static_cast<float>(r.wau2));
    EXPECT_FLOAT_EQ(a.waud(r.i), static_cast<float>(r.waud));
    EXPECT_EQ(a.walas(r.i), 0.5f);
    EXPECT_EQ(a.nawdig(r.i), r.nawdig);
    EXPECT_EQ(a.nasubint(r.i), r.nasubint);
    EXPECT_EQ(a.nlabintk(r.i), r.nlabintk);
    EXPECT_EQ(a.iuswdtyp(r.i), 0);
    EXPECT_EQ(a.waous(r.i), 1.0f);
  }
  // Exact equality on purpose: the bounds must be the program's own pi to the last bit, which the
  // tolerance above would not show.
  EXPECT_EQ(a.usa2(9), anglerad.pi);
  EXPECT_EQ(a.usa1(12), -anglerad.pi);
}

TEST_F(AxisStoreTest, IncrementLeadsFromTheFirstToTheLastAnnotation) {
  struct Case {
    float w1, w2, wd, stored;
    bool warned;
  };
  // A wrong sign is turned and the size kept: 2 from 10 down to 0 becomes -2. Zero becomes half
  // the range, so 0 to 10 gives 5. With equal bounds a nonzero increment passes unchanged and
  // without warning, while zero becomes 1.
  const Case cases[] = {{0, 10, -5, 5, true},  {0, 10, 0, 5, true},  {10, 0, 2, -2, true},
                        {4, 4, 3, 3, false},   {4, 4, 0, 1, true},   {0, 10, 2.5f, 2.5f, false},
                        // The least distance between two reals: its half would be 0 again.
                        {0, 1.4e-45f, 0, 1.4e-45f, true}};
  for (const Case& c : cases) {
    store(4, c.w1, c.w2, c.wd);
    const std::string t = out();
    EXPECT_EQ(axisblk7a.waud(4), c.stored) << c.w1 << " " << c.w2 << " " << c.wd;
    EXPECT_EQ(contains(t, "Inconsistent annotation increment:"), c.warned) << t;
  }
  // s1axis does the same and keeps the stored ticks per number.
  axisblk7a.nlabintk(4) = 3;
  float u1 = 0, u2 = 1, w1 = 0, w2 = 10, wd = -1, ws = 0.5f;
  FText<30> label("x");
  int nd = 0, ns = 2;
  s1axis(u1, u2, w1, w2, wd, ws, label, nd, ns, 4, 1);
  EXPECT_EQ(axisblk7a.waud(4), 1.0f);
  EXPECT_EQ(axisblk7a.nlabintk(4), 3);
  EXPECT_TRUE(contains(out(), "=> RESET increment =     1.000"));
}

TEST_F(AxisStoreTest, UserBoundsFollowTheLinkType) {
  snaxis(5);
  // Drops the set-up notices so that the closing check for an empty transcript covers only the
  // store calls.
  out();
  int type = 1;
  float scale = 1.0f;
  s1axuswdtyp(type, scale, 3, 1);
  store(3, 2, 8, 2, 1, -1, 99);
  // Type 1 copies the annotation bounds, so the -1 and 99 passed in are ignored.
  EXPECT_EQ(axisblk7a.usa1(3), 2.0f);
  EXPECT_EQ(axisblk7a.usa2(3), 8.0f);
  type = 2;
  scale = 2.0f;
  s1axuswdtyp(type, scale, 3, 1);
  EXPECT_EQ(axisblk7a.usa2(3), 8.0f);  // not before the next store
  store(3, 0, 10, 2, 1, -1, 99);
  EXPECT_EQ(axisblk7a.usa1(3), 0.0f);
  // Type 2 divides the annotation by the scale: 10 / 2 = 5.
  EXPECT_EQ(axisblk7a.usa2(3), 5.0f);
  // The same store through s1axis keeps the user bounds given.
  float u1 = -1, u2 = 99, w1 = 0, w2 = 10, wd = 2, ws = 0.5f;
  FText<30> label("x");
  int nd = 0, ns = 2;
  s1axis(u1, u2, w1, w2, wd, ws, label, nd, ns, 3, 1);
  EXPECT_EQ(axisblk7a.usa2(3), 99.0f);
  // Mode 3 recomputes the linked bounds with the scale in force.
  axisblk7a.waous(3) = 4.0f;
  // The zeros passed here are not stored: the annotation still ends at 10, and 10 / 4 gives 2.5.
  store(3, 0, 0, 0, 3);
  EXPECT_EQ(axisblk7a.usa2(3), 2.5f);
  EXPECT_EQ(out(), "");
}

TEST_F(AxisStoreTest, LinkTypeAndScaleChecks) {
  int type = 3;
  float scale = 1.0f;
  s1axuswdtyp(type, scale, 2, 1);
  EXPECT_TRUE(contains(out(), "==> RESET TYPE =    0"));
  EXPECT_EQ(axisblk7a.iuswdtyp(2), 0);
  // No zero scale reaches the store, with or without the dialog.
  type = 2;
  scale = 0.0f;
  s1axuswdtyp(type, scale, 2, 1);
  EXPECT_TRUE(contains(out(), "==> RESET SCALING ="));
  EXPECT_EQ(axisblk7a.waous(2), 1.0f);
  answers("20\n0\n99\n");
  s1axuswdtyp(type, scale, 2, 2);
  const std::string t = out();
  EXPECT_EQ(count_of(t, "trying to set wd/us scaling ="), 1u);
  // The menu shows once before 20 and once before 99, so the 0 was taken as the scaling and not as
  // a menu choice.
  EXPECT_EQ(count_of(t, "annotations/user scaling  .......20"), 2u);
  EXPECT_EQ(axisblk7a.waous(2), 1.0f);
  // Item 10 asks for the link type; 3 is refused and the question takes the next answer, 1.
  answers("10\n3\n1\n99\n");
  s1axuswdtyp(type, scale, 2, 2);
  EXPECT_EQ(axisblk7a.iuswdtyp(2), 1);
  EXPECT_TRUE(contains(out(), "user space = annotation"));
}

TEST_F(AxisStoreTest, LabelsAndBoundsOfOneAxis) {
  FText<45> longlabel("A label of forty-five characters, for the cut");
  // The store holds 30 characters, so the 45 are cut on the way in; reading into 25 cuts again.
  s1axlabel(longlabel, 5, 1);
  EXPECT_EQ(axisblk7b.walab(5), "A label of forty-five characte");
  FText<25> shortlabel;
  s1axlabel(shortlabel, 5, 3);
  EXPECT_EQ(shortlabel, "A label of forty-five cha");
  float u1 = 1, u2 = 2;
  axisblk7a.usa1(5) = -3;
  axisblk7a.usa2(5) = 4;
  g1axbd(u1, u2, 5);
  EXPECT_EQ(u1, -3.0f);
  EXPECT_EQ(u2, 4.0f);
  // The valid numbers are 1 to 15. A number just outside still yields usable bounds, 0 to 10,
  // instead of leaving the caller's values as they were.
  for (int bad : {0, 16}) {
    g1axbd(u1, u2, bad);
    EXPECT_EQ(u1, 0.0f);
    EXPECT_EQ(u2, 10.0f);
    EXPECT_TRUE(contains(out(), "trying to get bounds of axis nb ="));
    s1axlabel(shortlabel, bad, 1);
    EXPECT_TRUE(contains(out(), "===> NO ACTION"));
  }
}

TEST_F(AxisStoreTest, AxesMenuEditsTheChosenAxis) {
  sqovaxis(5);
  out();
  // 0 and 16 show the menu again; the last axis, 15, is edited (3 digits,
  // 4 intervals between ticks); axis 7 gets 2 ticks per number.
  answers("0\n16\n15\n24\n3\n25\n4\n99\n7\n27\n2\n99\n99\n");
  snaxis(2);
  const std::string t = out();
  // Shown at the start, after each refused number (0 and 16) and after each edited axis (15 and
  // 7): five times.
  EXPECT_EQ(count_of(t, "Go through all axes.............100"), 5u);
  EXPECT_TRUE(contains(t, " SETTING UP AXIS #   15\n")) << t;
  EXPECT_EQ(axisblk7a.nawdig(15), 3);
  EXPECT_EQ(axisblk7a.nasubint(15), 4);
  EXPECT_TRUE(contains(t, " Angular Error        ............ 7"));
  EXPECT_TRUE(contains(t, " r0 = (s1-s2)/(s1-s3) ............ 5"));
  EXPECT_EQ(axisblk7a.nlabintk(7), 2);
  // Mode 10 adds the link step before each axis.
  answers("3\n99\n99\n99\n");
  // After axis 3 is chosen, the first 99 leaves the link step, the second the axis set-up and the
  // third the menu.
  snaxis(10);
  EXPECT_TRUE(contains(out(), "user space versus annotations ...10"));
}

TEST_F(AxisStoreTest, BoxSetUpChecksAndStores) {
  // Both axis numbers are out of range. Box 2 is refused before anything is stored; for box 1 they
  // are reset to axis 1 for X and axis 2 for Y, with one message each.
  int ix = 16, iy = 0;
  s1bx2ax(ix, iy, 2, 1);
  EXPECT_TRUE(contains(out(), "trying to set box nb ="));
  EXPECT_EQ(axisblk7a.ixbox(1), 0);
  s1bx2ax(ix, iy, 1, 1);
  EXPECT_EQ(count_of(out(), "===> RESET axis nb ="), 2u);
  EXPECT_EQ(axisblk7a.ixbox(1), 1);
  EXPECT_EQ(axisblk7a.iybox(1), 2);
  int l = 0, r = 0, b = 0, t = 0, clip = 5, zero = 0;
  FText<35> label("Regime");
  ix = 3, iy = 7;
  s1bx2d(ix, iy, l, r, b, t, clip, zero, label, 1, 1);
  EXPECT_EQ(axisblk7a.ibborder(1, 1), 0);
  EXPECT_EQ(axisblk7a.iclipbox(1), 5);
  EXPECT_EQ(axisblk7b.boxlab(1), "Regime");
  // Filled with x so that a read that failed to pad the 11 characters of the generic label with 24
  // blanks would show.
  FText<35> back("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx");
  s1bx2d(ix, iy, l, r, b, t, clip, zero, back, 1, 5);
  // Mode 5 puts the generic box in the store and mode 3 reads it back into the arguments, which is
  // why ix changes from 3 to 1.
  s1bx2d(ix, iy, l, r, b, t, clip, zero, back, 1, 3);
  EXPECT_EQ(back.str(), std::string("Generic box") + std::string(24, ' '));
  EXPECT_EQ(axisblk7a.ibborder(4, 1), 1);
  EXPECT_EQ(ix, 1);
  // The border question refuses 0 and 6.
  answers("30\n0\n6\n4\n99\n");
  s1bx2d(ix, iy, l, r, b, t, clip, zero, back, 1, 10);
  EXPECT_TRUE(contains(out(), "line+tics+ticmarks+axelabel.......1"));
  EXPECT_EQ(axisblk7a.ibborder(1, 1), 4);
}

TEST_F(AxisStoreTest, StoredBoxDrawnFromItsAxes) {
  sqovaxis(5);
  // Only the right side is plain (0); the other three are annotated.
  int ix = 3, iy = 7, l = 1, r = 0, b = 1, t = 1, clip = 0, zero = 0;
  FText<35> label("box");
  s1bx2d(ix, iy, l, r, b, t, clip, zero, label, 1, 1);
  out();
  recdev::clear();
  d1bx2d(2);
  EXPECT_TRUE(contains(out(), "trying to draw box nb ="));
  EXPECT_TRUE(recdev::calls().empty());
  // User units as centimetres: the box of axes 3 (0..50) and 7 (0..180).
  d1bx2d(1);
  const auto lines = lines_cm();
  // The plain right side must be a single line from (50, 0) up to (50, 180), the upper ends of
  // axes 3 and 7.
  bool right_plain = false;
  for (const auto& x : lines) {
    if (x.size() == 2 && std::fabs(x[0].x - 50) < 1e-4 && std::fabs(x[1].x - 50) < 1e-4 &&
        std::fabs(x[0].y) < 1e-4 && std::fabs(x[1].y - 180) < 1e-4)
      right_plain = true;
  }
  EXPECT_TRUE(right_plain);
  // Texts below the box belong to the bottom side; the left side's own "0" is anchored level with
  // y = 0, so the limit of -0.1 keeps it out.
  std::vector<std::string> bottom;
  for (const auto& x : texts_cm())
    if (x.y < -0.1f) bottom.push_back(x.text);
  // Axis 3: ticks every 5 from 0 to 50, a number every second tick, and the label.
  EXPECT_EQ(bottom, (std::vector<std::string>{"0", "10", "20", "30", "40", "50", "Fault nb"}));
}

TEST_F(AxisStoreTest, NoTicksPerNumberStoredFromTheMenuNumbersEveryTick) {
  sqovaxis(5);
  answers("7\n27\n0\n99\n99\n");
  snaxis(2);
  // The 0 is stored as typed; it is the drawing that takes it as a number at every tick.
  EXPECT_EQ(axisblk7a.nlabintk(7), 0);
  // Only the left side is annotated, so the texts left of the box come from axis 7 alone.
  int ix = 3, iy = 7, l = 1, r = 0, b = 0, t = 0, clip = 0, zero = 0;
  FText<35> label("box");
  s1bx2d(ix, iy, l, r, b, t, clip, zero, label, 1, 1);
  place_unit();
  out();
  recdev::clear();
  d1bx2d(1);
  std::vector<std::string> left;
  for (const auto& x : texts_cm())
    if (x.x < -0.1f) left.push_back(x.text);
  // Axis 7: 0 to 180 by 30, a number at each of its 7 ticks, then its label.
  EXPECT_EQ(left, (std::vector<std::string>{"0", "30", "60", "90", "120", "150", "180", "Angular Error"}));
  // Drawing with 0 ticks per number is an accepted setting and gives no warning.
  EXPECT_EQ(out(), "");
}

}  // namespace
}  // namespace qov::axestest
