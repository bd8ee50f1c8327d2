// Tests of the table records of the data writers: title, column names and
// data records as the fault and stress tables are written, and their capacities.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {
namespace {

constexpr int kUnit = 44;

class TableRecords : public ::testing::Test {
 protected:
  void SetUp() override { fio::attach_output_buffer(kUnit); }
  void TearDown() override { fio::reset_units(); }
};

// The three kinds of record, each text between apostrophes with its
// apostrophes doubled, the given separator between fields, and numbers too
// wide for their fields written whole (123456 in i4, -1234567.5 in f11.4).
TEST_F(TableRecords, TitleNamesAndRecordsAsATableHoldsThem) {
  EXPECT_EQ(outftitle(kUnit, "  it's a title  "), fio::kOk);
  const std::string_view names[] = {"strike", "o'k", "pad  "};
  EXPECT_EQ(outfnames(kUnit, names, ';'), fio::kOk);
  OutfRecord r(true, ';');
  r.real(3.5f, 6, 1);
  r.sep();
  r.integer(123456, 4);
  r.sep();
  r.real(-1234567.5f, 11, 4);
  r.sep();
  r.field("i2", 7);
  r.sep();
  r.quoted("N's");
  EXPECT_EQ(r.write(kUnit), fio::kOk);
  OutfRecord plain(false);
  plain.integer(5, 4);
  plain.sep();
  plain.quoted("");
  EXPECT_EQ(plain.write(kUnit), fio::kOk);
  EXPECT_EQ(fio::take_output(kUnit),
            " 'it''s a title'\n"
            " 'strike';'o''k';'pad  '\n"
            "    3.5;123456;-1234567.5000; 7;'N''s'\n"
            "   5\t''\n");
}

// A line holds 20 names; a 21st starts a line of its own (the format
// reverts to its repeated group, without the leading blank).
TEST_F(TableRecords, TwentyNamesToALine) {
  static constexpr std::string_view kNames[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k",
                                                "l", "m", "n", "o", "p", "q", "r", "s", "t", "u"};
  EXPECT_EQ(outfnames(kUnit, kNames, ','), fio::kOk);
  EXPECT_EQ(fio::take_output(kUnit),
            " 'a','b','c','d','e','f','g','h','i','j','k','l','m','n','o','p','q','r','s','t',\n'u'\n");
}

// More names, fields or quoted text than a record holds: nothing is
// written and the write says so.
TEST_F(TableRecords, OverrunsAreRefusedAndWriteNothing) {
  const std::vector<std::string_view> many(kOutfNames + 1, "x");
  EXPECT_EQ(outfnames(kUnit, many, '\t'), fio::kError);
  const std::vector<std::string_view> all(kOutfNames, "x");
  EXPECT_EQ(outfnames(kUnit, all, '\t'), fio::kOk);
  fio::take_output(kUnit);

  OutfRecord fields(true);
  for (int k = 0; k < 49; ++k) fields.integer(k, 2);
  EXPECT_EQ(fields.write(kUnit), fio::kError);
  OutfRecord quotes(true);
  quotes.quoted(std::string(128, '\''));  // 256 characters once doubled: still held
  EXPECT_EQ(quotes.write(kUnit), fio::kOk);
  EXPECT_EQ(fio::take_output(kUnit), " '" + std::string(256, '\'') + "'\n");
  OutfRecord cut(true);
  cut.quoted(std::string(129, '\''));  // one apostrophe more than that
  EXPECT_EQ(cut.write(kUnit), fio::kError);
  OutfRecord more(true);
  more.quoted(std::string(128, '\''));
  more.quoted("a");
  EXPECT_EQ(more.write(kUnit), fio::kError);
  EXPECT_EQ(fio::take_output(kUnit), "");
}

}  // namespace
}  // namespace qov
