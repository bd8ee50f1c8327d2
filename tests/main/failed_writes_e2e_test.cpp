// Writes that fail as on a full disk (a file-size limit on the real program):
// the plot settings file, the tables of faults, tensors and results, the
// file a failed write leaves behind and the name given again afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "support/qov_run.h"

namespace qov::e2e {
namespace {

bool exists(const std::string& path) { return std::filesystem::exists(path); }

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

// Start banner, faults (slip type, column table), tensors ("Si(Euler)+r0").
const std::string kLoad =
    "\n100\n1\n1000\nfaults.txt\n\n\n\n\n\n\n\n\n\n\n\n\n99\n200\n100\n200\n99\n1\n1000\ntensors.txt\n\n\n\n99\n";

QovOptions data_files() {
  QovOptions o;
  o.files = {{"faults.txt",
              " 'Test faults'\n 'strike'\t'dip'\t'rake'\n 45 50 -100\n 10 30 60\n 300 85 170\n 160 40 -30\n"
              " 75 65 20\n 230 55 120\n"},
             {"tensors.txt", " 'Test tensors'\n 'theta' 'phi' 'psi' 'r0'\n 20 35 10 0.25\n 120 70 -40 0.6\n"
                             " 250 50 80 0.85\n"}};
  return o;
}

// The frame of a failed table write (its last line before the pause), and
// the line that tells of the file removed.
std::string failure_frame(std::string_view base, std::string_view unsaved) {
  return cat({kErrorRule, " ERROR WHILE WRITING OUTPUT FILE\n File name = ", base, "\n ===> THE FILE IS INCOMPLETE\n ",
              unsaved, "\n output file ", base, " closed\n"});
}
const std::string kRemoved = " ===> THE FILE IS REMOVED\n";

struct TableWriter {
  const char* what;
  const char* unsaved;      // the frame's line on what is lost
  std::string (*answers)(const std::string& file);
  const char* first_line;   // what the file written in full begins with
};

// Each writer's session after the data are read: the file written in one
// block and closed, then the program left (when the write fails, the line
// that answers the close question answers the failure frame's pause).
const TableWriter kWriters[] = {
    {"fault data (101)", "====> DATA ARE UNSAVED",
     [](const std::string& f) { return cat({"101\n1000\n", f, "\n\n99\n9999\n"}); }, " 'Test faults'\n"},
    {"stress tensors (201)", "====> DATA ARE UNSAVED",
     [](const std::string& f) { return cat({"201\n1000\n", f, "\n\n99\n9999\n"}); }, " 'Test tensors'\n"},
    {"result table (300, 101)", "====> RESULTS ARE UNSAVED",
     [](const std::string& f) { return cat({"300\n101\n201\n", f, "\n\n99\n99\n9999\n"}); },
     "=========="},
};

// A table that cannot be written whole (cut after 100 bytes) is told, and
// the file the write opened as new is removed: nothing of the user's was in
// it. A second run then takes the same name and writes the table.
void fail_then_write_again(const TableWriter& w) {
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string file = dir("table.txt");
  QovOptions o = data_files();
  o.file_size_limit = 100;
  const QovRun failed = run_qov(kLoad + w.answers(file), o);
  ASSERT_EQ(failed.status, 0) << failed.masked;
  EXPECT_TRUE(contains(failed.masked, failure_frame("table.txt", w.unsaved) + kRemoved + kPause)) << failed.masked;
  EXPECT_FALSE(contains(failed.masked, "WRITING COMPLETED"));
  EXPECT_FALSE(exists(file));

  const QovRun again = run_qov(kLoad + w.answers(file), data_files());
  ASSERT_EQ(again.status, 0) << again.masked;
  EXPECT_FALSE(contains(again.masked, "THE FILE EXISTS ALREADY")) << again.masked;
  EXPECT_FALSE(contains(again.masked, "ERROR WHILE WRITING"));
  EXPECT_TRUE(contains(again.masked, " OUTPUT FILE NAME = table.txt"));
  EXPECT_TRUE(contains(again.masked, " WRITING COMPLETED\n"));
  EXPECT_EQ(file_text(file).rfind(w.first_line, 0), 0u) << file_text(file);
}

TEST(FailedWritesQovRun, EveryTableWriterRemovesTheFileItsFailedWriteCreated) {
  for (const TableWriter& w : kWriters) {
    SCOPED_TRACE(w.what);
    fail_then_write_again(w);
  }
}

// The text with the clock's line of the result table masked.
std::string without_clock(const std::string& text) {
  std::string out;
  for (const std::string& l : lines_of(text))
    out += (l.rfind(" Run on ", 0) == 0 ? std::string(" Run on <DATE>") : l) + "\n";
  return out;
}

struct AppendingWriter {
  const char* what;
  const char* unsaved;
  std::string (*answers)(const std::string& file);
  std::string first_end;  // what begins the appended block (empty: the same block again, half the file)
};

// The first block written and kept open, a second one appended, the file closed.
const AppendingWriter kAppending[] = {
    {"fault data (101)", "====> DATA ARE UNSAVED",
     [](const std::string& f) { return cat({"101\n1000\n", f, "\nn\n1000\n\n\n\n99\n9999\n"}); }, ""},
    {"result table (300, 101)", "====> RESULTS ARE UNSAVED",
     [](const std::string& f) { return cat({"300\n101\n201\n", f, "\nn\n100\n\n\n\n99\n9999\n"}); },
     std::string(92, '=') + "\n APPENDED OUTPUT\n"},
};

// A block appended to a table that an earlier write of the session filled
// fails: that file holds the earlier block, written and pushed out, so it
// stays (told incomplete, not removed), cut where the disk was full.
void fail_to_append(const AppendingWriter& w) {
  // The same name in two places: the table names its file.
  ScratchDir dir, whole_dir;
  ASSERT_TRUE(dir.ok() && whole_dir.ok());
  const QovRun whole = run_qov(kLoad + w.answers(whole_dir("table.txt")), data_files());
  ASSERT_EQ(whole.status, 0) << whole.masked;
  const std::string full = file_text(whole_dir("table.txt"));
  const std::size_t first = w.first_end.empty() ? full.size() / 2 : full.find(w.first_end);
  ASSERT_NE(first, std::string::npos) << full;
  ASSERT_GT(first, 0u);
  if (w.first_end.empty()) {
    ASSERT_EQ(full.substr(0, first), full.substr(first));
  }
  // The limit lets the first block through and cuts the second.
  QovOptions o = data_files();
  o.file_size_limit = static_cast<long long>(first) + 100;
  const std::string file = dir("table.txt");
  // The frame's pause takes the place of the answer to the close question.
  const QovRun cut = run_qov(kLoad + w.answers(file), o);
  ASSERT_EQ(cut.status, 0) << cut.masked;
  EXPECT_TRUE(contains(cut.masked, failure_frame("table.txt", w.unsaved) + kPause)) << cut.masked;
  EXPECT_FALSE(contains(cut.masked, kRemoved));
  ASSERT_TRUE(exists(file));
  const std::string kept = file_text(file);
  EXPECT_EQ(kept.size(), first + 100);
  EXPECT_EQ(without_clock(kept), without_clock(full.substr(0, first + 100)));
}

TEST(FailedWritesQovRun, AFailedAppendKeepsTheBlocksWrittenBefore) {
  for (const AppendingWriter& w : kAppending) {
    SCOPED_TRACE(w.what);
    fail_to_append(w);
  }
}

}  // namespace
}  // namespace qov::e2e
