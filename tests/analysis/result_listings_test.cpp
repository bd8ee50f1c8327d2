// The fault and tensor listings of the result table in both layouts: their
// headings and columns, the angles in degrees, the cut labels and the ranges.
#include "result_table_fixture.h"

namespace qov::rtabtest {
namespace {

// listing_sets fills the global fault and tensor blocks, write runs the writer on them and returns
// the file, and after_line cuts one section out of it. listing_sets therefore has to run before
// write.
class ResultListingsTest : public ResultTableTest {
 protected:
  static float& stt(int t, int v) { return sttblk1.rstt(t, sttcol(v)); }
  // One-plane faults 1..4 with ids 7, 8, 9, 100000-ish, and two tensors with
  // their angles and labels.
  static void listing_sets() {
    fault_type(100, 4);
    // The angles lie near the rounding limits of one decimal: 359.96 is to print as 360.0 and not
    // wrap to 0.0, 89.94 as 89.9, and -0.04 keeps its sign as -0.0.
    set_plane(1, 1, 359.96, 45, -90);
    set_plane(2, 1, 10, 89.94, 179.96);
    set_plane(3, 1, 0, 0, 0);
    set_plane(4, 1, 123.44, 12.35, -0.04);
    // Ids run from 7 to 10, so they differ from the index in every row and swapped columns would
    // show.
    for (int i = 1; i <= 4; ++i) fsblk1.ifs(i, fscol(fsblk1.ividfs)) = 6 + i;
    stress_type(200, 2);
    set_tensor(1, {0, 0, 1}, {1, 0, 0}, 0.3);
    set_tensor(2, {1, 0, 0}, {0, 1, 0}, 0.6);
    const SttBlk1& b = sttblk1;
    // Entry t - 1 belongs to tensor t. Three decimals turn 359.9996 into 360.000 and 0.0004 into
    // 0.000; the r0 values here, not the 0.3 and 0.6 above, are the ones listed.
    const double th[2] = {12.3456, 359.9996}, ph[2] = {90, 0.0004}, ps[2] = {-45.5, 180}, r[2] = {0.123456, 1};
    for (int t = 1; t <= 2; ++t) {
      stt(t, b.ivthestt) = static_cast<float>(th[t - 1] * kD2R);
      stt(t, b.ivphistt) = static_cast<float>(ph[t - 1] * kD2R);
      stt(t, b.ivpsistt) = static_cast<float>(ps[t - 1] * kD2R);
      stt(t, b.ivr0stt) = static_cast<float>(r[t - 1]);
      for (int k = 1; k <= 3; ++k) {
        // Axis 2 of tensor 1 gets azimuth 201 and plunge 21, so a mixed-up axis or tensor is
        // visible in the listing.
        stt(t, b.ivazstt(k)) = static_cast<float>((100 * k + t) * kD2R);
        stt(t, b.ivplstt(k)) = static_cast<float>((10 * k + t) * kD2R);
      }
      sttblk1.istt(t, sttcol(b.ividstt)) = 40 + t;
    }
    sttblk2.cstt(1, sttcol(b.ivlabstt)) = "a label of 25 characters!";
    sttblk2.cstt(2, sttcol(b.ivlabstt)) = "short";
    sttonfs2(1, 2, 4);
    output();
  }
  // The lines of the file from the one after `after` (the n-th such line)
  // up to the next rule.
  static std::vector<std::string> after_line(const std::string& file, const std::string& after, int n = 1) {
    const auto ls = lines_of(file);
    std::vector<std::string> out;
    int seen = 0;
    std::size_t k = 0;
    for (; k < ls.size(); ++k)
      if (ls[k] == after && ++seen == n) break;
    // Without an n-th match k is already at the end and the result is empty. An empty line is
    // kept, since index 0 of an empty string reads as the null character.
    for (++k; k < ls.size() && ls[k][0] != '-' && ls[k][0] != '='; ++k) out.push_back(ls[k]);
    return out;
  }
  std::string write(const std::string& answers_text, int mode, int iopt, int ifs1, int ifs2) {
    answers(answers_text);
    // The answers have to be set before this call and must name l.txt, the file read back below.
    fsxsttwrite(2, 1, 2, ifs1, ifs2, iopt, mode);
    output();
    return file_text(path("l.txt"));
  }
};

TEST_F(ResultListingsTest, TabulatedListings) {
  listing_sets();
  const std::string file = write(path("l.txt") + "\n", 1, 302, 2, 4);
  const std::string rule(92, '-');
  // Faults 2..4 of one plane: index from the range, id, angles with 1 decimal.
  const auto fl = after_line(file, " final   fault data    :     4");
  ASSERT_EQ(fl.size(), 0u);  // the rule comes first
  const auto f = after_line(file, rule, 1);
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(f[0], " index\t   id\tstrike\t   dip\t  rake");
  EXPECT_EQ(f[1], "     2\t    8\t  10.0\t  89.9\t 180.0");
  EXPECT_EQ(f[2], "     3\t    9\t   0.0\t   0.0\t   0.0");
  EXPECT_EQ(f[3], "     4\t   10\t 123.4\t  12.3\t  -0.0");
  // Fields of 6, 5, 6, 6 and 6 characters and four TABs.
  for (const auto& l : f) EXPECT_EQ(l.size(), 33u);
  // Tensors: one table of 123 columns.
  const auto t = after_line(file, rule, 2);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0], " index\t   id\t   theta\t     phi\t     psi\t      r0\tS1azimut\tS1plunge\tS2azimut\tS2plunge\t"
                  "S3azimut\tS3plunge\t               label");
  EXPECT_EQ(t[1], "     1\t   41\t  12.346\t  90.000\t -45.500\t 0.12346\t 101.000\t  11.000\t 201.000\t  21.000\t"
                  " 301.000\t  31.000\ta label of 25 charac");
  EXPECT_EQ(t[2].substr(0, 49), "     2\t   42\t 360.000\t   0.000\t 180.000\t 1.00000\t");
  // Position 102 is the TAB before the label: 49 characters through the TAB after r0, then six
  // axis fields of 8 with five TABs between them.
  EXPECT_EQ(t[2].substr(102), "\tshort               ");
  for (const auto& l : t) {
    // Index 6, id 5, ten numbers of 8 and the label of 20 make 111; the 12 TABs bring it to 123.
    EXPECT_EQ(l.size(), 123u);
    EXPECT_EQ(split_tabs(l).size(), 13u);
  }
}

TEST_F(ResultListingsTest, PrintingListingsAndTwoPlanes) {
  listing_sets();
  // With mode 0 the option comes from the answers, so 301 counts and not the 302 passed.
  const std::string file = write("1\nn\n301\n" + path("l.txt") + "\n\n\n", 0, 302, 1, 1);
  const std::string rule(92, '-');
  const auto f = after_line(file, rule, 1);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0], " index    id strike    dip   rake");
  EXPECT_EQ(f[1], "     1     7  360.0   45.0  -90.0");
  const auto t1 = after_line(file, rule, 2);
  ASSERT_EQ(t1.size(), 3u);
  EXPECT_EQ(t1[0], " index    id    theta      phi      psi       r0                label");
  EXPECT_EQ(t1[1], "     1    41   12.346   90.000  -45.500  0.12346 a label of 25 charac");
  EXPECT_EQ(t1[2], "     2    42  360.000    0.000  180.000  1.00000 short               ");
  const auto t2 = after_line(file, rule, 3);
  ASSERT_EQ(t2.size(), 3u);
  EXPECT_EQ(t2[0], " index    id S1azimut S1plunge S2azimut S2plunge S3azimut S3plunge       r0");
  EXPECT_EQ(t2[1], "     1    41  101.000   11.000  201.000   21.000  301.000   31.000  0.12346");
  EXPECT_EQ(t2[1].size(), 75u);

  // Two planes per datum (the printing layout lasts): both triples, 54
  // columns; an empty range keeps both tensor headings and the rule between.
  fault_type(300, 2);
  set_plane(1, 1, 30, 60, -90);
  set_plane(1, 2, 210, 30, -90);
  set_plane(2, 1, 120, 45, 30);
  set_plane(2, 2, 10, 70, 130);
  answers(path("two.txt") + "\n");
  // The tensor range runs from 2 to 1 and is thus empty; with mode 1 the file name is the only
  // answer supplied.
  fsxsttwrite(0, 2, 1, 1, 2, 301, 1);
  output();
  const std::string two = file_text(path("two.txt"));
  const auto f2 = after_line(two, rule, 1);
  ASSERT_EQ(f2.size(), 3u);
  EXPECT_EQ(f2[0], " index    id strike    dip   rake strike    dip   rake");
  // Fault 2 is still expected with id 8 from listing_sets, as this part assigns no ids.
  EXPECT_EQ(f2[2], "     2     8  120.0   45.0   30.0   10.0   70.0  130.0");
  EXPECT_EQ(f2[2].size(), 54u);
  const auto e1 = after_line(two, rule, 2), e2 = after_line(two, rule, 3);
  ASSERT_EQ(e1.size(), 1u);
  ASSERT_EQ(e2.size(), 1u);
  EXPECT_EQ(e1[0].rfind(" index    id    theta", 0), 0u);
  EXPECT_EQ(e2[0].rfind(" index    id S1azimut", 0), 0u);
}

}  // namespace
}  // namespace qov::rtabtest
