// Written fault layouts: the output formats of each fault type, and the writer of
// one block in each of the thirteen layouts (TAB tables, EM, EMP, EF, EFP).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "dialog/dialog.h"
#include "fault/fault.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "platform/table_text.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// The records of a layout.
enum class Kind { None, Table, EM, EMP, EF, EFP };
// The names in a table's column-names line: trimmed, or at their full length.
enum class Names { Trimmed, Full };

// What a field of a table record holds. Strike, Dip and Rake are those of the
// active plane; Planes gives strike, dip and rake of planes 1 to nmultfs,
// PlanesDown of planes nmultfs down to 1; Coords the coordinates 1 to nccfs;
// SlipAz and SlipPl the slip direction of a plane (0: the active plane) kept
// in work column `work` (azimuth) and work + 1 (plunge).
enum class Fv { Strike, Dip, Rake, Planes, PlanesDown, BedStrike, BedDip, Coords, Id, Label, SlipAz, SlipPl };

struct Field {
  Fv what;
  int plane = 0;
  int work = 0;
  TableText<16> name = {};  // the fixed column name of a slip field
};

constexpr int kMaxFields = 8;

struct FsLayout {
  int id, ifmt;
  TableText<40> name;    // in the output menu
  TableText<20> suffix;  // of the default file name
  Kind kind;
  Names names = Names::Trimmed;
  bool workdeg = false;  // the slip columns are turned into degrees in place
  int nfield = 0;
  Field fields[kMaxFields] = {};
};

constexpr Field kStrike{Fv::Strike}, kDip{Fv::Dip}, kRake{Fv::Rake}, kId{Fv::Id}, kLabel{Fv::Label};
constexpr Field kPlanes{Fv::Planes}, kPlanesDown{Fv::PlanesDown}, kCoords{Fv::Coords};
constexpr Field kBedStrike{Fv::BedStrike}, kBedDip{Fv::BedDip};
constexpr Field kSlipAz{Fv::SlipAz, 0, 10, "slip_azimuth"}, kSlipPl{Fv::SlipPl, 0, 10, "slip_plunge"};
constexpr Field kSlipAz1{Fv::SlipAz, 1, 10, "slip_azimuth_1"}, kSlipPl1{Fv::SlipPl, 1, 10, "slip_plunge_1"};
constexpr Field kSlipAz2{Fv::SlipAz, 2, 12, "slip_azimuth_2"}, kSlipPl2{Fv::SlipPl, 2, 12, "slip_plunge_2"};

constexpr std::string_view kName3C = "2(SDR)3C:2(SDR),X,Y,Z+id,lab,2(a,p)";

// Every format of the output menu, in menu order per type.
constexpr FsLayout kLayouts[] = {
    {100, 1, "SDR: Strike,Dip,Rake + az,plng", "_fs_sdr.csv", Kind::Table, Names::Trimmed, false, 5,
     {kStrike, kDip, kRake, kSlipAz, kSlipPl}},
    {100, 2, "SDR: Strike,Dip,Rake + id,az,plng", "_fs_sdriap.csv", Kind::Table, Names::Trimmed, false, 6,
     {kStrike, kDip, kRake, kId, kSlipAz, kSlipPl}},
    {100, 3, "EM: Modified Etchecopar", "_fs_em.csv", Kind::EM},
    {100, 4, "EF: Original Etchecopar's faille", "_fs_ef.csv", Kind::EF},
    {150, 1, "SDRSD: Strike,Dip,Rake,Strike,Dip", "", Kind::None},
    {200, 1, "2(SDR)SD: 2(SDR),Strike,Dip + id", "_fs_2(sdr)sd.csv", Kind::Table, Names::Full, false, 4,
     {kPlanesDown, kBedStrike, kBedDip, kId}},
    {300, 1, "2(SDR): 2(SDR) + id,label", "_fps_2(sdr).csv", Kind::Table, Names::Trimmed, false, 3,
     {kPlanes, kId, kLabel}},
    {313, 1, kName3C, "_fps_2(sdr)3c.csv", Kind::Table, Names::Full, true, 8,
     {kPlanes, kCoords, kId, kLabel, kSlipAz1, kSlipPl1, kSlipAz2, kSlipPl2}},
    {320, 1, "2(SDR): 2(Strike,Dip,Rake) + id,lab", "_cps_2(sdr).csv", Kind::Table, Names::Trimmed, false, 3,
     {kPlanes, kId, kLabel}},
    {323, 1, kName3C, "_cps_2(sdr)3c.csv", Kind::Table, Names::Full, true, 8,
     {kPlanes, kCoords, kId, kLabel, kSlipAz1, kSlipPl1, kSlipAz2, kSlipPl2}},
    {400, 1, "SD: Strike,Dip", "_fp_sd.csv", Kind::Table, Names::Trimmed, false, 2, {kStrike, kDip}},
    {400, 2, "SD: Strike,Dip + id", "_fp_sd.csv", Kind::Table, Names::Trimmed, false, 3, {kStrike, kDip, kId}},
    {400, 3, "EMP: Modified Etchecopar", "_fp_em.csv", Kind::EMP},
    {400, 4, "EFP: Original Etchecopar's faille", "_fp_ef.csv", Kind::EFP},
};

const FsLayout* layout_of(int id, int ifmt) {
  for (const FsLayout& l : kLayouts) {
    if (l.id == id && l.ifmt == ifmt) return &l;
  }
  return nullptr;
}

constexpr std::string_view kEfFormat = "(t3,i3,t10,i2,t17,a1,t21,i2,t26,a1,t35,a1,t70,i3,t74,1a3)";
constexpr std::string_view kEfpFormat = "(t3,i3,t10,i2,t17,a1,t70,i3)";
constexpr int kEndMark = 450;

// ---- values as written -----------------------------------------------------

// A value in tenths as f6.1 rounds it (ties to even, from the exact value).
double tenths(float v) { return std::nearbyint(static_cast<double>(v) * 10.0); }

// The value to write with d decimals (1 or 4): one that rounds to zero there,
// from either side, is written 0, never -0.0 (a rake or a plunge of -0.0, a
// dip of -0.04). The product of a float by 10 or 10^4 is exact in double, and
// no float lies half-way between two such decimals, so the test rounds as the
// field does.
float unsigned_zero(float v, int d) {
  const double scale = d == 1 ? 10.0 : 1.0e4;
  return std::nearbyint(static_cast<double>(v) * scale) == 0.0 ? 0.0f : v;
}
float unsigned_zero1(float v) { return unsigned_zero(v, 1); }

// An azimuth in degrees as written with one decimal, reduced into [0, 360)
// after the rounding (359.96 is written 0.0), never a negative zero.
float azimuth1(float a) {
  double r = std::fmod(tenths(a), 3600.0);
  if (r < 0.0) r += 3600.0;
  if (r == 0.0) r = 0.0;
  return static_cast<float>(r) / 10.0f;
}

// A rake in degrees as written with one decimal, kept in (-180, 180] after the
// rounding (-179.96 is written 180.0, the same rake as the set holds it).
float rake1(float r) {
  double t = tenths(r);
  if (t <= -1800.0) t += 3600.0;
  if (t == 0.0) t = 0.0;
  return static_cast<float>(t) / 10.0f;
}

// The nearest whole number to x, halves away from zero, when x is finite and
// that number lies in [lo, hi]; false otherwise, and nothing is converted.
bool nearest(float x, int lo, int hi, int& v) {
  if (!std::isfinite(x)) return false;
  const double r = std::round(static_cast<double>(x));
  if (r < lo || r > hi) return false;
  v = static_cast<int>(r);
  return true;
}

// A finite azimuth as a whole number of degrees in [0, 360) (359.6 rounds to
// 360 and is written 0).
int azimuth0(float a) {
  double r = std::fmod(std::round(static_cast<double>(a)), 360.0);
  if (r < 0.0) r += 360.0;
  return static_cast<int>(r);
}

// The pitch as written with one decimal (whole: to the nearest degree),
// never a negative zero: a pitch of zero measured from the forward end of the
// strike line is -0.0.
float written_pitch(float pitch, bool whole) {
  const float p = whole ? std::round(pitch) : static_cast<float>(tenths(pitch) / 10.0);
  return p == 0.0f ? 0.0f : p;
}

// The Etchecopar letters and pitch of a rake at the written strike s, the
// pitch rounded as written. The letters are those of the rake that the rounded
// pitch gives back, so that a pitch rounded to 0 or 90 or onto a sector bound
// carries the letters that read back into that same rake and are written again
// unchanged.
void written_notation(FText<1>& dd, float& pitch, FText<1>& sd, FText<1>& typ, float s, float rake, bool whole) {
  ak2etd(dd, pitch, sd, typ, s, rake);
  float rounded_rake = 0.0f;
  int ierr = 0;
  arrhft2r(rounded_rake, ierr, s, written_pitch(pitch, whole), sd.c[0], typ.c[0]);
  ak2etd(dd, pitch, sd, typ, s, rounded_rake);
  pitch = written_pitch(pitch, whole);
}

// The id in the three columns of EF and EFP: ids of -99 to 999 as they are,
// any other id modulo 1000 (0 to 999), counted in nchanged.
int efnumber(int id, int& nchanged) {
  if (id >= -99 && id <= 999) return id;
  ++nchanged;
  return ((id % 1000) + 1000) % 1000;
}

// ---- table columns -----------------------------------------------------------

// One column of a table once the fields are expanded.
enum class Cv { Azimuth, Angle, Rake, Coord, Id, Label, SlipAz, SlipPl };
struct Col {
  Cv what;
  int var = 0;   // the variable (its column and name)
  int work = 0;  // the work column of a slip field
  std::string_view name = {};
};
constexpr int kMaxCols = 24;

int plane_of(int p) { return p == 0 ? fsblk1.iactfs : p; }

// The columns of a table layout for the current schema.
int expand(const FsLayout& l, Col* cols) {
  const FsBlk1& b = fsblk1;
  int n = 0;
  auto put = [&](Col c) {
    if (n < kMaxCols) cols[n++] = c;
  };
  auto plane = [&](int p) {
    put({Cv::Azimuth, b.ivazi(p)});
    put({Cv::Angle, b.ivdip(p)});
    put({Cv::Rake, b.ivrak(p)});
  };
  for (int f = 0; f < l.nfield; ++f) {
    const Field& fd = l.fields[f];
    switch (fd.what) {
      case Fv::Strike: put({Cv::Azimuth, b.ivazi(b.iactfs)}); break;
      case Fv::Dip: put({Cv::Angle, b.ivdip(b.iactfs)}); break;
      case Fv::Rake: put({Cv::Rake, b.ivrak(b.iactfs)}); break;
      case Fv::Planes:
        for (int p = 1; p <= b.nmultfs; ++p) plane(p);
        break;
      case Fv::PlanesDown:
        for (int p = b.nmultfs; p >= 1; --p) plane(p);
        break;
      case Fv::BedStrike: put({Cv::Azimuth, b.ivazstratfs}); break;
      case Fv::BedDip: put({Cv::Angle, b.ivdipstratfs}); break;
      case Fv::Coords:
        for (int k = 1; k <= b.nccfs; ++k) put({Cv::Coord, b.ivccfs(k)});
        break;
      case Fv::Id: put({Cv::Id, b.ividfs}); break;
      case Fv::Label: put({Cv::Label, b.ivlabfs}); break;
      case Fv::SlipAz: put({Cv::SlipAz, 0, fd.work, fd.name}); break;
      case Fv::SlipPl: put({Cv::SlipPl, 0, fd.work, fd.name}); break;
    }
  }
  return n;
}

std::string_view col_name(const Col& c) {
  return c.what == Cv::SlipAz || c.what == Cv::SlipPl ? c.name : fsblk2.varfsnam(c.var).sv();
}

// The slip directions of the layout's planes into their work columns.
void slip_columns(const FsLayout& l) {
  FsBlk1& b = fsblk1;
  for (int f = 0; f < l.nfield; ++f) {
    const Field& fd = l.fields[f];
    if (fd.what != Fv::SlipAz) continue;
    const int p = plane_of(fd.plane);
    sdr2ap(fsrcol(fd.work), fsrcol(fd.work + 1), fsrcol(fscol(b.ivazi(p))), fsrcol(fscol(b.ivdip(p))),
           fsrcol(fscol(b.ivrak(p))), b.nfs);
    if (l.workdeg) {
      rad2deg(fsrcol(fd.work), fsrcol(fd.work), b.nfs);
      rad2deg(fsrcol(fd.work + 1), fsrcol(fd.work + 1), b.nfs);
    }
  }
}

int write_names(int unit, const FsLayout& l, const Col* cols, int ncol) {
  std::string_view names[kMaxCols];
  for (int c = 0; c < ncol; ++c) {
    names[c] = l.names == Names::Trimmed ? trimmed(col_name(cols[c])) : col_name(cols[c]);
  }
  return outfnames(unit, std::span<const std::string_view>(names, static_cast<std::size_t>(ncol)), '\t');
}

int write_table(int unit, const FsLayout& l, int& nsaved) {
  const FsBlk1& b = fsblk1;
  Col cols[kMaxCols];
  const int ncol = expand(l, cols);
  if (write_names(unit, l, cols, ncol) != fio::kOk) return fio::kError;
  slip_columns(l);
  for (int i = 1; i <= b.nfs; ++i) {
    OutfRecord r(true);
    for (int c = 0; c < ncol; ++c) {
      if (c > 0) r.sep();
      const Col& k = cols[c];
      switch (k.what) {
        case Cv::Azimuth: r.real(azimuth1(deg(b.rfs(i, fscol(k.var)))), 6, 1); break;
        case Cv::Angle: r.real(unsigned_zero1(deg(b.rfs(i, fscol(k.var)))), 6, 1); break;
        case Cv::Rake: r.real(rake1(deg(b.rfs(i, fscol(k.var)))), 6, 1); break;
        case Cv::Coord: r.real(unsigned_zero(b.rfs(i, fscol(k.var)), 4), 11, 4); break;
        case Cv::Id: r.integer(b.ifs(i, fscol(k.var)), 4); break;
        case Cv::Label: r.quoted(trimmed(fsblk2.cfs(i).sv())); break;
        case Cv::SlipAz: {
          const float v = b.rfs(i, k.work);
          r.real(azimuth1(l.workdeg ? v : deg(v)), 6, 1);
          break;
        }
        case Cv::SlipPl: {
          const float v = b.rfs(i, k.work + 1);
          r.real(unsigned_zero1(l.workdeg ? v : deg(v)), 6, 1);
          break;
        }
      }
    }
    if (r.write(unit) != fio::kOk) return fio::kError;
    ++nsaved;
  }
  return fio::kOk;
}

// ---- Etchecopar records ------------------------------------------------------

// The data that EF or EFP cannot hold in their fixed columns: number, id
// and angles (degrees) of the first kNamed, and how many.
struct LeftOut {
  static constexpr int kNamed = 20;
  int n = 0;
  Arr<int, kNamed> datum, id;
  Arr<float, kNamed> strike, dip, rake;
  void add(int i, int ident, float s, float d, float r) {
    if (++n > kNamed) return;
    datum(n) = i;
    id(n) = ident;
    strike(n) = s;
    dip(n) = d;
    rake(n) = r;
  }
};

int write_etchecopar(int unit, Kind kind, int& nsaved, int& nchanged, LeftOut& left) {
  const FsBlk1& b = fsblk1;
  const int p = b.iactfs;
  if (kind == Kind::EM || kind == Kind::EMP) {
    static constexpr std::string_view kEmNames[] = {"strike", "dip", "dd", "slip", "sd", "typ", "nb"};
    static constexpr std::string_view kEmpNames[] = {"strike", "dip", "dd", "nb"};
    if (outfnames(unit, kind == Kind::EM ? std::span<const std::string_view>(kEmNames)
                                         : std::span<const std::string_view>(kEmpNames),
                  '\t') != fio::kOk) {
      return fio::kError;
    }
  }
  for (int i = 1; i <= b.nfs; ++i) {
    const float strike = deg(b.rfs(i, fscol(b.ivazi(p))));
    const float dip = deg(b.rfs(i, fscol(b.ivdip(p))));
    const int id = b.ifs(i, fscol(b.ividfs));
    FText<1> dd, sd, typ;
    float pitch = 0.0f;
    int ios = fio::kOk;
    switch (kind) {
      case Kind::EM:
      case Kind::EMP: {
        // The readers of these layouts take a dip outside [0, 90] for a
        // mistake and make the plane vertical: a dip kept from a table that
        // rounds outside at one decimal is left out of the file.
        const double dip1 = std::round(static_cast<double>(dip) * 10.0) / 10.0;
        const float rake = kind == Kind::EM ? deg(b.rfs(i, fscol(b.ivrak(p)))) : 0.0f;
        if (!std::isfinite(strike) || !(dip1 >= 0.0 && dip1 <= 90.0) || !std::isfinite(rake)) {
          left.add(i, id, strike, dip, rake);
          break;
        }
        const float s = azimuth1(strike);
        if (kind == Kind::EM) {
          written_notation(dd, pitch, sd, typ, s, rake, false);
        } else {
          azd2cp0(dd, s + 90.0f);
        }
        OutfRecord r(false);
        r.real(s, 6, 1);
        r.sep();
        r.real(unsigned_zero1(dip), 6, 1);
        r.sep();
        r.quoted(dd.sv());
        r.sep();
        if (kind == Kind::EM) {
          r.real(pitch, 6, 1);
          r.sep();
          r.quoted(sd.sv());
          r.sep();
          r.quoted(typ.sv());
          r.sep();
        }
        r.integer(id, 4);
        ios = r.write(unit);
        if (ios == fio::kOk) ++nsaved;
        break;
      }
      case Kind::EF:
      case Kind::EFP: {
        // Whole degrees: the dip and the pitch in two columns, [0, 90]; a
        // datum that does not fit is left out of the file.
        int idip = 0, ipitch = 0;
        const float rake = kind == Kind::EF ? deg(b.rfs(i, fscol(b.ivrak(p)))) : 0.0f;
        const bool fits = std::isfinite(strike) && nearest(dip, 0, 90, idip) && std::isfinite(rake);
        const int s = fits ? azimuth0(strike) : 0;
        if (fits && kind == Kind::EF) written_notation(dd, pitch, sd, typ, static_cast<float>(s), rake, true);
        if (!fits || (kind == Kind::EF && !nearest(pitch, 0, 90, ipitch))) {
          left.add(i, id, strike, dip, rake);
          break;
        }
        if (kind == Kind::EF) {
          ios = fio::write(unit, kEfFormat, {s, idip, dd, ipitch, sd, typ, efnumber(id, nchanged)});
        } else {
          azd2cp0(dd, static_cast<float>(s) + 90.0f);
          ios = fio::write(unit, kEfpFormat, {s, idip, dd, efnumber(id, nchanged)});
        }
        if (ios == fio::kOk) ++nsaved;
        break;
      }
      default: return fio::kError;
    }
    if (ios != fio::kOk) return ios;
  }
  if (kind == Kind::EF) return fio::write(unit, kEfFormat, {kEndMark});
  if (kind == Kind::EFP) return fio::write(unit, kEfpFormat, {kEndMark});
  return fio::kOk;
}

// The ids that EF or EFP could not hold in their three columns.
void warn_changed_ids(int nchanged) {
  const int u = iocom.iunstdout;
  kFsWrite.warning();
  fio::write(u, "(1x,a,1x,i6)", {"IDS OUTSIDE [-99,999] IN COLUMNS 70-72 =", nchanged});
  line(u, "==> WRITTEN AS ID MODULO 1000 (0 TO 999)");
  warningtail00();
}

// The data that an Etchecopar layout left out, named (the first
// LeftOut::kNamed) and counted; `ef` names the rake too, `fixed` for EF and EFP.
void warn_left_out(const LeftOut& left, bool ef, bool fixed) {
  const int u = iocom.iunstdout;
  kFsWrite.warning();
  line(u, ef ? "STRIKE, DIP (0 TO 90) OR RAKE" : "STRIKE OR DIP (0 TO 90)");
  line(u, fixed ? "CANNOT STAND IN THE FIXED COLUMNS FOR:" : "CANNOT BE READ BACK FROM THIS LAYOUT FOR:");
  // A degree value as a table writes it, without its leading blanks.
  auto shown = [](float v) {
    if (!std::isfinite(v)) return std::string("not a number");
    v = unsigned_zero1(v);
    char fmt[16];
    std::snprintf(fmt, sizeof fmt, "(f%d.1)", outfrealw(v, 6, 1));
    const std::string t = fio::format1(fmt, {v});
    return t.substr(std::min(t.find_first_not_of(' '), t.size()));
  };
  for (int k = 1; k <= std::min(left.n, LeftOut::kNamed); ++k) {
    const std::string s = shown(left.strike(k)), d = shown(left.dip(k)), r = shown(left.rake(k));
    if (ef) {
      fio::write(u, "(1x,a,1x,i0,1x,a,1x,i0,3(1x,a,1x,a))",
                 {"datum", left.datum(k), "id", left.id(k), "strike", s, "dip", d, "rake", r});
    } else {
      fio::write(u, "(1x,a,1x,i0,1x,a,1x,i0,2(1x,a,1x,a))",
                 {"datum", left.datum(k), "id", left.id(k), "strike", s, "dip", d});
    }
  }
  if (left.n > LeftOut::kNamed) fio::write(u, "(1x,a,1x,i0,1x,a)", {"and", left.n - LeftOut::kNamed, "more"});
  fio::write(u, "(1x,a,1x,i0)", {"==> DATA LEFT OUT OF THE FILE =", left.n});
  warningtail00();
}

}  // namespace

int fsoutformats(int id, int ifmt, std::string_view* name, std::string_view* suffix, bool* writable) {
  int n = 0;
  for (const FsLayout& l : kLayouts) {
    if (l.id != id) continue;
    if (++n == ifmt) {
      if (name) *name = l.name;
      if (suffix) *suffix = l.suffix;
      if (writable) *writable = l.kind != Kind::None;
    }
  }
  return n;
}

int fswriteblock(int id, int ifmt, int iunit, int& ier) {
  ier = 1;
  int nsaved = 0;
  const FsLayout* l = layout_of(id, ifmt);
  if (l == nullptr || l->kind == Kind::None) return nsaved;

  // Title line: quoted except in the fixed-column layouts.
  const std::string_view title = trimmed(fsblk2.titfs.sv());
  const bool fixed = l->kind == Kind::EF || l->kind == Kind::EFP;
  if ((fixed ? fio::write(iunit, "(6(1x,a))", {title}) : outftitle(iunit, title)) != fio::kOk) return nsaved;

  int nchanged = 0;
  LeftOut left;
  const int ios = l->kind == Kind::Table ? write_table(iunit, *l, nsaved)
                                         : write_etchecopar(iunit, l->kind, nsaved, nchanged, left);
  if (ios != fio::kOk) return nsaved;
  if (nchanged > 0) warn_changed_ids(nchanged);
  if (left.n > 0) {
    warn_left_out(left, l->kind == Kind::EF || l->kind == Kind::EM, l->kind == Kind::EF || l->kind == Kind::EFP);
  }
  ier = 0;
  return nsaved;
}

}  // namespace qov
