// Result table file: the misfit section (inversion set-up, the error matrices,
// the matrices of each nodal plane, the global error) and its number fields.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "analysis/result_table.h"
#include "fault/fault.h"
#include "math/geometry.h"
#include "misfit/misfit.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov::rtab {

// ---- number fields ---------------------------------------------------------------

void put_int(std::string& line, long long v, int w) {
  char buf[24];
  const int n = std::snprintf(buf, sizeof buf, "%lld", v);
  if (n < w) line.append(static_cast<std::size_t>(w - n), ' ');
  line.append(buf, static_cast<std::size_t>(n));
}

void put_text(std::string& line, std::string_view t, int w) {
  const std::size_t uw = static_cast<std::size_t>(w);
  if (t.size() >= uw) {
    line.append(t.substr(0, uw));
  } else {
    line.append(uw - t.size(), ' ');
    line.append(t);
  }
}

void put_fixed(std::string& line, float v, int w, int d) {
  static constexpr double kScale[] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
  // With at most 4 decimals and |v| below 1e5 the product is exact in double
  // (24 + 14 bits), so rounding it to the nearest integer, ties to even,
  // rounds the float's exact binary value as the formatted output does.
  if (d >= 0 && d <= 4 && std::isfinite(v) && std::fabs(v) < 1.0e5f && !(v == 0.0f && std::signbit(v))) {
    const long long q = std::llrint(static_cast<double>(v) * kScale[d]);
    if (q != 0 || !std::signbit(v)) {
      // The digits from the last one back, at least one before the point.
      char buf[32];
      int at = 32;
      unsigned long long a = static_cast<unsigned long long>(q < 0 ? -q : q);
      for (int k = 0; k < d; ++k, a /= 10) buf[--at] = static_cast<char>('0' + a % 10);
      if (d > 0) buf[--at] = '.';
      do {
        buf[--at] = static_cast<char>('0' + a % 10);
        a /= 10;
      } while (a != 0);
      if (q < 0) buf[--at] = '-';
      const int len = 32 - at;
      if (len <= w) {
        line.append(static_cast<std::size_t>(w - len), ' ');
        line.append(buf + at, static_cast<std::size_t>(len));
        return;
      }
    }
  }
  // Signed zeros, wide and large values: the formatted output itself, in the
  // narrowest field that holds the value.
  char fmt[24];
  std::snprintf(fmt, sizeof fmt, "(f%d.%d)", outfrealw(v, w, d), d);
  line.append(fio::format1(fmt, {v}));
}

namespace {

// ---- one matrix ----------------------------------------------------------------------

// A line holds at most this many value columns; the rest go on over further
// lines of separator-and-field pairs.
constexpr int kMaxColumns = 1000;

enum class Columns { Tensors, Faults };

struct Matrix {
  Columns columns;
  int row1, row2;  // rows (faults or tensors, the other kind than the columns)
  int col;         // result column of rfsxstt
  int decimals;
  bool degrees = false;  // the stored value is in radians
  int taucol = 0;        // > 0: the column of the shear stress; a plane without any gets kNone
};

// The field of a value that a plane without shear does not have (its
// slip-shear angle, its predicted rake): no number is written as measured.
constexpr std::string_view kNone = "-";

void put_value(std::string& line, const Matrix& m, int fault, int tensor, float v) {
  if (m.taucol > 0 && noshear(fsxsttblk.rfsxstt(fault, tensor, m.taucol))) {
    put_text(line, kNone, 7);
    return;
  }
  put_fixed(line, m.degrees ? deg(v) : v, 7, m.decimals);
}

int fault_id(int i) { return fsblk1.ifs(i, fscol(fsblk1.ividfs)); }
int tensor_id(int t) { return sttblk1.istt(t, sttcol(sttblk1.ividstt)); }

// Ends a record when it holds kMaxColumns value columns and more follow.
void next_column(std::string& line, int& on_line) {
  if (on_line == kMaxColumns) {
    put(line);
    line.clear();
    on_line = 0;
  }
  ++on_line;
}

void write_matrix(const Layout& lay, const Matrix& m, int nsttdone) {
  const bool tensors = m.columns == Columns::Tensors;
  const int size = tensors ? lay.nsttperblk : lay.nfsperblk;
  const int nblk = tensors ? lay.nblkstt : lay.nblkfs;
  const int total = tensors ? nsttdone : fsblk1.nfs;
  const char sep = lay.csep;
  std::string line;
  line.reserve(static_cast<std::size_t>(std::min(total, kMaxColumns)) * 8 + 16);
  for (int k = 1; k <= nblk; ++k) {
    const int c1 = size * (k - 1) + 1;
    const int c2 = std::min(size * k, total);
    rule('-');
    // Header line 1: the column numbers; line 2: the column ids.
    for (int h = 1; h <= 2; ++h) {
      line.assign(1, ' ');
      put_text(line, h == 1 ? " " : "indx", 5);
      line += sep;
      put_text(line, h == 1 ? "\\indx" : "id\\id ", 5);
      int on_line = 0;
      for (int c = c1; c <= c2; ++c) {
        next_column(line, on_line);
        line += sep;
        put_int(line, h == 1 ? c : (tensors ? tensor_id(c) : fault_id(c)), 7);
      }
      put(line);
    }
    for (int r = m.row1; r <= m.row2; ++r) {
      line.assign(1, ' ');
      put_int(line, r, 5);
      line += sep;
      put_int(line, tensors ? fault_id(r) : tensor_id(r), 5);
      int on_line = 0;
      if (tensors) {
        for (int c = c1; c <= c2; ++c) {
          next_column(line, on_line);
          line += sep;
          put_value(line, m, r, c, fsxsttblk.rfsxstt(r, c, m.col));
        }
      } else {
        const float* v = fsxsttcol(r, m.col);  // faults of tensor r side by side
        for (int c = c1; c <= c2; ++c) {
          next_column(line, on_line);
          line += sep;
          put_value(line, m, c, r, v[c - 1]);
        }
      }
      put(line);
    }
  }
}

// A matrix of every nodal plane: a rule, the plane line and the matrix.
// `sheared`: the value exists only on a plane with shear.
void plane_matrices(const Layout& lay, Matrix m, const Arr<int, 2>& cols, int nsttdone, bool sheared = false) {
  const int np = fsblk1.nmultfs == 2 ? 2 : 1;
  for (int p = 1; p <= np; ++p) {
    rule('-');
    text({np == 1 ? "FAULT PLANE <-> COLUMNS" : p == 1 ? "1st NODAL PLANE<-> COLUMNS" : "2nd NODAL PLANE<-> COLUMNS"});
    m.col = cols(p);
    m.taucol = sheared ? fsxsttblk.ktau(p) : 0;
    write_matrix(lay, m, nsttdone);
  }
}

constexpr std::string_view kPerStress = "PER  STRESS TENSOR    &    FAULT DATA";
constexpr std::string_view kStressLines = "     STRESS <-> LINE";
constexpr std::string_view kStressLinesFaultColumns = "     STRESS <-> LINE       FAULT <-> COLUMNS";

void global_error(const Layout& lay, int istt1, int istt2) {
  const SttBlk1& b = sttblk1;
  const FText<10>& name = sttblk2.varsttnam(b.ivftmstt);
  rule('-');
  text({"ERROR FUNCTION = ", name});
  text({"GLOBAL ERROR IN DEGREES & IN [0,180]"});
  text({"PER  STRESS TENSOR"});
  text({kStressLines});
  rule('-');
  std::string line(1, ' ');
  put_text(line, "index", 5);
  line += lay.csep;
  put_text(line, "id", 5);
  line += lay.csep;
  put_text(line, name.sv(), 10);
  put(line);
  const int jftm = sttcol(b.ivftmstt);
  for (int t = istt1; t <= istt2; ++t) {
    line.assign(1, ' ');
    put_int(line, t, 5);
    line += lay.csep;
    put_int(line, tensor_id(t), 5);
    line += lay.csep;
    put_fixed(line, b.rstt(t, jftm), 7, 3);
    put(line);
  }
}

}  // namespace

void misfit_section(const Layout& lay, const Sections& s, int nsttdone, int istt1, int istt2, int ifs1, int ifs2) {
  rule('=');
  text({"MISFIT ANALYSIS"});
  rule('=');
  float pct = 0.0f;
  int iftmg = 0, ifp = 0, iftm = 0;
  sfsinv4(pct, iftmg, ifp, iftm, kUnit, 10);
  text({"ANALYSIS PARAMETERS"});
  count("Analysed up to tensor :", nsttdone);

  const FsxsttBlk& r = fsxsttblk;
  if (s.faults_on_lines) {
    rule('-');
    text({"INDIVIDUAL ERROR IN DEGREES & IN [0,180]"});
    text({"PER  FAULT DATA       &    STRESS TENSOR"});
    text({"     FAULT <-> LINE        STRESS <-> COLUMNS"});
    write_matrix(lay, {Columns::Tensors, ifs1, ifs2, r.kerr, 3}, nsttdone);
  }
  if (s.tensors_on_lines) {
    rule('-');
    text({"INDIVIDUAL ERROR IN DEGREES & IN [0,180]"});
    text({kPerStress});
    text({kStressLinesFaultColumns});
    write_matrix(lay, {Columns::Faults, istt1, istt2, r.kerr, 3}, nsttdone);
  }
  if (s.plane_matrices) {
    const Matrix by_plane{Columns::Faults, istt1, istt2, 0, 3};
    rule('-');
    text({"ANGLE BETWEEN SHEAR STRESS AND SLIP"});
    text({"IN DEGREES & IN [0,180]"});
    text({kPerStress});
    text({kStressLines});
    plane_matrices(lay, by_plane, r.kdrake, nsttdone, true);

    rule('-');
    text({"RAKE PREDICTED FROM SHEAR STRESS"});
    text({"IN DEGREES & IN [-180,+180]"});
    text({kPerStress});
    text({kStressLines});
    Matrix rake = by_plane;
    rake.decimals = 2;
    rake.degrees = true;
    plane_matrices(lay, rake, r.kprake, nsttdone, true);

    rule('-');
    text({"r0 TO MATCH RAKE WITH GIVEN ORIENTATION"});
    text({"r0 = (sig1-sig2)/ (sig1-sig3) IN [0,1]"});
    text({"with sig1 > sig2 > sig3"});
    text({"r0 outside [0,1] => match is impossible"});
    text({kPerStress});
    text({kStressLinesFaultColumns});
    Matrix four = by_plane;
    four.decimals = 4;
    plane_matrices(lay, four, r.kr0match, nsttdone);

    rule('-');
    text({"NORMALISED SHEAR STRESS IN [0,1]"});
    text({kPerStress});
    text({kStressLinesFaultColumns});
    plane_matrices(lay, four, r.ktau, nsttdone);

    rule('-');
    text({"NORMALISED NORMAL STRESS IN [0,1]"});
    text({kPerStress});
    text({kStressLinesFaultColumns});
    plane_matrices(lay, four, r.ksign, nsttdone);
  }
  if (s.tensors_on_lines) global_error(lay, istt1, istt2);
}

}  // namespace qov::rtab
