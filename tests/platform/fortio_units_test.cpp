// Numbered units: open statuses, append, rewind, inquire, write failures and
// the cut back after one, end of file against errors, a byte order mark,
// records too long, and the in-memory stand-ins of units 5 and 6.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/fortio.h"
#include "support/scratch_dir.h"
#include "support/text.h"

namespace {

namespace fio = qov::fio;
using qov::support::file_text;

class FortioUnits : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(scratch_.ok()); }
  void TearDown() override { fio::reset_units(); }
  std::string path(const char* name) const { return dir_ + "/" + name; }
  static void put(const std::string& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
  qov::support::ScratchDir scratch_{"qov_units"};  // removed after the test
  std::string dir_ = scratch_.path();
};

TEST_F(FortioUnits, NewRefusesAnExistingFileAndLeavesItAlone) {
  const std::string p = path("kept.txt");
  put(p, "precious\n");
  EXPECT_EQ(fio::open(20, p, fio::Status::New), fio::kError);
  EXPECT_FALSE(fio::is_open(20));
  EXPECT_EQ(file_text(p), "precious\n");
  EXPECT_EQ(fio::open(20, path("fresh.txt"), fio::Status::New), fio::kOk);
  EXPECT_EQ(fio::write(20, "(a)", {"one"}), fio::kOk);
  EXPECT_EQ(fio::close(20), fio::kOk);
  EXPECT_EQ(file_text(path("fresh.txt")), "one\n");
}

TEST_F(FortioUnits, OldRefusesAMissingFile) {
  EXPECT_EQ(fio::open(21, path("missing.txt"), fio::Status::Old), fio::kError);
  EXPECT_FALSE(fio::is_open(21));
  EXPECT_FALSE(std::filesystem::exists(path("missing.txt")));
  EXPECT_EQ(fio::open(21, dir_, fio::Status::Old), fio::kError);  // a directory
  EXPECT_EQ(fio::open(21, "", fio::Status::Unknown), fio::kError);
}

TEST_F(FortioUnits, UnknownCreatesAndWritesReplaceWhatFollows) {
  const std::string p = path("table.txt");
  EXPECT_EQ(fio::open(22, p, fio::Status::Unknown), fio::kOk);
  EXPECT_EQ(fio::write(22, "(i3)", {1}), fio::kOk);
  EXPECT_EQ(fio::write(22, "(i3)", {2}), fio::kOk);  // a unit kept open: after the first
  EXPECT_EQ(fio::close(22), fio::kOk);
  EXPECT_EQ(file_text(p), "  1\n  2\n");
  // Opened again at its start, the first write ends the file there.
  EXPECT_EQ(fio::open(22, p, fio::Status::Unknown), fio::kOk);
  EXPECT_EQ(fio::write_record(22, "new"), fio::kOk);
  EXPECT_EQ(fio::close(22), fio::kOk);
  EXPECT_EQ(file_text(p), "new\n");
}

TEST_F(FortioUnits, AWriteAfterReadsReplacesTheRestOfTheFile) {
  const std::string p = path("mixed.txt");
  put(p, "a\nb\nc\n");
  ASSERT_EQ(fio::open(30, p, fio::Status::Old), fio::kOk);
  std::string rec;
  EXPECT_EQ(fio::read_record(30, rec), fio::kOk);
  EXPECT_EQ(rec, "a");
  EXPECT_EQ(fio::write_record(30, "X"), fio::kOk);
  EXPECT_EQ(fio::rewind(30), fio::kOk);
  EXPECT_EQ(fio::read_record(30, rec), fio::kOk);
  EXPECT_EQ(fio::read_record(30, rec), fio::kOk);
  EXPECT_EQ(rec, "X");
  EXPECT_EQ(fio::read_record(30, rec), fio::kEnd);
  EXPECT_EQ(fio::close(30), fio::kOk);
  EXPECT_EQ(file_text(p), "a\nX\n");
}

TEST_F(FortioUnits, AppendPutsRecordsAfterTheEarlierOnes) {
  const std::string p = path("log.txt");
  put(p, "first\n");
  EXPECT_EQ(fio::open(23, p, fio::Status::Old, fio::Action::Write, true), fio::kOk);
  EXPECT_EQ(fio::write(23, "(a,i2)", {"second", 2}), fio::kOk);
  // Opening the open unit on the same file changes nothing.
  EXPECT_EQ(fio::open(23, p, fio::Status::Old), fio::kOk);
  EXPECT_EQ(fio::write(23, "(a)", {"third"}), fio::kOk);
  fio::flush_all();
  EXPECT_EQ(file_text(p), "first\nsecond 2\nthird\n");
  // The same file on a second unit is refused.
  EXPECT_EQ(fio::open(24, p, fio::Status::Old), fio::kError);
  EXPECT_EQ(fio::unit_of_file(p), 23);
  EXPECT_EQ(fio::unit_of_file(path("other.txt")), -1);
}

TEST_F(FortioUnits, RewindAndInquire) {
  const std::string p = path("data.txt");
  put(p, "10\n20\n");
  EXPECT_EQ(fio::open(25, p, fio::Status::Old, fio::Action::Read), fio::kOk);
  EXPECT_EQ(fio::inquire_name(25), p);
  EXPECT_EQ(fio::inquire_name(26), "");
  int a = 0, b = 0;
  EXPECT_EQ(fio::read(25, "(i2)", {a}), fio::kOk);
  EXPECT_EQ(fio::read(25, "(i2)", {b}), fio::kOk);
  EXPECT_EQ(fio::read(25, "(i2)", {b}), fio::kEnd);
  EXPECT_EQ(fio::rewind(25), fio::kOk);
  EXPECT_EQ(fio::read(25, "(i2)", {b}), fio::kOk);
  EXPECT_EQ(a, 10);
  EXPECT_EQ(b, 10);
  EXPECT_EQ(fio::write(25, "(i2)", {1}), fio::kError);  // opened for reading only
  EXPECT_EQ(fio::close(25), fio::kOk);
  EXPECT_FALSE(fio::is_open(25));
  EXPECT_EQ(fio::read(25, "(i2)", {a}), fio::kError);  // not open
  EXPECT_EQ(fio::write(25, "(i2)", {1}), fio::kError);
}

TEST_F(FortioUnits, FailedSystemWriteIsAnError) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  ASSERT_EQ(fio::open(27, "/dev/full", fio::Status::Old, fio::Action::Write), fio::kOk);
  EXPECT_EQ(fio::write(27, "(a)", {"lost"}), fio::kError);
  fio::close(27);
}

// A close with deletion removes the file of the unit, by the name it was
// opened with, and only a regular file: a link is left, and so is its target.
TEST_F(FortioUnits, CloseDeleteRemovesARegularFileOnly) {
  const std::string p = path("cut.txt");
  ASSERT_EQ(fio::open(28, p, fio::Status::New), fio::kOk);
  EXPECT_EQ(fio::write(28, "(a)", {"half a tab"}), fio::kOk);
  EXPECT_EQ(fio::close_delete(28), fio::kOk);
  EXPECT_FALSE(fio::is_open(28));
  EXPECT_FALSE(std::filesystem::exists(p));
  // The name is free again for a new file.
  EXPECT_EQ(fio::open(28, p, fio::Status::New), fio::kOk);
  EXPECT_EQ(fio::close(28), fio::kOk);

  const std::string target = path("target.txt"), link = path("link.txt");
  put(target, "kept\n");
  std::filesystem::create_symlink(target, link);
  ASSERT_EQ(fio::open(29, link, fio::Status::Unknown, fio::Action::Write), fio::kOk);
  EXPECT_EQ(fio::close_delete(29), fio::kError);
  EXPECT_FALSE(fio::is_open(29));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_TRUE(std::filesystem::exists(target));
  // Nothing to remove: a unit not open, a stand-in, the standard units.
  EXPECT_EQ(fio::close_delete(29), fio::kError);
  fio::attach_output_buffer(31);
  EXPECT_EQ(fio::close_delete(31), fio::kError);
  EXPECT_TRUE(fio::is_open(31));
  EXPECT_EQ(fio::close_delete(6), fio::kError);
}

// A UTF-8 byte order mark opens the first record of a file, after an open
// and after a rewind, and of a stand-in text: it is passed over there only.
TEST_F(FortioUnits, AByteOrderMarkBeforeTheFirstRecordIsPassedOver) {
  const std::string bom = "\xEF\xBB\xBF";
  put(path("bom.txt"), bom + "1 2\n" + bom + "x\n");
  ASSERT_EQ(fio::open(30, path("bom.txt"), fio::Status::Old, fio::Action::Read), fio::kOk);
  std::string rec;
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    EXPECT_EQ(fio::read_record(30, rec), fio::kOk);
    EXPECT_EQ(rec, "1 2");
    EXPECT_EQ(fio::read_record(30, rec), fio::kOk);
    EXPECT_EQ(rec, bom + "x");  // inside the file it is text
    EXPECT_EQ(fio::rewind(30), fio::kOk);
  }
  // Free-format and fixed-column reads see the first values where they stand.
  int a = 0, b = 0;
  EXPECT_EQ(fio::read_list(30, {a, b}), fio::kOk);
  EXPECT_EQ(a * 10 + b, 12);
  EXPECT_EQ(fio::rewind(30), fio::kOk);
  EXPECT_EQ(fio::read(30, "(i1,1x,i1)", {a, b}), fio::kOk);
  EXPECT_EQ(a * 10 + b, 12);
  fio::close(30);
  // A file that holds the mark alone holds one empty record.
  put(path("mark.txt"), bom);
  ASSERT_EQ(fio::open(30, path("mark.txt"), fio::Status::Old, fio::Action::Read), fio::kOk);
  EXPECT_EQ(fio::read_record(30, rec), fio::kOk);
  EXPECT_EQ(rec, "");
  EXPECT_EQ(fio::read_record(30, rec), fio::kEnd);
  fio::close(30);
  // Part of a mark is no mark.
  put(path("part.txt"), "\xEF\xBBz\n");
  ASSERT_EQ(fio::open(30, path("part.txt"), fio::Status::Old, fio::Action::Read), fio::kOk);
  EXPECT_EQ(fio::read_record(30, rec), fio::kOk);
  EXPECT_EQ(rec, "\xEF\xBBz");
  fio::attach_input_text(31, bom + "9\n");
  EXPECT_EQ(fio::read_list(31, {a}), fio::kOk);
  EXPECT_EQ(a, 9);
}

// Once a write to a file has failed (past a file-size limit, as on a full
// disk), the unit writes nothing more to it, also when writes would succeed
// again: the file stays cut where the write failed. close_cut then cuts it
// back to its length at the last flush that succeeded.
TEST_F(FortioUnits, AfterAFailedWriteNothingMoreAndTheCutBackToTheLastFlush) {
  const std::string p = path("limited.txt");
  ASSERT_EQ(fio::open(32, p, fio::Status::New), fio::kOk);
  ASSERT_EQ(fio::write(32, "(a)", {"block 1"}), fio::kOk);
  ASSERT_EQ(fio::flush(32), fio::kOk);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  void (*was)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit lim = saved;
  lim.rlim_cur = 20;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lim), 0);
  fio::write(32, "(a)", {std::string(100, 'x')});
  EXPECT_EQ(fio::flush(32), fio::kError);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
  std::signal(SIGXFSZ, was);
  EXPECT_EQ(fio::write(32, "(a)", {"after the failure"}), fio::kError);
  EXPECT_EQ(fio::flush(32), fio::kError);
  EXPECT_EQ(file_text(p), "block 1\n" + std::string(12, 'x'));  // cut at the limit, nothing after
  EXPECT_EQ(fio::close_cut(32), fio::kOk);
  EXPECT_FALSE(fio::is_open(32));
  EXPECT_EQ(file_text(p), "block 1\n");

  // Records that went out without a flush (a full buffer) are cut back too;
  // a file opened to append keeps what it held at the open.
  ASSERT_EQ(fio::open(32, p, fio::Status::Old, fio::Action::Write, true), fio::kOk);
  ASSERT_EQ(fio::write(32, "(a)", {"block 2"}), fio::kOk);
  fio::flush_all();
  EXPECT_EQ(file_text(p), "block 1\nblock 2\n");
  ASSERT_EQ(fio::write(32, "(a)", {"block 2, its end"}), fio::kOk);
  EXPECT_EQ(fio::close_cut(32), fio::kOk);
  EXPECT_EQ(file_text(p), "block 1\n");
  // Nothing to cut: a unit not open, a file open for reading, a device.
  EXPECT_EQ(fio::close_cut(32), fio::kError);
  ASSERT_EQ(fio::open(32, p, fio::Status::Old, fio::Action::Read), fio::kOk);
  EXPECT_EQ(fio::close_cut(32), fio::kError);
  EXPECT_FALSE(fio::is_open(32));
  EXPECT_EQ(file_text(p), "block 1\n");
  if (std::filesystem::exists("/dev/null")) {
    ASSERT_EQ(fio::open(33, "/dev/null", fio::Status::Old, fio::Action::Write), fio::kOk);
    EXPECT_EQ(fio::close_cut(33), fio::kError);
    EXPECT_FALSE(fio::is_open(33));
  }
}

TEST_F(FortioUnits, EndOfFileIsToldApartFromAnError) {
  const std::string p = path("in.txt");
  put(p, "abc\n\n  7\nlast");  // the final line has no end of line
  ASSERT_EQ(fio::open(28, p, fio::Status::Old), fio::kOk);
  int i = 0;
  EXPECT_EQ(fio::read(28, "(i3)", {i}), fio::kError);  // "abc" is no number
  EXPECT_EQ(fio::read_list(28, {i}), fio::kOk);        // the empty line supplies nothing
  EXPECT_EQ(i, 7);
  std::string rec;
  EXPECT_EQ(fio::read_record(28, rec), fio::kOk);
  EXPECT_EQ(rec, "last");
  EXPECT_EQ(fio::read_record(28, rec), fio::kEnd);
  EXPECT_EQ(fio::read_list(28, {i}), fio::kEnd);
}

TEST_F(FortioUnits, ListReadCountsWhatTheEndOfTheFileCutShort) {
  const std::string p = path("in.txt");
  put(p, "1 2\n\n3\n4\n");
  ASSERT_EQ(fio::open(28, p, fio::Status::Old), fio::kOk);
  int a = 0, b = 0, c = 0, got = -1;
  EXPECT_EQ(fio::read_list(28, {a, b, c}, &got), fio::kOk);  // over the empty line into the third
  EXPECT_EQ(got, 3);
  EXPECT_EQ(fio::read_list(28, {a, b, c}, &got), fio::kEnd);
  EXPECT_EQ(got, 1);  // 4 was read before the end
  EXPECT_EQ(a, 4);
  EXPECT_EQ(fio::read_list(28, {a}, &got), fio::kEnd);
  EXPECT_EQ(got, 0);
}

TEST_F(FortioUnits, LineEndsOfOtherSystems) {
  const std::string p = path("crlf.txt");
  put(p, "1\r\n2\r3\n");
  ASSERT_EQ(fio::open(29, p, fio::Status::Old), fio::kOk);
  std::string rec;
  for (const char* want : {"1", "2", "3"}) {
    EXPECT_EQ(fio::read_record(29, rec), fio::kOk);
    EXPECT_EQ(rec, want);
  }
  EXPECT_EQ(fio::read_record(29, rec), fio::kEnd);
}

// Whether the last record read was the file's last line without its end of
// line, for each line end and from a file and the stand-in alike: a read at
// the end of the file leaves it, a rewind and a failed read clear it.
TEST_F(FortioUnits, ALastLineWithoutItsEndOfLineIsTold) {
  struct File {
    std::string text;
    bool unended;  // the last line has no end of line
  };
  const File files[] = {{"ab\ncd", true},    {"ab\ncd\n", false}, {"ab\ncd\r\n", false},
                        {"ab\ncd\r", false}, {"ab\n\ncd", true},  {"ab\n ", true}};
  for (const File& f : files) {
    for (bool text_in : {false, true}) {
      SCOPED_TRACE(testing::PrintToString(f.text) + (text_in ? " stand-in" : " file"));
      if (text_in) {
        fio::attach_input_text(30, f.text);
      } else {
        put(path("last.txt"), f.text);
        ASSERT_EQ(fio::open(30, path("last.txt"), fio::Status::Old), fio::kOk);
      }
      for (int pass = 0; pass < 2; ++pass) {
        EXPECT_FALSE(fio::record_unended(30));  // opened, or rewound
        std::string rec;
        std::vector<bool> seen;
        while (fio::read_record(30, rec) == fio::kOk) seen.push_back(fio::record_unended(30));
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(), f.unended);
        seen.pop_back();
        EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 0);
        EXPECT_EQ(fio::record_unended(30), f.unended);  // the end of the file leaves it
        ASSERT_EQ(fio::rewind(30), fio::kOk);
      }
      fio::close(30);
    }
  }
  // A last line too long is a failed read, not a record that lacks its end of line.
  put(path("long.txt"), std::string(fio::kMaxRecord + 1, 'x'));
  ASSERT_EQ(fio::open(30, path("long.txt"), fio::Status::Old), fio::kOk);
  fio::attach_input_text(31, std::string(fio::kMaxRecord + 1, 'x'));
  for (int unit : {30, 31}) {
    std::string rec;
    EXPECT_EQ(fio::read_record(unit, rec), fio::kError);
    EXPECT_FALSE(fio::record_unended(unit));
  }
  EXPECT_FALSE(fio::record_unended(32));  // a unit not open
}

// A list-directed read over records given reads as the read of a unit over
// the same lines: on over the end of a line, a quoted text into the next one,
// and the end of the records is the end of the file.
TEST_F(FortioUnits, AListReadOverRecordsGivenIsTheReadOfAUnit) {
  const std::vector<std::string> lines = {"1 2", "", "'a", "b' 3,", ",5 6"};
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  fio::attach_input_text(30, text);
  int a[2] = {0, 0}, b[3] = {0, 0, 0}, c = 0;
  qov::FText<4> t, u;
  const fio::Target unit_targets[] = {a[0], a[1], t, b[0], b[1], b[2]};
  int got_unit = 0, got_given = 0;
  EXPECT_EQ(fio::read_list(30, unit_targets, &got_unit), fio::kOk);
  const int a0 = a[0], a1 = a[1], b0 = b[0], b1 = b[1], b2 = b[2];
  const std::string t0(t.sv());
  a[0] = a[1] = b[0] = b[1] = b[2] = 0;
  const fio::Target given_targets[] = {a[0], a[1], u, b[0], b[1], b[2]};
  EXPECT_EQ(fio::read_list(lines, given_targets, &got_given), fio::kOk);
  EXPECT_EQ(got_given, got_unit);
  EXPECT_EQ(std::string(u.sv()), t0);
  EXPECT_EQ(t0, "ab  ");  // the text goes on in the next line
  EXPECT_EQ((std::vector<int>{a0, a1, b0, b1, b2}), (std::vector<int>{1, 2, 3, 0, 5}));  // ",5": a null value
  EXPECT_EQ((std::vector<int>{a[0], a[1], b[0], b[1], b[2]}), (std::vector<int>{a0, a1, b0, b1, b2}));
  const fio::Target one[] = {a[0], a[1], c};
  EXPECT_EQ(fio::read_list(std::span<const std::string>(lines).first(1), one, &got_given), fio::kEnd);
  EXPECT_EQ(got_given, 2);
}

TEST_F(FortioUnits, StandInsForKeyboardAndTerminal) {
  fio::attach_input_text(5, "3 4\n'name' /\n\n");
  fio::attach_output_buffer(6);
  int a = 0, b = 0, c = 0;
  EXPECT_EQ(fio::read_list(5, {a, b}), fio::kOk);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 4);
  qov::FText<6> t;
  EXPECT_EQ(fio::read_list(5, {t, c}), fio::kOk);  // '/' leaves c alone
  EXPECT_EQ(t.sv(), "name  ");
  EXPECT_EQ(c, 0);
  std::string rec = "x";
  EXPECT_EQ(fio::read_record(5, rec), fio::kOk);
  EXPECT_EQ(rec, "");
  EXPECT_EQ(fio::read_record(5, rec), fio::kEnd);
  EXPECT_EQ(fio::write(6, "(1x,a,1x,i4)", {"Value", 42}), fio::kOk);
  EXPECT_EQ(fio::write_noadvance(6, "(1x,a)", {"Answer:"}), fio::kOk);
  EXPECT_EQ(fio::write(6, "(a/a)", {"x", "y"}), fio::kOk);
  EXPECT_EQ(fio::take_output(6), " Value   42\n Answer:x\ny\n");
  EXPECT_EQ(fio::take_output(6), "");
  fio::reset_units();
  EXPECT_TRUE(fio::is_open(5));
  EXPECT_TRUE(fio::is_open(6));
  EXPECT_EQ(fio::take_output(6), "");
}

TEST_F(FortioUnits, AStandInCanServeAnyUnit) {
  fio::attach_output_buffer(40);
  EXPECT_EQ(fio::write(40, "(2i3)", {1, 2, 3}), fio::kOk);
  EXPECT_EQ(fio::take_output(40), "  1  2\n  3\n");
  fio::attach_input_text(41, "1.5\n");
  float x = 0;
  EXPECT_EQ(fio::read(41, "(f3.1)", {x}), fio::kOk);
  EXPECT_EQ(x, 1.5f);
  EXPECT_EQ(fio::read(41, "(f3.1)", {x}), fio::kEnd);
  fio::reset_units();
  EXPECT_FALSE(fio::is_open(40));
  EXPECT_FALSE(fio::is_open(41));
}

}  // namespace

namespace {

long max_resident_kib() {
  rusage u{};
  ::getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

}  // namespace

// Lines around the 64 KiB limit, read from a file and from the in-memory
// stand-in: a record of the limit is read whole; one byte more is a read error
// with an empty record, after which the next read is the following line.
TEST_F(FortioUnits, ARecordLongerThanTheLimitIsAnErrorAndItsRestIsPassedOver) {
  const std::size_t lim = fio::kMaxRecord;
  const std::string at_limit(lim, 'a'), over(lim + 1, 'b'), far_over(3 * 1024 * 1024, 'c');
  const std::string text = at_limit + "\n" + over + "\r\nnext\n" + far_over + "\nlast";
  put(path("long.txt"), text);
  ASSERT_EQ(fio::open(30, path("long.txt"), fio::Status::Old, fio::Action::Read), fio::kOk);
  fio::attach_input_text(31, text);
  for (int unit : {30, 31}) {
    SCOPED_TRACE(unit);
    std::string rec;
    EXPECT_EQ(fio::read_record(unit, rec), fio::kOk);
    EXPECT_EQ(rec, at_limit);
    EXPECT_EQ(fio::read_record(unit, rec), fio::kError);
    EXPECT_TRUE(rec.empty());
    EXPECT_EQ(fio::read_record(unit, rec), fio::kOk);
    EXPECT_EQ(rec, "next");
    // A line of 3 MiB: the first read takes 64 KiB and 1 MiB of it, the next
    // fails after 1 MiB more, the third passes over the rest and reads on (the
    // stand-in holds the text already: one error).
    int errors = 0;
    int st = fio::kError;
    while ((st = fio::read_record(unit, rec)) == fio::kError && errors < 10) ++errors;
    EXPECT_EQ(st, fio::kOk);
    EXPECT_EQ(rec, "last");
    EXPECT_EQ(errors, unit == 30 ? 2 : 1);
    EXPECT_EQ(fio::read_record(unit, rec), fio::kEnd);
  }
  // A rewind forgets the rest of a long record still to pass over.
  ASSERT_EQ(fio::rewind(30), fio::kOk);
  std::string rec;
  EXPECT_EQ(fio::read_record(30, rec), fio::kOk);
  EXPECT_EQ(fio::read_record(30, rec), fio::kError);
  ASSERT_EQ(fio::rewind(30), fio::kOk);
  EXPECT_EQ(fio::read_record(30, rec), fio::kOk);
  EXPECT_EQ(rec, at_limit);
}

// A device that never ends a line: every read ends, fast and in bounded
// memory, and a list read over it fails instead of growing a value.
TEST_F(FortioUnits, ReadsOfAnEndlessDeviceEndInBoundedTimeAndMemory) {
  ASSERT_EQ(fio::open(32, "/dev/zero", fio::Status::Old, fio::Action::Read), fio::kOk);
  const long before = max_resident_kib();
  // Processor time, not wall time: a loaded machine must not fail the bound.
  const std::clock_t t0 = std::clock();
  std::string rec;
  for (int k = 0; k < 20; ++k) EXPECT_EQ(fio::read_record(32, rec), fio::kError);
  float x = 0;
  EXPECT_EQ(fio::read_list(32, {x}), fio::kError);
  EXPECT_EQ(fio::read(32, "(f10.0)", {x}), fio::kError);
  const double seconds = static_cast<double>(std::clock() - t0) / CLOCKS_PER_SEC;
  EXPECT_LT(seconds, 1.0);
  EXPECT_LT(max_resident_kib() - before, 16 * 1024);
  // An unclosed quote over many short records ends at one record's length.
  std::string lines = "'";
  for (int k = 0; k < 20000; ++k) lines += "0123456789\n";
  put(path("quote.txt"), lines);
  ASSERT_EQ(fio::open(33, path("quote.txt"), fio::Status::Old, fio::Action::Read), fio::kOk);
  char text[8];
  EXPECT_EQ(fio::read_list(33, {fio::Target(text, 8)}), fio::kError);
  EXPECT_EQ(fio::read_record(33, rec), fio::kOk);  // the read stopped inside the file
  EXPECT_EQ(rec, "0123456789");
}

// A widening write: fields that hold their values are as write makes them;
// an integer or a real too wide widens to the narrowest field that holds it
// (the digits of the value, counted here), never asterisks.
TEST_F(FortioUnits, WideWritesWidenOnlyTheFieldsTooNarrow) {
  fio::attach_output_buffer(40);
  const char* fmt = "(1x,a,1x,i4,1x,f8.2,1x,i1)";
  ASSERT_EQ(fio::write(40, fmt, {"v", 12, 3.5f, 7}), fio::kOk);
  ASSERT_EQ(fio::write_wide(40, fmt, {"v", 12, 3.5f, 7}), fio::kOk);
  ASSERT_EQ(fio::write(40, fmt, {"v", 2147483647, 1.0e30f, -3}), fio::kOk);
  ASSERT_EQ(fio::write_wide(40, fmt, {"v", 2147483647, 1.0e30f, -3}), fio::kOk);
  ASSERT_EQ(fio::write_wide(40, fmt, {"v", -2147483647 - 1, -123456.78f, 0}), fio::kOk);
  std::istringstream out(fio::take_output(40));
  std::string same1, same2, stars, wide, wide2;
  std::getline(out, same1);
  std::getline(out, same2);
  std::getline(out, stars);
  std::getline(out, wide);
  std::getline(out, wide2);
  EXPECT_EQ(same1, " v   12     3.50 7");
  EXPECT_EQ(same2, same1);
  EXPECT_EQ(stars, " v **** ******** *");
  // 1e30 as a float is 1000000015047466219876688855040 exactly.
  EXPECT_EQ(wide, " v 2147483647 1000000015047466219876688855040.00 -3");
  EXPECT_EQ(wide2, " v -2147483648 -123456.78 0");
}

// An integer and a real widen by one rule, also in a field that a T back
// places inside the record: the widened field covers the characters after
// it (12345 and 1234.5 in columns 2 to 6 and 2 to 7), and what follows is
// placed by its own position (X in column 8).
TEST_F(FortioUnits, WideFieldsPlacedInsideTheRecordWidenAlike) {
  fio::attach_output_buffer(40);
  ASSERT_EQ(fio::write_wide(40, "(a,t2,i2,t8,a)", {"abcdefghij", 12345, "X"}), fio::kOk);
  ASSERT_EQ(fio::write_wide(40, "(a,t2,f4.1,t8,a)", {"abcdefghij", 1234.5f, "X"}), fio::kOk);
  ASSERT_EQ(fio::write(40, "(a,t2,f4.1,t8,a)", {"abcdefghij", 1234.5f, "X"}), fio::kOk);
  EXPECT_EQ(fio::take_output(40), "a12345gXij\na1234.5Xij\na****fgXij\n");
}

// The screen widens every write (menus show what was typed, whatever its
// size); a file unit keeps the fixed columns, asterisks included.
TEST_F(FortioUnits, ScreenWritesWidenFileWritesKeepTheirColumns) {
  fio::attach_output_buffer(fio::kScreenUnit);
  fio::attach_output_buffer(40);
  for (int u : {fio::kScreenUnit, 40}) {
    ASSERT_EQ(fio::write(u, "(1x,a,1x,i6)", {"nb of points to draw tick......32", 10011119}), fio::kOk);
    ASSERT_EQ(fio::write_noadvance(u, "(1x,a,1x,f5.1)", {"v", 12345.5f}), fio::kOk);
  }
  EXPECT_EQ(fio::take_output(fio::kScreenUnit), " nb of points to draw tick......32 10011119\n v 12345.5");
  EXPECT_EQ(fio::take_output(40), " nb of points to draw tick......32 ******\n v *****");
}

// A flush puts the pending records into the file while it stays open, and
// says when it cannot.
TEST_F(FortioUnits, FlushWritesPendingRecordsAndReportsAUnitNotWritable) {
  EXPECT_EQ(fio::flush(41), fio::kError);  // not open
  put(path("in.txt"), "x\n");
  ASSERT_EQ(fio::open(42, path("in.txt"), fio::Status::Old, fio::Action::Read), fio::kOk);
  EXPECT_EQ(fio::flush(42), fio::kError);  // open for reading only
  ASSERT_EQ(fio::open(41, path("out.txt"), fio::Status::New), fio::kOk);
  ASSERT_EQ(fio::write(41, "(a)", {"pending"}), fio::kOk);
  EXPECT_EQ(file_text(path("out.txt")), "");  // still in the unit's buffer
  EXPECT_EQ(fio::flush(41), fio::kOk);
  EXPECT_EQ(file_text(path("out.txt")), "pending\n");
  ASSERT_EQ(fio::write(41, "(a)", {"more"}), fio::kOk);
  EXPECT_EQ(fio::close(41), fio::kOk);
  EXPECT_EQ(file_text(path("out.txt")), "pending\nmore\n");
}
