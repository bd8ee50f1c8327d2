// The misfit section of the result table: number fields against the formatted
// output, the TAB table read back and its values against the stresses of the
// faults and tensors computed in double precision, blocks of the printing
// layout, long lines, empty ranges and wide ids.
#include <cstdlib>
#include <map>
#include <random>

#include "analysis/result_table.h"
#include "result_table_fixture.h"

namespace qov::rtabtest {
namespace {

TEST(ResultFields, FixedPointAsTheFormattedOutputRoundsIt) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> u(-1, 1);
  std::vector<float> values = {0.0f,    -0.0f,    0.5f,     -0.5f,    0.00049f, -0.00049f, 0.0005f, -0.0005f,
                               180.0f,  -180.0f,  179.9995f, 1.08f,   -0.08f,   -0.09f,    99.9995f, 999.9995f,
                               -99.9995f, 1234.5f, -1234.5f, 12345.6f, 99999.0f, 1.0e6f,   -1.0e7f,  0.125f,
                               0.0625f, 2.5e-5f,  -2.5e-5f, 3.14159f};
  for (int k = 0; k < 20000; ++k) {
    const double m = std::pow(10.0, 4 * std::fabs(u(gen)));
    values.push_back(static_cast<float>(u(gen) * m));
  }
  for (int d = 2; d <= 4; ++d)
    for (float v : values) {
      std::string got;
      rtab::put_fixed(got, v, 7, d);
      char fmt[16];
      std::snprintf(fmt, sizeof fmt, "(f7.%d)", d);
      std::string want = fio::format1(fmt, {v});
      if (want.find('*') != std::string::npos) {
        // Too wide for 7 columns: the narrowest field that holds it.
        for (int w = 8; want.find('*') != std::string::npos; ++w) {
          std::snprintf(fmt, sizeof fmt, "(f%d.%d)", w, d);
          want = fio::format1(fmt, {v});
        }
      }
      ASSERT_EQ(got, want) << v << " d=" << d;
    }
  std::string s;
  rtab::put_int(s, 123456, 5);
  rtab::put_int(s, -42, 5);
  rtab::put_text(s, "id\\id ", 5);
  rtab::put_text(s, "id", 5);
  EXPECT_EQ(s, "123456  -42id\\id   id");
}

// A block of a matrix read back: its column numbers and ids, and per row the
// row number, id and values.
struct Block {
  std::vector<int> cols, ids;
  std::vector<std::vector<std::string>> rows;  // every field of the row
};

// The TAB table's matrix whose title line is `title` (the n-th one), plane
// line `plane` (or none): its single block, continuation lines rejoined.
Block tab_block(const std::vector<std::string>& ls, const std::string& title, int nth, const std::string& plane) {
  std::size_t k = 0;
  for (int seen = 0; k < ls.size(); ++k)
    if (ls[k] == " " + title && ++seen == nth) break;
  EXPECT_LT(k, ls.size()) << title;
  if (!plane.empty()) {
    while (k < ls.size() && ls[k] != " " + plane) ++k;
    EXPECT_LT(k, ls.size()) << plane;
  }
  while (k < ls.size() && ls[k] != std::string(92, '-')) ++k;
  ++k;
  Block b;
  // Records of the block: a line that starts with a TAB goes on the one before.
  std::vector<std::string> recs;
  for (; k < ls.size() && ls[k][0] != '-' && ls[k][0] != '='; ++k) {
    if (ls[k][0] == '\t') recs.back() += ls[k];
    else recs.push_back(ls[k]);
  }
  EXPECT_GE(recs.size(), 2u);
  const auto h1 = split_tabs(recs[0]);
  const auto h2 = split_tabs(recs[1]);
  EXPECT_EQ(h1[0], "      ");
  EXPECT_EQ(h1[1], "\\indx");
  EXPECT_EQ(h2[0], "  indx");
  EXPECT_EQ(h2[1], "id\\id");
  EXPECT_EQ(h1.size(), h2.size());
  for (std::size_t c = 2; c < h1.size(); ++c) {
    b.cols.push_back(std::atoi(h1[c].c_str()));
    b.ids.push_back(std::atoi(h2[c].c_str()));
  }
  for (std::size_t r = 2; r < recs.size(); ++r) {
    b.rows.push_back(split_tabs(recs[r]));
    EXPECT_EQ(b.rows.back().size(), h1.size()) << recs[r];
  }
  return b;
}

double num(const std::string& f) { return std::strtod(f.c_str(), nullptr); }

class ResultMatricesTest : public ResultTableTest {
 protected:
  // The independent values of fault i, plane p against tensor t.
  struct Ref {
    double angle, rake_deg, tau, sign, r0;  // r0 NAN when outside [0, 1]
    Sheared sheared;
    // The per-fault error of the plane: its angle, the worst without shear.
    double error() const { return sheared == Sheared::No ? 180.0 : angle; }
  };
  static Ref reference(int i, int p, int t) {
    const float* sgt = sg(t);
    const float* eg = frame(i, p);
    const Resolved rr = resolve_ref(sgt, r0(t), eg);
    Ref ref{};
    ref.angle = rr.angle;
    ref.tau = rr.tau;
    ref.sign = rr.sign;
    ref.rake_deg = rake_of(rr.shear, strike(i, p), dip(i, p)) / kD2R;
    ref.sheared = sheared(rr.tau, 2e-6);
    // The shear stress is affine in r0: tau(r) = ta - r tb; the matching r0
    // makes its component along the B axis vanish.
    const V3 n = column(eg, 2), b = column(eg, 1), e1 = column(eg, 0);
    const V3 s1 = column(sgt, 0), s2 = column(sgt, 1);
    const V3 ta0 = dot(s1, n) * s1 + dot(s2, n) * s2, tb0 = dot(s2, n) * s2;
    const V3 ta = ta0 - dot(ta0, n) * n, tb = tb0 - dot(tb0, n) * n;
    ref.r0 = NAN;
    if (std::fabs(dot(tb, b)) > 1e-9) {
      const double r = dot(ta, b) / dot(tb, b);
      const V3 tau = ta - r * tb;
      if (r >= 0 && r <= 1 && dot(tau, e1) > 0) ref.r0 = r;
    }
    return ref;
  }
  // Random two-plane faults with their frames, random tensors, ids of their
  // own, and the results of the engine at level 4 with the error of plane 1.
  static void random_sets(int n, int m, unsigned seed) {
    std::mt19937 gen(seed);
    random_faults(gen, 300, n);
    random_tensors(gen, m);
    for (int i = 1; i <= n; ++i) fsblk1.ifs(i, fscol(fsblk1.ividfs)) = 1000 + 3 * i;
    for (int t = 1; t <= m; ++t) sttblk1.istt(t, sttcol(sttblk1.ividstt)) = 500 + t;
    setup(100, 1, 1, 1);
    sttonfs2(1, m, 4);
    output();
  }
  std::string write(int nsttdone, int istt1, int istt2, int ifs1, int ifs2, int iopt, const std::string& name) {
    answers(path(name) + "\n");
    fsxsttwrite(nsttdone, istt1, istt2, ifs1, ifs2, iopt, 1);
    last_output_ = output();
    return file_text(path(name));
  }
  std::string last_output_;
};

TEST_F(ResultMatricesTest, TabTableReadsBackWithTheValuesOfTheStresses) {
  const int n = 12, m = 7;
  random_sets(n, m, 11);
  const std::string file = write(m, 2, 6, 3, 9, 302, "all.txt");
  EXPECT_NE(last_output_.find(" WRITING COMPLETED"), std::string::npos);
  EXPECT_EQ(file.find('*'), std::string::npos);
  EXPECT_EQ(file.find("nan"), std::string::npos);
  EXPECT_EQ(file.find("NaN"), std::string::npos);
  EXPECT_EQ(file.find("Inf"), std::string::npos);
  const auto ls = lines_of(file);

  // Faults on lines: faults 3..9, every tensor 1..m.
  const Block fl = tab_block(ls, "PER  FAULT DATA       &    STRESS TENSOR", 1, "");
  int unsheared = 0;
  ASSERT_EQ(fl.rows.size(), 7u);
  ASSERT_EQ(fl.cols.size(), static_cast<std::size_t>(m));
  for (int c = 1; c <= m; ++c) {
    EXPECT_EQ(fl.cols[c - 1], c);
    EXPECT_EQ(fl.ids[c - 1], 500 + c);
  }
  for (int r = 0; r < 7; ++r) {
    const int i = 3 + r;
    EXPECT_EQ(std::atoi(fl.rows[r][0].c_str()), i);
    EXPECT_EQ(std::atoi(fl.rows[r][1].c_str()), 1000 + 3 * i);
    for (int t = 1; t <= m; ++t) {
      const Ref ref = reference(i, 1, t);
      unsheared += ref.sheared == Sheared::No;
      if (ref.sheared != Sheared::Either) {
        EXPECT_NEAR(num(fl.rows[r][1 + t]), ref.error(), 1.5e-3) << i << " " << t;
      }
    }
  }
  EXPECT_GT(unsheared, 0);  // the random data hold planes without shear

  // Tensors on lines: tensors 2..6, every fault; the per-plane matrices.
  struct Check {
    std::string title;
    int nth;
    double tol;
    double (*value)(const Ref&);
  };
  const Check checks[] = {
      {"PER  STRESS TENSOR    &    FAULT DATA", 1, 1.5e-3, [](const Ref& r) { return r.error(); }},
      {"ANGLE BETWEEN SHEAR STRESS AND SLIP", 1, 1.5e-3, [](const Ref& r) { return r.angle; }},
      {"RAKE PREDICTED FROM SHEAR STRESS", 1, 1.5e-2, [](const Ref& r) { return r.rake_deg; }},
      {"r0 TO MATCH RAKE WITH GIVEN ORIENTATION", 1, 1.5e-4, [](const Ref& r) { return r.r0; }},
      {"NORMALISED SHEAR STRESS IN [0,1]", 1, 1.5e-4, [](const Ref& r) { return r.tau; }},
      {"NORMALISED NORMAL STRESS IN [0,1]", 1, 1.5e-4, [](const Ref& r) { return r.sign; }},
  };
  int matched = 0, marked = 0;
  for (const Check& ck : checks)
    for (int p = 1; p <= 2; ++p) {
      if (ck.nth == 1 && ck.title.rfind("PER", 0) == 0 && p == 2) continue;
      const std::string plane = ck.title.rfind("PER", 0) == 0 ? "" : p == 1 ? "1st NODAL PLANE<-> COLUMNS"
                                                                             : "2nd NODAL PLANE<-> COLUMNS";
      const Block b = tab_block(ls, ck.title, ck.nth, plane);
      ASSERT_EQ(b.rows.size(), 5u) << ck.title;
      ASSERT_EQ(b.cols.size(), static_cast<std::size_t>(n)) << ck.title;
      for (int i = 1; i <= n; ++i) EXPECT_EQ(b.ids[i - 1], 1000 + 3 * i);
      for (int r = 0; r < 5; ++r) {
        const int t = 2 + r;
        EXPECT_EQ(std::atoi(b.rows[r][0].c_str()), t);
        EXPECT_EQ(std::atoi(b.rows[r][1].c_str()), 500 + t);
        for (int i = 1; i <= n; ++i) {
          const double got = num(b.rows[r][1 + i]);
          const Ref ref = reference(i, p, t);
          const double want = ck.value(ref);
          const bool angle_or_rake = ck.title.rfind("ANGLE", 0) == 0 || ck.title.rfind("RAKE", 0) == 0;
          if (ref.sheared == Sheared::Either) continue;
          if (ref.sheared == Sheared::No && angle_or_rake) {
            // Neither angle nor rake is written for a plane without shear.
            EXPECT_EQ(b.rows[r][1 + i], "      -") << ck.title << " " << i << " " << t;
            ++marked;
            continue;
          }
          if (ref.sheared == Sheared::No && ck.title.rfind("r0", 0) == 0) {
            EXPECT_EQ(got, -0.08) << i << " " << t;  // no ratio
            continue;
          }
          if (ck.title.rfind("r0", 0) == 0) {
            if (std::isnan(want)) {
              EXPECT_TRUE(got == -0.08 || got == 1.08 || got == -0.09) << got;
            } else {
              EXPECT_NEAR(got, want, ck.tol) << ck.title << " " << i << " " << t;
              ++matched;
            }
          } else if (ck.title.rfind("RAKE", 0) == 0) {
            double d = std::fabs(got - want);
            EXPECT_LT(std::min(d, 360 - d), ck.tol) << i << " " << t;
          } else {
            EXPECT_NEAR(got, want, ck.tol) << ck.title << " " << i << " " << t;
          }
        }
      }
    }
  EXPECT_GT(matched, 5);
  EXPECT_GT(marked, 0);

  // Global error: the average of the per-fault errors, for tensors 2..6.
  std::size_t k = 0;
  while (k < ls.size() && ls[k].rfind(" index\t", 0) != 0) ++k;
  while (k < ls.size() && ls[k] != std::string(" index\t   id\t") + std::string(sttblk2.varsttnam(sttblk1.ivftmstt).sv())) ++k;
  ASSERT_LT(k + 5, ls.size());
  EXPECT_EQ(ls[k - 5], std::string(" ERROR FUNCTION =  ") + std::string(sttblk2.varsttnam(sttblk1.ivftmstt).sv()));
  for (int t = 2; t <= 6; ++t) {
    const auto f = split_tabs(ls[k + t - 1]);
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(std::atoi(f[0].c_str()), t);
    EXPECT_EQ(std::atoi(f[1].c_str()), 500 + t);
    double mean = 0;
    for (int i = 1; i <= n; ++i) mean += reference(i, 1, t).error();
    EXPECT_NEAR(num(f[2]), mean / n, 1.5e-3);
    EXPECT_NEAR(num(f[2]), ftm(t), 1e-3);
  }
  EXPECT_EQ(k + 6, ls.size());  // nothing after the global error table
}

TEST_F(ResultMatricesTest, PrintingLayoutSplitsColumnsIntoBlocksOfTen) {
  random_sets(25, 12, 5);
  answers("1\nn\n300\n" + path("print.txt") + "\n\n\n");
  fsxsttwrite(12, 1, 12, 1, 25, 302, 0);
  output();
  const auto ls = lines_of(file_text(path("print.txt")));
  std::map<std::string, int> heads;
  int full = 0, blocks = 0;
  for (std::size_t k = 0; k + 1 < ls.size(); ++k) {
    EXPECT_EQ(ls[k].find('\t'), std::string::npos);
    if (ls[k].rfind("       \\indx", 0) == 0) {
      ++blocks;
      const std::size_t ncol = (ls[k].size() - 12) / 8;
      EXPECT_EQ(ls[k].size(), 12 + 8 * ncol);
      heads[std::to_string(ncol) + ":" + ls[k].substr(12, 8)]++;
      if (ncol == 10) {
        EXPECT_EQ(ls[k].size(), 92u);
        ++full;
      }
    }
  }
  // Faults on lines: tensor columns 1-10, 11-12; tensors on lines: fault
  // columns 1-10, 11-20, 21-25.
  EXPECT_EQ(blocks, 5);
  EXPECT_EQ(heads["10:       1"], 2);
  EXPECT_EQ(heads["2:      11"], 1);
  EXPECT_EQ(heads["10:      11"], 1);
  EXPECT_EQ(heads["5:      21"], 1);
  EXPECT_EQ(full, 3);
  // Every block repeats all rows: 25 fault lines in each of the two blocks.
  int fault25 = 0;
  for (const auto& l : ls)
    if (l.rfind("    25  1075 ", 0) == 0) ++fault25;
  EXPECT_EQ(fault25, 2);
  // The lines of tensor 12: 92 characters in a full block, 52 in the block
  // of faults 21-25 (and 20 in the global error table).
  std::map<std::size_t, int> widths;
  for (const auto& l : ls)
    if (l.rfind("    12   512 ", 0) == 0) widths[l.size()]++;
  EXPECT_EQ(widths, (std::map<std::size_t, int>{{20, 1}, {52, 1}, {92, 2}}));
}

// Counts that are whole numbers of blocks (20 faults, 10 tensors) fill their
// blocks and add no empty one.
TEST_F(ResultMatricesTest, PrintingLayoutOfWholeBlocksAddsNoEmptyBlock) {
  random_sets(20, 10, 5);
  answers("1\nn\n300\n" + path("whole.txt") + "\n\n\n");
  fsxsttwrite(10, 1, 10, 1, 20, 302, 0);
  output();
  const auto ls = lines_of(file_text(path("whole.txt")));
  std::map<std::string, int> heads;
  for (const auto& l : ls)
    if (l.rfind("       \\indx", 0) == 0) heads[std::to_string((l.size() - 12) / 8) + ":" + l.substr(12, 8)]++;
  // Faults on lines: tensor columns 1-10; tensors on lines: fault columns 1-10, 11-20.
  EXPECT_EQ(heads, (std::map<std::string, int>{{"10:       1", 2}, {"10:      11", 1}}));
}

// Option 300 in the printing layout writes every block of ten columns, the
// last one partial or whole: the tensor columns of the faults-on-lines matrix
// and the fault columns of the tensors-on-lines one, each block with its
// column numbers, ids and a line per row of values of the double-precision
// reckoning.
TEST_F(ResultMatricesTest, PrintingLayoutWritesEveryBlockOfTen) {
  struct Case {
    int nfs, nstt;
  };
  const Case cases[] = {{3, 1}, {3, 10}, {3, 11}, {3, 20}, {1, 2}, {11, 2}, {20, 2}};
  const std::string kRule(92, '-');
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.nfs) + " faults, " + std::to_string(c.nstt) + " tensors");
    random_sets(c.nfs, c.nstt, 11);
    const std::string name = std::to_string(c.nfs) + "_" + std::to_string(c.nstt) + ".txt";
    answers("1\nn\n300\n" + path(name) + "\n\n\n");
    fsxsttwrite(c.nstt, 1, c.nstt, 1, c.nfs, 302, 0);
    output();
    const auto ls = lines_of(file_text(path(name)));
    // The blocks under the title line of a matrix, up to the next title.
    struct Matrix {
      const char* title;
      int ncol, nrow, id0;  // columns, rows, first column id
      bool tensors_on_columns;
    };
    const Matrix ms[] = {{"      FAULT <-> LINE        STRESS <-> COLUMNS", c.nstt, c.nfs, 500, true},
                         {"      STRESS <-> LINE       FAULT <-> COLUMNS", c.nfs, c.nstt, 1000, false}};
    for (const Matrix& m : ms) {
      std::size_t k = 0;
      while (k < ls.size() && ls[k] != m.title) ++k;
      ASSERT_LT(k, ls.size()) << m.title;
      std::vector<int> cols;
      int blocks = 0;
      // A block: the rule, two header lines, a line per row.
      for (++k; k + 2 < ls.size() && ls[k] == kRule && ls[k + 1].rfind("       \\indx", 0) == 0; ++blocks) {
        const std::string& h1 = ls[k + 1];
        const std::size_t ncol = (h1.size() - 12) / 8;
        ASSERT_EQ(h1.size(), 12 + 8 * ncol) << h1;
        ASSERT_EQ(ls[k + 2].rfind("  indx id\\id ", 0), 0u) << ls[k + 2];
        std::vector<int> here;
        for (std::size_t j = 0; j < ncol; ++j) {
          here.push_back(std::atoi(h1.substr(12 + 8 * j, 8).c_str()));
          EXPECT_EQ(std::atoi(ls[k + 2].substr(12 + 8 * j, 8).c_str()),
                    m.id0 + (m.tensors_on_columns ? here.back() : 3 * here.back()));
        }
        k += 3;
        for (int r = 1; r <= m.nrow; ++r, ++k) {
          ASSERT_LT(k, ls.size());
          const std::string& l = ls[k];
          ASSERT_EQ(l.size(), 12 + 8 * ncol) << l;
          EXPECT_EQ(std::atoi(l.substr(0, 6).c_str()), r) << l;
          for (std::size_t j = 0; j < ncol; ++j) {
            const int col = here[j];
            const int i = m.tensors_on_columns ? r : col, t = m.tensors_on_columns ? col : r;
            const Ref ref = reference(i, 1, t);
            if (ref.sheared != Sheared::Either) {
              EXPECT_NEAR(num(l.substr(12 + 8 * j, 8)), ref.error(), 1.5e-3) << l;
            }
          }
        }
        cols.insert(cols.end(), here.begin(), here.end());
        EXPECT_LE(here.size(), 10u);
      }
      std::vector<int> want(static_cast<std::size_t>(m.ncol));
      for (int j = 0; j < m.ncol; ++j) want[static_cast<std::size_t>(j)] = j + 1;
      EXPECT_EQ(cols, want) << m.title;
      EXPECT_EQ(blocks, (m.ncol + 9) / 10) << m.title;
    }
  }
}

TEST_F(ResultMatricesTest, LongTabRowsGoOnOverLinesOfAThousandColumns) {
  random_sets(1500, 2, 3);
  const std::string file = write(2, 1, 2, 1, 1500, 200, "long.txt");
  const auto ls = lines_of(file);
  int continuation = 0;
  for (const auto& l : ls)
    if (!l.empty() && l[0] == '\t') {
      ++continuation;
      EXPECT_EQ(split_tabs(l).size(), 501u);  // an empty field before the first TAB
    }
  EXPECT_EQ(continuation, 4);  // two header lines and two rows
  for (const auto& l : ls) {
    if (l.rfind("     1\t  501\t", 0) == 0 && l.size() > 30) {
      EXPECT_EQ(split_tabs(l).size(), 1002u);
    }
  }
  const Block b = tab_block(ls, "PER  STRESS TENSOR    &    FAULT DATA", 1, "");
  ASSERT_EQ(b.cols.size(), 1500u);
  EXPECT_EQ(b.cols[1499], 1500);
  EXPECT_EQ(b.ids[1000], 1000 + 3 * 1001);
  EXPECT_NEAR(num(b.rows[1][2 + 1200]), reference(1201, 1, 2).angle, 1.5e-3);
}

TEST_F(ResultMatricesTest, EmptyRangesAndNoAnalysedTensor) {
  random_sets(4, 3, 9);
  // No tensor analysed: the faults-on-lines matrix has its header lines
  // without columns and one line per fault.
  std::string file = write(0, 1, 1, 1, 4, 100, "none.txt");
  auto ls = lines_of(file);
  Block b = tab_block(ls, "PER  FAULT DATA       &    STRESS TENSOR", 1, "");
  EXPECT_TRUE(b.cols.empty());
  ASSERT_EQ(b.rows.size(), 4u);
  EXPECT_EQ(b.rows[3].size(), 2u);
  // A range whose first comes after its last: headers and no rows.
  file = write(3, 3, 2, 4, 3, 301, "empty.txt");
  ls = lines_of(file);
  b = tab_block(ls, "PER  STRESS TENSOR    &    FAULT DATA", 1, "");
  EXPECT_TRUE(b.rows.empty());
  EXPECT_EQ(b.cols.size(), 4u);
  b = tab_block(ls, "PER  FAULT DATA       &    STRESS TENSOR", 1, "");
  EXPECT_TRUE(b.rows.empty());
  EXPECT_EQ(ls.back().rfind(" index\t   id\t", 0), 0u);
}

TEST_F(ResultMatricesTest, WideIdsWidenTheirFieldsInBothLayouts) {
  random_sets(3, 2, 1);
  fsblk1.ifs(2, fscol(fsblk1.ividfs)) = 1234567;
  sttblk1.istt(1, sttcol(sttblk1.ividstt)) = -123456;
  std::string file = write(2, 1, 2, 1, 3, 302, "wide.txt");
  EXPECT_EQ(file.find('*'), std::string::npos);
  EXPECT_NE(file.find("\n     2\t1234567\t"), std::string::npos);
  EXPECT_NE(file.find("\n     1\t-123456\t"), std::string::npos);
  answers("1\nn\n302\n" + path("wide2.txt") + "\n\n\n");
  fsxsttwrite(2, 1, 2, 1, 3, 302, 0);
  output();
  file = file_text(path("wide2.txt"));
  EXPECT_EQ(file.find('*'), std::string::npos);
  EXPECT_NE(file.find("\n     2 1234567 "), std::string::npos);
}

}  // namespace
}  // namespace qov::rtabtest
