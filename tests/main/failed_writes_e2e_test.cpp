// Writes that fail as on a full disk (a file-size limit on the real program):
// the plot settings file and the plot file.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "qov_run.h"

namespace qov::e2e {
namespace {

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

std::string cat(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view p : parts) out.append(p);
  return out;
}

const std::string kErrorRule = " **************************************************\n";
const std::string kPause = " ===> HIT RETURN TO CONTINUE\n";

// The settings file cannot be written (cut after 10 bytes): no report of a
// file written, an error frame that names it, no cut file left for the next
// start, and the plot drawn with the page chosen in this dialog (Landscape
// A4). The plot goes to the pipe of the transcript, which no file-size limit
// cuts.
TEST(FailedWritesQovRun, SettingsFileNotWrittenIsToldAndThePlotUsesTheChosenPage) {
  QovOptions o;
  o.file_size_limit = 10;
  o.read_back = {"tavlib9_ini.txt"};
  // Code 10: settings changed to 3, the frame's pause, the plot file; code 20 closes it.
  const QovRun run = run_qov("\n10\nn\n3\n\n/dev/stdout\n20\n\n9999\n", o);
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_FALSE(contains(t, "updated or created")) << t;
  EXPECT_TRUE(contains(t, cat({" updating or creating tavlib9_ini.txt\n", kErrorRule, kErrorRule})));
  EXPECT_TRUE(contains(t, "***          subroutine     intplinit          ***\n"));
  EXPECT_TRUE(contains(t, cat({kErrorRule, " ERROR WHILE WRITING plot init FILE\n File name = tavlib9_ini.txt\n",
                               " ===> THE FILE IS REMOVED\n => altered defaults are not saved for next run\n",
                               " => Proceeding\n", kPause, kErrorRule, " -------------------------------------------\n"})))
      << t;
  EXPECT_TRUE(run.kept.empty()) << run.kept[0].content;
  EXPECT_TRUE(contains(t, "%%BoundingBox:    0    0  595  842\n 595    0 translate 90 rotate\n")) << t;
  EXPECT_TRUE(contains(t, "%%Pages:   1\n%%EOF\n"));
  EXPECT_FALSE(contains(t, "ERROR WHILE WRITING PostScript plot FILE"));
  EXPECT_TRUE(contains(t, " The PostScript plot file is closed\n"));
}

// With no byte writable the plot file fails too: it stays, told incomplete,
// and the run goes on to its end.
TEST(FailedWritesQovRun, APlotFileThatFailsStaysAndIsToldIncomplete) {
  QovOptions o;
  o.file_size_limit = 0;
  o.read_back = {"tavlib9_ini.txt", "qov.ps"};
  // The settings frame's pause, the plot file's name; the closing RETURN and the plot frame's pause.
  const QovRun run = run_qov("\n10\n\n\n\n20\n\n\n9999\n", o);
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_TRUE(contains(t, " ERROR WHILE WRITING plot init FILE\n File name = tavlib9_ini.txt\n")) << t;
  EXPECT_FALSE(contains(t, "updated or created"));
  EXPECT_TRUE(contains(t, cat({" ERROR WHILE WRITING PostScript plot FILE\n File name = qov.ps\n",
                               " ===> THE FILE IS INCOMPLETE\n", kPause, kErrorRule,
                               " The PostScript plot file is closed\n"})))
      << t;
  ASSERT_EQ(run.kept.size(), 1u);
  EXPECT_EQ(run.kept[0].name, "qov.ps");
  EXPECT_TRUE(contains(t, " @ ELAPSED TIME ="));
}

}  // namespace
}  // namespace qov::e2e
