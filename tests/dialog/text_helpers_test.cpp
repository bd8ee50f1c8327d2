// Text and array helpers: non-blank extents, digit counts, base names, value
// search and the in-place reordering of table columns and lines.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "dialog/dialog.h"
#include "platform/checked_array.h"

namespace qov {
namespace {

// Positions count from 1, and the length is last - first + 1. A text of blanks only gives its last
// position twice, so one blank is left, while an empty text gives 1 and 0, length zero. A tab is
// not a blank and ends the search.
TEST(TextHelpers, Textlen) {
  struct Row {
    std::string text;
    int first, last;
  };
  const Row rows[] = {
      {"  ab c  ", 3, 6}, {"        ", 8, 8}, {"", 1, 0}, {"x", 1, 1}, {"   q", 4, 4}, {"\tab\t", 1, 4},
  };
  for (const Row& r : rows) {
    // No row expects -5, so both results must have been set by the call.
    int i1 = -5, i2 = -5;
    textlen(i1, i2, r.text);
    EXPECT_EQ(i1, r.first) << '[' << r.text << ']';
    EXPECT_EQ(i2, r.last) << '[' << r.text << ']';
  }
  EXPECT_EQ(trimmed("  ab c  "), "ab c");
  EXPECT_EQ(trimmed("    "), " ");
  EXPECT_EQ(trimmed(""), "");
}

// The minus sign counts as a character, so INT_MIN needs 11. Values next to a power of ten catch a
// count made through floating point: 99999999 has 8 digits but becomes 100000000 as a float.
TEST(TextHelpers, InteglenCountsDigitsExactly) {
  struct Row {
    int v, n;
  };
  const Row rows[] = {{0, 1},          {7, 1},           {9, 1},       {10, 2},          {-1, 2},
                      {-5, 2},         {1000, 4},        {-12345, 6},  {999999, 6},      {1000000, 7},
                      {9999999, 7},    {99999999, 8},    {-999999, 7}, {INT_MAX, 10},    {INT_MIN, 11},
                      {-1000000000, 11}, {999999999, 9}};
  for (const Row& r : rows) {
    int n = -1;
    integlen(n, r.v);
    EXPECT_EQ(n, r.n) << r.v;
    // Checks the table itself against the standard conversion.
    EXPECT_EQ(n, static_cast<int>(std::to_string(r.v).size())) << r.v;
  }
}

// A separator at the very end does not split the path: "dir/sub/" gives "sub/" with length 4, and
// "/" gives itself.
TEST(TextHelpers, Path2basename) {
  struct Row {
    std::string path, base;
    int n;
  };
  const Row rows[] = {
      {"/Users/x/data/faults.txt", "faults.txt", 10},
      {"faults.txt", "faults.txt", 10},
      {"/faults.txt", "faults.txt", 10},  // the first character is a separator too
      {"  data/f1  ", "f1", 2},
      {"dir/sub/", "sub/", 4},
      {"/", "/", 1},
      {std::string(250, ' '), " ", 1},
  };
  for (const Row& r : rows) {
    // The old content must vanish completely, including where the new name is shorter than "zzz".
    FText<20> base("zzz");
    int n = -1;
    path2basename(n, base, r.path);
    EXPECT_EQ(n, r.n) << r.path;
    // For a blank base, find_last_not_of returns npos and adding 1 wraps to 0, so the whole text
    // is erased and an empty string is compared.
    EXPECT_EQ(base.trimmed(), std::string(r.base).erase(r.base.find_last_not_of(' ') + 1)) << r.path;
  }
  // The base name is cut to the variable, its length counted whole.
  FText<4> shortbase;
  int n = 0;
  path2basename(n, shortbase, "/a/longname.txt");
  EXPECT_EQ(n, 12);
  EXPECT_EQ(shortbase.str(), "long");
}

// For 150, which is not in the table, ind is 1, the same index as for 100. Only ier tells a hit
// from a miss, so callers must test it first.
TEST(TextHelpers, Ival2ind1) {
  Arr<int, 2, 0> table;
  table(0) = 0;
  table(1) = 100;
  table(2) = 200;
  struct Row {
    int value, ind, ier;
  };
  const Row rows[] = {{200, 2, 0}, {0, 0, 0}, {100, 1, 0}, {150, 1, 1}};
  for (const Row& r : rows) {
    int ind = -1, ier = -1;
    ival2ind1(ind, r.value, table, 0, 2, ier);
    EXPECT_EQ(ind, r.ind) << r.value;
    EXPECT_EQ(ier, r.ier) << r.value;
    // Cleared again so that the call through the plain pointer cannot pass on the results of the
    // first.
    ind = ier = -1;
    ival2ind1(ind, r.value, table.data(), 0, 2, ier);
    EXPECT_EQ(ind, r.ind) << r.value;
    EXPECT_EQ(ier, r.ier) << r.value;
  }
  // The value 0 is in the table, but at index 0, outside the range searched.
  int ind = -1, ier = -1;
  ival2ind1(ind, 0, table, 1, 0, ier);  // empty index range
  EXPECT_EQ(ind, 1);
  EXPECT_EQ(ier, 1);
}

// A 4 x 3 table, element (i, j) = 10 i + j, with room for 5 x 4.
Arr2<float, 5, 4> sample() {
  // The margin is filled too, so every element has its own value and any stray write shows.
  Arr2<float, 5, 4> t;
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 4; ++j) t(i, j) = static_cast<float>(10 * i + j);
  return t;
}

// ind names sources: new column k is old column ind(k), and likewise for lines. Elements beyond
// nrow or ncol must stay as they were.
TEST(TextHelpers, OrdercolAndOrderline) {
  struct Row {
    const char* what;
    bool lines;
    int ind[4];
    int nrow, ncol;
  };
  // With a repeat, columns 2 2 1 turn 11 12 13 into 12 12 11. Column 1 is overwritten before
  // column 3 needs it, so the old values must be saved in w first.
  const Row rows[] = {
      {"columns 3 1 2", false, {3, 1, 2, 0}, 4, 3},
      {"columns with a repeat", false, {2, 2, 1, 0}, 2, 3},
      {"lines 3 1 2", true, {3, 1, 2, 0}, 3, 3},
      {"lines 4 4 1 2", true, {4, 4, 1, 2}, 4, 2},
      {"no lines", true, {1, 1, 1, 1}, 0, 3},
      {"no columns", false, {1, 1, 1, 1}, 3, 0},
  };
  for (const Row& r : rows) {
    Arr2<float, 5, 4> t = sample();
    const Arr2<float, 5, 4> before = t;
    Arr<float, 5> w;
    if (r.lines) {
      orderline(t.data(), w.data(), r.ind, 5, 4, r.nrow, r.ncol);
    } else {
      ordercol(t.data(), w.data(), r.ind, 5, 4, r.nrow, r.ncol);
    }
    for (int i = 1; i <= 5; ++i) {
      for (int j = 1; j <= 4; ++j) {
        float expect = before(i, j);
        if (i <= r.nrow && j <= r.ncol) expect = r.lines ? before(r.ind[i - 1], j) : before(i, r.ind[j - 1]);
        EXPECT_EQ(t(i, j), expect) << r.what << " at " << i << "," << j;
      }
    }
  }
  // The column values a, b, c become c, a, b.
  Arr2<float, 3, 1> abc;
  abc(1, 1) = 1.0f;
  abc(2, 1) = 2.0f;
  abc(3, 1) = 3.0f;
  const int ind[3] = {3, 1, 2};
  Arr<float, 3> w;
  orderline(abc.data(), w.data(), ind, 3, 1, 3, 1);
  EXPECT_EQ(abc(1, 1), 3.0f);
  EXPECT_EQ(abc(2, 1), 1.0f);
  EXPECT_EQ(abc(3, 1), 2.0f);
}

// Index 4 exceeds a dimension of 3, yet in contiguous storage one of the two accesses would land
// on another element of the table. The index must therefore be checked against its own dimension.
// The empty pattern accepts any message.
TEST(TextHelpersDeathTest, ReorderingIndexOutsideItsDimensionIsCaught) {
  Arr2<float, 3, 3> t;
  Arr<float, 3> w;
  const int bad[3] = {1, 4, 2};
  EXPECT_DEATH(ordercol(t.data(), w.data(), bad, 3, 3, 3, 3), "");
  EXPECT_DEATH(orderline(t.data(), w.data(), bad, 3, 3, 3, 3), "");
}

}  // namespace
}  // namespace qov
