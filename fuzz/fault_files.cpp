// The fault data input driven by its answers, and the round trip of the read
// set through the writer and the reader of the written layout.
#include "data_files.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "fault/fault.h"
#include "harness.h"
#include "math/geometry.h"
#include "platform/fortio.h"

namespace qov::fuzz {

namespace {

// An output layout and the input format that reads it, with the largest
// angle (radians) between a vector of the set and the same vector read back:
// one decimal of a degree in three angles, or whole degrees in EF and EFP.
struct RoundTrip {
  int id, ofmt;
  DataFormat in;
  double tol;
  bool ids;  // ids written as they are
};

constexpr double kTenth = 0.006, kWhole = 0.05;

constexpr RoundTrip kRoundTrips[] = {
    {100, 1, {100, 1}, kTenth, false}, {100, 2, {100, 1}, kTenth, false}, {100, 3, {100, 3}, kTenth, true},
    {100, 4, {100, 4}, kWhole, false}, {300, 1, {300, 1}, kTenth, false}, {313, 1, {313, 1}, kTenth, false},
    {320, 1, {320, 1}, kTenth, false}, {323, 1, {323, 1}, kTenth, false}, {400, 1, {400, 1}, kTenth, false},
    {400, 2, {400, 1}, kTenth, false}, {400, 3, {400, 3}, kTenth, true},  {400, 4, {400, 4}, kWhole, false},
};

void fault_input() { fsread0(0); }

// The readers that check dips (Etchecopar, trend-plunge); every other one
// leaves a dip outside [0, 90] as read to the normalisation, which keeps it.
bool dips_as_read(DataFormat f) {
  constexpr DataFormat kChecked[] = {{100, 3}, {100, 4}, {100, 5}, {100, 6}, {150, 3}, {400, 3}, {400, 4}};
  for (const DataFormat& c : kChecked) {
    if (c.id == f.id && c.ifmt == f.ifmt) return false;
  }
  return true;
}

bool read_file(DataFormat f, const std::string& name) { return run_input_menu(fault_input, f.id, f.ifmt, name); }

// The header lines that the reader of format f passes over with its default
// set-up: none in the catalogues and the FPFIT, HASH and GF-CDA lines, the
// title in EF and EFP, a title and column names in the others.
int header_lines(DataFormat f) {
  constexpr DataFormat kNone[] = {{300, 3}, {313, 3}, {313, 4}, {313, 5}, {313, 6}, {411, 3}};
  for (const DataFormat& c : kNone) {
    if (c.id == f.id && c.ifmt == f.ifmt) return 0;
  }
  return f.ifmt == 4 && (f.id == 100 || f.id == 400) ? 1 : 2;
}

// The set that every file is read over (two faults of type 100), as it was
// loaded: a read that yields no datum must give it back.
constexpr std::string_view kLoaded = " 'Loaded'\n 'strike' 'dip' 'rake'\n 30 60 -90\n 120 45 30\n";
LoadedSet<FsBlk1, FsBlk2> loaded;

void load_set() {
  put_file("loaded.txt", kLoaded);
  if (!read_file({100, 1}, "loaded.txt") || fsblk1.nfs != 2) fail("the set to read over did not load");
  loaded.keep(fsblk1, fsblk2);
}

// Whether the set is the one loaded, but for the list of formats that the
// menu shows (of the type last selected) and its choice.
bool set_as_loaded() {
  return loaded.same(fsblk1, fsblk2, [](FsBlk1& n1, FsBlk2& n2, const FsBlk1& l1, const FsBlk2& l2) {
    n1.nfmtfs = l1.nfmtfs;
    n1.ifmtinfs = l1.ifmtinfs;
    n2.fmtfsnam = l2.fmtfsnam;
  });
}

// The readers that take their records list-directed (the tables, the
// Etchecopar free layouts and the trend-plunge files); the others read fixed
// columns.
bool free_format(DataFormat f) {
  if (fstableformat(f.id, f.ifmt)) return true;
  const bool etchecopar_free = f.ifmt == 3 && (f.id == 100 || f.id == 150 || f.id == 400);
  return etchecopar_free || (f.id == 100 && (f.ifmt == 5 || f.ifmt == 6));
}

// The records of the set: its type and count and the variables of rows 1 to
// nfs (a row beyond, which a read may have begun, is none); the loaded set
// kept, as that.
std::string records() {
  if (set_as_loaded()) return std::string(kLoadedSet);
  const FsBlk1& b = fsblk1;
  return record_bytes(b.idtypfs(b.itypfs), b.nfs, b.nvarfs, [](int i, int v) -> RecordValue {
    const FsBlk1& b = fsblk1;
    const int col = b.jfsacol(v);
    switch (b.ivafstype(v)) {
      case 1: return {&b.rfs(i, col), sizeof(float)};
      case 2: return {&b.ifs(i, col), sizeof(int)};
      default: return {fsblk2.cfs(i).c, sizeof fsblk2.cfs(i).c};
    }
  });
}

FsBlk1 before;

void round_trip(int out_pick) {
  const int id = fsblk1.idtypfs(fsblk1.itypfs);
  int n = 0;
  for (const RoundTrip& r : kRoundTrips) n += r.id == id;
  if (n == 0 || fsblk1.nfs == 0) return;
  const RoundTrip* rt = nullptr;
  int k = out_pick % n;
  for (const RoundTrip& r : kRoundTrips) {
    if (r.id == id && k-- == 0) rt = &r;
  }
  // A dip kept from a table that rounds outside [0, 90] at the layout's
  // decimals is left out by the Etchecopar writers: such a set is not compared.
  if (!dips_as_read(rt->in)) {
    const double scale = rt->tol == kWhole ? 1.0 : 10.0;
    for (int i = 1; i <= fsblk1.nfs; ++i) {
      for (int p = 1; p <= fsblk1.nmultfs; ++p) {
        const double d = std::round(static_cast<double>(deg(fsblk1.rfs(i, fsblk1.jfsacol(fsblk1.ivdip(p))))) * scale) / scale;
        if (!(d >= 0.0 && d <= 90.0)) return;
      }
    }
  }
  before = fsblk1;
  if (fio::open(13, scratch_path("written.txt"), fio::Status::Replace, fio::Action::Write) != fio::kOk) fail("cannot open written.txt");
  int ier = 0;
  const int nsaved = fswriteblock(id, rt->ofmt, 13, ier);
  if (fio::close(13) != fio::kOk || ier != 0) fail("the fault writer failed");
  // Every dip fits the layout (above): each datum has its record.
  if (nsaved != before.nfs) fail_datum("written: count", 0, nsaved);
  if (!read_file(rt->in, "written.txt")) fail("the fault data input did not end on its answers (read back)");
  const FsBlk1& b = fsblk1;
  if (b.idtypfs(b.itypfs) != id) fail_datum("read back: type", 0, b.idtypfs(b.itypfs));
  if (b.nfs != before.nfs) fail_datum("read back: count", 0, b.nfs);
  check_fault_set(dips_as_read(rt->in));
  for (int i = 1; i <= b.nfs; ++i) {
    // A dip kept as read far outside [0, 90] does not survive its way to
    // radians, to degrees in the file and back in single precision (nor does
    // the plane computed from it): such a datum is not compared.
    bool wild = false;
    for (int p = 1; p <= b.nmultfs; ++p) wild = wild || !(std::fabs(before.rfs(i, before.jfsacol(before.ivdip(p)))) < 6.3f);
    if (wild) continue;
    for (int p = 1; p <= b.nmultfs; ++p) {
      const float* f0 = before.egfs.slab(1, p) + 9 * (i - 1);
      const float* f1 = b.egfs.slab(1, p) + 9 * (i - 1);
      // A vertical plane read back may face the other way.
      double dn = vector_angle(f0 + 6, f1 + 6);
      if (std::fabs(f0[8]) < 0.05) dn = std::fmin(dn, M_PI - dn);
      if (dn > rt->tol) fail_datum("read back: plane normal", i, dn);
      if (b.lslipfs != 0) {
        const double du = vector_angle(f0, f1);
        if (du > rt->tol) fail_datum("read back: slip vector", i, du);
      }
    }
    for (int c = 1; c <= b.nccfs; ++c) {
      const float x0 = before.rfs(i, before.jfsacol(before.ivccfs(c))), x1 = b.rfs(i, b.jfsacol(b.ivccfs(c)));
      if (std::fabs(x0 - x1) > 1.0e-4 + 1.0e-6 * std::fabs(x0)) fail_datum("read back: coordinate", i, x1);
    }
    if (rt->ids) {
      const int i0 = before.ifs(i, before.jfsacol(before.ividfs)), i1 = b.ifs(i, b.jfsacol(b.ividfs));
      if (i0 != i1) fail_datum("read back: id", i, i1);
    }
  }
}

}  // namespace

void read_fault_bytes(DataFormat f, const std::uint8_t* data, std::size_t size, int out_pick) {
  begin_input(kFaultSteps);
  quiet_menus();
  load_set();
  const std::string name = put_file("faults.txt", data, size);
  if (!read_file(f, name)) fail("the fault data input did not end on its answers");
  if (fio::is_open(12)) fail("the fault data file is left open");
  // A file that yields no datum keeps the loaded set: one without a line
  // after its header, and any other that ends before its first datum. A read
  // that keeps the type without a datum can only be the trend-plunge reader's
  // that rejected every datum it read.
  const bool kept = set_as_loaded();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (holds_no_datum(text, header_lines(f)) && !kept) fail("a file that holds no datum changed the loaded set");
  const bool trend_plunge = f.id == 100 && (f.ifmt == 5 || f.ifmt == 6);
  if (fsblk1.nfs == 0 && fsblk1.idtypfs(fsblk1.itypfs) != 0 && !trend_plunge)
    fail("a read without a datum emptied the loaded set");
  check_fault_set(dips_as_read(f));
  if (!kept) round_trip(out_pick);
  // The same file cut inside its last line keeps what the file without that
  // line keeps, or all of it: nothing of the line cut.
  const bool end_record = f.ifmt == 4 && (f.id == 100 || f.id == 400);  // EF, EFP
  auto read = [f](std::string_view t) {
    return read_records(
        "faults.txt", t, load_set,
        [f](const std::string& name) {
          const bool ended = read_file(f, name);
          check_fault_set(dips_as_read(f));
          return ended;
        },
        records);
  };
  check_cut_file(text, static_cast<unsigned>(out_pick) * 131u + static_cast<unsigned>(size), free_format(f), read,
                 end_record, header_lines(f));
}

}  // namespace qov::fuzz
