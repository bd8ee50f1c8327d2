// Values no reader may take, in the real program on piped answers: one row
// per reader family with a value that is not finite (or an r0 outside [0,1])
// in its second datum, refused with the reader's frame and the set as after
// a failed read; a last line that no reader can take refused as one in the
// middle of the file; records without an end (a large file, /dev/zero) ending
// in a read error, fast and in bounded memory; a type id of 2147483647 shown
// whole.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/qov_run.h"

namespace qov::e2e {
namespace {

using support::data_text;
using support::first_lines;

// The line `line` (0-based) of a text with `width` characters from column
// `col` (1-based) replaced by `with` (of the same width).
std::string replaced(const std::string& text, int line, int col, const std::string& with) {
  std::vector<std::string> lines = lines_of(text);
  lines[static_cast<std::size_t>(line)].replace(static_cast<std::size_t>(col - 1), with.size(), with);
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// Blank answers for the pauses of the frames; a menu question without a
// default passes over the ones left.
const std::string kPauses(30, '\n');

// Answers: the reader of main menu `code` with data type `id` (0: the first
// offered) and format `ifmt` (0: the first), the file, then `after`.
std::string read_answers(int code, int id, int ifmt, const std::string& name, const std::string& after) {
  std::string a = "\n";
  a += std::to_string(code);
  a += "\n";
  if (id != 0) a += "100\n" + std::to_string(id) + "\n99\n";
  if (ifmt != 0) a += std::to_string(ifmt) + "\n";
  return a + "1000\n" + name + "\n" + after;
}
// After a column table whose data line fails: the header set-up, the map and
// "READ AND EXIT" accepted, the pauses of the reader's frame and of the retry
// menu, "Exit", the pause of the reset, the reader's menu left.
const std::string kTableFails = "\n\n\n\n\n99\n\n99\n9999\n";
// After a file read without the column-file dialog.
const std::string kRecordsFail = kPauses + "99\n9999\n";

struct Refusal {
  const char* what;
  int code, id, ifmt;
  std::string name, content;
  std::string after;   // answers after the file name
  std::string frame;   // lines of the refusing frame
  std::string state;   // what the reader's menu shows after the read
};

const std::string kFaultNone = " Type name    : FAULT(NONE YET)\n Type ID      :   0\n";
const std::string kStressNone = " Type name    : STRESS (NONE YET)\n Type ID      :   0\n";
const std::string kFaultReset = " INPUT FILE HAS NOT BEEN READ\n ====> DATA RESET TO NONE\n";

std::vector<Refusal> refusals() {
  const std::string ndk = data_text("C200604092050A.ndk") + "\n";
  const std::string dek = data_text("cmt_samples.dek");
  const std::string fpfit = first_lines(data_text("fpfit_lines.txt"), 2);
  const std::string hash = first_lines(data_text("hash_lines.txt"), 1);
  const std::string sndk = first_lines(data_text("stress_cmt10.ndk"), 10);
  const std::string sdek = first_lines(data_text("stress_cmt4.dek"), 8);
  const std::string fault_table = " 'T'\n 'strike'\t'dip'\t'rake'\n 10 20 30\n";
  const std::string stress_table = " 'T'\n 'n'\n 10 20 30 0.5\n";
  const std::string data_line2 = " WHILE READING     2 th DATA LINE\n";
  const std::string number2 = " WHILE READING DATA NUMBER 2        \n";
  return {
      {"fault table, NaN dip", 100, 0, 0, "t.txt", fault_table + " 10 nan 30\n", kTableFails, data_line2, kFaultNone},
      {"fault table, -inf rake", 100, 0, 0, "t.txt", fault_table + " 10 20 -inf\n", kTableFails, data_line2,
       kFaultNone},
      {"fault table, overflow", 100, 0, 0, "t.txt", fault_table + " 1e39 20 30\n", kTableFails, data_line2,
       kFaultNone},
      {"EM, overflow", 100, 0, 3, "f.em", " 'T'\n 'strike'\n 30 60 E 40 S N 1\n 30 1e39 E 40 S N 2\n",
       kRecordsFail, " when trying to read      2 th data\n Unrecoverable error\n", kFaultNone},
      {"EMB, -inf bedding", 100, 150, 3, "f.emb",
       " 'T'\n 'strike'\n 30 60 E 40 S N 1 10 20 E\n 30 60 E 40 S N 2 -inf 20 E\n", kRecordsFail,
       " when trying to read      2 th data\n Unrecoverable error\n", kFaultNone},
      {"EMP, INF dip", 100, 400, 3, "f.emp", " 'T'\n 'strike'\n 30 60 E 1\n 30 INF E 2\n", kRecordsFail,
       " when trying to read      2 th data\n Unrecoverable error\n", kFaultNone},
      // The reading stops there and keeps the datum before, as for any line
      // that cannot be read.
      {"trend-plunge, -Infinity trend", 100, 0, 5, "f.tp",
       " 'T'\n 'h'\n 90 50 90 45 2 1\n 90 50 -Infinity 45 2 2\n", kRecordsFail,
       " Error when trying to read the      2 th data line\n Unrecoverable error\n",
       " Type ID      : 100\n Type index   :   1\n Maximum index:  10\n Currently stored      1 data\n"},
      {"ndk, NaN rake", 100, 313, 4, "f.ndk", ndk + replaced(ndk, 4, 65, "nan"), kRecordsFail, number2, kFaultNone},
      {"dek, latitude beyond a float", 100, 313, 3, "f.dek", replaced(dek, 4, 30, "99.e39"), kRecordsFail,
       number2, kFaultNone},
      {"FPFIT, overflow depth", 100, 313, 5, "f.fp", replaced(fpfit, 1, 39, " 1.0e39"), kRecordsFail, number2,
       kFaultNone},
      {"HASH, NaN latitude", 100, 313, 6, "f.hash", hash + replaced(hash, 0, 35, "     NaN"), kRecordsFail, number2,
       kFaultNone},
      {"GF-CDA, NaN dip", 100, 411, 3, "f.gf", "   120.50 45.0  090\n   130.50  nan  090\n", kRecordsFail, number2,
       kFaultNone},
      {"stress table, NaN r0", 200, 0, 0, "s.txt", stress_table + " 10 20 30 nan\n", kTableFails, data_line2,
       kStressNone},
      {"stress table, r0 above 1", 200, 0, 0, "s.txt", stress_table + " 10 20 30 1.5\n", kRecordsFail,
       " WHILE READING DATA NUMBER 2\n r0 =   1.5000000     outside [0,1]\n", kStressNone},
      {"stress table, negative r0", 200, 0, 0, "s.txt", stress_table + " 10 20 30 -0.001\n", kRecordsFail,
       " WHILE READING DATA NUMBER 2\n r0 = -0.10000000E-02 outside [0,1]\n", kStressNone},
      {"two-axis table, inf plunge", 200, 250, 2, "s.ax", " 'T'\n 'n'\n 0 0 90 0\n 0 inf 90 0\n", kRecordsFail,
       " WHILE READING DATA NUMBER 2\n", kStressNone},
      {"stress ndk, NaN plunge", 200, 253, 2, "s.ndk", replaced(sndk, 9, 12, "nan"), kRecordsFail,
       " WHILE READING DATA NUMBER 2\n", kStressNone},
      {"stress dek, inf plunge", 200, 253, 3, "s.dek", replaced(sdek, 7, 8, "inf"), kRecordsFail,
       " WHILE READING DATA NUMBER 2\n", kStressNone},
  };
}

// A line that no reader can take is refused where it stands, also as the
// last line of a file: ended by its end of line, a sign alone is no value;
// without it, a word is no value that a cut made.
std::vector<Refusal> garbled() {
  const std::string fault_table = " 'T'\n 'strike'\t'dip'\t'rake'\n 10 20 30\n";
  const std::string em = " 'T'\n 'strike'\n 30 60 E 40 S N 1\n";
  const std::string data_line2 = " WHILE READING     2 th DATA LINE\n";
  const std::string em2 = " when trying to read      2 th data\n Unrecoverable error\n";
  return {
      {"fault table, a sign alone then a line", 100, 0, 0, "t.txt", fault_table + " 10 20 -\n 30 40 50\n", kTableFails,
       data_line2, kFaultNone},
      {"fault table, a sign alone ending the last line", 100, 0, 0, "t.txt", fault_table + " 10 20 -\n", kTableFails,
       data_line2, kFaultNone},
      {"fault table, a word ending a last line cut off", 100, 0, 0, "t.txt", fault_table + " 10 20 x", kTableFails,
       data_line2, kFaultNone},
      {"EM, a sign alone ending the last line", 100, 0, 3, "f.em", em + " 30 60 E 40 S N -\n", kRecordsFail, em2,
       kFaultNone},
      {"EM, a word ending a last line cut off", 100, 0, 3, "f.em", em + " 30 60 E 40 S N 2x", kRecordsFail, em2,
       kFaultNone},
  };
}

TEST(ReaderRefusalsQovRun, ValuesThatAreNotFiniteOrNoStressRatioFailTheRead) {
  auto check = [](const Refusal& c) {
    const QovRun run = run_qov(read_answers(c.code, c.id, c.ifmt, c.name, c.after), {{{c.name, c.content}}});
    ASSERT_EQ(run.status, 0) << run.masked;
    const std::string& t = run.masked;
    const std::size_t frame = t.find(c.frame);
    ASSERT_NE(frame, std::string::npos) << t;
    EXPECT_NE(t.find(c.state, frame), std::string::npos) << t.substr(frame);
    if (c.state != kFaultNone && c.state != kStressNone) {
      EXPECT_TRUE(contains(t, " EXECUTION CONTINUES WITH ALTERED DATA\n")) << t.substr(frame);
    } else {
      EXPECT_NE(t.find(kFaultReset, frame), std::string::npos) << t.substr(frame);
    }
    for (const char* shown : {"NaN", "Infinity", "Inf "}) EXPECT_FALSE(contains(t, shown)) << shown;
  };
  for (const Refusal& c : refusals()) {
    SCOPED_TRACE(c.what);
    check(c);
  }
}

TEST(ReaderRefusalsQovRun, AGarbledLastLineIsRefusedAsOneInTheMiddle) {
  for (const Refusal& c : garbled()) {
    SCOPED_TRACE(c.what);
    const QovRun run = run_qov(read_answers(c.code, c.id, c.ifmt, c.name, c.after), {{{c.name, c.content}}});
    ASSERT_EQ(run.status, 0) << run.masked;
    const std::string& t = run.masked;
    const std::size_t frame = t.find(c.frame);
    ASSERT_NE(frame, std::string::npos) << t;
    EXPECT_NE(t.find(kFaultReset, frame), std::string::npos) << t.substr(frame);
    EXPECT_NE(t.find(c.state, frame), std::string::npos) << t.substr(frame);
    EXPECT_FALSE(contains(t, "end of file inside")) << t;
  }
}

// A colour table file with a value that is not finite: the error frame names
// its line and the colour keeps its value.
TEST(ReaderRefusalsQovRun, ColourTableLineThatIsNotFinite) {
  const std::string colours = "3\n0 100 100 100 white\n1 0 0 0 black\n2 nan 0 0 'deep red'\n3 0 0 100 blue\n";
  const QovRun run = run_qov("\n12\n50\n300\nc.txt\n\n\n99\n99\n9999\n", {{{"c.txt", colours}}});
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_TRUE(contains(t, " WHILE READING LINE NUMBER     4\n Input file c.txt is closed\n")) << t;
  EXPECT_FALSE(contains(t, "deep red"));
  EXPECT_FALSE(contains(t, "NaN"));
}

// A record with no end: a table of 10 MB without a line end, and the device
// that never ends a line. The reading fails at the first record, with the
// frame of the header display, in well under a second and without growing.
TEST(ReaderRefusalsQovRun, RecordsWithoutAnEndAreReadErrorsInBoundedTimeAndMemory) {
  // The large file is written in pieces, so that this process stays small:
  // the memory of the run counts the pages it shares with it before exec.
  ScratchDir scratch;
  ASSERT_TRUE(scratch.ok());
  {
    std::ofstream big(scratch("big.txt"), std::ios::binary);
    const std::string piece(1024 * 1024, '7');
    for (int k = 0; k < 10; ++k) big << piece;
  }
  // Memory and time against a run that reads nothing (the sanitised tree
  // starts larger and keeps freed blocks for a while).
  const QovRun idle = run_qov("\n9999\n");
  ASSERT_EQ(idle.status, 0);
  for (const std::string& name : {scratch("big.txt"), std::string("/dev/zero")}) {
    SCOPED_TRACE(name);
    // The header display fails: RETURN for its pause and for the set-up menu,
    // RETURN for the pause of the retry menu and "Exit", RETURN for the
    // warning, the reader's menu left.
    const QovRun run = run_qov(read_answers(100, 0, 0, name, "\n\n\n99\n\n99\n9999\n"), {{}, 10.0});
    ASSERT_FALSE(run.timed_out);
    ASSERT_EQ(run.status, 0) << run.masked.substr(0, 4000);
    const std::string& t = run.masked;
    EXPECT_TRUE(contains(t, " WHILE READING   1 th LINE\n")) << t.substr(0, 6000);
    EXPECT_TRUE(contains(t, " WHILE READING HEADER LINES\n")) << t.substr(0, 6000);
    EXPECT_TRUE(contains(t, " INPUT FILE HAS NOT BEEN READ\n ==> NO ACTION\n"));
    // Processor time beyond that of the run that reads nothing (the wall
    // time of a sanitised run on a loaded machine says little, and its
    // start-up alone can take more than a second of system time); an
    // unbounded read would run into the timeout.
    EXPECT_LT(run.cpu_seconds - idle.cpu_seconds, 0.9);
    EXPECT_LT(run.max_rss_kib - idle.max_rss_kib, 48 * 1024);
    EXPECT_LT(t.size(), 200000u);  // no record was echoed whole
  }
}

// A type id too wide for the four columns of its message is shown whole.
TEST(ReaderRefusalsQovRun, UnknownTypeIdIsShownWhole) {
  const QovRun run = run_qov("\n100\n100\n2147483647\n-2147483648\n99\n99\n9999\n");
  ASSERT_EQ(run.status, 0) << run.masked;
  EXPECT_TRUE(contains(run.masked, " UNKNOWN TYPE ID = 2147483647\n ==> BACK TO MENU WITHOUT ACTION\n")) << run.masked;
  EXPECT_TRUE(contains(run.masked, " UNKNOWN TYPE ID = -2147483648\n"));
  EXPECT_FALSE(contains(run.masked, "****\n"));
}

}  // namespace
}  // namespace qov::e2e
