// Stress tensors from Global CMT catalogues (ndk, dek) and from tables of S1
// and S3 directions: the real ndk record, the fixtures written by gfortran
// with the catalogue layouts, read errors, empty files, the arbitrary r0 and
// the capacity of the set.
#include <cmath>
#include <string>
#include <vector>

#include "stress_files_fixture.h"

namespace qov::stresstest {
namespace {

class SttCatalogueTest : public SttFilesTest {
 protected:
  // A read of type 253 (catalogues and their axis table) or 250 (axis table).
  std::string read_cat(const std::string& path, int ifmt, int id = 253) { return read(path, id, ifmt, ""); }
  static std::string label(int i) { return std::string(sttblk2.cstt(i, sttcol(sttblk1.ivlabstt)).trimmed()); }
  static float coord(int i, int k) { return sttblk1.rstt(i, sttcol(sttblk1.ivccstt(k))); }
  static float r0(int i) { return sttblk1.rstt(i, sttcol(sttblk1.ivr0stt)); }
  static std::string joined(const std::vector<std::string>& ls, std::size_t n) {
    std::string out;
    for (std::size_t k = 0; k < n && k < ls.size(); ++k) out += ls[k] + "\n";
    return out;
  }
  static std::string summary(const std::string& file, const std::string& title, int n) {
    return cat({" Input file ", file, " is closed\n Title = ", title, "\n Could read up to:   3000 DATA\n",
                " Actually read   : ", pad(std::string(6 - std::to_string(n).size(), ' ') + std::to_string(n), 6),
                " DATA\n - - - - - - - - - - - - - - - - - - - - - -\n"});
  }
  // The reset after a read error of data number n.
  static void expect_read_error(const std::string& out, const std::string& file, int n) {
    EXPECT_TRUE(contains(out, cat({error_head("sttread    "), " WHILE READING DATA NUMBER ", std::to_string(n),
                                   "\n Input file ", file, " has been closed\n"})))
        << out;
    EXPECT_TRUE(contains(out, cat({warning_head("sttread    "),
                                   " INPUT FILE HAS NOT BEEN READ\n ====> DATA RESET TO NONE\n"})));
    EXPECT_EQ(sttblk1.idtypstt(sttblk1.itypstt), 0);
    EXPECT_EQ(sttblk1.nstt, 0);
    EXPECT_EQ(sttblk2.titstt.trimmed(), "none");
  }
};

// T, N, P plunge and azimuth of the fixture events (make_stress_fixtures.f90).
constexpr int kTnp[11][6] = {{4, 150, 80, 36, 5, 240},  {13, 117, 12, 209, 72, 340}, {33, 193, 12, 291, 55, 38},
                             {39, 13, 3, 106, 51, 199}, {74, 153, 16, 335, 1, 245},  {84, 226, 2, 118, 5, 28},
                             {4, 351, 39, 258, 51, 87}, {10, 52, 31, 316, 57, 159},  {52, 65, 17, 313, 33, 211},
                             {6, 197, 3, 107, 83, 345}, {38, 245, 37, 11, 31, 127}};

// The axes of tensor i against the catalogue's P, N, T (degrees): S1 = P as
// read; S2 the axis perpendicular to S1 with the azimuth of N (P plunging 30
// degrees or more) or its plunge; S3 within s3tol of T (the rounding of whole
// degrees; the first fixture event has axes four degrees off).
void expect_pnt(int i, const int (&tnp)[6], double s3tol = 1.5) {
  EXPECT_LT(frame_line_angle(i, 1, tnp[5], tnp[4]), 1e-3) << i;
  double s2[3];
  frame_column(i, 2, s2);
  if (tnp[4] >= 30) {
    const double n[3] = {-std::sin(tnp[3] * kD2R), std::cos(tnp[3] * kD2R), 0};
    EXPECT_LT(std::fabs(dot3(s2, n)), 2e-6) << i;
  } else {
    EXPECT_NEAR(std::fabs(std::asin(s2[2]) / kD2R), tnp[2], 1e-3) << i;
  }
  EXPECT_LT(frame_line_angle(i, 2, tnp[3], tnp[2]), 1.5 * s3tol) << i;
  EXPECT_LT(frame_line_angle(i, 3, tnp[1], tnp[0]), s3tol) << i;
  EXPECT_LT(frame_defect(i), 2e-6) << i;
}

TEST_F(SttCatalogueTest, RealNdkRecordGivesItsPrincipalAxes) {
  const std::string out = read_cat(data_file("C200604092050A.ndk"), 2);
  ASSERT_EQ(sttblk1.idtypstt(sttblk1.itypstt), 253) << out;
  ASSERT_EQ(sttblk1.nstt, 1) << out;
  // P 15/308 = S1, N 8/216 = S2, T 73/100 = S3 (plunge/azimuth).
  const int tnp[6] = {73, 100, 8, 216, 15, 308};
  expect_pnt(1, tnp);
  EXPECT_NEAR(azd(1, 1), 308.0, 1e-3);
  EXPECT_NEAR(pld(1, 1), 15.0, 1e-3);
  EXPECT_EQ(label(1), "C200604092050A");
  EXPECT_FLOAT_EQ(coord(1, 1), -70.24f);
  EXPECT_FLOAT_EQ(coord(1, 2), -20.45f);
  EXPECT_FLOAT_EQ(coord(1, 3), 34.6f);
  EXPECT_FLOAT_EQ(r0(1), 0.5f);
  EXPECT_EQ(sttblk1.istt(1, sttcol(sttblk1.ividstt)), 1);
  EXPECT_EQ(sttblk2.titstt.trimmed(), "C200604092050A.ndk");
  EXPECT_EQ(sttblk2.filstt.trimmed(), "C200604092050A.ndk");
  const char* names[] = {"s1_azm", "s1_plg", "s2_azm", "s2_plg", "s3_azm", "s3_plg", "r0_set",
                         "Longitude", "Latitude", "Depth (km)"};
  for (int c = 1; c <= 10; ++c) EXPECT_EQ(sttblk2.rsttcolnam(c).trimmed(), names[c - 1]) << c;
  EXPECT_EQ(sttblk2.csttcolnam(1).trimmed(), "CMT_ID");
  EXPECT_EQ(sttblk2.isttcolnam(1).trimmed(), "ID_generat");
  // The fixed-record head, the summary, then the common tail in one box.
  EXPECT_TRUE(contains(out, cat({menu_head("sttread", "v8.8", "2016-11-02"), " Generating r0\n",
                                 " - - - - - - - - - - - - - - - - - - - - - -\n",
                                 summary("C200604092050A.ndk", "C200604092050A.ndk", 1), " Generating ID#\n"})))
      << out;
}

TEST_F(SttCatalogueTest, NdkEventsAndAnUnfinishedLastOne) {
  const std::string out = read_cat(data_file("stress_cmt10.ndk"), 2);
  ASSERT_EQ(sttblk1.nstt, 10) << out;
  EXPECT_TRUE(contains(out, summary("stress_cmt10.ndk", "stress_cmt10.ndk", 10)));
  for (int i = 1; i <= 10; ++i) {
    expect_pnt(i, kTnp[i - 1], i == 1 ? 5.0 : 1.5);
    EXPECT_EQ(label(i), cat({"C2001010100", i < 10 ? "0" : "", std::to_string(i), "A"}));
    EXPECT_NEAR(coord(i, 1), -170.5 + 31.75 * i, 1e-3);
    EXPECT_NEAR(coord(i, 2), -40.0 + 7.25 * i, 1e-3);
    EXPECT_NEAR(coord(i, 3), 5.0 + 12.5 * i, 1e-3);
    EXPECT_FLOAT_EQ(r0(i), 0.5f);
  }
}

TEST_F(SttCatalogueTest, DekEventsKeepTheFirstEightCharacters) {
  const std::string out = read_cat(data_file("stress_cmt4.dek"), 3);
  ASSERT_EQ(sttblk1.nstt, 4) << out;
  for (int i = 1; i <= 4; ++i) {
    expect_pnt(i, kTnp[i - 1], i == 1 ? 5.0 : 1.5);
    EXPECT_EQ(label(i), cat({"B01010", std::to_string(i), "A"}));
    EXPECT_NEAR(coord(i, 1), -170.5 + 31.75 * i, 1e-3);
    EXPECT_NEAR(coord(i, 2), -40.0 + 7.25 * i, 1e-3);
    EXPECT_NEAR(coord(i, 3), 5.0 + 12.5 * i, 1e-3);
  }
  EXPECT_EQ(sttblk2.csttcolnam(1).trimmed(), "CMT_ID");
}

TEST_F(SttCatalogueTest, LetterInTheLatitudeOfTheFourthEvent) {
  struct Case {
    const char* fixture;
    int ifmt, lines_per_event, first, width;  // latitude columns first..first+width-1 of line 1
  };
  for (const Case& c : {Case{"stress_cmt10.ndk", 2, 5, 27, 7}, Case{"stress_cmt4.dek", 3, 4, 30, 6}}) {
    SCOPED_TRACE(c.fixture);
    std::vector<std::string> ls = lines_of(file_text(data_file(c.fixture)));
    std::string& head = ls[static_cast<std::size_t>(3 * c.lines_per_event)];
    // The point where the catalogue writes it (f7.2, f6.2): a letter among the digits.
    head.replace(static_cast<std::size_t>(c.first - 1), static_cast<std::size_t>(c.width),
                 std::string(static_cast<std::size_t>(c.width - 6), ' ') + "-1x.50");
    const std::string name = std::string("bad_") + c.fixture;
    std::string text;
    for (const std::string& l : ls) text += l + "\n";
    // A set of the same type is loaded: it is reset too.
    read_cat(data_file(c.fixture), c.ifmt);
    ASSERT_GT(sttblk1.nstt, 0);
    expect_read_error(read_cat(put(name, text), c.ifmt), name, 4);
  }
}

// A catalogue that ends inside an event keeps the whole events before it and
// says which one it dropped, as the fault reader of the same files does.
TEST_F(SttCatalogueTest, CutCatalogueTellsTheEventNotStored) {
  struct Case {
    const char* fixture;
    int ifmt, lines_per_event, whole;
  };
  for (const Case& c : {Case{"stress_cmt10.ndk", 2, 5, 5}, Case{"stress_cmt4.dek", 3, 4, 3}}) {
    for (int part = 1; part < c.lines_per_event; ++part) {
      SCOPED_TRACE(std::string(c.fixture) + " " + std::to_string(part));
      const std::vector<std::string> ls = lines_of(file_text(data_file(c.fixture)));
      const std::string text = joined(ls, static_cast<std::size_t>(c.whole * c.lines_per_event + part));
      const std::string out = read_cat(put("cut.txt", text), c.ifmt);
      ASSERT_EQ(sttblk1.nstt, c.whole) << out;
      for (int i = 1; i <= c.whole; ++i) expect_pnt(i, kTnp[i - 1], i == 1 ? 5.0 : 1.5);
      EXPECT_TRUE(contains(out, cat({warning_head("sttread    "), " end of file inside event number      ",
                                     std::to_string(c.whole + 1), "\n => incomplete event not stored\n"})))
          << out;
      EXPECT_TRUE(contains(out, summary("cut.txt", "cut.txt", c.whole)));
    }
  }
  // Blank lines after the last event end the file quietly.
  const std::vector<std::string> ls = lines_of(file_text(data_file("stress_cmt10.ndk")));
  const std::string out = read_cat(put("trail.ndk", joined(ls, 10) + "\n  \n\n"), 2);
  EXPECT_EQ(sttblk1.nstt, 2);
  EXPECT_FALSE(contains(out, "end of file inside")) << out;
}

// A file whose lines are not those of catalogue events is refused (a frame
// naming the line), whatever its fields read as: a table of Euler angles,
// an event out of step after a line too many or a blank line, a blank line
// or an axes line of another layout where the axes line must be, with an
// event after it.
TEST_F(SttCatalogueTest, ALineOfNoCatalogueEventIsRefused) {
  const std::string table =
      " 'Euler angles'\n 'theta' 'phi' 'psi' 'r0'\n 20 35 10 0.25\n 120 70 -40 0.6\n 250 50 80 0.85\n";
  const std::vector<std::string> ndk = lines_of(file_text(data_file("stress_cmt10.ndk")));
  const std::vector<std::string> dek = lines_of(file_text(data_file("stress_cmt4.dek")));
  struct Case {
    const char* what;
    std::string text;
    int ifmt, datum, line;
  };
  const Case cases[] = {
      {"table as ndk", table, 2, 1, 1},
      {"table as dek", table, 3, 1, 1},
      {"ndk, a line too many", joined(ndk, 10) + " 20 35 10 0.25\n" + joined(ndk, 10), 2, 3, 11},
      {"ndk, a blank line between", joined(ndk, 10) + "\n" + joined(ndk, 5), 2, 3, 11},
      {"ndk, the axes line blank, an event after", joined(ndk, 9) + "\n" + joined(ndk, 5), 2, 2, 10},
      {"dek, a line too few", joined(dek, 7) + joined(dek, 8), 3, 2, 8},
      {"ndk, the axes line of another layout, an event after", joined(ndk, 4) + dek[3] + "\n" + joined(ndk, 5), 2, 1,
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    read_cat(data_file("stress_cmt10.ndk"), 2);
    ASSERT_EQ(sttblk1.nstt, 10);
    const std::string out = read_cat(put("not.txt", c.text), c.ifmt);
    EXPECT_TRUE(
        contains(out, cat({" WHILE READING DATA NUMBER ", std::to_string(c.datum), "\n NOT A GLOBAL CMT EVENT AT LINE ",
                           std::to_string(c.line), "\n Input file not.txt has been closed\n"})))
        << out;
    EXPECT_TRUE(contains(out, " INPUT FILE HAS NOT BEEN READ\n ====> DATA RESET TO NONE\n"));
    EXPECT_EQ(sttblk1.nstt, 0);
    EXPECT_FALSE(contains(out, "Actually read"));
  }
}

// A file without data (no byte, blank lines only) keeps the set loaded
// before: told in one warning, the file named, no summary of a read.
TEST_F(SttCatalogueTest, EmptyFilesKeepTheLoadedSet) {
  for (const char* text : {"", "\n  \n\t\n"}) {
    for (int ifmt : {2, 3, 4}) {
      SCOPED_TRACE(std::to_string(ifmt) + " " + std::to_string(std::string(text).size()));
      read_cat(data_file("stress_cmt10.ndk"), 2);
      ASSERT_EQ(sttblk1.nstt, 10);
      const float az1 = sttblk1.rstt(7, sttcol(sttblk1.ivazstt(1)));
      const std::string out = read_cat(put("empty.txt", text), ifmt);
      EXPECT_EQ(sttblk1.idtypstt(sttblk1.itypstt), 253);
      EXPECT_EQ(sttblk1.nstt, 10);
      EXPECT_EQ(sttblk2.filstt.trimmed(), "stress_cmt10.ndk");
      EXPECT_EQ(sttblk1.rstt(7, sttcol(sttblk1.ivazstt(1))), az1);
      EXPECT_EQ(label(10), "C200101010010A");
      const std::string nline = std::string(text).empty() ? "1" : "4";
      EXPECT_TRUE(contains(
          out, cat({warning_head("sttread    "), " REACHED END OF FILE\n IN FILE: empty.txt\n", " WHILE READING   ",
                    nline, " th LINE\n INPUT FILE HAS NOT BEEN READ\n", " ==> NO ACTION\n"})))
          << out;
      EXPECT_FALSE(contains(out, "Actually read"));
      EXPECT_FALSE(contains(out, "RESET TO NONE"));
    }
  }
  // An axis table holding only its title line keeps the set too, told as an
  // empty file that ends after that line.
  const std::string out = read_cat(put("title.txt", "'only a title'\n"), 2, 250);
  EXPECT_EQ(sttblk1.idtypstt(sttblk1.itypstt), 253);
  EXPECT_EQ(sttblk1.nstt, 10);
  EXPECT_EQ(label(10), "C200101010010A");
  EXPECT_TRUE(contains(out, cat({warning_head("sttread    "), " REACHED END OF FILE\n IN FILE: title.txt\n",
                                 " WHILE READING   2 th LINE\n INPUT FILE HAS NOT BEEN READ\n", " ==> NO ACTION\n"})))
      << out;
  EXPECT_FALSE(contains(out, "Actually read"));
}

TEST_F(SttCatalogueTest, ArbitraryR0GoesToEveryTensor) {
  // 1.5 is refused and asked again; 0.25 is taken.
  answers("100\n253\n99\n2\n200\n1.5\n0.25\n1000\n" + data_file("stress_cmt10.ndk") + "\n99\n");
  sttread0(0);
  const std::string out = output();
  EXPECT_TRUE(contains(out, "outside [")) << out;
  EXPECT_FLOAT_EQ(sttreadpar.r0arb, 0.25f);
  ASSERT_EQ(sttblk1.nstt, 10);
  for (int i = 1; i <= 10; ++i) EXPECT_FLOAT_EQ(r0(i), 0.25f);
  // The menu shows the value for the two catalogue formats.
  EXPECT_TRUE(contains(out, " Arbitrary value for r0 .........200 .250    \n"));
}

TEST_F(SttCatalogueTest, AxisTables) {
  // Coordinates, a record over two lines, values after the last one ignored.
  std::string out = read_cat(put("ax.txt", "'Axis table' more text\n'names'\n240 5 150 4 10.5 45.2 12\n"
                                           "0 0\n45 85 1 2 3 99 99\n"),
                             4);
  ASSERT_EQ(sttblk1.nstt, 2) << out;
  EXPECT_EQ(sttblk2.titstt.trimmed(), "Axis table");
  EXPECT_LT(frame_line_angle(1, 1, 240, 5), 1e-3);
  EXPECT_LT(frame_line_angle(1, 3, 150, 4), 0.5);
  EXPECT_FLOAT_EQ(coord(1, 1), 10.5f);
  EXPECT_FLOAT_EQ(coord(1, 2), 45.2f);
  EXPECT_FLOAT_EQ(coord(1, 3), 12.0f);
  EXPECT_FLOAT_EQ(coord(2, 1), 1.0f);
  EXPECT_FLOAT_EQ(coord(2, 3), 3.0f);
  EXPECT_EQ(label(1), "Generated label");
  EXPECT_EQ(sttblk2.csttcolnam(1).trimmed(), "CMT_ID");
  EXPECT_TRUE(contains(out, " Generating r0\n Generating labels\n"));

  // Without coordinates; an unquoted title stops at its first blank.
  out = read_cat(put("ax2.txt", "Unquoted title\nnames\n10 20 190 70\n"), 2, 250);
  ASSERT_EQ(sttblk1.nstt, 1) << out;
  EXPECT_EQ(sttblk2.titstt.trimmed(), "Unquoted");
  EXPECT_EQ(sttblk2.csttcolnam(1).trimmed(), "label_gene");
  EXPECT_LT(frame_line_angle(1, 1, 10, 20), 1e-3);

  // A letter in the second record.
  expect_read_error(read_cat(put("ax3.txt", "'t'\n'n'\n10 20 190 70\n10 x 190 70\n"), 2, 250), "ax3.txt", 2);
}

// The capacity: exactly 3000 events give no warning; one more event gives
// the warning and 3000 tensors.
TEST_F(SttCatalogueTest, CapacityOfTheSet) {
  const std::vector<std::string> ls = lines_of(file_text(data_file("stress_cmt10.ndk")));
  const std::string event = joined(ls, 5);
  std::string text;
  text.reserve(event.size() * 3001);
  for (int i = 0; i < 3000; ++i) text += event;
  std::string out = read_cat(put("full.ndk", text + "\n\n"), 2);
  EXPECT_EQ(sttblk1.nstt, 3000);
  EXPECT_FALSE(contains(out, "reached array size")) << out.substr(0, 2000);
  EXPECT_TRUE(contains(out, " Actually read   :   3000 DATA\n"));

  out = read_cat(put("over.ndk", text + event), 2);
  EXPECT_EQ(sttblk1.nstt, 3000);
  EXPECT_TRUE(contains(out, cat({warning_head("sttread    "),
                                 " reached array size\n => data may not have been fully read\n"})));
  for (int i : {1, 1500, 3000}) expect_pnt(i, kTnp[0], 5.0);
}

}  // namespace
}  // namespace qov::stresstest
