// Writes that fail as on a full disk (a file-size limit on the real program):
// the plot settings file, the tables of faults, tensors and results, the
// file a failed write leaves behind and the name given again afterwards, and
// the plot whose write failed, left open.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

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

// A plot that fails and is left open at the end of the input: the stop of
// the program closes it and tells it as code 20 would. The plot on a device
// that takes nothing (/dev/full), and in a file that a size limit cuts.
TEST(FailedWritesQovRun, APlotThatFailsIsToldWhenTheInputEnds) {
  struct Case {
    const char* name;
    long long limit;
  };
  for (const Case& c : {Case{"/dev/full", -1}, Case{"cut.ps", 20000}}) {
    SCOPED_TRACE(c.name);
    QovOptions o;
    o.file_size_limit = c.limit;
    o.read_back = {"cut.ps"};
    // 100 random faults; code 10 opens the plot; 111 draws a page (101,
    // "clear the window / add a page" 0); the input ends in the display's menu.
    const QovRun run = run_qov(cat({"\n120\n100\n99\n10\n\n", c.name, "\n111\n101\n0\n"}), o);
    ASSERT_FALSE(run.timed_out);
    const std::string& t = run.masked;
    EXPECT_EQ(run.status, 3) << t;
    const std::size_t end = t.find(" END OF INPUT: no answer to your choice\n ==> EXECUTION STOPPED\n");
    ASSERT_NE(end, std::string::npos) << t;
    EXPECT_NE(t.find(cat({" ERROR WHILE WRITING PostScript plot FILE\n File name = ", c.name,
                          "\n ===> THE FILE IS INCOMPLETE\n"}),
                     end),
              std::string::npos)
        << t.substr(end);
    if (c.limit >= 0) {
      ASSERT_EQ(run.kept.size(), 1u);
      EXPECT_EQ(run.kept[0].content.size(), static_cast<std::size_t>(c.limit));
    }
  }
  // Written whole, the same plot ends without a frame.
  const QovRun whole = run_qov("\n120\n100\n99\n10\n\nwhole.ps\n111\n101\n0\n", {{}, 20.0, {"whole.ps"}});
  EXPECT_EQ(whole.status, 3);
  EXPECT_FALSE(contains(whole.masked, "ERROR WHILE WRITING")) << whole.masked;
  ASSERT_EQ(whole.kept.size(), 1u);
  EXPECT_TRUE(whole.kept[0].content.ends_with("%%Trailer\n%%Pages:   2\n%%EOF\n"));
}

// A plot whose write has failed is open still, but nothing more goes into
// it: code 10 of the main menu and of a display menu, and the question
// before a new page of that plot, say so in the words of its closing instead
// of offering to append to it. The same session on a plot written whole
// appends, as before.
TEST(FailedWritesQovRun, APlotThatFailedIsNotOfferedForAppending) {
  const std::string told = cat({" ERROR WHILE WRITING PostScript plot FILE\n File name = plot.ps\n",
                                " ===> THE FILE IS INCOMPLETE\n ===> NOTHING MORE GOES INTO IT\n", kPause});
  const std::string open = " Plot file or window is already opened\n";
  const std::string append = " ==> appending to current plot file/window\n";
  const std::string new_page = " IT IS SUGGESTED TO CLEAR THE PLOT\n";
  constexpr long long kLimit = 20000;  // inside the first fault page
  // 100 random faults, the plot opened, a fault page (111, 101, a new page 0);
  // code 10 of the main menu, then of the fault display (each with the
  // frame's pause); a second page (101, the pause of a frame before the
  // question, which takes its default, a new page); the plot closed (its
  // RETURN, the pause of a frame). The main menu and the display's menu pass
  // over the empty answers left.
  const std::string input =
      "\n120\n100\n99\n10\n\nplot.ps\n111\n101\n0\n99\n10\n\n111\n10\n\n101\n\n\n99\n20\n\n\n9999\n";
  for (const long long limit : {kLimit, -1LL}) {
    const bool fails = limit >= 0;
    SCOPED_TRACE(fails ? "cut" : "whole");
    QovOptions o;
    o.timeout_seconds = 30.0;
    o.file_size_limit = limit;
    o.read_back = {"plot.ps"};
    const QovRun run = run_qov(input, o);
    ASSERT_FALSE(run.timed_out);
    ASSERT_EQ(run.status, 0) << run.masked;
    const std::string& t = run.masked;
    ASSERT_EQ(run.kept.size(), 1u);
    if (!fails) {
      EXPECT_EQ(count_of(t, open + append), 2u) << t;
      EXPECT_FALSE(contains(t, "ERROR WHILE WRITING")) << t;
      EXPECT_TRUE(run.kept[0].content.ends_with("%%EOF\n"));
      continue;
    }
    EXPECT_EQ(run.kept[0].content.size(), static_cast<std::size_t>(kLimit));
    EXPECT_FALSE(contains(t, append)) << t;
    // Codes 10, each in the frame of the opening.
    const std::string frame_rule = " //////////////////////////////////////////////////\n";
    EXPECT_EQ(count_of(t, open + told + frame_rule), 2u) << t;
    // The new page: the frame of its question, then the question as before.
    std::vector<std::size_t> at;
    for (std::size_t p = t.find(told + frame_rule); p != std::string::npos; p = t.find(told + frame_rule, p + 1))
      at.push_back(p);
    ASSERT_EQ(at.size(), 3u) << t;
    EXPECT_TRUE(contains(t.substr(at[1], at[2] - at[1]), "subroutine   newpage")) << t.substr(at[1]);
    const std::size_t asked = at[2];
    EXPECT_NE(t.find(new_page, asked), std::string::npos) << t.substr(asked);
    // The closing tells it as it did.
    EXPECT_NE(t.find(" ERROR WHILE WRITING PostScript plot FILE\n File name = plot.ps\n ===> THE FILE IS INCOMPLETE\n" +
                         kPause + kErrorRule + " The PostScript plot file is closed\n",
                     asked),
              std::string::npos)
        << t.substr(asked);
  }
}

// A file with the lines of the run's clock masked, those that begin with
// `prefix` (the two runs compared write at different times): "(Run on " in
// a plot file, " Run on " in a result table.
std::string without_clock(const std::string& text, const std::string& prefix) {
  std::string out;
  for (const std::string& l : lines_of(text)) out += (l.rfind(prefix, 0) == 0 ? prefix + "<DATE>" : l) + "\n";
  return out;
}

// A plot whose file fails in the middle (a file-size limit, as a full disk)
// and that goes on after the space is back (the limit lifted): more pages
// drawn, then the plot closed. The file stays cut where the write failed, its
// bytes those of the same plot written whole up to there: no later page, no
// trailer, no block missing inside it; the closing tells it incomplete.
TEST(FailedWritesQovRun, APlotCutByAFailedWriteStaysCutWhenTheSpaceIsBack) {
  // 100 random faults, the plot opened, three fault pages, then an answer of
  // the display's menu that marks the end of that part of the input. Once
  // the write has failed, a frame that pauses comes before the question of a
  // new page: the question then takes its default (a new page), and the
  // display's menu passes over the empty answer left when nothing failed.
  const std::string first = "\n120\n100\n99\n10\n\nplot.ps\n111\n101\n0\n101\n0\n101\n\n\n7777\n";
  // A fourth page, the display left, the plot closed (its RETURN, the frame's pause).
  const std::string then = "101\n\n\n99\n20\n\n\n9999\n";
  const QovRun whole = run_qov(first + then, {{}, 30.0, {"plot.ps"}});
  ASSERT_EQ(whole.status, 0) << whole.masked;
  ASSERT_EQ(whole.kept.size(), 1u);
  const std::string full = whole.kept[0].content;
  ASSERT_TRUE(full.ends_with("%%Trailer\n%%Pages:   5\n%%EOF\n")) << full.substr(full.size() - 200);
  constexpr std::size_t kLimit = 300000;  // inside the second of the four fault pages
  ASSERT_GT(full.size(), 3 * kLimit);

  QovOptions o;
  o.timeout_seconds = 30.0;
  o.read_back = {"plot.ps"};
  o.file_size_limit = static_cast<long long>(kLimit);
  o.steps = {{"New value =          7777\n", then, kNoFileSizeLimit}};
  const QovRun cut = run_qov(first, o);
  ASSERT_FALSE(cut.timed_out);
  ASSERT_EQ(cut.status, 0) << cut.masked;
  EXPECT_TRUE(contains(
      cut.masked, cat({" ERROR WHILE WRITING PostScript plot FILE\n File name = plot.ps\n",
                       " ===> THE FILE IS INCOMPLETE\n", kPause, kErrorRule, " The PostScript plot file is closed\n"})))
      << cut.masked;
  ASSERT_EQ(cut.kept.size(), 1u);
  const std::string kept = cut.kept[0].content;
  EXPECT_EQ(kept.size(), kLimit);
  const std::string a = without_clock(kept, "(Run on "), b = without_clock(full.substr(0, kept.size()), "(Run on ");
  EXPECT_TRUE(a == b) << "the files part at byte "
                      << std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin();
  EXPECT_FALSE(contains(kept, "%%Trailer"));
  EXPECT_FALSE(contains(kept, "%%Page:   4   4"));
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

struct AppendingWriter {
  const char* what;
  const char* unsaved;
  std::string (*answers)(const std::string& file);
  std::string first_end;  // what begins the appended block (empty: the same block again, half the file)
  // The session that reads the table back (empty: qov reads no such file),
  // and what its reader reports.
  std::string (*read_back)(const std::string& file);
  const char* read_report;
};

// The first block written and kept open, a second one appended, the file closed.
const AppendingWriter kAppending[] = {
    {"fault data (101)", "====> DATA ARE UNSAVED",
     [](const std::string& f) { return cat({"101\n1000\n", f, "\nn\n1000\n\n\n\n99\n9999\n"}); }, "",
     [](const std::string& f) { return cat({"\n100\n1\n1000\n", f, "\n\n\n\n\n\n\n\n\n\n\n\n\n99\n9999\n"}); },
     " Actually read   :     6 lines\n"},
    {"stress tensors (201)", "====> DATA ARE UNSAVED",
     [](const std::string& f) { return cat({"201\n1000\n", f, "\nn\n1000\n\n\n\n99\n9999\n"}); }, "",
     [](const std::string& f) { return cat({"\n200\n100\n200\n99\n1\n1000\n", f, "\n\n\n\n99\n9999\n"}); },
     " Actually read   :     3 lines\n"},
    {"result table (300, 101)", "====> RESULTS ARE UNSAVED",
     [](const std::string& f) { return cat({"300\n101\n201\n", f, "\nn\n100\n\n\n\n99\n9999\n"}); },
     std::string(92, '=') + "\n APPENDED OUTPUT\n", nullptr, nullptr},
};

// A block appended to a table that an earlier write of the session filled
// fails: that file holds the earlier block, written and pushed out, so it
// stays (told incomplete, not removed), cut back to the end of that block:
// it ends on a whole record, holds nothing of the failed block and reads back.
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
  // The limit lets the first block through and cuts the second inside a record.
  QovOptions o = data_files();
  o.file_size_limit = static_cast<long long>(first) + 100;
  ASSERT_NE(full[first + 99], '\n');
  const std::string file = dir("table.txt");
  // The frame's pause takes the place of the answer to the close question.
  const QovRun cut = run_qov(kLoad + w.answers(file), o);
  ASSERT_EQ(cut.status, 0) << cut.masked;
  EXPECT_TRUE(contains(
      cut.masked, failure_frame("table.txt", w.unsaved) + " ===> THE FILE KEEPS THE BLOCKS WRITTEN BEFORE\n" + kPause))
      << cut.masked;
  EXPECT_FALSE(contains(cut.masked, kRemoved));
  ASSERT_TRUE(exists(file));
  const std::string kept = file_text(file);
  EXPECT_EQ(kept.size(), first);
  EXPECT_EQ(kept.back(), '\n');
  EXPECT_EQ(without_clock(kept, " Run on "), without_clock(full.substr(0, first), " Run on "));
  if (w.read_back == nullptr) return;
  const QovRun back = run_qov(w.read_back(file));
  ASSERT_EQ(back.status, 0) << back.masked;
  EXPECT_TRUE(contains(back.masked, w.read_report)) << back.masked;
  EXPECT_FALSE(contains(back.masked, "WHILE READING")) << back.masked;
}

TEST(FailedWritesQovRun, AFailedAppendKeepsTheBlocksWrittenBefore) {
  for (const AppendingWriter& w : kAppending) {
    SCOPED_TRACE(w.what);
    fail_to_append(w);
  }
}

// A file-size limit with SIGXFSZ at its default action, which ends a
// process that does not ignore it: both programs ignore it themselves, so
// the table of 3000 random faults (about 108 KB) cut at 40 KB is a failed
// write, told, its file removed, and the 3000 faults stay in memory for the
// session that goes on. (qovwin opens no window on this path.)
TEST(FailedWritesQovRun, AFileSizeLimitFailsTheWriteNotTheRun) {
  for (const char* binary : {QOV_BINARY, QOVWIN_BINARY}) {
    SCOPED_TRACE(binary);
    ScratchDir dir;
    ASSERT_TRUE(dir.ok());
    const std::string file = dir("faults3000.txt");
    QovOptions o;
    o.file_size_limit = 40 * 1024;
    o.ignore_sigxfsz = false;
    // 120: 3000 faults generated; 101: the slip table (layout 1), the frame's
    // pause; the full data status (110) of the faults kept, then the end.
    const QovRun run =
        run_program(binary, cat({"\n120\n10\n3000\n100\n99\n101\n1000\n", file, "\n\n99\n110\n\n9999\n"}), o);
    ASSERT_FALSE(run.timed_out);
    ASSERT_EQ(run.status, 0) << run.masked.substr(run.masked.size() > 3000 ? run.masked.size() - 3000 : 0);
    const std::string& t = run.masked;
    const std::size_t frame = t.find(failure_frame("faults3000.txt", "====> DATA ARE UNSAVED") + kRemoved + kPause);
    ASSERT_NE(frame, std::string::npos) << t;
    EXPECT_FALSE(contains(t, "WRITING COMPLETED"));
    EXPECT_FALSE(exists(file));
    EXPECT_NE(t.find(" nb of data     :   3000\n", frame), std::string::npos) << t.substr(frame);
    EXPECT_TRUE(contains(t, " @ ELAPSED TIME ="));
  }
}

}  // namespace
}  // namespace qov::e2e
