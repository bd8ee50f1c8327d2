// Plot attributes: the setters' checks, modes and pushes, the colour table
// with its files, and the attributes menu.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/plot_fixture.h"
#include "support/recording_device.h"
#include "support/scratch_dir.h"

namespace qov::plottest {
namespace {

using recdev::Op;

// Each test drives the attribute setters and reads the result in three places: the argument passed
// by reference, the stored values in plt2blk and pltcharblk, and the text or device calls
// produced. Out() is called between steps so that a check sees the new text alone, and the order
// of steps within a test matters because later ones build on the stored state.
class AttributesTest : public PlotTest {
 protected:
  // Opens the plot, then drops the opening's own text and device calls, so what is recorded
  // afterwards comes from the setter under test.
  void open_plot() {
    FText<50> name("t.ps");
    plinit(name, 2);
    out();
    recdev::clear();
  }
};

TEST_F(AttributesTest, StartUpDefaults) {
  EXPECT_EQ(plt2blk.ncolor, 18);
  EXPECT_TRUE(plt2blk.lcolor);
  EXPECT_EQ(pltcharblk.colornam(0), "White-bk");
  EXPECT_EQ(pltcharblk.colornam(14), "Chartreu");
  EXPECT_EQ(pltcharblk.colornam(15), "Spring G");
  EXPECT_EQ(plt2blk.red(12), 30.0f);
  EXPECT_EQ(plt2blk.green(8), 80.0f);
  // Mode 3 only reports: the 0 passed in is replaced by the stored colour and nothing is printed.
  int k = 0;
  slinecolor(k, 3);
  EXPECT_EQ(k, 1);
  sfillcolor(k, 3);
  EXPECT_EQ(k, 8);
  stextcolor(k, 3);
  EXPECT_EQ(k, 1);
  EXPECT_EQ(out(), "");
  EXPECT_FLOAT_EQ(plt2blk.linewidth, 0.02f);
  EXPECT_FLOAT_EQ(plt2blk.textsize, 0.5f);
  EXPECT_FLOAT_EQ(plt2blk.symbolsize, 0.4f);
  EXPECT_EQ(plt2blk.justif, -1);
  EXPECT_EQ(plt2blk.fillstyle, 1);
  EXPECT_EQ(plt2blk.symboltype, 1);
  EXPECT_EQ(plt1blk.isub, 32);
}

TEST_F(AttributesTest, RealSettersCheckTheirRanges) {
  struct Case {
    void (*setter)(float&, int);
    float in, stored;
    const char* frame;  // a line of the warning frame, or "" for none
  };
  // The lower text height limit itself draws the warning: 0.02 is reported and reset to the same
  // 0.02. Below it the height becomes 0.02, but far above the range it falls back to the default
  // 0.5.
  const Case cases[] = {
      {slinewidth, 0.01f, 0.02f, "LINE THICKNESS OUT OF RANGE:"},
      {slinewidth, 0.5f, 0.5f, ""},
      {stextsize, 0.02f, 0.02f, "TEXT HEIGHT (cm) OUT OF RANGE:"},
      {stextsize, 0.01f, 0.02f, "==> RESET text height =    0.020"},
      {stextsize, 2000.0f, 0.5f, "==> RESET text height =    0.500"},
      {stextangle, 720.0f, 720.0f, ""},
      {ssymbolsize, -1.0f, -1.0f, ""},
  };
  for (const Case& c : cases) {
    float v = c.in;
    c.setter(v, 1);
    EXPECT_FLOAT_EQ(v, c.stored);
    const std::string t = out();
    if (*c.frame) EXPECT_TRUE(contains(t, c.frame)) << t;
    else EXPECT_EQ(t, "");
  }
  // The angle is stored as given, not reduced to one turn.
  EXPECT_FLOAT_EQ(plt2blk.textangle, 720.0f);
}

TEST_F(AttributesTest, IntegerSettersCheckTheirRanges) {
  struct Case {
    void (*setter)(int&, int);
    int in, stored;
    const char* frame;
  };
  // An alignment within [-11,11] can still be no code: 4 and 8 become 1, while 0, -4 and -8 become
  // -1. Colour 0 is a valid index and passes silently, but 19 and -3 both end as 1.
  const Case cases[] = {
      {sfillstyle, 3, 1, "trying to set style nb ="},   {sfillstyle, 4, 0, "max style nb ="},
      {sfillstyle, -2, 1, "min style nb = 0"},          {stextfont, 17, 1, "font number must be in [1,16]"},
      {stextfont, 0, 1, "font number must be in [1,16]"}, {stextalign, 12, -1, "justif must be in [-11,11]"},
      {stextalign, 4, 1, "===> RESET just =      1"},  {stextalign, 8, 1, "just ="},
      {stextalign, 0, -1, "===> RESET just =     -1"}, {stextalign, -4, -1, "just ="},
      {stextalign, -8, -1, "just ="},                   {stextalign, 11, 11, ""},
      {slinecolor, 19, 1, "when max color nb      =     18"}, {slinecolor, -3, 1, "when min color nb      = 0"},
      {slinecolor, 0, 0, ""},
  };
  for (const Case& c : cases) {
    int v = c.in;
    c.setter(v, 1);
    EXPECT_EQ(v, c.stored) << c.in;
    const std::string t = out();
    if (*c.frame) EXPECT_TRUE(contains(t, c.frame)) << t;
    else EXPECT_EQ(t, "");
  }
}

TEST_F(AttributesTest, ModesPushRefuseAndWarn) {
  // Mode 7 pushes to the device, which needs an open plot. With none open it warns, and the 0.3 is
  // not stored either.
  float w = 0.3f;
  slinewidth(w, 7);
  EXPECT_TRUE(contains(out(), "TRYING TO PROPAGATE PLOT ATTRIBUTE"));
  EXPECT_FLOAT_EQ(plt2blk.linewidth, 0.02f);
  for (int mode : {8, -1}) {
    slinewidth(w, mode);
    EXPECT_TRUE(contains(out(), "Accepted range = [0,7]"));
  }
  open_plot();
  // With the plot open, mode 1 stores and also pushes. The device gets the width in its own units,
  // 0.5 cm x 28.35 = 14.175.
  w = 0.5f;
  slinewidth(w, 1);
  ASSERT_EQ(recdev::of(Op::LineWidth).size(), 1u);
  EXPECT_FLOAT_EQ(recdev::of(Op::LineWidth)[0].fval, 0.5f * 28.35f);
  recdev::clear();
  w = 9.0f;
  slinewidth(w, 3);
  EXPECT_FLOAT_EQ(w, 0.5f);
  EXPECT_TRUE(recdev::calls().empty());
  // Mode 7 sends the stored height 0.5 and ignores the argument, which keeps its 7.
  float h = 7.0f;
  stextsize(h, 7);
  EXPECT_FLOAT_EQ(h, 7.0f);
  ASSERT_EQ(recdev::of(Op::TextSize).size(), 1u);
  EXPECT_FLOAT_EQ(recdev::of(Op::TextSize)[0].fval, 0.5f);
  float a = 3;
  stextangle(a, 7);
  int j = 2;
  stextalign(j, 6);
  int s = 0;
  sfillstyle(s, 6);
  EXPECT_EQ(out(), "");
  // Symbol size has nothing to push, so mode 7 reports no action. Mode 200 hands the chosen type
  // back in t but leaves the stored type at 1.
  int t = 5;
  ssymbolsize(a, 7);
  EXPECT_TRUE(contains(out(), "===> NO ACTION"));
  answers("200\n");
  ssymboltype(t, 200);
  EXPECT_EQ(t, 200);
  EXPECT_EQ(plt2blk.symboltype, 1);
  EXPECT_TRUE(contains(out(), "ready to set type ="));
  // With 4 colours in use a fill colour of 8 wraps to 3.
  int n = 4;
  scolornb(n, 1);
  // Index 0 counts as a colour, so the divisor is the colour number plus one: 8 mod 5 = 3.
  int k = 8;
  sfillcolor(k, 1);
  EXPECT_EQ(k, 3);
  EXPECT_EQ(plt2blk.fillcolor, 3);
}

TEST_F(AttributesTest, AlignmentDialogAsksAgainAfterANonCode) {
  // One empty answer per showing: the first accepts the offered 4, which is refused and reset to
  // 1, and the second accepts that 1.
  answers("\n\n");
  int j = 4;
  stextalign(j, 0);
  const std::string t = out();
  EXPECT_EQ(count_of(t, "SETTING TEXT ALIGNMENT"), 2u);
  EXPECT_TRUE(contains(t, "===> RESET just =      1"));
  EXPECT_EQ(plt2blk.justif, 1);
}

TEST_F(AttributesTest, FewerColoursResetTheColoursAboveTheNewCount) {
  // Three colours above the coming limit of 4, one per attribute. Modulo 5 they give 12 -> 2, 8 ->
  // 3 and 5 -> 0.
  int k = 12;
  slinecolor(k, 1);
  k = 8;
  sfillcolor(k, 1);
  k = 5;
  stextcolor(k, 1);
  out();
  int n = 4;
  scolornb(n, 1);
  const std::string t = out();
  EXPECT_TRUE(contains(t, "The nb of colors has been reduced"));
  EXPECT_TRUE(contains(t, "trying to set color nb =     12"));
  EXPECT_TRUE(contains(t, "===> RESET color nb    =      2"));
  EXPECT_TRUE(contains(t, "==> checking done"));
  EXPECT_EQ(plt2blk.linecolor, 2);
  EXPECT_EQ(plt2blk.fillcolor, 3);
  EXPECT_EQ(plt2blk.textcolor, 1);  // 5 mod 5 is 0, which becomes 1
  // Back to 18: the entries above 4 kept their colours.
  n = 18;
  scolornb(n, 1);
  EXPECT_EQ(pltcharblk.colornam(17), "Violet");
  // A single colour switches the colour flag off.
  n = 1;
  scolornb(n, 1);
  EXPECT_FALSE(plt2blk.lcolor);
  n = 0;
  scolornb(n, 1);
  EXPECT_TRUE(contains(out(), "min nb of color  = 1"));
  // A count above the table size ends at 18, which the next step needs in order to accept colour
  // 18.
  n = 25;
  scolornb(n, 1);
  EXPECT_TRUE(contains(out(), "max nb of color  =  18"));
  EXPECT_EQ(plt2blk.ncolor, 18);
  // One colour less is checked too: the last colour in use is reset.
  k = 18;
  stextcolor(k, 1);
  out();
  n = 17;
  scolornb(n, 1);
  const std::string u = out();
  EXPECT_TRUE(contains(u, "The nb of colors has been reduced")) << u;
  EXPECT_TRUE(contains(u, "trying to set color nb =     18"));
  EXPECT_EQ(plt2blk.textcolor, 1);  // 18 mod 18 is 0, which becomes 1
}

TEST_F(AttributesTest, OneColourChecksIndexAndComponents) {
  FText<25> name("A very long colour name");
  // Components are limited to 0..100, so 120 becomes 100 and -5 becomes 0, and the name is cut to
  // eight characters.
  float r = 120, g = -5, b = 50;
  scolorrgb(3, name, r, g, b, 1);
  EXPECT_EQ(plt2blk.red(3), 100.0f);
  EXPECT_EQ(plt2blk.green(3), 0.0f);
  EXPECT_EQ(pltcharblk.colornam(3), "A very l");
  out();
  int n = 4;
  scolornb(n, 1);
  out();
  // Index 5 lies above the current count of 4, so even the reporting mode 3 refuses it and leaves
  // r2 at -1.
  float r2 = -1;
  scolorrgb(5, name, r2, g, b, 3);
  EXPECT_EQ(r2, -1.0f);
  EXPECT_TRUE(contains(out(), "When color index range = [0,  4]"));
  scolorrgb(19, name, r2, g, b, 2);
  EXPECT_TRUE(contains(out(), "trying to set color nb =  19"));
  // An index too wide for its three columns is shown whole.
  scolorrgb(2147483647, name, r2, g, b, 2);
  EXPECT_TRUE(contains(out(), "trying to set color nb = 2147483647\n"));
  // Written as a subtraction because 2147483648 does not fit an int, so the smallest int has no
  // direct literal.
  int k = -2147483647 - 1;
  slinecolor(k, 1);
  EXPECT_TRUE(contains(out(), "trying to set color nb = -2147483648\n"));
}

class ColourFileTest : public AttributesTest {
 protected:
  // Must stay declared before path, whose initialiser uses it: members are initialised in
  // declaration order.
  support::ScratchDir scratch{"qov_colours"};  // removed after the test
  std::string path = scratch("colours.txt");
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // menu opens the file.
  void write_file(const std::string& text) { std::ofstream(path) << text; }
  // Menu 300 with the file, then 99.
  std::string read_through_menu() {
    answers("300\n" + path + "\n99\n");
    scolortable(0);
    return out();
  }
};

TEST_F(ColourFileTest, ReadsTheExpectedLinesInAnyOrder) {
  // The first line gives the highest index, so a count of 2 expects three colour lines, 0 to 2.
  // The refused index 5 uses up the third, which leaves 2 read and the line for 7 untouched.
  // Blanks or commas separate the values, and quotes keep a name with a blank whole.
  write_file("2\n2 10 20 30 'Dark red'\n0, 100, 100, 100, White\n5 1 2 3 Five\n7 9 9 9 never\n");
  const std::string t = read_through_menu();
  EXPECT_EQ(plt2blk.ncolor, 2);
  EXPECT_EQ(plt2blk.red(2), 10.0f);
  EXPECT_EQ(pltcharblk.colornam(2), "Dark red");
  EXPECT_EQ(plt2blk.red(5), 0.0f);  // refused line: entry 5 keeps Cyan
  EXPECT_TRUE(contains(t, "trying to set color nb =   5"));
  EXPECT_TRUE(contains(t, "Actually read   :    2 DATA"));
  EXPECT_TRUE(contains(t, "is closed"));
}

TEST_F(ColourFileTest, EarlyEndAndTooManyColours) {
  write_file("3\n0 100 100 100 w\n1 0 0 0 k\n");
  std::string t = read_through_menu();
  EXPECT_TRUE(contains(t, "END OF FILE REACHED UNEXPECTEDLY"));
  EXPECT_TRUE(contains(t, "WHILE READING LINE NUMBER     4"));
  EXPECT_EQ(plt2blk.ncolor, 3);
  write_file("30\n");
  t = read_through_menu();
  EXPECT_TRUE(contains(t, "max nb of color  =  18"));
  EXPECT_TRUE(contains(t, "WHILE READING LINE NUMBER     2"));
}

TEST_F(AttributesTest, AttributesMenuAndModes) {
  splotattributes(7);
  EXPECT_TRUE(contains(out(), "TRYING TO PROPAGATE PLOT ATTRIBUTES"));
  splotattributes(1);
  splotattributes(3);
  EXPECT_EQ(out(), "");
  // A stored height of 0.8 differs from the initial 0.5, so the 0.5 at the end must come from the
  // menu run.
  float h = 0.8f;
  stextsize(h, 1);
  out();
  // 1 answered no, then 31: the height dialog offers the default 0.5. The
  // menu marks the settings in use: the stored ones, then the initial ones.
  answers("1\nn\n31\n\n11\n99\n");
  splotattributes(0);
  const std::string t = out();
  EXPECT_TRUE(contains(t, "         SETTING PLOT ATTRIBUTES"));
  EXPECT_TRUE(support::in_order(t, {"  from currently stored..... 1 T\n  from initialisation....... 1 F\n",
                                    "  from currently stored..... 1 F\n  from initialisation....... 1 T\n"}))
      << t;
  EXPECT_FLOAT_EQ(plt2blk.textsize, 0.5f);
  // With output level 2 off the menu heading is not printed, but the menu still needs its 99 to
  // end.
  iocom.lwito(2) = false;
  answers("99\n");
  splotattributes(2);
  EXPECT_FALSE(contains(out(), "SETTING PLOT ATTRIBUTES"));
}

}  // namespace
}  // namespace qov::plottest
