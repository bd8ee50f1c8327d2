// Texts drawn at a page head (run information, data information) and the
// fault plot-symbol menu with the stereonet axis-symbol dialog.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "diagrams/diagrams.h"
#include "dialog/dialog.h"
#include "fault/fault.h"
#include "support/plot_fixture.h"
#include "support/recording_device.h"

namespace qov::plottest {
namespace {

using recdev::Op;

// Shared start for these tests: a plot is open on t.ps and the run block describes one routine,
// "qov" 38.4, under command 300. Tests change only the fields they are about, and read the texts
// back from the recording device.
class InfoBlocksTest : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    FText<50> name("t.ps");
    plinit(name, 2);
    // Drops the messages of the opening, and the next line its device calls, so that the counts of
    // texts and sizes below start from nothing.
    out();
    recdev::clear();
    auto& ri = runinfo3com;
    // The block is a global, so names, versions and codes set by an earlier test would otherwise
    // still be in the chain.
    ri = RunInfo3Com{};
    ri.irlevel = 1;
    ri.routname(1) = "qov";
    ri.routvers(1) = "38.4";
    ri.icmnd = 300;
    ri.osnam = "Linux6";
    ri.cpunam = "x86-3GHz";
    ri.usernam = "someone";
    ri.hostnam = "box";
  }
  // Recorded texts come padded with blanks, so they are compared trimmed; a leading blank is lost
  // as well.
  static std::string trimmed_text(const recdev::Call& c) { return std::string(trimmed(c.text)); }
};

// Code 2 leaves out the user line, which makes three texts: the run, the system, and the routine
// with its command.
TEST_F(InfoBlocksTest, RunInformationLinesAndSpacing) {
  runinfo3com.iruninfo = 2;
  cmplotruninfo2(10.5f, 28.0f);
  const auto t = recdev::of(Op::Text);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].text.size(), 60u);
  EXPECT_EQ(trimmed_text(t[0]).substr(0, 7), "Run on ");
  EXPECT_EQ(trimmed_text(t[1]), "System : Linux6 x86-3GHz");
  EXPECT_EQ(trimmed_text(t[2]), "qov_38.4 Command = 300");
  for (int k = 0; k < 3; ++k) {
    EXPECT_FLOAT_EQ(t[k].x[0], 10.5f * 28.35f);
    // Lines step down by 1.5 times the 0.25 cm height, 0.375 cm: the third is at 28 - 0.75 = 27.25
    // cm, about 772.54 device units.
    EXPECT_NEAR(t[k].y[0], (28.0 - 0.375 * k) * 28.35, 1e-3);
  }
  const auto sizes = recdev::of(Op::TextSize);
  // One size call sets the half height for the block and a second follows it; the stored text size
  // must be back at 0.5 cm, or later texts would shrink.
  ASSERT_EQ(sizes.size(), 2u);
  EXPECT_FLOAT_EQ(sizes[0].fval, 0.25f);
  EXPECT_FLOAT_EQ(plt2blk.textsize, 0.5f);
}

// Code 0 draws the user line and the command. Level 4 has no name here and shows as "x". The chain
// is 8 + 20 + 19 + 5 = 52 characters, so the 14 of the command would make 66 and it goes on a line
// of its own.
TEST_F(InfoBlocksTest, RunInformationUserLineChainBreaksAndErrors) {
  auto& ri = runinfo3com;
  ri.iruninfo = 0;
  ri.irlevel = 4;
  ri.routname(2) = "fsxsttanaly";
  ri.routvers(2) = "12.3";
  ri.routname(3) = "fsxsttplot3";
  // The leading blank of the version must not reach the chain, which reads "fsxsttplot3_4.5".
  ri.routvers(3) = " 4.5";
  cmplotruninfo2(19.0f, 28.0f);
  const auto t = recdev::of(Op::Text);
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(trimmed_text(t[1]), "by someone on box");
  EXPECT_EQ(trimmed_text(t[3]), "qov_38.4 -> fsxsttanaly_12.3 -> fsxsttplot3_4.5 -> x");
  EXPECT_EQ(trimmed_text(t[4]), "Command = 300");
  // Checked untrimmed: the command keeps its leading blank even when it begins a line.
  EXPECT_EQ(t[4].text.substr(0, 11), " Command = ");
  EXPECT_TRUE(contains(out(), "Information only up to level =    2"));
  recdev::clear();
  // With level 0 there is no chain to draw. Code 3 drops the user and the command too, so the
  // error text comes third, after the run and system lines.
  ri.irlevel = 0;
  ri.iruninfo = 3;
  cmplotruninfo2(19.0f, 28.0f);
  const auto e = recdev::of(Op::Text);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(trimmed_text(e[2]), "*** program information ERROR : routine level < 1 ***");
  EXPECT_TRUE(contains(out(), "=> No program information"));
  recdev::clear();
  cmplotcharinfo2("Page 2", 3, 10.5f, 28.0f);
  EXPECT_NEAR(recdev::of(Op::Text)[0].y[0], (28.0 - 0.75) * 28.35, 1e-3);
}

// The routine chain and the command join on one line while it holds at most
// 60 characters: "qov_38.4" (8), " -> fsxsttanaly_12.3" (20), a last routine
// of 18 or 19 characters, " Command = 300" (14): 60 stays one line, 61
// puts the command on the next.
TEST_F(InfoBlocksTest, RunInformationLineOfSixtyCharactersStaysWhole) {
  auto& ri = runinfo3com;
  ri.iruninfo = 2;
  ri.irlevel = 3;
  ri.routname(2) = "fsxsttanaly";
  ri.routvers(2) = "12.3";
  ri.routvers(3) = "4.5";
  struct Case {
    const char* last;
    std::vector<std::string> lines;  // after the run and system lines
  };
  const Case cases[] = {
      {"abcdefghij", {"qov_38.4 -> fsxsttanaly_12.3 -> abcdefghij_4.5 Command = 300"}},
      {"abcdefghijk", {"qov_38.4 -> fsxsttanaly_12.3 -> abcdefghijk_4.5", "Command = 300"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last);
    recdev::clear();
    // Only the last name changes between the cases, so one more letter is what moves the command.
    ri.routname(3) = c.last;
    cmplotruninfo2(19.0f, 28.0f);
    const auto t = recdev::of(Op::Text);
    ASSERT_EQ(t.size(), 2 + c.lines.size());
    for (std::size_t k = 0; k < c.lines.size(); ++k) EXPECT_EQ(trimmed_text(t[2 + k]), c.lines[k]);
  }
  // Ties the literal to the limit at compile time: an edit of the names that moves the case off 60
  // characters stops the build.
  static_assert(std::string_view("qov_38.4 -> fsxsttanaly_12.3 -> abcdefghij_4.5 Command = 300").size() == 60);
}

// The run information codes of the set-up menu (main menu 2): the user line
// with codes 0 and 1 ("date+user+host"), the command with 0 and 2 ("+cmnd").
TEST_F(InfoBlocksTest, RunInformationCodesChooseTheUserAndTheCommand) {
  struct Case {
    int code;
    bool user, command;
  };
  for (const Case c : {Case{0, true, true}, Case{1, true, false}, Case{2, false, true}, Case{3, false, false}}) {
    SCOPED_TRACE(c.code);
    recdev::clear();
    runinfo3com.iruninfo = c.code;
    cmplotruninfo2(10.5f, 28.0f);
    // The bars mark line ends, so the user text must fill a whole line to match. The command is
    // looked for with its leading blank, which survives trimming because the short chain (8 + 14 =
    // 22 characters) keeps it on the same line.
    std::string drawn;
    for (const recdev::Call& t : recdev::of(Op::Text)) drawn += trimmed_text(t) + "|";
    EXPECT_EQ(contains(drawn, "|by someone on box|"), c.user) << drawn;
    EXPECT_EQ(contains(drawn, " Command = 300|"), c.command) << drawn;
  }
}

TEST_F(InfoBlocksTest, DataInformationLines) {
  // Too long on purpose: "File name: " takes 11 of the 60 characters of a line, so 49 of the 70
  // letters remain.
  const std::string longname(70, 'f');
  cmplotdatainfo0("FAULT", "FAULT+SLIP", longname, "my title", 250, 2.0f, 27.0f);
  const auto t = recdev::of(Op::Text);
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(trimmed_text(t[0]), "FAULT data type: FAULT+SLIP");
  EXPECT_EQ(trimmed_text(t[1]), "File name: " + std::string(49, 'f'));
  EXPECT_EQ(trimmed_text(t[2]), "Title: my title");
  EXPECT_EQ(trimmed_text(t[3]), "Number of data: 250");
  // Half the text height (0.25 cm) and 1.5 of it between the lines.
  for (int k = 0; k < 4; ++k) {
    EXPECT_FLOAT_EQ(t[k].x[0], 2.0f * 28.35f) << k;
    EXPECT_NEAR(t[k].y[0], (27.0 - 0.375 * k) * 28.35, 1e-3) << k;
  }
  recdev::clear();
  // This variant names one datum out of the total in its fourth line; the line count and spacing
  // are those checked above.
  cmplotdatainfo1("STRESS TENSOR", "Si(Euler)+r0", "none", "none", 12, 250, 2.0f, 27.0f);
  EXPECT_EQ(trimmed_text(recdev::of(Op::Text)[3]), "Data nb 12 from total of 250");
  EXPECT_FLOAT_EQ(plt2blk.textsize, 0.5f);
  // A tiny stored height: the half height is raised to 0.02 cm.
  float h = 0.03f;
  stextsize(h, 1);
  out();
  recdev::clear();
  cmplotdatainfo0("FAULT", "x", "f", "t", 1, 2.0f, 27.0f);
  EXPECT_TRUE(contains(out(), "TEXT HEIGHT (cm) OUT OF RANGE:"));
  // Half of 0.03 would be 0.015 cm. Raised to 0.02 it gives a line step of 1.5 x 0.02 = 0.03 cm,
  // which shows that the spacing follows the corrected height.
  EXPECT_NEAR(recdev::of(Op::Text)[1].y[0], (27.0 - 0.03) * 28.35, 1e-3);
}

TEST_F(InfoBlocksTest, FaultPlotSymbols) {
  sfs(5);
  const int expected[16] = {101, 101, 1, 5, 1, 5, 1, 5, 101, 101, 6, 8, 6, 8, 6, 8};
  // The block counts from 1 and the array from 0, hence k - 1.
  for (int k = 1; k <= 16; ++k) EXPECT_EQ(fsblk1.isymbfs(k), expected[k - 1]) << k;
  EXPECT_EQ(fsblk1.icolornpfs(1), 4);
  EXPECT_EQ(fsblk1.icolornpfs(2), 2);
  out();
  // 15: unknown; 21 then the stereonet dialog: standard -3; 23: marker -7; then leave.
  answers("15\n21\n10\n-3\n99\n23\n-7\n\n");
  dspaxbk = DspaxBk{};  // whatever earlier tests left there
  sfs(2);
  const std::string t = out();
  EXPECT_TRUE(contains(t, "UNKNOWN ANSWER !"));
  EXPECT_TRUE(contains(t, "Symbols for pole"));
  EXPECT_TRUE(contains(t, "SET UP IS OK ==> EXIT ........ 99"));
  EXPECT_TRUE(contains(t, "Pole down symbol...........21"));
  // Answer 21 changes entry 11 from 6 to -3 and answer 23 entry 15 from 6 to -7; entry 12 keeps
  // its 8, so a choice does not spill into its neighbour.
  EXPECT_EQ(fsblk1.isymbfs(11), -3);
  EXPECT_EQ(fsblk1.isymbfs(12), 8);
  EXPECT_EQ(fsblk1.isymbfs(15), -7);
  EXPECT_EQ(plt2blk.symboltype, 1);
  EXPECT_EQ(dspaxbk.isymbstd, 0);  // mode 200 stores nothing in the stereonet block
}

// 150 is above the upper limit and -120 below the lower one. Each is reset with its own message,
// to 1 and -1, both in the caller's variables and in the stereonet block.
TEST_F(InfoBlocksTest, AxisSymbolsCheckTheirRange) {
  int s = 150, a = -120;
  sdspaxsymb(s, a, 1);
  EXPECT_EQ(s, 1);
  EXPECT_EQ(a, -1);
  EXPECT_EQ(dspaxbk.isymbstd, 1);
  EXPECT_EQ(dspaxbk.isymbalt, -1);
  const std::string t = out();
  EXPECT_EQ(count_of(t, "==> RESETTING TO:"), 2u);
  EXPECT_TRUE(contains(t, "outside [  -99 ,  101 ]"));
}

}  // namespace
}  // namespace qov::plottest
