// Tests of the output-file services of the data writers: the push to disk,
// the close line, the fitting of values and the doubling of apostrophes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/fortio.h"
#include "runenv/runenv.h"
#include "support/scratch_dir.h"
#include "support/text.h"

namespace qov {
namespace {

class OutputFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    fio::attach_output_buffer(6);
    initsio2(5);
    iocom.lpause = false;
    fio::take_output(6);
  }
  void TearDown() override { fio::reset_units(); }
};

TEST_F(OutputFiles, PushReportsAUnitNotOpenAndKeepsAFileOpen) {
  bool lopen = true;
  EXPECT_FALSE(outfpush(61, lopen));
  EXPECT_FALSE(lopen);
  // A file on disk stays open at its end.
  const support::ScratchDir tmp("qov_outf");
  ASSERT_TRUE(tmp.ok());
  const std::string path = tmp("t.txt");
  ASSERT_EQ(fio::open(61, path, fio::Status::New), fio::kOk);
  fio::write(61, "(a)", {"first"});
  EXPECT_TRUE(outfpush(61, lopen));
  EXPECT_TRUE(lopen);
  fio::write(61, "(a)", {"second"});
  outfclose(61, "t.txt", RoutineIdent{"writer", " 1.0", "2024-01-01"});
  EXPECT_EQ(fio::take_output(6), " output file t.txt closed\n");
  EXPECT_EQ(support::file_text(path), "first\nsecond\n");
}

// After a failed write: a file that the write created is closed and
// removed, one that held earlier blocks is closed and kept, cut back to the
// end of the last block pushed out (the failed block's records are gone).
TEST_F(OutputFiles, AbandonRemovesOnlyAFileCreatedByTheFailedWrite) {
  const support::ScratchDir tmp("qov_outf");
  ASSERT_TRUE(tmp.ok());
  const std::string created = tmp("new.txt"), earlier = tmp("old.txt");
  ASSERT_EQ(fio::open(62, created, fio::Status::New), fio::kOk);
  fio::write(62, "(a)", {"cut"});
  outfabandon(62, "new.txt", true);
  EXPECT_EQ(fio::take_output(6), " output file new.txt closed\n ===> THE FILE IS REMOVED\n");
  EXPECT_FALSE(fio::is_open(62));
  EXPECT_FALSE(std::filesystem::exists(created));
  ASSERT_EQ(fio::open(62, earlier, fio::Status::New), fio::kOk);
  fio::write(62, "(a)", {"block 1"});
  bool lopen = false;
  ASSERT_TRUE(outfpush(62, lopen));
  fio::write(62, "(a)", {"block 2, of which a part went out"});
  fio::flush_all();  // on disk, as a full buffer goes out
  fio::write(62, "(a)", {"and a part did not"});
  outfabandon(62, "old.txt", false);
  EXPECT_EQ(fio::take_output(6), " output file old.txt closed\n ===> THE FILE KEEPS THE BLOCKS WRITTEN BEFORE\n");
  EXPECT_FALSE(fio::is_open(62));
  EXPECT_EQ(support::file_text(earlier), "block 1\n");
}

TEST_F(OutputFiles, FieldsWidenOnlyWhenNeeded) {
  struct Case {
    float v;
    int w, d, expect;
  } cases[] = {{99999.99f, 11, 4, 11},  {654321.0f, 11, 4, 11}, {1234567.5f, 11, 4, 12},
               {-123456.7f, 11, 4, 12}, {-99999.5f, 11, 4, 11}, {3.0e10f, 11, 4, 16},
               {-180.0f, 6, 1, 6},      {-1000.0f, 6, 1, 7},    {12345.6f, 6, 1, 7}};
  for (const Case& c : cases) EXPECT_EQ(outfrealw(c.v, c.w, c.d), c.expect) << c.v;
  // Around every power of ten the width is the narrowest one that the record
  // layer writes without asterisks.
  for (const int d : {0, 1, 4}) {
    for (double p = 1.0; p < 1e9; p *= 10.0) {
      for (const double k : {0.8999, 0.9, 0.99995, 1.0, 1.00001}) {
        for (const double sign : {1.0, -1.0}) {
          const float v = static_cast<float>(sign * k * p);
          const int w = outfrealw(v, 6, d);
          const std::string fits = fio::format1("(f" + std::to_string(w) + "." + std::to_string(d) + ")", {v});
          EXPECT_EQ(fits.find('*'), std::string::npos) << v << " " << d;
          if (w > 6) {
            const std::string narrower =
                fio::format1("(f" + std::to_string(w - 1) + "." + std::to_string(d) + ")", {v});
            EXPECT_NE(narrower.find('*'), std::string::npos) << v << " " << d;
          }
        }
      }
    }
  }
  EXPECT_EQ(outfintw(9999, 4), 4);
  EXPECT_EQ(outfintw(-999, 4), 4);
  EXPECT_EQ(outfintw(10000, 4), 5);
  EXPECT_EQ(outfintw(-1000, 4), 5);
  EXPECT_EQ(outfintw(3, 1), 1);
}

TEST_F(OutputFiles, ApostrophesAreDoubled) {
  char out[8];
  int n = -1;
  outfquote(out, 8, n, "N's b");
  EXPECT_EQ(std::string(out, static_cast<std::size_t>(n)), "N''s b");
  // Cut at the capacity, never in the middle of a doubled apostrophe.
  outfquote(out, 7, n, "abcdef'g");
  EXPECT_EQ(std::string(out, static_cast<std::size_t>(n)), "abcdef");
}

}  // namespace
}  // namespace qov
