// The histogram report: a golden report of standard histograms (date, user
// and host masked), its bin tables read by awk, the range checks and the menu.
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "support/histogram_fixture.h"
#include "support/qov_run.h"

namespace qov::hsttest {
namespace {

class ReportTest : public HistogramTest {
 protected:
  void SetUp() override {
    HistogramTest::SetUp();
    runinfo3com = RunInfo3Com{};
    smaininfo2("qov        ", "38.4", "2024-09-14");
    int code = 0;
    swpinfo(code, 1);
    standard();
  }
  // 6000 strikes spread over the full turn, 10 dips in each bin of 5 degrees
  // and their dip-weighted copy.
  static void fill() {
    std::vector<float> strikes;
    for (int i = 0; i < 6000; ++i) strikes.push_back(359.9f * static_cast<float>((i * 7919) % 6000) / 6000.0f);
    hstclear(4);
    hstadd(strikes.data(), 6000, 4);
    hstcompend(4);
    std::vector<float> dips;
    for (int i = 0; i < 18; ++i)
      for (int j = 0; j < 10; ++j) dips.push_back(5.0f * i + 0.25f + 0.5f * j);
    hstclear(5);
    hstadd(dips.data(), 180, 5);
    hstcompend(5);
    hstweight(10, 5, 2);
  }
};

TEST_F(ReportTest, GoldenReport) {
  fill();
  out();
  int h1 = 4, h2 = 5;
  hstwrite(6, h1, h2, 1);
  int h3 = 10, h4 = 10;
  hstwrite(6, h3, h4, 1);
  const std::string report = e2e::mask_transcript(out());
  const std::string golden = e2e::file_text(std::string(QOV_TEST_DATA) + "/histogram/report_strike_dip.txt");
  EXPECT_EQ(report, golden);
  EXPECT_TRUE(contains(report, " Subroutine 1 : hstwrite v3.0 on 2012-04-27\n"));
  EXPECT_TRUE(contains(report, " Command = 100\n"));
  EXPECT_FALSE(contains(report, "*"));
  // The sum of 6000 strikes needs a wider field than f10.3.
  EXPECT_TRUE(contains(report, " Sum                = 10"));

  // The bin tables through awk: 3 fields, or 4 for the weighted histogram;
  // the counts add up to "Number of data".
  const e2e::ScratchDir dir("qov_hst");
  ASSERT_TRUE(dir.ok());
  const std::string path = dir("hst_report.txt");
  std::ofstream(path, std::ios::binary) << report;
  const std::string awk =
      "awk -F'\\t' '/^ Histogram number/{h=$0; sub(/.*= */, \"\", h)} /^ Number of data/{n[h]=$0; sub(/.*= */, \"\", "
      "n[h])} NF>=3 && $1 !~ /Xmin/ {s[h]+=$3; f[h]=f[h] \" \" NF} END{for (k in s) print k, s[k], n[k], "
      "substr(f[k],1,4)}' '" +
      path + "' | sort -n";
  EXPECT_EQ(e2e::shell_output(awk), "4 6000 6000  3 3\n5 180 180  3 3\n10 584 584  4 4");
  // Weighted count = round(weight x source count) on every line.
  const std::string check =
      "awk -F'\\t' '/^ Histogram number/{h=$0; sub(/.*= */, \"\", h)} NF==3 && h==5 && $1 !~ /Xmin/ {src[++i]=$3} "
      "NF==4 && $1 !~ /Xmin/ {++j; if ($3 != int($4*src[j]+0.5)) bad++} END{print j, bad+0}' '" +
      path + "'";
  EXPECT_EQ(e2e::shell_output(check), "18 0");
}

TEST_F(ReportTest, RangeChecksAndTheMenu) {
  int h1 = 0, h2 = 13;
  hstwrite(6, h1, h2, 1);
  std::string t = out();
  EXPECT_TRUE(in_order(t, {"histogram init nb            =   0", "==> RESET init histogram nb =   1",
                           "histogram final nb           =  13", "nb is outside [   1 ,  12 ]",
                           "==> RESET final histogram nb =  12", "SOFTWARE / HARDWARE"}));
  EXPECT_EQ(h1, 1);
  EXPECT_EQ(h2, 12);
  EXPECT_EQ(count_of(t, "Histogram number   ="), 12u);
  h1 = 5;
  h2 = 3;
  hstwrite(6, h1, h2, 1);
  t = out();
  EXPECT_TRUE(in_order(t, {"Final < Initial ==> NO OUTPUT ", "Maximum number of Bins       = 180"}));
  EXPECT_FALSE(contains(t, "Histogram number"));
  // The menu: 12 then 100 writes 5..6; then the default is 99.
  h1 = 5;
  h2 = 5;
  answers("12\n6\n100\n\n");
  hstwrite(6, h1, h2, 0);
  t = out();
  EXPECT_TRUE(
      in_order(t, {"READY TO WRITE HISTOGRAMS TO FILE", "Default =          100", "final   histogram .........12   6",
                   "Histogram number   =   5", "Histogram number   =   6", "Default =           99"}));
  EXPECT_EQ(h2, 6);
  EXPECT_EQ(runinfo3com.irlevel, 1);  // the routine level is left again
  // No histogram in use: no section, and 11 and 12 only show the menu again.
  int nb = 0;
  shstnb(nb, 1);
  h1 = 1;
  h2 = 1;
  answers("11\n12\n100\n99\n");
  hstwrite(6, h1, h2, 0);
  t = out();
  EXPECT_EQ(count_of(t, "READY TO WRITE HISTOGRAMS TO FILE"), 4u);
  EXPECT_FALSE(contains(t, "Histogram number"));
  EXPECT_TRUE(contains(t, "Current number of Histograms =   0"));
}

}  // namespace
}  // namespace qov::hsttest
