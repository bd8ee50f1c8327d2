// qovwin end to end on answers sent while it runs: the window of code 10 with
// the title asked for, its place on the screen, appended to, its closing by
// code 20 and at quit, and runs without a display, where no window is spoken
// of as open.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "qovwin_process.h"
#include "support/scratch_dir.h"
#include "support/text.h"
#include "support/unopened_plot.h"
#include "win_fixture.h"

namespace qov::wintest {
namespace {

class QovwinRun : public ::testing::Test {
 protected:
  support::ScratchDir scratch{"qovwinrun"};  // removed after the test
  std::string dir = scratch.path();
  void SetUp() override { ASSERT_TRUE(scratch.ok()); }
};

// Runs that look at the screen.
class QovwinOnScreen : public QovwinRun {
 protected:
  Display* xd = nullptr;
  void SetUp() override {
    xd = XOpenDisplay(nullptr);
    ASSERT_NE(xd, nullptr) << display_problem();
    QovwinRun::SetUp();
  }
  void TearDown() override {
    QovwinRun::TearDown();
    if (xd != nullptr) XCloseDisplay(xd);
  }
};

TEST_F(QovwinOnScreen, PlotWindowWithTheTitleAskedFor) {
  ASSERT_EQ(DisplayWidth(xd, DefaultScreen(xd)), 1280) << "the test command's Xvfb screen is 1280x800";
  QovwinProcess q(dir);
  q.send("\n10\n\nMy plot\n");
  ASSERT_TRUE(q.wait_for("Starting QZ context")) << q.transcript();
  ASSERT_TRUE(q.wait_for(" Enter your choice")) << q.transcript();
  XSync(xd, False);
  const unsigned long w = find_window(xd, "My plot");
  ASSERT_NE(w, 0u) << q.transcript();
  const Geometry g = geometry_of(xd, w);
  EXPECT_EQ(g.x, 733);
  EXPECT_EQ(g.y, 44);
  EXPECT_EQ(g.width, 503);
  EXPECT_EQ(g.height, 712);
  XWindowAttributes wa;
  ASSERT_TRUE(XGetWindowAttributes(xd, w, &wa));
  EXPECT_EQ(wa.map_state, IsViewable);
  // A white page.
  const Picture p = read_drawable(xd, w);
  EXPECT_EQ(p.count(kWhite), 503 * 712);
  q.send("20\n\n9999\n");
  EXPECT_EQ(q.finish(), 0) << q.transcript();
  const std::string& t = q.transcript();
  EXPECT_NE(t.find(" | Requested Window content|  44 | 756 | 733 |1236 |\n"), std::string::npos) << t;
  EXPECT_NE(t.find(" Ending QZ context\n The plot window is closed\n"), std::string::npos);
  XSync(xd, False);
  EXPECT_EQ(find_window(xd, "My plot"), 0u);
  EXPECT_EQ(support::file_text(dir + "/menhal1_ini.txt"), " 1 1\n    \n");
}

TEST_F(QovwinOnScreen, QuitClosesAnOpenWindow) {
  QovwinProcess q(dir);
  q.send("\n10\nn\n3\n0\nAt quit\n");
  ASSERT_TRUE(q.wait_for(" Enter your choice")) << q.transcript();
  ASSERT_TRUE(q.wait_for(" Enter your choice")) << q.transcript();
  XSync(xd, False);
  const unsigned long w = find_window(xd, "At quit");
  ASSERT_NE(w, 0u) << q.transcript();
  EXPECT_EQ(geometry_of(xd, w).x, 492);
  q.send("9999\n\n");
  EXPECT_EQ(q.finish(), 0) << q.transcript();
  EXPECT_NE(q.transcript().find("The plot window is closed"), std::string::npos) << q.transcript();
  XSync(xd, False);
  EXPECT_EQ(find_window(xd, "At quit"), 0u);
  EXPECT_EQ(support::file_text(dir + "/menhal1_ini.txt"), " 3 0\n    \n");
}

// The settings file cannot be written (no byte may be): an error frame that
// names it instead of a report of the file written, no file left for the
// next start, and the window opened with the set-up chosen (3: 100% A4).
TEST_F(QovwinOnScreen, SettingsFileNotWrittenIsToldAndTheWindowUsesTheChosenSetup) {
  QovwinProcess q(dir, {}, 0);
  // Set-up 3 without anti-aliasing, the frame's pause, the title.
  q.send("\n10\nn\n3\n0\n\nFull disk\n");
  ASSERT_TRUE(q.wait_for("Starting QZ context")) << q.transcript();
  ASSERT_TRUE(q.wait_for(" Enter your choice")) << q.transcript();
  XSync(xd, False);
  const unsigned long w = find_window(xd, "Full disk");
  ASSERT_NE(w, 0u) << q.transcript();
  EXPECT_EQ(geometry_of(xd, w).x, 492);
  q.send("20\n\n9999\n");
  EXPECT_EQ(q.finish(), 0) << q.transcript();
  const std::string& t = q.transcript();
  EXPECT_EQ(t.find("updated or created"), std::string::npos) << t;
  const std::string stars = " **************************************************\n";
  EXPECT_NE(t.find(" updating or creating menhal1_ini.txt\n" + stars + stars), std::string::npos) << t;
  EXPECT_NE(t.find("***          subroutine     intplinit          ***\n"), std::string::npos);
  EXPECT_NE(t.find(stars + " ERROR WHILE WRITING plot init FILE\n File name = menhal1_ini.txt\n"
                            " ===> THE FILE IS REMOVED\n => altered defaults are not saved for next run\n"
                            " => Proceeding\n ===> HIT RETURN TO CONTINUE\n" +
                    stars + " -------------------------------------------\n"),
            std::string::npos)
      << t;
  EXPECT_FALSE(std::ifstream(dir + "/menhal1_ini.txt").good());
}

TEST_F(QovwinRun, WithoutADisplayThePlotGoesOnWithoutAWindow) {
  struct Case {
    std::string env, reason;
  };
  for (const Case& c : {Case{"DISPLAY", "DISPLAY is not set"}, Case{"DISPLAY=:4093", "cannot connect to display :4093"}}) {
    SCOPED_TRACE(c.env);
    QovwinProcess q(dir, {c.env});
    // banner, 10, settings kept, the error box's pause, title, 20, the closing
    // RETURN and the pause of its frame, quit
    q.send("\n10\n\n\n\n20\n\n\n9999\n");
    EXPECT_EQ(q.finish(), 0) << q.transcript();
    const std::string& t = q.transcript();
    EXPECT_NE(t.find("subroutine     intplinit"), std::string::npos) << t;
    EXPECT_NE(t.find(" Cannot open the plot window:\n " + c.reason + "\n ==> CONTINUING WITHOUT PLOT WINDOW\n"),
              std::string::npos)
        << t;
    EXPECT_EQ(t.find("Starting QZ context"), std::string::npos);
    EXPECT_NE(t.find(" COULD NOT OPEN THE PLOT WINDOW\n ===> NO PLOT WINDOW SHOWN\n"), std::string::npos) << t;
    EXPECT_EQ(t.find("The plot window is closed"), std::string::npos);
    EXPECT_NE(t.find(" @ ELAPSED TIME ="), std::string::npos);  // the end banner
    EXPECT_EQ(support::file_text(dir + "/menhal1_ini.txt"), " 1 1\n    \n");
  }
}

// An open window takes the drawing: code 10 again appends to it, the page
// question comes with no frame before it and clears the window, and the
// closing disposes of it.
TEST_F(QovwinOnScreen, AnOpenWindowIsAppendedToAndClosed) {
  QovwinProcess q(dir);
  // 100 random faults; code 10 with its title.
  q.send("\n120\n100\n99\n10\n\nShown\n");
  ASSERT_TRUE(q.wait_for("Starting QZ context")) << q.transcript();
  ASSERT_TRUE(q.wait_for(" Enter your choice")) << q.transcript();
  // Code 10 again (its frame's pause), then a fault page on a new page (0).
  q.send("10\n\n111\n100\n0\n");
  ASSERT_TRUE(q.wait_for("Quartz rectangle")) << q.transcript();
  ASSERT_TRUE(q.wait_for(" Enter your choice")) << q.transcript();
  XSync(xd, False);
  const unsigned long w = find_window(xd, "Shown");
  ASSERT_NE(w, 0u) << q.transcript();
  int c0 = 0, r0 = 0, c1 = 0, r1 = 0;
  EXPECT_TRUE(read_drawable(xd, w).ink_box(c0, r0, c1, r1));
  q.send("99\n20\n\n9999\n");
  EXPECT_EQ(q.finish(), 0) << q.transcript();
  const std::string& t = q.transcript();
  EXPECT_NE(t.find(" 1: CM <-> DE updating (plot file open)\n"), std::string::npos) << t;
  EXPECT_NE(t.find(" Plot file or window is already opened\n ==> appending to current plot file/window\n"),
            std::string::npos)
      << t;
  EXPECT_EQ(t.find("COULD NOT OPEN"), std::string::npos) << t;
  EXPECT_NE(t.find(" @=================================================\n IT IS SUGGESTED TO CLEAR THE PLOT\n"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find(" Ending QZ context\n The plot window is closed\n"), std::string::npos) << t;
  XSync(xd, False);
  EXPECT_EQ(find_window(xd, "Shown"), 0u);
}

// Without a display the plot stays open without its window until it is
// closed, and nothing speaks of it as open, appended to or closed: the
// drawings (111, 100 twice) tell before the page question that nothing goes
// into it and report no window, code 10 says so instead of appending, and
// the closing (20, 9999) says that no window was shown; at the end of the
// input nothing is said of it.
TEST_F(QovwinRun, APlotWithoutItsWindowIsNeverSpokenOfAsOpen) {
  std::ofstream(dir + "/faults.txt") << support::data_text("analysis/faults.txt");
  const support::UnopenedPlotFrames frames = support::unopened_plot_frames(
      "COULD NOT OPEN THE PLOT WINDOW", "CR = Return to dispose of the plot", "===> NO PLOT WINDOW SHOWN");
  struct Case {
    const char* end;  // how the plot is left: 20, 9999 or the end of the input
    int status;
  };
  for (const Case& c : {Case{"20\n\n\n9999\n", 0}, Case{"9999\n\n\n", 0}, Case{"", 3}}) {
    SCOPED_TRACE(std::string("then '") + c.end + "'");
    QovwinProcess q(dir, {"DISPLAY"});
    // 10: settings kept, the error box's pause, the title.
    q.send(support::cat({"\n", support::kReadAnalysisFaults, "10\n\n\n\n", support::kDrawTwiceThenOpen, c.end}));
    EXPECT_EQ(q.finish(), c.status) << q.transcript();
    const std::size_t failed = q.transcript().find(" ==> CONTINUING WITHOUT PLOT WINDOW\n");
    ASSERT_NE(failed, std::string::npos) << q.transcript();
    const std::string t = q.transcript().substr(failed);
    EXPECT_NE(t.find(" 1: CM <-> DE updating (plot file not opened)\n"), std::string::npos) << t;
    EXPECT_EQ(count_of(t, frames.page), 2u) << t;
    EXPECT_EQ(count_of(t, frames.open), 1u) << t;
    EXPECT_EQ(count_of(t, frames.end), c.status == 0 ? 1u : 0u) << t;
    for (const char* said : {"already opened", "appending", "(plot file open)", "is closed", "Ready to close",
                             "Starting QZ context", "Ending QZ context", "Window Port"})
      EXPECT_EQ(t.find(said), std::string::npos) << said;
    if (c.status != 0) {
      EXPECT_NE(t.find(" END OF INPUT: no answer to your choice\n"), std::string::npos) << t;
    }
  }
}

// A display of its own for the test, on the first free number from :200 on.
class PrivateXvfb {
 public:
  PrivateXvfb() {
    for (int n = 200; n < 260 && pid_ < 0; ++n) {
      if (::access(("/tmp/.X" + std::to_string(n) + "-lock").c_str(), F_OK) == 0) continue;
      std::string name = ":";
      name += std::to_string(n);
      const pid_t pid = fork();
      if (pid == 0) {
        execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "1280x800x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
      }
      for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) break;  // it did not start
        if (Display* d = XOpenDisplay(name.c_str())) {
          XCloseDisplay(d);
          pid_ = pid;
          name_ = name;
          break;
        }
        ::usleep(100000);
      }
      if (pid_ < 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
      }
    }
  }
  ~PrivateXvfb() { stop(); }
  void stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
      pid_ = -1;
    }
  }
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

TEST_F(QovwinRun, TheDisplayGoingAwayEndsOnlyTheWindow) {
  PrivateXvfb x;
  ASSERT_FALSE(x.name().empty()) << "could not start a display of its own (Xvfb, from the xvfb package)";
  QovwinProcess q(dir, {"DISPLAY=" + x.name()});
  q.send("\n10\n\nShort-lived\n");
  ASSERT_TRUE(q.wait_for("Starting QZ context")) << q.transcript();
  ASSERT_TRUE(q.wait_for(" Enter your choice")) << q.transcript();
  x.stop();
  // Close the window of the lost display, then a new plot without a display
  // (its closing frame pauses).
  q.send("20\n\n10\n\n\n\n20\n\n\n9999\n");
  EXPECT_EQ(q.finish(), 0) << q.transcript();
  const std::string& t = q.transcript();
  EXPECT_NE(t.find(" cannot connect to display " + x.name() + "\n"), std::string::npos) << t;
  EXPECT_NE(t.find(" @ ELAPSED TIME ="), std::string::npos) << t;
}

}  // namespace
}  // namespace qov::wintest
