// End-to-end runs of qov with plots: the first plot file in an empty
// directory, the page choice kept across runs, colour table files, the font
// of the texts, the page layout menu, a plot file that cannot be opened and
// the plot left without it, the refusals, and plots left open at the end.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/gs_render.h"
#include "support/scratch_dir.h"
#include "support/text.h"
#include "support/unopened_plot.h"

namespace qov::plotrun {

using support::contains;

namespace {

class PlotRun : public ::testing::Test {
 protected:
  support::ScratchDir scratch{"qovrun"};  // removed after the test
  std::string dir = scratch.path();
  void SetUp() override { ASSERT_TRUE(scratch.ok()); }
  void put(const std::string& name, const std::string& text) { std::ofstream(dir + "/" + name) << text; }
  std::string get(const std::string& name) { return support::file_text(dir + "/" + name); }
  // Runs qov in the directory on the answers; returns the transcript.
  std::string run(const std::string& input, int* status = nullptr) {
    put("answers.txt", input);
    const auto r = gsrender::run("cd '" + dir + "' && timeout 30 '" QOV_BINARY "' < answers.txt");
    if (status) *status = r.status;
    return r.out;
  }
};

const std::string kEmptyA4 =
    "%!\n% Initialize coordinate system and scales\n%%Pages: (atend)\n%%BoundingBox:    0    0  595  842\n"
    " 0.000  0.000  0.000 setrgbcolor\n% Ready to go\n%%Page:    1    1\n0.57 setlinewidth\nshowpage\n"
    "%%End Page\n%%Trailer\n%%Pages:   1\n%%EOF\n";

TEST_F(PlotRun, FirstPlotInAnEmptyDirectory) {
  int st = -1;
  const std::string t = run("\n10\n\n\n20\n\n9999\n", &st);
  EXPECT_EQ(st, 0) << t;
  EXPECT_EQ(get("qov.ps"), kEmptyA4);
  EXPECT_EQ(get("tavlib9_ini.txt").substr(0, 18), "  1 'Portrait A4'\n");
  const auto b = gsrender::bbox(dir + "/qov.ps");
  EXPECT_EQ(b.status, 0);
  EXPECT_EQ(b.pages.size(), 1u);
}

// The line consumed when a plot is closed is taken whatever it holds, so a
// command file stays in step: the next line is the next command.
TEST_F(PlotRun, TheLineAfterClosingIsTakenWhateverItHolds) {
  put("cmd380.txt", "10\n\n\n20\nthis line is read and ignored, however long it is\n1\n5000\n5003\n");
  int st = -1;
  const std::string t = run("\n5000\n5001\n\n", &st);
  EXPECT_EQ(st, 0) << t;
  EXPECT_FALSE(contains(t, "answer too long")) << t;
  EXPECT_TRUE(contains(t, " Enter CR = Return to close the PostScript file\n New value = t\n")) << t;
  EXPECT_TRUE(contains(t, " The PostScript plot file is closed\n")) << t;
  EXPECT_TRUE(contains(t, " Enter your choice\n New value =             1\n")) << t;
  EXPECT_TRUE(contains(t, " Command file cmd380.txt closed\n")) << t;
  EXPECT_EQ(get("qov.ps"), kEmptyA4);
}

TEST_F(PlotRun, LandscapeLetterIsRememberedAcrossRuns) {
  run("\n10\nn\n4\n\n20\n\n9999\n");
  EXPECT_EQ(get("tavlib9_ini.txt").substr(0, 26), "  4 'Landscape US Letter'\n");
  const std::string t = run("\n10\n\n\n20\n\n9999\n");
  EXPECT_TRUE(contains(t, "Orientation and size = Landscape US Letter")) << t;
  EXPECT_FALSE(contains(t, "updating or creating"));
  EXPECT_TRUE(contains(get("qov.ps"), "%%BoundingBox:    0    0  612  792\n 612    0 translate 90 rotate\n"));
  EXPECT_EQ(gsrender::bbox(dir + "/qov.ps").status, 0);
}

TEST_F(PlotRun, ColourTableFileThroughTheAttributesMenu) {
  put("colours.txt", "3\n0 100 100 100 white\n1 0 0 0 black\n2 100 0 0 'deep red'\n3 0 0 100 blue\n");
  const std::string t = run("\n12\n50\n300\ncolours.txt\n99\n99\n9999\n");
  EXPECT_TRUE(contains(t, "color table input file name")) << t;
  EXPECT_TRUE(contains(t, "Input file colours.txt is closed"));
  EXPECT_TRUE(contains(t, "Actually read   :    3 DATA"));
  EXPECT_TRUE(contains(t, "|   2 |  deep red|  100.0 |    0.0 |    0.0 |"));
}

// The colour table of the start-up, whole to its last colour, then two
// colours: still a colour plot (one colour alone is black and white), the
// fill colour above them reset after the pause of its warning.
TEST_F(PlotRun, ColourTableOfTheStartUpThenTwoColours) {
  int st = -1;
  const std::string t = run("\n12\n50\n100\n10\n2\n99\n\n99\n99\n10\n\n\n20\n\n9999\n", &st);
  EXPECT_EQ(st, 0) << t;
  EXPECT_TRUE(contains(t, " Current nb of colors:   18\n")) << t;
  EXPECT_TRUE(contains(t, " |   0 |  White-bk|  100.0 |  100.0 |  100.0 |\n"));
  EXPECT_TRUE(contains(t, " |  17 |  Violet  |   50.0 |    0.0 |  100.0 |\n"));
  EXPECT_TRUE(contains(t, " |  18 |  Rose    |  100.0 |    0.0 |   50.0 |\n"));
  EXPECT_TRUE(contains(t, " NB of colors =   2\n ==> Color plot\n The nb of colors has been reduced\n"));
  EXPECT_TRUE(contains(t, " trying to set color nb =      8\n when max color nb      =      2\n"));
  // The plot opens in colour: black set as colour 1.
  EXPECT_EQ(get("qov.ps"), kEmptyA4);
}

// A font chosen in the attributes menu (12, then 30) sets every text of the
// next page in the font that the menu's list names under its number.
TEST_F(PlotRun, PageTextsTakeTheFontTheListNames) {
  put("f.txt", " 'Three faults'\n 'strike'\t'dip'\t'rake'\n 30\t60\t-140\n 120\t45\t30\n 200\t35\t-45\n");
  for (int font : {1, 9, 16}) {
    SCOPED_TRACE(font);
    int st = -1;
    const std::string t = run(
        "\n12\n30\n" + std::to_string(font) + "\n99\n100\n1000\nf.txt\n\n\n\n99\n111\n101\n\n\n20\n\n99\n9999\n", &st);
    ASSERT_EQ(st, 0) << t;
    // The list's line of the font: its name, then dots up to its number.
    std::string name;
    for (const std::string& l : support::lines_of(t)) {
      const std::size_t digits = l.find_last_not_of("0123456789") + 1, dots = l.find('.');
      if (digits == l.size() || dots == std::string::npos || dots < 2 || l[0] != ' ') continue;
      if (l.find_first_not_of('.', dots) != digits || l.find(' ', 1) < dots) continue;
      if (std::stoi(l.substr(digits)) == font) name = l.substr(1, dots - 1);
    }
    ASSERT_FALSE(name.empty()) << t;
    const std::string ps = get("fs.ps");
    const std::string set = " /" + name + " findfont exch scalefont setfont\n";
    EXPECT_GT(support::count_of(ps, set), 0u) << name;
    EXPECT_EQ(support::count_of(ps, set), support::count_of(ps, " findfont ")) << name;
  }
}

// The conversion editor edits the subplot asked, the last one (32, the
// beach balls) too, and offers the next; its diagrams follow.
TEST_F(PlotRun, PageLayoutEditor) {
  struct Case {
    const char* subplot;
    const char* shown;  // the subplot switched to
    const char* row;    // the first row of its matrix: scale, centre (cm)
    const char* next;   // the default offered after it
  };
  const Case cases[] = {
      {"5", " Subplot nb     :   5\n", " |xcm|   |  3.000   0.000|   |xu|   | 14.500|\n", " Default =            6\n"},
      {"32", " Subplot nb     :  32\n", " |xcm|   |  1.000   0.000|   |xu|   | 10.500|\n",
       " Default =           33\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subplot);
    int st = -1;
    const std::string t = run(std::string("\n11\n10\n") + c.subplot + "\nn\n99\n50\n99\n9999\n", &st);
    EXPECT_EQ(st, 0) << t;
    EXPECT_TRUE(contains(t, "MULTIPLE PLOTS LAYOUT AND SCALING"));
    EXPECT_TRUE(contains(t, std::string(" SWITCHING TO SUBPLOT:\n") + c.shown)) << t;
    EXPECT_TRUE(contains(t, c.row)) << t;
    EXPECT_EQ(support::count_of(t, "Do you want to alter this"), 1u);
    EXPECT_TRUE(contains(t, c.next));
    EXPECT_TRUE(contains(t, "|  | (1) |  | (4) |  |"));
  }
}

// A plot file that cannot be opened (its directory does not exist): an
// empty answer to the retry question retries, as 1 does, and the name is
// asked again with the one that failed offered; 0 gives up, and the error
// stops the run (STOP? answered by default).
TEST_F(PlotRun, APlotFileThatCannotBeOpenedIsAskedForAgain) {
  struct Case {
    const char* retry;  // the answer to the retry question
    bool retried;
  };
  for (const Case& c : {Case{"", true}, Case{"1", true}, Case{"0", false}}) {
    SCOPED_TRACE(std::string("answer '") + c.retry + "'");
    std::remove((dir + "/ok.ps").c_str());
    int st = -1;
    const std::string then = c.retried ? "ok.ps\n20\n\n9999\n\n" : "\n\n";
    const std::string t = run(std::string("\n10\n\nnodir/a.ps\n\n") + c.retry + "\n" + then, &st);
    EXPECT_TRUE(contains(t, " COULD NOT OPEN PostScript plot FILE\n File name = nodir/a.ps")) << t;
    EXPECT_TRUE(contains(t, " Retry (1) or proceed without retrying (0) ?\n"));
    EXPECT_EQ(contains(t, " Default = nodir/a.ps\n New value = ok.ps"), c.retried) << t;
    EXPECT_EQ(contains(t, " FAILED TO OPEN PostScript plot FILE\n"), !c.retried) << t;
    EXPECT_EQ(get("ok.ps") == kEmptyA4, c.retried);
    EXPECT_EQ(st == 0, c.retried) << t;
  }
}

// The plot file does not open (a folder that does not exist, a folder as the
// name) and the user goes on past the retry and the STOP questions. The plot
// stays open without a file until it is closed, and nothing speaks of it as
// open, appended to or closed: the drawings (111, 100 twice) tell before the
// page question that nothing goes into it, code 10 says so instead of
// appending, and the closing (20, 9999) says that no file was written; at
// the end of the input nothing is said of it. No plot file is left anywhere.
TEST_F(PlotRun, APlotWhoseFileDidNotOpenIsNeverSpokenOfAsOpen) {
  put("faults.txt", support::data_text("analysis/faults.txt"));
  std::filesystem::create_directory(dir + "/sub");
  const support::UnopenedPlotFrames frames = support::unopened_plot_frames(
      "COULD NOT OPEN PostScript plot FILE", "CR = Return to end the plot", "===> NO PLOT FILE WRITTEN");
  struct Case {
    const char* name;
    const char* end;  // how the plot is left: 20, 9999 or the end of the input
    int status;
  };
  const Case cases[] = {{"nodir/p.ps", "20\n\n\n9999\n", 0},
                        {"nodir/p.ps", "9999\n\n\n", 0},
                        {"nodir/p.ps", "", 3},
                        {"sub", "20\n\n\n9999\n", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " then '" + c.end + "'");
    // 10, the default settings, the name; the warning's pause, no retry, no
    // stop and the pause that follows.
    int st = -1;
    const std::string whole = run(support::cat({"\n", support::kReadAnalysisFaults, "10\n\n", c.name, "\n\n0\nn\n\n",
                                                support::kDrawTwiceThenOpen, c.end}),
                                  &st);
    EXPECT_EQ(st, c.status) << whole;
    const std::size_t failed = whole.find(" FAILED TO OPEN PostScript plot FILE\n");
    ASSERT_NE(failed, std::string::npos) << whole;
    const std::string t = whole.substr(failed);
    EXPECT_TRUE(contains(t, " 1: CM <-> DE updating (plot file not opened)\n")) << t;
    EXPECT_EQ(support::count_of(t, frames.page), 2u) << t;
    EXPECT_EQ(support::count_of(t, frames.open), 1u) << t;
    EXPECT_EQ(support::count_of(t, frames.end), c.status == 0 ? 1u : 0u) << t;
    for (const char* said : {"already opened", "appending", "(plot file open)", "is closed", "Ready to close",
                             "to close the PostScript file", "ERROR WHILE WRITING", "INCOMPLETE", "NOTHING MORE"})
      EXPECT_FALSE(contains(t, said)) << said;
    if (c.status != 0) {
      EXPECT_TRUE(contains(t, " END OF INPUT: no answer to your choice\n")) << t;
    }
    std::size_t plots = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) plots += e.path().extension() == ".ps";
    EXPECT_EQ(plots, 0u);
    EXPECT_FALSE(std::filesystem::exists(dir + "/nodir"));
    EXPECT_TRUE(std::filesystem::is_empty(dir + "/sub"));
  }
}

TEST_F(PlotRun, RefusalsOfClosingAndOpeningTwice) {
  // Each refusal's frame waits for RETURN.
  const std::string t = run("\n20\n\n10\n\n\n10\n\n20\n\n9999\n");
  EXPECT_TRUE(contains(t, "The plot window or file is already closed"));
  EXPECT_TRUE(contains(t, "Plot file or window is already opened"));
  EXPECT_TRUE(contains(t, "==> appending to current plot file/window"));
  EXPECT_EQ(get("qov.ps"), kEmptyA4);
}

TEST_F(PlotRun, APlotLeftOpenIsFinished) {
  // Quitting closes the plot as code 20 does.
  std::string t = run("\n10\n\n\n9999\n\n");
  EXPECT_TRUE(contains(t, "The PostScript plot file is closed"));
  EXPECT_EQ(get("qov.ps"), kEmptyA4);
  // The answers end while the plot is open: the file is finished all the same.
  int st = 0;
  t = run("\n10\n\n\n", &st);
  EXPECT_NE(st, 0);
  EXPECT_EQ(get("qov.ps"), kEmptyA4);
  const auto b = gsrender::bbox(dir + "/qov.ps");
  EXPECT_EQ(b.status, 0);
  EXPECT_EQ(b.pages.size(), 1u);
}

}  // namespace
}  // namespace qov::plotrun
