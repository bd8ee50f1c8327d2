// The stress tensor tables: each of the eight layouts against its record formats applied
// by the record layer (angles as written: no -0, none at their period), field widths,
// titles and labels with apostrophes, coordinates too wide for f11.4, an empty set, a failed write.
#include <fcntl.h>

#include <cmath>
#include <string>
#include <vector>

#include "stress_files_fixture.h"

namespace qov::stresstest {
namespace {

// One tensor in degrees, as the tests give it.
struct Tensor {
  double th, ph, ps, r0;
  double az[3], pl[3];
  double cc[3];
  double azsh;
  int isv, vq, id;
  const char* label;
};

const Tensor kTensors[] = {
    {190.125, 80.0, -30.5, 0.5, {100.0, 188.2463, 234.5614}, {10.0, -9.8471, 75.8941}, {-70.24, -20.45, 34.6},
     12.3456, 3, 2, 7, "first tensor"},
    {0.0, 0.0, 0.0, 0.0, {359.9996, 90.0, 0.25}, {90.0, 0.0, -0.25}, {123456.7891, -12345.6789, 0.0}, -999.0, 1, 0,
     3000, "  two  blanks  "},
    {359.75, 45.0, 89.9, 1.0, {45.0, 135.0, 225.0}, {1.5, 2.5, 3.5}, {1.0, 2.0, 3.0}, 359.875, 2, 10, 12,
     "Bob's ''tensor''"},
    // Angles at their period or a sign below zero.
    {359.9998, 0.0003, -0.0004, 0.25, {359.99996, 359.9997, 359.9998}, {-0.0002, 0.0, 89.9998}, {0.0, 0.0, 0.0},
     179.9997, 1, 1, 4, "at the period"},
};

struct LayoutCase {
  int number;
  int ids[2];  // the type and its twin
  int ifmt;
  const char* fmt;  // the data-record edit format
  std::vector<std::string> columns;
};

const std::vector<LayoutCase>& layouts() {
  static const std::vector<LayoutCase> v = {
      {61, {200, 250}, 1, "(1x,4(f8.3,a1),i4,a1,6(f8.3,a1),'''',a,'''')",
       {"theta", "phi", "psi", "r0", "id", "S1.azimuth", "S1.plunge", "S2.azimuth", "S2.plunge", "S3.azimuth",
        "S3.plunge", "label"}},
      {71, {200, 250}, 2, "(1x,7(f8.3,a1),i4,a1,3(f8.3,a1),'''',a,'''')",
       {"S1.azimuth", "S1.plunge", "S2.azimuth", "S2.plunge", "S3.azimuth", "S3.plunge", "r0", "id", "theta", "phi",
        "psi", "label"}},
      {63, {202, 252}, 1, "(1x,4(f8.3,a1),2(f11.4,a1),i4,a1,6(f8.3,a1),'''',a,'''')",
       {"theta", "phi", "psi", "r0", "x-long", "y-lat", "id", "S1.azimuth", "S1.plunge", "S2.azimuth", "S2.plunge",
        "S3.azimuth", "S3.plunge", "label"}},
      {73, {202, 252}, 2, "(1x,7(f8.3,a1),2(f11.4,a1),i4,a1,3(f8.3,a1),'''',a,'''')",
       {"S1.azimuth", "S1.plunge", "S2.azimuth", "S2.plunge", "S3.azimuth", "S3.plunge", "r0", "x-long", "y-lat",
        "id", "theta", "phi", "psi", "label"}},
      {65, {203, 253}, 1, "(1x,4(f8.3,a1),3(f11.4,a1),i4,a1,6(f8.3,a1),'''',a,'''')",
       {"theta", "phi", "psi", "r0", "x-long", "y-lat", "z-depth", "id", "S1.azimuth", "S1.plunge", "S2.azimuth",
        "S2.plunge", "S3.azimuth", "S3.plunge", "label"}},
      {81, {210, 260}, 1, "(1x,11(f8.3,a1),i2,a1,2(i4,a1),'''',a,'''')",
       {"theta", "phi", "psi", "r0", "S1.azimuth", "S1.plunge", "S2.azimuth", "S2.plunge", "S3.azimuth",
        "S3.plunge", "AzShmax", "iSv", "Svqual", "id", "label"}},
      {83, {212, 262}, 1,
       "(1x,4(f8.3,a1),2(f11.4,a1),7(f8.3,a1),                                  i2,a1,2(i4,a1),'''',a,'''')",
       {"theta", "phi", "psi", "r0", "x-long", "y-lat", "S1.azimuth", "S1.plunge", "S2.azimuth", "S2.plunge",
        "S3.azimuth", "S3.plunge", "AzShmax", "iSv", "Svqual", "id", "label"}},
      {85, {213, 263}, 1,
       "(1x,4(f8.3,a1),3(f11.4,a1),7(f8.3,a1),                                  i2,a1,2(i4,a1),'''',a,'''')",
       {"theta", "phi", "psi", "r0", "x-long", "y-lat", "z-depth", "S1.azimuth", "S1.plunge", "S2.azimuth",
        "S2.plunge", "S3.azimuth", "S3.plunge", "AzShmax", "iSv", "Svqual", "id", "label"}},
  };
  return v;
}

// The base type of a "+aSh,iv" type (210 -> 200, 263 -> 253); others are their own.
int base_of(int id) {
  const int tens = id / 10 % 10;
  return tens == 1 || tens == 6 ? id - 10 : id;
}

class SttTablesTest : public SttFilesTest {
 protected:
  // The set of type id holding the given tensors, title and format.
  static void load(int id, int ifmt, const std::vector<Tensor>& ts, const std::string& title = "A 'quoted' title") {
    const int base = base_of(id);
    int t = base;
    stttype(t, 1);
    if (base != id) {
      t = id;
      stttype(t, 11);
    }
    output();
    SttBlk1& b = sttblk1;
    ASSERT_EQ(b.idtypstt(b.itypstt), id);
    b.nstt = static_cast<int>(ts.size());
    b.ifmtoutstt = ifmt;
    sttblk2.titstt = title;
    for (int i = 1; i <= b.nstt; ++i) {
      const Tensor& x = ts[static_cast<std::size_t>(i - 1)];
      auto r = [&](int v) -> float& { return b.rstt(i, sttcol(v)); };
      r(b.ivthestt) = static_cast<float>(x.th * kD2R);
      r(b.ivphistt) = static_cast<float>(x.ph * kD2R);
      r(b.ivpsistt) = static_cast<float>(x.ps * kD2R);
      r(b.ivr0stt) = static_cast<float>(x.r0);
      for (int k = 1; k <= 3; ++k) {
        r(b.ivazstt(k)) = static_cast<float>(x.az[k - 1] * kD2R);
        r(b.ivplstt(k)) = static_cast<float>(x.pl[k - 1] * kD2R);
      }
      for (int k = 1; k <= b.nccstt; ++k) r(b.ivccstt(k)) = static_cast<float>(x.cc[k - 1]);
      if (b.lshstt) {
        r(b.ivazshstt) = static_cast<float>(x.azsh * kD2R);
        b.istt(i, sttcol(b.ivisvstt)) = x.isv;
        b.istt(i, sttcol(b.ivvqstt)) = x.vq;
      }
      b.istt(i, sttcol(b.ividstt)) = x.id;
      sttblk2.cstt(i, sttcol(b.ivlabstt)) = x.label;
    }
  }
  // The table written on a unit that collects its output.
  static std::string table(int& ier) {
    fio::attach_output_buffer(56);
    sttwritetab(56, '\t', ier);
    std::string t = fio::take_output(56);
    fio::close(56);
    return t;
  }
};

// An angle as the tables write it, so that they read back as written: one
// whose three decimals round to 0 is written without a sign (-0.0004 as
// 0.000), one of [0, period) that rounds up to the period is written 0
// (359.9996 as 0.000; period 0: none).
double as_written(double v, double period) {
  const double r = std::nearbyint(v * 1000.0);
  return r == 0.0 || r == period * 1000.0 ? 0.0 : v;
}

// The value of a column of a tensor, as the record formats take it.
fio::Item value_of(const std::string& name, const Tensor& x) {
  if (name == "theta") return as_written(x.th, 360.0);
  if (name == "phi") return as_written(x.ph, 0.0);
  if (name == "psi") return as_written(x.ps, 0.0);
  // Values kept without conversion are written as stored (in single precision).
  if (name == "r0") return static_cast<float>(x.r0);
  if (name == "x-long") return static_cast<float>(x.cc[0]);
  if (name == "y-lat") return static_cast<float>(x.cc[1]);
  if (name == "z-depth") return static_cast<float>(x.cc[2]);
  if (name == "AzShmax") return as_written(x.azsh, 180.0);
  if (name == "iSv") return x.isv;
  if (name == "Svqual") return x.vq;
  if (name == "id") return x.id;
  const int k = name[1] - '0';
  return name.find("azimuth") != std::string::npos ? as_written(x.az[k - 1], 360.0) : as_written(x.pl[k - 1], 0.0);
}

// The non-blank stretch of a text ("" for a blank one).
std::string_view strip(std::string_view s) {
  const std::size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
  return a == std::string_view::npos ? std::string_view() : s.substr(a, b - a + 1);
}

// The label's non-blank stretch (one blank for a blank label) with each
// apostrophe doubled.
std::string doubled(std::string_view s) {
  const std::string_view body = strip(s).empty() ? std::string_view(" ") : strip(s);
  std::string out;
  for (char c : body) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out;
}

TEST_F(SttTablesTest, EveryLayoutMatchesItsRecordFormats) {
  const std::vector<Tensor> ts(std::begin(kTensors), std::end(kTensors));
  for (const LayoutCase& c : layouts()) {
    std::string first;
    for (int id : c.ids) {
      SCOPED_TRACE(std::to_string(c.number) + " type " + std::to_string(id));
      EXPECT_EQ(sttoutlayout(id, c.ifmt), c.number);
      load(id, c.ifmt, ts);
      int ier = 9;
      const std::string t = table(ier);
      EXPECT_EQ(ier, 0);
      // Title, column names and the records of the format, each on a line.
      std::string want = " 'A ''quoted'' title'\n ";
      for (std::size_t k = 0; k < c.columns.size(); ++k) want += (k ? "\t'" : "'") + c.columns[k] + "'";
      want += "\n";
      for (const Tensor& x : ts) {
        std::vector<fio::Item> items;
        for (std::size_t k = 0; k + 1 < c.columns.size(); ++k) {
          items.push_back(value_of(c.columns[k], x));
          items.emplace_back("\t");
        }
        const std::string lab = doubled(x.label);
        items.emplace_back(lab);
        std::vector<std::string> recs;
        ASSERT_EQ(fio::format(recs, c.fmt, items), fio::kOk);
        ASSERT_EQ(recs.size(), 1u);
        want += recs[0] + "\n";
      }
      EXPECT_EQ(t, want);
      if (first.empty()) first = t;
      else EXPECT_EQ(t, first) << "the twin types write the same table";
    }
  }
}

TEST_F(SttTablesTest, FieldsAreRightAlignedInTheirWidths) {
  load(200, 1, {kTensors[0]});
  int ier = 0;
  const std::string t = table(ier);
  // theta, phi, psi, r0, id, then the axes; the label last.
  EXPECT_TRUE(contains(t, "\n  190.125\t  80.000\t -30.500\t   0.500\t   7\t 100.000\t  10.000\t 188.246\t"
                          "  -9.847\t 234.561\t  75.894\t'first tensor'\n"))
      << t;
}

TEST_F(SttTablesTest, TitlesAndLabels) {
  struct Case {
    const char* title;
    const char* label;
    const char* title_record;
    const char* label_field;
  };
  for (const Case& c : {Case{"   ", "", " ' '\n", "' '"}, Case{"none", "  a b  ", " 'none'\n", "'a b'"},
                        Case{"It's", "'", " 'It''s'\n", "''''"}, Case{" x\ty ", "l\tm", " 'x\ty'\n", "'l\tm'"}}) {
    SCOPED_TRACE(c.title);
    Tensor x = kTensors[0];
    x.label = c.label;
    load(250, 2, {x}, c.title);
    int ier = 0;
    const std::string t = table(ier);
    EXPECT_EQ(t.substr(0, t.find('\n') + 1), c.title_record);
    const std::string end = cat({"\t", c.label_field, "\n"});
    ASSERT_GE(t.size(), end.size());
    EXPECT_EQ(t.substr(t.size() - end.size()), end) << t;
    // A free-format read of the title and the label gives them back, one
    // apostrophe for two.
    FText<80> title;
    FText<25> label;
    ASSERT_EQ(fio::read_list_text(t.substr(0, t.find('\n')), {fio::Target(title)}), fio::kOk);
    ASSERT_EQ(fio::read_list_text(end.substr(1), {fio::Target(label)}), fio::kOk);
    EXPECT_EQ(strip(title.sv()), strip(c.title));
    EXPECT_EQ(strip(label.sv()), strip(c.label));
  }
}

TEST_F(SttTablesTest, EmptySetGivesTitleAndNames) {
  load(253, 1, {});
  int ier = 9;
  const std::string t = table(ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(count_of(t, "\n"), 2u);
  EXPECT_EQ(t.substr(0, t.find('\n')), " 'A ''quoted'' title'");
}

// Projected coordinates (UTM northings and the like) get a wider field, not
// asterisks, and read back as the value written.
TEST_F(SttTablesTest, WideCoordinatesAreWrittenInFull) {
  Tensor x = kTensors[0];
  const double cc[][3] = {{512345.6789, 4512345.25, -1234567.5}, {99999.9999, -99999.999, 999999.9999},
                          {3.0e9, -2.5e10, 1.0e20}};
  for (const auto& c : cc) {
    x.cc[0] = c[0];
    x.cc[1] = c[1];
    x.cc[2] = c[2];
    load(203, 1, {x});
    int ier = 0;
    const std::string t = table(ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(t.find('*'), std::string::npos) << t;
    const std::string rec = t.substr(t.rfind('\n', t.size() - 2) + 1);
    // Fields 5 to 7 are the coordinates; as many fields as column names.
    const std::vector<std::string> f = split_tabs(rec);
    ASSERT_EQ(f.size(), 15u) << rec;
    for (int k = 0; k < 3; ++k) {
      const std::string& field = f[static_cast<std::size_t>(4 + k)];
      EXPECT_GE(field.size(), 11u);
      // f11.4 when the value fits it, else the narrowest width that holds it.
      const std::string narrow = fio::format1("(f11.4)", {static_cast<float>(c[k])});
      if (narrow.find('*') == std::string::npos) {
        EXPECT_EQ(field, narrow);
      } else {
        EXPECT_NE(field.front(), ' ') << field;
      }
      float back = 0;
      ASSERT_EQ(fio::read_list_text(field, {fio::Target(back)}), fio::kOk);
      EXPECT_EQ(back, static_cast<float>(c[k])) << field;
    }
  }
}

TEST_F(SttTablesTest, FailedWriteIsReported) {
  load(200, 1, {kTensors[0], kTensors[1]});
  ASSERT_EQ(fio::open(56, "/dev/full", fio::Status::Unknown, fio::Action::Write), fio::kOk);
  int ier = 0;
  sttwritetab(56, '\t', ier);
  EXPECT_EQ(ier, 1);
  fio::close(56);
  // No layout for the empty type.
  int id0 = 0;
  stttype(id0, 1);
  fio::attach_output_buffer(56);
  sttwritetab(56, '\t', ier);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(fio::take_output(56), "");
}

}  // namespace
}  // namespace qov::stresstest
