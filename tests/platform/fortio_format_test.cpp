// Edit formats beyond the gfortran table: exact rounding against the C
// library's printf, refused formats, internal writes and reads, and the
// list-directed and fixed-column read rules.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/fortio.h"

namespace {

namespace fio = qov::fio;
using qov::FText;

std::string rec1(std::string_view fmt, std::initializer_list<fio::Item> items, int* status = nullptr) {
  std::vector<std::string> recs;
  const int st = fio::format(recs, fmt, items);
  if (status) *status = st;
  return recs.empty() ? std::string("<none>") : recs.front();
}

// F and E digits must be those of the exact binary value rounded to
// nearest, ties to even: glibc's printf rounds exactly so, and is the
// reference here for random singles and doubles of every magnitude.
TEST(FortioFormat, FixedAndExponentDigitsAreExactlyRounded) {
  std::mt19937_64 rng(12345);
  std::uniform_int_distribution<int> dexp(-30, 30);
  std::uniform_real_distribution<double> mant(1.0, 10.0);
  std::uniform_int_distribution<int> ddig(0, 12);
  char want[512];
  for (int n = 0; n < 20000; ++n) {
    const bool single = n % 2 == 0;
    double x = mant(rng) * std::pow(10.0, dexp(rng));
    if (n % 7 == 0) x = -x;
    if (single) x = static_cast<float>(x);
    if (n % 11 == 0) x = std::ldexp(std::round(std::ldexp(x, 8)), -8);  // binary fractions: exact ties
    if (x == 0) continue;
    const int d = ddig(rng);
    const fio::Item item = single ? fio::Item(static_cast<float>(x)) : fio::Item(x);
    // F editing with room to spare: the same text as %.*f.
    std::snprintf(want, sizeof want, "%*.*f", 80, d, x);
    std::string fmt = "(f80." + std::to_string(d) + ")";
    std::string got = rec1(fmt, {item});
    std::string w = want;
    if (d == 0) w = w.substr(1) + ".";  // the point is written when d = 0
    if (std::strlen(want) <= 80) {
      ASSERT_EQ(got, w) << "x=" << x << " fmt=" << fmt;
    }
    // E editing: the digits and exponent of %.*e with d+1 digits, moved to
    // the 0.ddd form.
    const int sig = d + 1;
    std::snprintf(want, sizeof want, "%.*e", sig - 1, std::fabs(x));
    std::string digits;
    const char* p = want;
    for (; *p != 'e'; ++p)
      if (*p != '.') digits.push_back(*p);
    const int ex = std::atoi(p + 1) + 1;
    char expo[16];
    std::snprintf(expo, sizeof expo, std::abs(ex) <= 99 ? "E%+03d" : "%+04d", ex);
    const std::string e_want = std::string(x < 0 ? "-" : "") + "0." + digits + expo;
    fmt = "(e40." + std::to_string(sig) + ")";
    got = rec1(fmt, {item});
    ASSERT_EQ(got, std::string(40 - e_want.size(), ' ') + e_want) << "x=" << x << " fmt=" << fmt;
  }
}

TEST(FortioFormat, UnusableFormatsAreRefused) {
  const char* bad[] = {"(i5", "i5)", "(q5)", "(i5,'abc)", "(0i5)", "(f8.)", "(t)", "(+3i5)", "(e0.3)",
                       "((((((((((((((((((((((((((((((((i1))))))))))))))))))))))))))))))))"};
  for (const char* fmt : bad) {
    int st = 0;
    rec1(fmt, {1}, &st);
    EXPECT_EQ(st, fio::kError) << fmt;
  }
}

// 29 groups inside the format's own parentheses are the deepest a format
// nests: both editors walk them, repeats and reversion included, and one
// group more is refused by both.
TEST(FortioFormat, TheDeepestGroupsAFormatTakesAreWalkedByBothEditors) {
  auto nested = [](int groups) {
    std::string fmt(static_cast<std::size_t>(groups) + 1, '(');
    fmt += "2i3";
    fmt.append(static_cast<std::size_t>(groups) + 1, ')');
    return fmt;
  };
  const std::string deepest = nested(29), deeper = nested(30);
  std::vector<std::string> recs;
  EXPECT_EQ(fio::format(recs, deepest, {1, 2, 3}), fio::kOk);
  EXPECT_EQ(recs, (std::vector<std::string>{"  1  2", "  3"}));
  const std::vector<std::string> in = {"  4  5", "  6"};
  int a = 0, b = 0, c = 0;
  EXPECT_EQ(fio::read_fmt(in, deepest, {a, b, c}), fio::kOk);
  EXPECT_EQ(a * 100 + b * 10 + c, 456);
  recs.clear();
  EXPECT_EQ(fio::format(recs, deeper, {1}), fio::kError);
  EXPECT_EQ(fio::read_fmt(in, deeper, {a}), fio::kError);
}

TEST(FortioFormat, ItemsOfTheWrongKindAreRefusedWithTheRecordSoFar) {
  std::vector<std::string> recs;
  EXPECT_EQ(fio::format(recs, "(1x,a,f8.3)", {"x", 3}), fio::kError);
  ASSERT_EQ(recs.size(), 1u);
  EXPECT_EQ(recs[0], " x");
  recs.clear();
  EXPECT_EQ(fio::format(recs, "(i5)", {1.5f}), fio::kError);
  recs.clear();
  EXPECT_EQ(fio::format(recs, "(l2)", {"T"}), fio::kError);
  recs.clear();
  // A format without data descriptors cannot take items.
  EXPECT_EQ(fio::format(recs, "('abc')", {1}), fio::kError);
  // Nor can a format whose reverted part has none: it would write for ever.
  recs.clear();
  EXPECT_EQ(fio::format(recs, "(i2,2('ab'))", {1, 2}), fio::kError);
  EXPECT_EQ(recs.size(), 2u);
}

TEST(FortioFormat, FormatsWithoutWidthTakeDefaults) {
  // "fw" has no decimals and "f" alone the default width of a real, as the
  // range lines of the dialog use them.
  EXPECT_EQ(rec1("(f11)", {1234567.5f}), "   1234568.");
  EXPECT_EQ(rec1("(f)", {1.5f}), "      1.5000000");
  EXPECT_EQ(rec1("i5", {42}), "   42");  // outer parentheses may be left out
  // i and z without a width are i12 and z12, the widths gfortran gives them
  // under -fdec (its plain mode refuses them, so the gfortran table cannot).
  EXPECT_EQ(rec1("(i,'|',z)", {42, 255}), "          42|          FF");
}

TEST(FortioFormat, RuntimeBuiltFormatsAreParsedAfresh) {
  // The cache must never mix up formats that differ only in one digit.
  for (int w = 1; w <= 12; ++w) {
    const std::string fmt = "(i" + std::to_string(w) + ")";
    EXPECT_EQ(rec1(fmt, {7}).size(), static_cast<std::size_t>(w)) << fmt;
  }
  std::string fmt = "(f7.3)";
  EXPECT_EQ(rec1(fmt, {1.0f}), "  1.000");
  fmt[4] = '1';
  EXPECT_EQ(rec1(fmt, {1.0f}), "    1.0");
}

TEST(FortioFormat, InternalWriteFillsTheText) {
  FText<8> t;
  EXPECT_EQ(fio::write_text(t, "(i3)", {42}), fio::kOk);
  EXPECT_EQ(t.sv(), " 42     ");
  EXPECT_EQ(fio::write_text(t, "(a)", {"abcdefghij"}), fio::kError);  // longer than the text
  EXPECT_EQ(t.sv(), "abcdefgh");
  EXPECT_EQ(fio::write_text(t, "(i2/i2)", {1, 2}), fio::kError);  // a second record
  EXPECT_EQ(t.sv(), " 1      ");
  EXPECT_EQ(fio::format1("(1x,i2/1x,i2)", {1, 2}), "  1");
}

TEST(FortioFormat, FormattedReadOverRecords) {
  const std::vector<std::string> recs = {"  1  2", "  3", "  4"};
  int a = 0, b = 0, c = 0, d = 0;
  // Reversion starts a new record; running out of records is end of file.
  EXPECT_EQ(fio::read_fmt(recs, "(2i3)", {a, b, c, d}), fio::kOk);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 3);
  EXPECT_EQ(d, 0);  // the short record is padded with blanks: a blank field is 0
  int e = 0;
  EXPECT_EQ(fio::read_fmt(recs, "(i3/i3/i3/i3)", {a, b, c, e}), fio::kEnd);
  EXPECT_EQ(fio::read_fmt({}, "(i3)", {a}), fio::kEnd);
}

TEST(FortioFormat, FixedColumnFields) {
  struct Case {
    const char* rec;
    const char* fmt;
    float want;
    int status;
  };
  const Case cases[] = {
      {"  123", "(f5.2)", 1.23f, fio::kOk},      // implied decimals
      {" 1 2 3", "(f6.1)", 12.3f, fio::kOk},     // embedded blanks ignored
      {"1.5e+2", "(f6.0)", 150.0f, fio::kOk},
      {"  -.5", "(f5.0)", -0.5f, fio::kOk},
      {"", "(f5.0)", 0.0f, fio::kOk},            // blank field
      {"1.5x", "(f4.0)", 0.0f, fio::kError},
      {"--1", "(f3.0)", 0.0f, fio::kError},
      {"1e", "(f2.0)", 0.0f, fio::kError},
  };
  for (const Case& c : cases) {
    float x = -99;
    EXPECT_EQ(fio::read_fmt_text(c.rec, c.fmt, {x}), c.status) << c.rec;
    if (c.status == fio::kOk) {
      EXPECT_EQ(x, c.want) << c.rec;
    }
  }
  FText<6> t;
  EXPECT_EQ(fio::read_fmt_text("abc", "(a)", {t}), fio::kOk);
  EXPECT_EQ(t.sv(), "abc   ");
  bool flag = false;
  EXPECT_EQ(fio::read_fmt_text(" .True.", "(l7)", {flag}), fio::kOk);
  EXPECT_TRUE(flag);
  int i = 0;
  EXPECT_EQ(fio::read_fmt_text(" 99999999999", "(i12)", {i}), fio::kError);  // beyond 4 bytes
  EXPECT_EQ(fio::read_fmt_text("   12", "(i5)", {flag}), fio::kError);       // wrong kind
}

TEST(FortioFormat, ListDirectedRules) {
  int a = -1, b = -1, c = -1;
  int consumed = 0;
  EXPECT_EQ(fio::read_list_text("4,,6", {a, b, c}, &consumed), fio::kOk);
  EXPECT_EQ(a, 4);
  EXPECT_EQ(b, -1);  // a null value leaves the variable as it was
  EXPECT_EQ(c, 6);
  EXPECT_EQ(consumed, 3);
  a = b = c = -1;
  EXPECT_EQ(fio::read_list_text("7 / 8", {a, b, c}, &consumed), fio::kOk);
  EXPECT_EQ(a, 7);
  EXPECT_EQ(b, -1);
  EXPECT_EQ(consumed, 1);
  EXPECT_EQ(fio::read_list_text("9", {a, b}, &consumed), fio::kEnd);  // too few values
  EXPECT_EQ(a, 9);
  EXPECT_EQ(consumed, 1);
  EXPECT_EQ(fio::read_list_text("2*3 1", {a, b, c}), fio::kOk);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(c, 1);
  // A repeat count is at least 1 (gfortran refuses "0*5" too): nothing is read.
  a = -1;
  EXPECT_EQ(fio::read_list_text("0*5", {a}), fio::kError);
  EXPECT_EQ(a, -1);
  EXPECT_EQ(fio::read_list_text("1.5", {a}), fio::kError);  // an integer refuses a real
  float x = 0;
  EXPECT_EQ(fio::read_list_text("  -2.5E-1\t", {x}), fio::kOk);
  EXPECT_EQ(x, -0.25f);
  EXPECT_EQ(fio::read_list_text("12", {x}), fio::kOk);  // a real takes an integer
  EXPECT_EQ(x, 12.0f);
  FText<10> t;
  EXPECT_EQ(fio::read_list_text("'don''t' x", {t}), fio::kOk);
  EXPECT_EQ(t.trimmed(), "don't");
  EXPECT_EQ(fio::read_list_text("  plain,next", {t}), fio::kOk);
  EXPECT_EQ(t.trimmed(), "plain");
  bool l = false;
  EXPECT_EQ(fio::read_list_text(".TRUE.", {l}), fio::kOk);
  EXPECT_TRUE(l);
  EXPECT_EQ(fio::read_list_text("yes", {l}), fio::kError);
}

}  // namespace
