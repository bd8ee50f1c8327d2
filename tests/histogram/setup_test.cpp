// Histogram set-up: the store's initialisation, the number in use, x axes
// and bins, labels, y extent, plot settings, the menus and the standard set.
#include <cmath>
#include <string>

#include "support/histogram_fixture.h"

namespace qov::hsttest {
namespace {

using SetupTest = HistogramTest;

// The store is dirtied first, so the defaults checked below must come from shstall in mode 5 and
// cannot be left over from a fresh fixture. Afterwards no histogram is in use, yet the slots 1 to
// kNHst are filled, so a later rise of the number in use finds usable settings.
TEST_F(SetupTest, GlobalInitialisationGivesEveryHistogramItsDefaults) {
  // Marker counts: the two 7s must still be there at the end, because clearing counts is left to
  // other routines.
  blkhst8.nycthst0(1, 3) = 7;
  blkhst8.ntothst0(3) = 7;
  int sw = 3;
  shstall(sw, 5);
  const std::string t = out();
  EXPECT_TRUE(in_order(t, {"shstall", "HISTOGRAMS INITIALIZATION", "shstnb", "INITIALISING NB OF HISTOGRAMS TO:   0"}));
  const BlkHst8& s = blkhst8;
  EXPECT_EQ(s.nhst, 0);
  for (int i = 1; i <= kNHst; ++i) {
    EXPECT_EQ(s.ixhst0(i), i);
    EXPECT_EQ(s.nbinhst0(i), 1);
    // With one bin, bound 2 is the upper end of the axis, so the default axis ends at 10.
    EXPECT_EQ(s.xbndhst0(2, i), 10.0f);
    EXPECT_EQ(s.itypehst0(i), -1);
    EXPECT_EQ(s.iplstylehst0(i), 11);
    EXPECT_EQ(s.iplflcolhst0(i), 8);
    EXPECT_EQ(s.ymaxhst0(i), 10.0f);
    EXPECT_EQ(s.nyextyphst0(i), 1);
    // Of the eight labels, 5 (the x-axis label) and 8 are switched on and the other six are off.
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(s.onlabelhst0(k, i), k == 5 || k == 8);
    EXPECT_EQ(s.labelhst0(6, i), "UR");
    EXPECT_EQ(s.labelhst0(8, i), "N");
  }
  // Counts are not the initialisation's business.
  EXPECT_EQ(s.nycthst0(1, 3), 7);
  EXPECT_EQ(s.ntothst0(3), 7);
}

// The switch is passed by reference, so the caller sees the corrected value: 7 lies outside 0 to 3
// and comes back as 1. With that switch in mode 1 the four histograms stay in use, whereas the
// global initialisation in the previous test ends with none.
TEST_F(SetupTest, SwitchOutsideItsRangeIsResetAndWrittenBack) {
  store_of(4);
  int sw = 7;
  shstall(sw, 1);
  EXPECT_EQ(sw, 1);
  const std::string t = out();
  EXPECT_TRUE(in_order(t, {"modification switch          =   7", " is outside [   0 ,   3 ]",
                           "==> RESET switch             =   1"}));
  EXPECT_EQ(blkhst8.nhst, 4);
}

// Lowering the number in use hides the upper histograms without erasing them. Histogram 9 gets a
// 20-bin axis, drops out of use at 5 and must have the same axis once 12 are in use again.
TEST_F(SetupTest, NumberInUseRefusedAboveTwelveAndKeptOnLowering) {
  store_of(12);
  axis(9, -5.0f, 5.0f, 20);
  int nb = 13;
  // The refused 13 is reset to 12 and opens the menu, so an answer must be queued; 99 leaves it
  // with 12 in force.
  answers("99\n");
  shstnb(nb, 1);
  EXPECT_TRUE(contains(out(), "==> RESET nb of histogram to max=  12"));
  EXPECT_EQ(blkhst8.nhst, 12);
  nb = 5;
  shstnb(nb, 1);
  EXPECT_EQ(blkhst8.nhst, 5);
  nb = 0;
  shstnb(nb, 3);  // mode 3 returns the number in use and keeps it
  EXPECT_EQ(nb, 5);
  nb = 12;
  shstnb(nb, 1);
  EXPECT_EQ(blkhst8.nbinhst0(9), 20);
  EXPECT_EQ(blkhst8.xbndhst0(21, 9), 5.0f);
  // The warning was consumed by the earlier call of out, so an empty string here shows that
  // lowering, reading and raising the number print nothing.
  EXPECT_EQ(out(), "");
}

// The bounds are compared exactly, so the test has to repeat the additions in the same order and
// in single precision. Computing a bound as i times the width rounds differently and could fail in
// the last digit.
TEST_F(SetupTest, BinBoundsAreARunningSumEndingOnTheMaximum) {
  store_of(2);
  axis(2, 0.0f, 1.0f, 100, 10, 5);
  const float w = 1.0f / 100.0f;
  float b = 0.0f;
  for (int i = 2; i <= 100; ++i) {
    b += w;
    EXPECT_EQ(blkhst8.xbndhst0(i, 2), b) << i;
  }
  // The last bound is checked apart from the loop: it must be the given maximum itself, not the
  // running sum, which may miss 1 through accumulated rounding.
  EXPECT_EQ(blkhst8.xbndhst0(101, 2), 1.0f);
  // Mode 3 reads the axis and stores it again: the same bounds.
  float xmin = 5, xmax = 6;
  int nbin = 0, nxtic = 0, nxlab = 0, ihst = 2;
  FText<35> label;
  shstxbin2(xmin, xmax, nbin, nxtic, nxlab, label, ihst, 3);
  EXPECT_EQ(xmin, 0.0f);
  EXPECT_EQ(xmax, 1.0f);
  EXPECT_EQ(nbin, 100);
  EXPECT_EQ(nxtic, 10);
  EXPECT_EQ(nxlab, 5);
  EXPECT_EQ(label, "test axis");
  // Bound 51 is the minimum plus 50 widths, hence 50 additions of 0.01f. It is unchanged after
  // mode 3 because the axis was stored again from the same minimum, maximum and bin count.
  EXPECT_EQ(blkhst8.xbndhst0(51, 2), [] { float s = 0; for (int i = 2; i <= 51; ++i) s += 0.01f; return s; }());
}

TEST_F(SetupTest, WidthDialogAdjustsTheNumberOfBins) {
  store_of(1);
  axis(1, 0.0f, 360.0f, 72, 6, 3);
  struct Case {
    const char* width;
    int nbin;
    const char* adjusted;  // the "adjusted interval width" line
    bool reset;            // the bin-count check sets 180 bins
  };
  // The width line is printed before the bin-count check, so in the reset cases it doesn't match
  // the 180 bins stored. A width of 1.5 asks for 240 bins and is reported as 1.500, though 180
  // bins of 2 are kept; 1e-30 is held at 181 bins, and 360 / 181 = 1.989.
  const Case cases[] = {
      {"7", 51, " adjusted interval width        7.059", false},
      {"5", 72, " adjusted interval width        5.000", false},
      {"400", 180, " adjusted interval width      400.000", true},    // below 1: the width typed
      {"1.5", 180, " adjusted interval width        1.500", true},    // 240 bins
      {"1e-30", 180, " adjusted interval width        1.989", true},  // beyond the integers: 181 bins
  };
  for (const Case& c : cases) {
    answers(std::string("500\n") + c.width + "\n99\n");
    float xmin = 0, xmax = 0;
    int nbin = 0, nxtic = 0, nxlab = 0, ihst = 1;
    FText<35> label;
    shstxbin2(xmin, xmax, nbin, nxtic, nxlab, label, ihst, 2);
    const std::string t = out();
    EXPECT_EQ(nbin, c.nbin) << c.width;
    EXPECT_EQ(blkhst8.nbinhst0(1), c.nbin) << c.width;
    EXPECT_TRUE(contains(t, c.adjusted + std::string("\n"))) << c.width << t;
    EXPECT_EQ(contains(t, "==> RESET nb of intervals to max = 180"), c.reset) << c.width;
    EXPECT_EQ(blkhst8.xbndhst0(c.nbin + 1, 1), 360.0f);
    // The second bound shows the width really stored, 360 / nbin: 2 degrees in the three reset
    // cases, whatever width was reported.
    EXPECT_NEAR(blkhst8.xbndhst0(2, 1), 360.0 / c.nbin, 1e-4) << c.width;
    // Back to 72 bins, so that each case starts from the same axis and not from the result of the
    // one before.
    axis(1, 0.0f, 360.0f, 72, 6, 3);
  }
}

TEST_F(SetupTest, BadRangeAndTicksAreResetAndAnOddModeOpensTheDialog) {
  store_of(1);
  // An empty range is refused like a reversed one: 3 to 3 triggers the "xmin > xmax" message and
  // becomes 0 to 10.
  float xmin = 3, xmax = 3;
  int nbin = 200, nxtic = 50, nxlab = 1, ihst = 1;
  FText<35> label("x");
  // Resetting the range opens the dialog even in mode 1, and 99 leaves it with the reset values.
  answers("99\n");
  shstxbin2(xmin, xmax, nbin, nxtic, nxlab, label, ihst, 1);
  const std::string t = out();
  EXPECT_TRUE(in_order(t, {"nb of intervals = 200", "is outside [   1 , 180 ]", "xmin > xmax", "==> RESET to:",
                           "X axis bin setting"}));
  EXPECT_EQ(nbin, 180);
  EXPECT_EQ(xmin, 0.0f);
  EXPECT_EQ(xmax, 10.0f);
  EXPECT_EQ(nxtic, 50);  // within 1..180 after the reset
  // The range is now the valid 0 to 10 written back by the first call, so the tick interval is the
  // one thing left to correct: 20 bins per tick can't exceed the 10 bins and is cut to 10. No
  // answer is queued, as no menu may open.
  nbin = 10;
  nxtic = 20;
  shstxbin2(xmin, xmax, nbin, nxtic, nxlab, label, ihst, 1);  // warning only: no dialog
  const std::string w = out();
  EXPECT_TRUE(contains(w, "==> RESET nb of intervals within tics =  10"));
  EXPECT_FALSE(contains(w, "X axis bin setting"));
  EXPECT_EQ(blkhst8.nxtichst0(1), 10);
}

// In the standard set histogram 10 uses the axis of histogram 5. Changing the bins through 5
// therefore changes them for 10 too, while each histogram keeps its own label text.
TEST_F(SetupTest, SharedAxisSharesBinsNotLabels) {
  standard();
  float xmin = 0, xmax = 0;
  int nbin = 0, nxtic = 0, nxlab = 0, ihst = 5;
  FText<35> label;
  // Command 400 takes the number of bins and 120 the label; the text is 35 characters long, just
  // filling the caller's variable but not the 25 characters of the store.
  answers("400\n30\n120\nDip angles of the fault planes here\n99\n");
  shstxbin2(xmin, xmax, nbin, nxtic, nxlab, label, ihst, 2);
  out();
  EXPECT_EQ(blkhst8.nbinhst0(blkhst8.ixhst0(10)), 30);
  EXPECT_EQ(blkhst8.labelhst0(5, 5), "Dip angles of the fault p");  // 25 characters
  EXPECT_EQ(label, "Dip angles of the fault planes here");  // the caller keeps its length
  EXPECT_EQ(blkhst8.labelhst0(5, 10), "Dip or Plunge");
}

// A histogram number outside the range in use can enlarge the store: with 3 in use, 0 leads to a
// proposed count of 4, and the call goes on with the new histogram 4. Its extent is then stored
// there, and the caller's number is changed to match.
TEST_F(SetupTest, BadHistogramNumberOffersOneMore) {
  store_of(3);
  float ymin = 1, ymax = 2;
  int ihst = 0;
  answers("99\n99\n");  // keep the proposed count 4, then leave the extent menu
  shstyext(ymin, ymax, ihst, 1);
  const std::string t = out();
  EXPECT_TRUE(in_order(t, {"histogram nb =   0", "nb is outside [   1 ,   3 ]", "New     nb of histograms:   4",
                           "==> RESET histogram nb =   4", "Y axis min-max setting"}));
  EXPECT_EQ(ihst, 4);
  EXPECT_EQ(blkhst8.nhst, 4);
  EXPECT_EQ(blkhst8.ymaxhst0(4), 2.0f);
  // The axis index: a bad number resets to the histogram's own axis.
  int ix = 13;
  answers("99\n");
  shstxind(ix, ihst, 1);
  EXPECT_TRUE(contains(out(), "==> RESET axis nb =   4"));
  ix = 0;
  // Each bad axis number opens a menu after the reset, so each call needs its own 99. Here 0
  // becomes 2, the number of the histogram passed.
  answers("99\n");
  ihst = 2;
  shstxind(ix, ihst, 1);
  out();
  EXPECT_EQ(blkhst8.ixhst0(2), 2);
}

TEST_F(SetupTest, LabelsStoreTwentyFiveCharactersAndCheckTheirArguments) {
  store_of(2);
  FText<30> thirty("123456789012345678901234567890");
  int ion = 1, k = 7;
  shstlabel(thirty, ion, k, 2, 1);
  // Wrong contents on purpose: reading back must replace the whole variable, so the 25 stored
  // characters are followed by 10 blanks and no trace of the old text remains.
  FText<35> back("junk");
  ion = 0;
  shstlabel(back, ion, k, 2, 3);
  EXPECT_EQ(back.sv(), "1234567890123456789012345          ");
  EXPECT_EQ(ion, 1);
  // Index 9: reset to 6, the menu opens on label 6.
  k = 9;
  answers("99\n");
  shstlabel(thirty, ion, k, 2, 1);
  EXPECT_TRUE(in_order(out(), {"label number =   9", "==> label number reset to =   6", "HISTOGRAM LABELS SETTING",
                               "| 7     2     6 |       6       |", "label text............2 UR"}));
  EXPECT_EQ(k, 6);
  // The caller's text came with a bad label number, so it isn't written to label 6, which keeps
  // its own text.
  EXPECT_EQ(blkhst8.labelhst0(6, 2), "UR");
  // Switch 2: reset to 0 with the caller's text.
  ion = 2;
  k = 3;
  answers("99\n");
  shstlabel(thirty, ion, k, 2, 1);
  EXPECT_TRUE(contains(out(), "==>reset to =   0"));
  EXPECT_FALSE(blkhst8.onlabelhst0(3, 2));
  // Mode 5 takes the routine's own defaults.
  k = 4;
  shstlabel(back, ion, k, 2, 5);
  EXPECT_TRUE(contains(out(), "INITIALIZING HISTOGRAM FRAME: label"));
  EXPECT_EQ(blkhst8.labelhst0(4, 2), "---");
  // Menu command 1 moves what is shown to another label.
  k = 1;
  // The text is typed while label 1 is selected, then command 1 selects label 7 before 99 leaves
  // the menu. The text goes to the label selected last, and label 1 keeps its X.
  answers("2\nNorth-East\n1\n7\n99\n");
  shstlabel(back, ion, k, 2, 2);
  out();
  EXPECT_EQ(blkhst8.labelhst0(7, 2), "North-East");
  EXPECT_EQ(blkhst8.labelhst0(1, 2), "X");
  // A bad histogram number changes nothing.
  k = 1;
  shstlabel(back, ion, k, 3, 1);
  EXPECT_TRUE(contains(out(), "==> NO ACTION"));
  // The total is set by hand, so the label can be checked without adding data.
  blkhst8.ntothst0(2) = 137;
  shstlabntot(6, 2);
  EXPECT_EQ(blkhst8.labelhst0(6, 2), "N = 137");
  shstlabntot(6, 0);
  EXPECT_TRUE(contains(out(), "==> NO ACTION"));
}

// The estimate is the mean count per bin plus coef times the square root of the number of data,
// plus 0.001, cut to a whole number. For 1000 data in 10 bins: 100 + 0.5 x 31.62 + 0.001 = 115.81,
// giving 115. For 100 data in 36 bins: 2.78 + 5 + 0.001 gives 7.
TEST_F(SetupTest, ExtentEstimateFromTheExpectedNumberOfData) {
  store_of(2);
  axis(1, 0.0f, 1.0f, 10);
  axis(2, 0.0f, 360.0f, 36);
  struct Case {
    int nest, ihst;
    float coef, ymax;
  };
  const Case cases[] = {
      {1000, 1, 0.5f, 115.0f}, {0, 1, 0.5f, 0.0f}, {100, 2, 0.5f, 7.0f},
      {-5, 1, 0.5f, 0.0f},                  // a negative count counts as none
      {1000, 1, 1e30f, 2147483520.0f},      // held within the integers
      {1000, 1, -1e30f, -2147483520.0f},
  };
  for (const Case& c : cases) {
    float ymin = 3, ymax = 0, coef = c.coef;
    int ihst = c.ihst;
    shstyextest(ymin, ymax, c.nest, coef, ihst, 3);
    const double t = static_cast<double>(std::max(c.nest, 0)) / blkhst8.nbinhst0(c.ihst) +
                     c.coef * std::sqrt(static_cast<double>(std::max(c.nest, 0))) + 0.001;
    // The formula is compared where the result is not held at the limit; with a coefficient of
    // 1e30 it is far beyond the integers, and the table value alone applies.
    if (std::fabs(t) < 1e9) {
      EXPECT_EQ(ymax, std::trunc(t)) << c.nest;
    }
    EXPECT_EQ(ymax, c.ymax) << c.nest;
    EXPECT_EQ(ymin, 0.0f);
    EXPECT_EQ(blkhst8.ymaxhst0(c.ihst), c.ymax);
  }
  // The coefficient 9 must be overwritten by mode 5; kept, it would give 384 instead of 115.
  float ymin = 0, ymax = 0, coef = 9;
  int ihst = 1;
  shstyextest(ymin, ymax, 1000, coef, ihst, 5);  // mode 5 takes coefficient 0.5
  EXPECT_EQ(coef, 0.5f);
  EXPECT_EQ(ymax, 115.0f);
  EXPECT_EQ(out(), "");
}

TEST_F(SetupTest, PlotTypeStyleAndColourChecks) {
  store_of(2);
  struct Case {
    void (*setter)(int&, int, int);
    int in, stored;
    std::vector<std::string> lines;
  };
  // The cases run in order on histogram 1, and the checks after the loop rely on the last one for
  // each setter: type 5 and style 12. Style 5 falls in the gap between 1 and 10 and style 13 above
  // the range, which give different range messages but the same reset to 11.
  const Case cases[] = {
      {shstplotype, 10, 1, {"plot type =  10", " outside", " [   1 ,   9 ]", "==> RESET plot type =   1"}},
      {shstplotype, 5, 5, {}},
      {shstplotstyle, 5, 11, {"plot style =   5", " [   0 ,   1 ]U[  10 ,  12 ]", "==> RESET plot style =  11"}},
      {shstplotstyle, 13, 11, {"plot style =  13", " [   0 ,  12 ]", "==> RESET plot style =  11"}},
      {shstplotstyle, 12, 12, {}},
  };
  for (const Case& c : cases) {
    int v = c.in;
    c.setter(v, 1, 1);
    const std::string t = out();
    EXPECT_EQ(v, c.stored);
    if (c.lines.empty()) EXPECT_EQ(t, "");
    else EXPECT_TRUE(in_order(t, c.lines)) << t;
  }
  EXPECT_EQ(blkhst8.ipltypehst0(1), 5);
  EXPECT_EQ(blkhst8.iplstylehst0(1), 12);
  // Menu answer 5 for the style is refused and the menu comes back.
  int v = 0;
  // Answer 5 is refused without being replaced by a default, unlike a bad value passed in mode 1;
  // the 0 that follows is stored.
  answers("5\n0\n99\n");
  shstplotstyle(v, 2, 2);
  EXPECT_TRUE(in_order(out(), {"Plot style setting", "==> NO ACTION", "Plot style setting"}));
  EXPECT_EQ(blkhst8.iplstylehst0(2), 0);
  // A histogram above the number in use: nothing changes.
  v = 3;
  shstplotype(v, 3, 1);
  EXPECT_TRUE(in_order(out(), {"histogram nb =   3", "nb is outside [   1 ,   2 ]", "==> NO ACTION"}));
  EXPECT_EQ(v, 3);
  // The fill colour goes through the library's check and leaves its colour alone.
  int lib = 5;
  sfillcolor(lib, 1);
  v = 25;
  shstfillcolor(v, 1, 1);
  EXPECT_TRUE(contains(out(), "===> RESET color nb    =      6"));  // 25 mod 19
  EXPECT_EQ(blkhst8.iplflcolhst0(1), 6);
  answers("100\n2\n99\n");
  shstfillcolor(v, 1, 2);
  out();
  EXPECT_EQ(blkhst8.iplflcolhst0(1), 2);
  sfillcolor(lib, 3);
  EXPECT_EQ(lib, 5);
}

// A bad type is handled in two ways: passed as an argument in mode 1, 7 is reset to 0 and stored;
// typed in the menu, 5 is refused and the menu waits for another answer, here 3.
TEST_F(SetupTest, YExtentTypeMenuAndResets) {
  store_of(1);
  int v = 7;
  shstyextype(v, 1, 1);
  EXPECT_TRUE(in_order(out(), {"y extrema type =   7", "outside [   0 ,   3 ]", "==> RESET ihymaxtypea =   0"}));
  EXPECT_EQ(blkhst8.nyextyphst0(1), 0);
  answers("5\n3\n99\n");
  shstyextype(v, 1, 2);
  EXPECT_TRUE(in_order(out(), {"ymin & ymax = mode & mini......3", "y extrema type =   5", "==> NO ACTION"}));
  EXPECT_EQ(blkhst8.nyextyphst0(1), 3);
  shstyextype(v, 1, 5);
  EXPECT_EQ(blkhst8.nyextyphst0(1), 0);
}

TEST_F(SetupTest, OneHistogramMenuFollowsTheSwitch) {
  standard();
  // Switch 0: a read-only view; 110 and 300 do nothing.
  int sw = 0;
  answers("110\n300\n99\n");
  shst1(4, sw, 2);
  const std::string ro = out();
  // One display for each of the three answers: the first view, then again after 110 and after 300.
  EXPECT_EQ(count_of(ro, "Histogram settings"), 3u);
  EXPECT_TRUE(in_order(ro, {"X axis nb .....................:   4", "x-label .......................: Strike or Azimuth",
                            "Type ..........................:   1", "|nb|on|        label            ",
                            "| 1| 1|East                    \n"}));
  EXPECT_FALSE(contains(ro, "X axis bin setting"));
  // Switch 2: the plot type can be changed, the x axis cannot.
  sw = 2;
  // Command 100 is passed over under this switch. Command 300 opens the type menu, which takes 4
  // and the first 99; the second 99 leaves the histogram menu.
  answers("100\n300\n4\n99\n99\n");
  shst1(4, sw, 2);
  const std::string rw = out();
  EXPECT_TRUE(contains(rw, "Type ........................300"));
  EXPECT_FALSE(contains(rw, "X axis index setting"));
  EXPECT_EQ(blkhst8.ipltypehst0(4), 4);
  // Mode 5 resets the histogram to the setters' own defaults.
  shst1(4, sw, 5);
  const std::string init = out();
  EXPECT_TRUE(in_order(init, {"INITIALISING HISTOGRAM NB:   4", "INITIALISING X AXIS INDEX OF HISTOGRAM NB:   4",
                              "INITIALISING X AXIS OF HISTOGRAM NB:   4"}));
  EXPECT_EQ(blkhst8.labelhst0(5, 4), "X-Axis");  // the label setter runs after the axis setter
  // These defaults differ from those of shstall: 10 bins instead of 1, and extent type 0 instead
  // of 1.
  EXPECT_EQ(blkhst8.nbinhst0(4), 10);
  EXPECT_EQ(blkhst8.nyextyphst0(4), 0);
  EXPECT_EQ(blkhst8.labelhst0(2, 4), "North");
  // A bad number: only the frame.
  shst1(13, sw, 2);
  const std::string bad = out();
  EXPECT_TRUE(contains(bad, "==> EXITING WITHOUT ACTION"));
  EXPECT_FALSE(contains(bad, "shst1                 v"));
}

// Builds the standard set and checks its layout. Histograms 10 and 12 have no axis of their own:
// they use axes 5 and 11, so no histogram points to axis 10 or 12, and these two also differ by
// their fill colour 0.
TEST_F(SetupTest, StandardHistograms) {
  sqovhst(5);
  const std::string t = out();
  EXPECT_TRUE(in_order(t, {"sqovhst", "INITIALIZING QOV HISTOGRAMS", "HISTOGRAMS INITIALIZATION",
                           "INITIALISING NB OF HISTOGRAMS TO:   0"}));
  EXPECT_FALSE(contains(t, "WARNING"));
  EXPECT_FALSE(contains(t, "ERROR"));
  const BlkHst8& s = blkhst8;
  EXPECT_EQ(s.nhst, 12);
  // The standard order differs from the histogram numbers: entry 1 is histogram 4 and entry 4 is
  // histogram 1.
  const int slots[12] = {4, 5, 6, 1, 2, 3, 7, 8, 9, 10, 11, 12};
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(qovhisblk.ihstnum(i), slots[i - 1]);
  EXPECT_EQ(s.ixhst0(10), 5);
  EXPECT_EQ(s.ixhst0(12), 11);
  for (int i = 1; i <= 12; ++i) {
    EXPECT_NE(s.ixhst0(i), 10);
    EXPECT_NE(s.ixhst0(i), 12);
    EXPECT_EQ(s.itypehst0(i), 0);
    EXPECT_EQ(s.iplflcolhst0(i), i == 10 || i == 12 ? 0 : 3);
  }
  struct Axis {
    int ihst;
    float xmin, xmax;
    int nbin, nxtic, nxlab;
    const char* label;
  };
  const Axis axes[] = {{1, 0, 1, 100, 10, 5, "r0"},           {4, 0, 360, 72, 6, 3, "Strike or Azimuth"},
                       {5, 0, 90, 18, 2, 3, "Dip or Plunge"},  {6, -180, 180, 72, 6, 3, "Rake"},
                       {9, 0, 700, 140, 10, 2, "Depth = Z"},   {11, -90, 90, 36, 2, 3, "Plunge"}};
  for (const Axis& a : axes) {
    // Bins and ticks are looked up by axis number, the label by histogram number, because
    // histograms can share an axis but not its label.
    const int ix = s.ixhst0(a.ihst);
    EXPECT_EQ(s.nbinhst0(ix), a.nbin);
    EXPECT_EQ(s.xbndhst0(1, ix), a.xmin);
    EXPECT_EQ(s.xbndhst0(a.nbin + 1, ix), a.xmax);
    EXPECT_EQ(s.nxtichst0(ix), a.nxtic);
    EXPECT_EQ(s.nxlabhst0(ix), a.nxlab);
    EXPECT_EQ(s.labelhst0(5, a.ihst), a.label);
  }
  EXPECT_EQ(s.labelhst0(1, 6), "Strike Sinistral");
  EXPECT_EQ(s.labelhst0(6, 10), "TOP-UR");
  EXPECT_FALSE(s.onlabelhst0(6, 10));
  EXPECT_TRUE(s.onlabelhst0(6, 9));
  EXPECT_TRUE(s.onlabelhst0(5, 12));
  EXPECT_EQ(s.labelhst0(8, 3), "N");
  // Modes 1 and 3 do nothing; 2 shows the layout menu, also at output level 2 off.
  sqovhst(1);
  EXPECT_EQ(out(), "");
  iocom.lwito(2) = false;
  answers("99\n");
  sqovhst(2);
  EXPECT_TRUE(in_order(out(), {"HISTOGRAMS LAYOUT", "modify histogram  .........10", "EXIT ......................99"}));
}

}  // namespace
}  // namespace qov::hsttest
