// Number-to-text conversion: the widths and texts of the shortest and fixed-width
// conversions, the overflow fills and the frames that report them.
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>

#include "support/dialog_fixture.h"

namespace qov {
namespace {

using namespace testing_dialog;
using NumTextTest = DialogTest;

// Checks the text, the length and whether an error frame appears. INT_MIN is the edge of the
// range: its positive value does not fit an int, yet all 11 characters must come out.
TEST_F(NumTextTest, Intg2char) {
  struct Row {
    int iv, nmax;
    std::string text;
    int nchar;
    bool frame;
  };
  const Row rows[] = {
      {0, 12, "0           ", 1, false},
      {-7, 12, "-7          ", 2, false},
      {10, 12, "10          ", 2, false},
      {9, 12, "9           ", 1, false},
      {999999, 6, "999999      ", 6, false},
      {1000000, 7, "1000000     ", 7, false},
      {-999999, 7, "-999999     ", 7, false},
      {INT_MAX, 12, "2147483647  ", 10, false},
      {INT_MIN, 12, "-2147483648 ", 11, false},
      {12345, 3, "999defghijkl", 3, true},
      {-12345, 3, "999defghijkl", 3, true},
  };
  for (const Row& r : rows) {
    // Letters in the variable show which positions are written: a number that fits blanks the
    // rest, an overflow replaces only the first nmax characters, so 12345 in 3 leaves
    // "999defghijkl".
    FText<12> t("abcdefghijkl");
    int nchar = -1;
    intg2char(t, nchar, r.nmax, r.iv);
    EXPECT_EQ(t.str(), r.text) << r.iv;
    EXPECT_EQ(nchar, r.nchar) << r.iv;
    EXPECT_EQ(!transcript().empty(), r.frame) << r.iv;
  }
  // The table only tests that a frame exists; this repeats one overflow to compare its lines.
  FText<12> t("abcdefghijkl");
  int nchar = 0;
  intg2char(t, nchar, 3, 12345);
  EXPECT_EQ(transcript(),
            cat({error_head("intg2char  "),
                 {" Cannot write integer = " + iw(12345, 20), " with only  " + iw(3, 20) + " digits",
                  " ==> NEED LONGER CHARACTER STRING", " ==> fill with 9 and set nchar = " + iw(3, 20)},
                 error_tail()}));
}

TEST_F(NumTextTest, Real2charf1) {
  struct Row {
    float v;
    int ndec, nmax;
    std::string text;  // the first nchar characters
    int nchar;
  };
  // The width follows from the value after rounding: 9.9995 with 3 decimals carries to "10.000",
  // six characters, and 99.99 with 1 gives "100.0". When nmax is short, decimals go first: 123.456
  // in 6 keeps 6 - 3 - 2 = 1 decimal and becomes " 123.5". With no decimals the point stays, as in
  // "0.".
  const Row rows[] = {
      {0.5f, 3, 10, "0.500", 5},      {-0.5f, 3, 10, "-0.500", 6},   {-1.0f, 2, 10, "-1.00", 5},
      {9.9995f, 3, 10, "10.000", 6},  {9.999f, 3, 10, " 9.999", 6},  {123.456f, 3, 6, " 123.5", 6},
      {0.0f, 0, 10, "0.", 2},         {1.0f, 0, 10, "1.", 2},        {-123.4f, 1, 10, "-123.4", 6},
      {1234.5f, 2, 20, "1234.50", 7}, {99.99f, 1, 10, "100.0", 5},
  };
  for (const Row& r : rows) {
    FText<20> t("previous text here!");
    int nchar = -1;
    real2charf1(t, nchar, r.ndec, r.nmax, r.v);
    EXPECT_EQ(nchar, r.nchar) << r.v;
    EXPECT_EQ(t.sv().substr(0, static_cast<std::size_t>(r.nchar)), r.text) << r.v;
    EXPECT_EQ(t.sv().substr(static_cast<std::size_t>(r.nchar)), rep(' ', 20 - r.nchar)) << r.v;
    EXPECT_TRUE(transcript().empty()) << r.v;
  }
}

// More decimals than the room holds come down to the room: nmax characters,
// nmax - m - 2 decimals (m integer digits), however many were asked for.
TEST_F(NumTextTest, Real2charf1TakesAnyNumberOfDecimals) {
  struct Row {
    float v;
    int ndec, m;
  };
  // With INT_MAX decimals, adding the integer digits and the point would overflow an int, so the
  // count must be limited before any sum.
  for (const Row& r : {Row{0.5f, INT_MAX, 1}, Row{-123.4f, INT_MAX, 3}, Row{7.0f, INT_MAX - 2, 1}, Row{2.0f, 40, 1}}) {
    FText<20> t("previous text here!");
    int nchar = -1;
    real2charf1(t, nchar, r.ndec, 20, r.v);
    char want[32];
    // For 0.5 there are 20 - 1 - 2 = 17 decimals, 19 characters right-aligned in 20; for -123.4
    // there are 15, and the sign fills the last column.
    std::snprintf(want, sizeof want, "%20.*f", 20 - r.m - 2, static_cast<double>(r.v));
    EXPECT_EQ(nchar, 20) << r.v;
    EXPECT_EQ(t.str(), want) << r.v;
    EXPECT_TRUE(transcript().empty()) << r.v;
  }
}

TEST_F(NumTextTest, Real2charf1Overflows) {
  FText<10> t("abcdefghij");
  int nchar = 0;
  // Six digits and the point cannot fit in 4, even without decimals, so four nines are written and
  // the old text behind them stays.
  real2charf1(t, nchar, 2, 4, 123456.0f);
  EXPECT_EQ(nchar, 4);
  EXPECT_EQ(t.str(), "9999efghij");
  EXPECT_EQ(transcript(), cat({error_head("real2charf1"),
                               {" Cannot write real = " + rep(' ', 18) + "123456.00000", " with only  " + iw(4, 20) +
                                " digits", " ==> NEED LONGER CHARACTER STRING",
                                " ==> fill with 9 and set nchar = " + iw(4, 20)},
                               error_tail()}));
  // A width past 99 is no valid descriptor: X and blanks.
  FText<130> wide("zzz");
  // One digit, the point and 100 decimals make a width of 102, within the permitted 120. The count
  // keeps 102 although the text is only an X.
  real2charf1(wide, nchar, 100, 120, 1.0f);
  EXPECT_EQ(nchar, 102);
  EXPECT_EQ(wide.str(), "X" + rep(' ', 129));
  EXPECT_EQ(transcript().at(9), " m = " + iw(102, 10) + " n = " + iw(100, 10));
  // Not a finite number: the size is not found, the counts are set anyway.
  FText<20> n("x");
  real2charf1(n, nchar, 3, 20, std::numeric_limits<float>::infinity());
  EXPECT_EQ(nchar, 8);
  const Lines got = transcript();
  // Nine lines of head, four of message and one of tail.
  ASSERT_EQ(got.size(), 14u);
  EXPECT_EQ(Lines(got.begin(), got.begin() + 9), error_head("real2charf1"));
  // Only the words before the value are compared; how an infinity is printed is left open.
  EXPECT_EQ(got[9].substr(0, 26), " Cannot get size of real =");
  EXPECT_EQ(got[10], " set n before = " + iw(4, 20));
  EXPECT_EQ(got[11], " set nchar = " + iw(8, 20));
  EXPECT_EQ(got[12], " Watch for NaN or +/-Inf in output ?");
  EXPECT_EQ(got[13], error_tail()[0]);
}

TEST_F(NumTextTest, Real2charfe) {
  struct Row {
    float v;
    int nchar;
    std::string text;  // first nchar characters
    bool frame;
  };
  // The width is given and the notation follows from it: 1234.5 in 10 stays " 1234.5000", 0.000001
  // turns to an exponent, and 1234.5 in 6 has room for neither and becomes nines. The sign is
  // counted after rounding: -99.999 in 6 is "-100.0".
  const Row rows[] = {
      {0.0f, 6, " 0.000", false},
      {1234.5f, 6, "999999", true},
      {1234.5f, 10, " 1234.5000", false},
      {0.000001f, 10, " 0.100E-05", false},
      {0.5f, 3, "999", true},
      {0.5f, 6, " 0.500", false},
      {-99.999f, 6, "-100.0", false},  // rounds up to the next power of ten: the sign still fits
      {-9.999f, 5, "-10.0", false},
      {99.999f, 6, "100.00", false},
      {-1000.0f, 8, "-1000.00", false},
      {1.0e30f, 10, " 0.100E+31", false},
      {-1.0e30f, 10, "-0.100E+31", false},
      {-1.5e-20f, 8, "-0.1E-19", false},
  };
  for (const Row& r : rows) {
    FText<12> t("abcdefghijkl");
    real2charfe(t, r.nchar, r.v);
    EXPECT_EQ(t.sv().substr(0, static_cast<std::size_t>(r.nchar)), r.text) << r.v << " in " << r.nchar;
    // After an overflow the positions behind the nines are not checked here.
    if (!r.frame) {
      EXPECT_EQ(t.sv().substr(static_cast<std::size_t>(r.nchar)), rep(' ', 12 - r.nchar)) << r.v;
    }
    const Lines got = transcript();
    EXPECT_EQ(!got.empty(), r.frame) << r.v;
  }
  FText<12> t;
  real2charfe(t, 6, 1234.5f);
  EXPECT_EQ(transcript(), cat({error_head("real2charfe"),
                               {" Cannot write real =  0.12345E+04", " with only  " + iw(6, 20) + " digits",
                                " ==> NEED LONGER CHARACTER STRING", " ==> fill with 9"},
                               error_tail()}));
  // Zero takes the fixed form in the message, where 1234.5 above has an exponent. Index 9 is the
  // first line after the nine of the head.
  real2charfe(t, 2, 0.0f);
  EXPECT_EQ(transcript().at(9), " Cannot write real =      0.00000");
}

TEST_F(NumTextTest, CareafmpnAndCareaempn) {
  FText<8> t("abc");
  // Six characters right-aligned, "  3.14", then two blanks up to the length of the variable.
  careafmpn(t, 6, 2, 3.14159f);
  EXPECT_EQ(t.str(), "  3.14  ");
  careaempn(t, 8, 1, -1.5e-20f);
  EXPECT_EQ(t.str(), "-0.1E-19");
  EXPECT_TRUE(transcript().empty());

  // Five decimals in five columns leave none for the point, so the format is refused without a
  // conversion.
  careafmpn(t, 5, 5, 1.0f);
  EXPECT_EQ(t.str(), "X       ");
  EXPECT_EQ(transcript(), cat({error_head("careafmpn  "),
                               {" m = " + iw(5, 10) + " n = " + iw(5, 10), " fm.n is not a valid format",
                                "  ===> fill with X"},
                               error_tail()}));
  // A fresh text shows that the X also blanks the old characters. An exponent form with no
  // decimals has no digit to show and is refused too.
  t = "abc";
  careaempn(t, 6, 0, 1.0f);
  EXPECT_EQ(t.str(), "X       ");
  EXPECT_EQ(transcript(), cat({error_head("careaempn  "),
                               {" m = " + iw(6, 10) + " n = " + iw(0, 10), " em.n is not a valid format",
                                "  ===> fill with X"},
                               error_tail()}));
}

}  // namespace
}  // namespace qov
