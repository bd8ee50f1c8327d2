// Numbered units: open statuses, append, rewind, inquire, write failures,
// end of file against errors, and the in-memory stand-ins of units 5 and 6.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/fortio.h"

namespace {

namespace fio = qov::fio;

class FortioUnits : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string templ = (std::filesystem::temp_directory_path() / "qov_units_XXXXXX").string();
    ASSERT_NE(::mkdtemp(templ.data()), nullptr);
    dir_ = templ;
  }
  void TearDown() override {
    fio::reset_units();
    std::filesystem::remove_all(dir_);
  }
  std::string path(const char* name) const { return dir_ + "/" + name; }
  static std::string slurp(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void put(const std::string& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
  }
  std::string dir_;
};

TEST_F(FortioUnits, NewRefusesAnExistingFileAndLeavesItAlone) {
  const std::string p = path("kept.txt");
  put(p, "precious\n");
  EXPECT_EQ(fio::open(20, p, fio::Status::New), fio::kError);
  EXPECT_FALSE(fio::is_open(20));
  EXPECT_EQ(slurp(p), "precious\n");
  EXPECT_EQ(fio::open(20, path("fresh.txt"), fio::Status::New), fio::kOk);
  EXPECT_EQ(fio::write(20, "(a)", {"one"}), fio::kOk);
  EXPECT_EQ(fio::close(20), fio::kOk);
  EXPECT_EQ(slurp(path("fresh.txt")), "one\n");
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
  EXPECT_EQ(slurp(p), "  1\n  2\n");
  // Opened again at its start, the first write ends the file there.
  EXPECT_EQ(fio::open(22, p, fio::Status::Unknown), fio::kOk);
  EXPECT_EQ(fio::write_record(22, "new"), fio::kOk);
  EXPECT_EQ(fio::close(22), fio::kOk);
  EXPECT_EQ(slurp(p), "new\n");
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
  EXPECT_EQ(slurp(p), "a\nX\n");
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
  EXPECT_EQ(slurp(p), "first\nsecond 2\nthird\n");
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
