// The plot window: page set-ups on the 1280 x 800 screen, the bounds report,
// the window's place, size and title on the display, the settings file, the
// page clear and the closing, and a covered window coming back whole.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "win_fixture.h"

namespace qov::wintest {
namespace {

struct SetupCase {
  int setup;
  int top, bottom, left, right;
  float factor;
  std::string_view name, title;
};

// The requested rectangles on a screen of top 0, left 0, bottom 800, right 1280.
const SetupCase kSetups[] = {
    {0, 44, 756, 0, 1236, 712.0f / 29.7f, "Fit Portrait A4 + Full screen", "QZ Fit A4P + Full width"},
    {1, 44, 756, 733, 1236, 712.0f / 29.7f, "Fit Portrait A4", "QZ Fit A4P"},
    {2, 44, 756, 230, 1236, 1006.0f / 29.7f, "Fit Landscape A4", "QZ Fit A4L"},
    {3, 44, 756, 492, 1236, 35.43307f, "100% Portrait A4", "QZ 100% A4P"},
    {4, 44, 756, 184, 1236, 35.43307f, "100% Landscape A4", "QZ 100% A4L"},
    {7, 44, 756, 0, 1236, 1.0f, "ERROR: Unexpected set up", "ERROR: Unexpected set up"},
};

std::string bounds_row(std::string_view domain, int top, int bottom, int left, int right) {
  return fio::format1("(1x,'|',a25,'|',i4,1x,'|',i4,1x,'|',i4,1x,'|',i4,1x,'|')", {domain, top, bottom, left, right});
}

TEST_F(WinTest, PageSetupsOnTheWorkedExampleScreen) {
  const int scr = DefaultScreen(xd);
  ASSERT_EQ(DisplayWidth(xd, scr), 1280) << "the worked example needs the 1280x800 screen of the test command's Xvfb";
  ASSERT_EQ(DisplayHeight(xd, scr), 800) << "the worked example needs the 1280x800 screen of the test command's Xvfb";
  for (const SetupCase& c : kSetups) {
    SCOPED_TRACE(c.setup);
    settings(" " + std::to_string(c.setup) + " 1\n    \n");
    open("\n", "\n");  // keep the settings, keep the default title
    const std::string t = out();
    EXPECT_TRUE(contains(t, fio::format1("(5(1x,a))", {"Page setup =", FText<35>(c.name)}))) << t;
    EXPECT_TRUE(contains(t, " Default = " + std::string(c.title) + "\n")) << t;
    EXPECT_TRUE(contains(t, bounds_row("Full screen", 0, 800, 0, 1280))) << t;
    EXPECT_TRUE(contains(t, bounds_row("Requested Window content", c.top, c.bottom, c.left, c.right))) << t;
    EXPECT_TRUE(contains(t, bounds_row("Obtained Window content", c.top, c.bottom, c.left, c.right))) << t;
    EXPECT_TRUE(contains(t, bounds_row("Obtained Window Port", c.top, c.bottom, c.left, c.right))) << t;
    EXPECT_FALSE(contains(t, "updating or creating"));
    EXPECT_EQ(windevsize.itop, c.top);
    EXPECT_EQ(windevsize.ibottom, c.bottom);
    EXPECT_EQ(windevsize.ileft, c.left);
    EXPECT_EQ(windevsize.iright, c.right);
    EXPECT_FLOAT_EQ(plt1blk.cmtodel, c.factor);
    EXPECT_FLOAT_EQ(plt1blk.cmtode(1, 1), c.factor);
    EXPECT_FLOAT_EQ(plt1blk.cmtode(2, 2), c.factor);
    EXPECT_EQ(plt1blk.cmtode(1, 2), 0.0f);
    EXPECT_EQ(plt1blk.cm0tode(1, 40), 0.0f);
    // What the X server says of the window.
    const Geometry g = geometry_of(xd, xwindow());
    EXPECT_EQ(g.x, c.left);
    EXPECT_EQ(g.y, c.top);
    EXPECT_EQ(g.width, c.right - c.left);
    EXPECT_EQ(g.height, c.bottom - c.top);
    EXPECT_EQ(wm_name(xd, xwindow()), c.title);
    XWindowAttributes wa;
    ASSERT_TRUE(XGetWindowAttributes(xd, xwindow(), &wa));
    EXPECT_EQ(wa.map_state, IsViewable);
    close();
  }
}

TEST_F(WinTest, TitleFromTheWindowNameQuestion) {
  open("\n", "My plot");
  EXPECT_EQ(wm_name(xd, xwindow()), "My plot");
  EXPECT_EQ(find_window(xd, "My plot"), xwindow());
  close();
  // Trailing blanks are not shown.
  out();
  open("\n", "Stereo net      ");
  EXPECT_EQ(wm_name(xd, xwindow()), "Stereo net");
  close();
  // A title longer than its 35 characters is cut there, not refused; the line
  // that disposes of the plot is taken whatever it holds.
  out();
  open("\n", "Stereonet of the faults of the northern block, 2006");
  EXPECT_EQ(wm_name(xd, xwindow()), "Stereonet of the faults of the nort");
  answers("dispose of it now, please\n");
  plend();
  const std::string t = out();
  EXPECT_FALSE(contains(t, "answer too long")) << t;
  EXPECT_TRUE(contains(t, " The plot window is closed\n")) << t;
  // An odd mode asks no title: the set-up's own.
  out();
  answers("\n");
  intplinit(nullptr, 0, 1);
  EXPECT_FALSE(contains(out(), "plot window name"));
  EXPECT_EQ(wm_name(xd, xwindow()), "QZ Fit A4P");
  answers("\n");
  intplend();
}

TEST_F(WinTest, FirstOpeningCreatesTheSettingsFile) {
  open();
  const std::string t = out();
  EXPECT_TRUE(contains(t, "              Default Settings:\n -------------------------------------------\n"
                          " Page setup = Fit Portrait A4                    \n Aliasing on\n"))
      << t;
  EXPECT_TRUE(contains(t, " updating or creating menhal1_ini.txt\n menhal1_ini.txt updated or created\n"));
  EXPECT_EQ(settings_file(), " 1 1\n    \n");
  close();
  const std::string c = out();
  EXPECT_TRUE(contains(c, " Ready to close the Quartz plot window\n"));
  EXPECT_TRUE(contains(c, " Enter CR = Return to dispose of the plot\n"));
  EXPECT_TRUE(contains(c, " Ending QZ context\n The plot window is closed\n"));
  EXPECT_EQ(view.iwindow, 0);
}

TEST_F(WinTest, ChangedSettingsAreWrittenAndReadBack) {
  // Blank fields read as 0: set-up 0 without anti-aliasing, not rewritten.
  settings("    \n");
  open();
  std::string t = out();
  EXPECT_TRUE(contains(t, "Page setup = Fit Portrait A4 + Full screen")) << t;
  EXPECT_TRUE(contains(t, " Aliasing off\n"));
  EXPECT_FALSE(contains(t, "updating or creating"));
  EXPECT_EQ(settings_file(), "    \n");
  close();
  out();
  // Set-up 7: its default is refused until a value in [0, 4] comes.
  settings(" 7 1\n");
  open("n\n\n9\n4\n0\n");
  t = out();
  EXPECT_TRUE(contains(t, "Page setup = ERROR: Unexpected set up")) << t;
  EXPECT_TRUE(contains(t, " Fit  Portrait  A4 + Full screen...0\n"));
  EXPECT_TRUE(contains(t, " Off ..............................0\n"));
  EXPECT_GE(count_of(t, "outside"), 2u) << t;
  EXPECT_EQ(settings_file(), " 4 0\n    \n");
  EXPECT_EQ(wm_name(xd, xwindow()), "QZ 100% A4L");
  close();
  out();
  open();
  t = out();
  EXPECT_TRUE(contains(t, "Page setup = 100% Landscape A4")) << t;
  EXPECT_TRUE(contains(t, " Aliasing off\n"));
  EXPECT_FALSE(contains(t, "updating or creating"));
  close();
  // The same values answered again still rewrite the file; a longer old file is replaced.
  settings(" 4 0\nsome old second line that is long\n");
  out();
  open("n\n\n\n");
  EXPECT_TRUE(contains(out(), "menhal1_ini.txt updated or created"));
  EXPECT_EQ(settings_file(), " 4 0\n    \n");
}

TEST_F(WinTest, UnreadableSettingsTakeTheDefaults) {
  for (const std::string content : {"", " x y\n"}) {
    settings(content);
    out();
    open();
    const std::string t = out();
    EXPECT_TRUE(contains(t, "Page setup = Fit Portrait A4 ")) << t;
    EXPECT_TRUE(contains(t, " Aliasing on\n"));
    EXPECT_TRUE(contains(t, "menhal1_ini.txt updated or created"));
    EXPECT_EQ(settings_file(), " 1 1\n    \n");
    close();
  }
}

TEST_F(WinTest, UnwritableSettingsFileStillOpensTheWindow) {
  ASSERT_EQ(::mkdir((dir + "/menhal1_ini.txt").c_str(), 0700), 0);
  open();
  const std::string t = out();
  EXPECT_TRUE(contains(t, " Could not update or create menhal1_ini.txt\n"
                          " => altered defaults are not saved for next run\n => Proceeding\n"))
      << t;
  EXPECT_NE(xwindow(), 0u);
  close();
}

TEST_F(WinTest, NewPageReportsThePortAndClearsToWhite) {
  settings(" 3 1\n");
  open();
  int k = 2;
  slinecolor(k, 1);
  float x[2] = {10, 400}, y[2] = {300.5f, 300.5f};
  deline(x, y, 2);
  EXPECT_EQ(picture().at(200, row_of(300.5f)), (Rgb{255, 0, 0}));
  out();
  intnewpage();
  const std::string t = out();
  const std::string row = "(1x,'|',a17,'|',i4,1x,'|',i4,1x,'|',i4,1x,'|',i4,1x,'|')";
  EXPECT_TRUE(contains(t, fio::format1(row, {"Window Port", 44, 756, 492, 1236}))) << t;
  EXPECT_TRUE(contains(t, fio::format1(row, {"Quartz rectangle", 712, 0, 0, 744}))) << t;
  const Picture p = picture();
  EXPECT_EQ(p.width, 744);
  EXPECT_EQ(p.height, 712);
  EXPECT_EQ(p.count(kWhite), 744 * 712);
  // The same line lands at the same place on the new page.
  deline(x, y, 2);
  EXPECT_EQ(picture().at(200, row_of(300.5f)), (Rgb{255, 0, 0}));
  close();
}

TEST_F(WinTest, ACoveredWindowComesBackWhole) {
  settings(" 3 0\n");
  open();
  int k = 4;
  slinecolor(k, 1);
  float x[2] = {100, 600}, y[2] = {200.5f, 200.5f};
  deline(x, y, 2);
  const int row = row_of(200.5f);
  EXPECT_EQ(shown().at(300, row), (Rgb{0, 0, 255}));
  // Another client's window covers the plot, then goes away.
  const int scr = DefaultScreen(xd);
  const ::Window cover = XCreateSimpleWindow(xd, RootWindow(xd, scr), 400, 0, 800, 800, 0, 0, BlackPixel(xd, scr));
  XMapRaised(xd, cover);
  XSync(xd, False);
  ::usleep(100000);
  EXPECT_EQ(shown().at(300, row), kBlack);  // hidden under the cover
  XDestroyWindow(xd, cover);
  XSync(xd, False);
  ::usleep(100000);
  const Picture p = shown();
  EXPECT_EQ(p.at(300, row), (Rgb{0, 0, 255}));
  EXPECT_EQ(p.at(300, row - 3), kWhite);
  EXPECT_EQ(p.at(700, row), kWhite);
  close();
}

TEST_F(WinTest, ClosingTakesTheWindowAway) {
  open("\n", "Going away");
  const unsigned long w = xwindow();
  ASSERT_NE(w, 0u);
  close();
  XSync(xd, False);
  EXPECT_EQ(find_window(xd, "Going away"), 0u);
  // A later opening makes a new window.
  open("\n", "Coming back");
  EXPECT_NE(find_window(xd, "Coming back"), 0u);
  close();
}

// The reset for the tests takes a window left open away and gives the
// device's blocks their state at program load.
TEST_F(WinTest, TheResetForTheTestsTakesAWindowLeftOpenAway) {
  const View view0 = view;
  const WinDevSize size0 = windevsize;
  open("\n", "Left open");
  ASSERT_NE(find_window(xd, "Left open"), 0u);
  support::start_up_state();
  XSync(xd, False);
  EXPECT_EQ(find_window(xd, "Left open"), 0u);
  EXPECT_EQ(std::memcmp(&view, &view0, sizeof view), 0);
  EXPECT_EQ(std::memcmp(&windevsize, &size0, sizeof windevsize), 0);
  EXPECT_EQ(view.iwindow, 0);
  EXPECT_EQ(windevsize.ipagesetup, 0);
  // The plot is closed for the plot library too: a new opening makes a new window.
  EXPECT_FALSE(iocom.lplotopen);
  open("\n", "Opened again");
  EXPECT_NE(find_window(xd, "Opened again"), 0u);
  close();
}

}  // namespace
}  // namespace qov::wintest
