// The stress data input driven by its answers, and the round trip of the
// read set through a written table.
#include "data_files.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "harness.h"
#include "platform/fortio.h"
#include "stress/stress.h"

namespace qov::fuzz {

namespace {

// The input format that reads each table layout (its leading columns).
struct Reread {
  int layout;
  DataFormat in;
};
constexpr Reread kRereads[] = {
    {61, {200, 1}}, {71, {250, 1}}, {63, {202, 1}}, {73, {252, 1}},
    {65, {203, 1}}, {81, {200, 1}}, {83, {202, 1}}, {85, {203, 1}},
};

// Angles and r0 are written with three decimals: an axis read back lies
// within a few thousandths of a degree of the axis written.
constexpr double kAxisTol = 2.0e-4, kR0Tol = 6.0e-4;

// Where S1 plunges less than 30 degrees, the reader takes the third Euler
// angle from asin(sin pl2 / cos pl1), S2's plunge alone: near psi = +-90
// degrees (S2 almost in the vertical plane through S1) the written plunges'
// last decimal moves psi by far more than a thousandth of a degree. The
// extra tolerance of S2 and S3 is that rounding through the asin.
double psi_rounding(const SttBlk1& s, int i) {
  const double pl1 = s.rstt(i, s.jsttacol(s.ivplstt(1))), pl2 = s.rstt(i, s.jsttacol(s.ivplstt(2)));
  const double p = M_PI / 2 - pl1;
  if (!(p > M_PI / 3 && p < M_PI)) return 0.0;
  const double dang = 0.0005 * M_PI / 180 + 2.0e-6;  // half the last written decimal, and float slack
  const double sp = std::sin(p), x = std::sin(pl2) / sp;
  const double dx = (std::fabs(std::cos(pl2)) + std::fabs(x * std::cos(p))) * dang / sp + 1.0e-6;
  const double one = std::max(1.0 - x * x, 0.0);
  return 1.5 * std::min(one > 0.0 ? dx / std::sqrt(one) : HUGE_VAL, std::sqrt(2.0 * dx));
}

void stress_input() { sttread0(0); }

// The header lines that the reader of format f passes over: a title and
// column names in the tables, none in the catalogues.
int header_lines(DataFormat f) { return f.id == 253 && (f.ifmt == 2 || f.ifmt == 3) ? 0 : 2; }

// The set that every file is read over (two tensors of type 200), as it was
// loaded: a read that yields no datum must give it back.
constexpr std::string_view kLoaded = " 'Loaded'\n 'theta' 'phi' 'psi' 'r0'\n 20 35 10 0.25\n 120 70 -40 0.6\n";
LoadedSet<SttBlk1, SttBlk2> loaded;

void load_set() {
  put_file("loaded.txt", kLoaded);
  if (!run_input_menu(stress_input, 200, 1, "loaded.txt") || sttblk1.nstt != 2)
    fail("the set to read over did not load");
  loaded.keep(sttblk1, sttblk2);
}

// Whether the set is the one loaded, but for the list of formats that the
// menu shows (of the type last selected) and its choice.
bool set_as_loaded() {
  return loaded.same(sttblk1, sttblk2, [](SttBlk1& n1, SttBlk2& n2, const SttBlk1& l1, const SttBlk2& l2) {
    n1.nfmtstt = l1.nfmtstt;
    n1.ifmtinstt = l1.ifmtinstt;
    n2.fmtsttnam = l2.fmtsttnam;
  });
}

// The readers that take their records fixed-column (the catalogues); the
// tables and the axis tables are read list-directed.
bool free_format(DataFormat f) { return !(f.id == 253 && (f.ifmt == 2 || f.ifmt == 3)); }

// The records of the set: its type and count and the variables of rows 1 to
// nstt (a row beyond, which a read may have begun, is none) but the misfit,
// which no read sets; the loaded set kept, as that.
std::string records() {
  if (set_as_loaded()) return std::string(kLoadedSet);
  const SttBlk1& b = sttblk1;
  return record_bytes(b.idtypstt(b.itypstt), b.nstt, b.nvarstt, [](int i, int v) -> RecordValue {
    const SttBlk1& b = sttblk1;
    const int col = sttcol(v);
    if (v == b.ivftmstt) return {"", 0};
    switch (b.ivastttype(v)) {
      case 1: return {&b.rstt(i, col), sizeof(float)};
      case 2: return {&b.istt(i, col), sizeof(int)};
      default: return {sttblk2.cstt(i, col).c, sizeof sttblk2.cstt(i, col).c};
    }
  });
}

SttBlk1 before;

void round_trip(int out_pick) {
  SttBlk1& b = sttblk1;
  const int id = b.idtypstt(b.itypstt);
  const int n = sttoutformats(id);
  if (n == 0 || b.nstt == 0) return;
  b.ifmtoutstt = 1 + out_pick % n;
  const int layout = sttoutlayout(id, b.ifmtoutstt);
  const Reread* rr = nullptr;
  for (const Reread& r : kRereads) {
    if (r.layout == layout) rr = &r;
  }
  if (rr == nullptr) fail("a stress table layout without its reader");
  before = b;
  if (fio::open(13, scratch_path("written.txt"), fio::Status::Replace, fio::Action::Write) != fio::kOk)
    fail("cannot open written.txt");
  int ier = 0;
  sttwritetab(13, '\t', ier);
  if (fio::close(13) != fio::kOk || ier != 0) fail("the stress writer failed");
  if (!run_input_menu(stress_input, rr->in.id, rr->in.ifmt, "written.txt"))
    fail("the stress data input did not end on its answers (read back)");
  if (b.nstt != before.nstt) fail_datum("read back: count", 0, b.nstt);
  check_stress_set();
  for (int i = 1; i <= b.nstt; ++i) {
    for (int k = 1; k <= 3; ++k) {
      const double d = vector_angle(before.sgstt.slab(i) + 3 * (k - 1), b.sgstt.slab(i) + 3 * (k - 1), true);
      if (d > kAxisTol + (k > 1 ? psi_rounding(before, i) : 0.0)) fail_datum("read back: principal axis", i, d);
    }
    const float r0a = before.rstt(i, before.jsttacol(before.ivr0stt)), r0b = b.rstt(i, b.jsttacol(b.ivr0stt));
    if (std::fabs(r0a - r0b) > kR0Tol) fail_datum("read back: r0", i, r0b);
    for (int c = 1; c <= before.nccstt; ++c) {
      const float x0 = before.rstt(i, before.jsttacol(before.ivccstt(c))), x1 = b.rstt(i, b.jsttacol(b.ivccstt(c)));
      if (std::fabs(x0 - x1) > 1.0e-4 + 1.0e-6 * std::fabs(x0)) fail_datum("read back: coordinate", i, x1);
    }
  }
}

}  // namespace

void read_stress_bytes(DataFormat f, const std::uint8_t* data, std::size_t size, int out_pick) {
  begin_input(kStressSteps);
  quiet_menus();
  load_set();
  const std::string name = put_file("tensors.txt", data, size);
  if (!run_input_menu(stress_input, f.id, f.ifmt, name)) fail("the stress data input did not end on its answers");
  if (fio::is_open(12)) fail("the stress data file is left open");
  // A file that yields no datum keeps the loaded set: one without a line
  // after its header, and any other that ends before its first datum.
  const bool kept = set_as_loaded();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (holds_no_datum(text, header_lines(f)) && !kept) fail("a file that holds no datum changed the loaded set");
  if (sttblk1.nstt == 0 && sttblk1.idtypstt(sttblk1.itypstt) != 0)
    fail("a read without a datum emptied the loaded set");
  check_stress_set();
  if (!kept) round_trip(out_pick);
  // The same file cut inside its last line keeps what the file without that
  // line keeps, or all of it: nothing of the line cut.
  auto read = [f](std::string_view t) {
    return read_records(
        "tensors.txt", t, load_set,
        [f](const std::string& name) {
          const bool ended = run_input_menu(stress_input, f.id, f.ifmt, name);
          check_stress_set();
          return ended;
        },
        records);
  };
  check_cut_file(text, static_cast<unsigned>(out_pick) * 131u + static_cast<unsigned>(size), free_format(f), read);
}

}  // namespace qov::fuzz
