// Stress tensor tables: the output formats of each stress type, their eight
// TAB-separated layouts, and the writing of one table of the set.
#include <span>
#include <string_view>

#include "dialog/dialog.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "platform/table_text.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov {

namespace {

// What a field of a data record holds.
enum class F { Theta, Phi, Psi, R0, Az1, Pl1, Az2, Pl2, Az3, Pl3, X, Y, Z, AzSh, ISv, SvQual, Id };

struct Column {
  F what;
  TableText<11> name;  // in the column-name record
  TableText<5> edit;   // the edit descriptor of its field
};

constexpr Column kTheta{F::Theta, "theta", "f8.3"}, kPhi{F::Phi, "phi", "f8.3"}, kPsi{F::Psi, "psi", "f8.3"};
constexpr Column kR0{F::R0, "r0", "f8.3"}, kAz1{F::Az1, "S1.azimuth", "f8.3"}, kPl1{F::Pl1, "S1.plunge", "f8.3"};
constexpr Column kAz2{F::Az2, "S2.azimuth", "f8.3"}, kPl2{F::Pl2, "S2.plunge", "f8.3"};
constexpr Column kAz3{F::Az3, "S3.azimuth", "f8.3"}, kPl3{F::Pl3, "S3.plunge", "f8.3"};
constexpr Column kX{F::X, "x-long", "f11.4"}, kY{F::Y, "y-lat", "f11.4"}, kZ{F::Z, "z-depth", "f11.4"};
constexpr Column kAzSh{F::AzSh, "AzShmax", "f8.3"}, kISv{F::ISv, "iSv", "i2"}, kSvQ{F::SvQual, "Svqual", "i4"};
constexpr Column kId{F::Id, "id", "i4"};

// The decimals of the angle fields (f8.3) and their unit in them.
constexpr int kAngleDecimals = 3;
constexpr double kAngleUnits = 1000.0;

constexpr int kMaxCols = 18;  // the label comes after them

struct Layout {
  int number;
  int ncol;
  Column cols[kMaxCols];
};

// The columns of each layout, in order ("label" ends every record).
constexpr Layout kLayouts[] = {
    {61, 11, {kTheta, kPhi, kPsi, kR0, kId, kAz1, kPl1, kAz2, kPl2, kAz3, kPl3}},
    {71, 11, {kAz1, kPl1, kAz2, kPl2, kAz3, kPl3, kR0, kId, kTheta, kPhi, kPsi}},
    {63, 13, {kTheta, kPhi, kPsi, kR0, kX, kY, kId, kAz1, kPl1, kAz2, kPl2, kAz3, kPl3}},
    {73, 13, {kAz1, kPl1, kAz2, kPl2, kAz3, kPl3, kR0, kX, kY, kId, kTheta, kPhi, kPsi}},
    {65, 14, {kTheta, kPhi, kPsi, kR0, kX, kY, kZ, kId, kAz1, kPl1, kAz2, kPl2, kAz3, kPl3}},
    {81, 14, {kTheta, kPhi, kPsi, kR0, kAz1, kPl1, kAz2, kPl2, kAz3, kPl3, kAzSh, kISv, kSvQ, kId}},
    {83, 16, {kTheta, kPhi, kPsi, kR0, kX, kY, kAz1, kPl1, kAz2, kPl2, kAz3, kPl3, kAzSh, kISv, kSvQ, kId}},
    {85, 17, {kTheta, kPhi, kPsi, kR0, kX, kY, kZ, kAz1, kPl1, kAz2, kPl2, kAz3, kPl3, kAzSh, kISv, kSvQ, kId}},
};

struct OutputFormat {
  int id1, id2;  // the Euler type and its azimuth-plunge twin
  TableText<36> name;
  TableText<16> suffix;
  int layout;
};

// The output formats of each writable type, in menu order.
constexpr OutputFormat kFormats[] = {
    {200, 250, "3ER: 3 euler,r0 + id,3(a,p),label", "_3er.csv", 61},
    {200, 250, "3(AP)R: 3(a,p),r0 + id,3(eu),label", "_3(ap)r.csv", 71},
    {202, 252, "3ER2C: 3eu,r0,x,y + id,3(a,p),label", "_3er2c.csv", 63},
    {202, 252, "3(AP)R2C:3(a,p),r0,x,y +id,3e,label", "_3(ap)r2c.csv", 73},
    {203, 253, "3ER3C:3eu,r0,x,y,z +id,3(a,p),label", "_3er3c.csv", 65},
    {210, 260, "3ER + 3(a,p),azsh,isv,vql,id,label", "_3ersh.csv", 81},
    {212, 262, "3ER2C +3(a,p),azsh,isv,vql,id,label", "_3er2csh.csv", 83},
    {213, 263, "3ER3C +3(a,p),azsh,isv,vql,id,label", "_3er3csh.csv", 85},
};

const Layout* layout_of(int number) {
  for (const Layout& l : kLayouts) {
    if (l.number == number) return &l;
  }
  return nullptr;
}

}  // namespace

int sttoutformats(int id, int ifmt, std::string_view* name, std::string_view* suffix) {
  int n = 0;
  for (const OutputFormat& f : kFormats) {
    if (f.id1 != id && f.id2 != id) continue;
    if (++n == ifmt) {
      if (name) *name = f.name;
      if (suffix) *suffix = f.suffix;
    }
  }
  return n;
}

int sttoutlayout(int id, int ifmt) {
  int n = 0;
  for (const OutputFormat& f : kFormats) {
    if ((f.id1 == id || f.id2 == id) && ++n == ifmt) return f.layout;
  }
  return 0;
}

void sttwritetab(int iunit, char sep, int& ier) {
  const SttBlk1& b = sttblk1;
  const SttBlk2& t = sttblk2;
  ier = 1;
  const Layout* lay = layout_of(sttoutlayout(b.idtypstt(b.itypstt), b.ifmtoutstt));
  if (lay == nullptr) return;

  // Title and column names ("label" ends them).
  if (outftitle(iunit, t.titstt.sv()) != fio::kOk) return;
  std::string_view names[kMaxCols + 1];
  for (int c = 0; c < lay->ncol; ++c) names[c] = lay->cols[c].name;
  names[lay->ncol] = "label";
  if (outfnames(iunit, std::span<const std::string_view>(names, static_cast<std::size_t>(lay->ncol + 1)), sep) !=
      fio::kOk) {
    return;
  }

  // One record per tensor, each value in the field of its column, the
  // separator after it, and the label.
  const int lab = sttcol(b.ivlabstt);
  for (int i = 1; i <= b.nstt; ++i) {
    OutfRecord r(true, sep);
    for (int c = 0; c < lay->ncol; ++c) {
      const Column& col = lay->cols[c];
      // Every angle in degrees with its field's decimals, as written: one
      // that rounds to zero without a sign (a plunge of -1e-6 as 0.000),
      // one that rounds up to its period as 0 (theta and azimuths of [0,
      // 360), SHmax of [0, 180)), so that the table reads back as written.
      auto angle = [&](int v, int period) {
        const double u = rad2units(b.rstt(i, sttcol(v)), kAngleDecimals, period);
        r.field(col.edit, static_cast<float>(u / kAngleUnits));
      };
      // Axis k's azimuth (0) or plunge (1) in the digits of every table of
      // axes (ap2digits), those that a read of this table gives back.
      auto axis = [&](int k, int which) {
        double u[2];
        ap2digits(u, b.rstt(i, sttcol(b.ivazstt(k))), b.rstt(i, sttcol(b.ivplstt(k))), kAngleDecimals);
        r.field(col.edit, static_cast<float>(u[which] / kAngleUnits));
      };
      switch (col.what) {
        case F::Theta: angle(b.ivthestt, 360); break;
        case F::Phi: angle(b.ivphistt, 0); break;
        case F::Psi: angle(b.ivpsistt, 0); break;
        case F::Az1: axis(1, 0); break;
        case F::Pl1: axis(1, 1); break;
        case F::Az2: axis(2, 0); break;
        case F::Pl2: axis(2, 1); break;
        case F::Az3: axis(3, 0); break;
        case F::Pl3: axis(3, 1); break;
        case F::AzSh: angle(b.ivazshstt, 180); break;
        case F::R0: r.field(col.edit, b.rstt(i, sttcol(b.ivr0stt))); break;
        case F::X: r.field(col.edit, b.rstt(i, sttcol(b.ivccstt(1)))); break;
        case F::Y: r.field(col.edit, b.rstt(i, sttcol(b.ivccstt(2)))); break;
        case F::Z: r.field(col.edit, b.rstt(i, sttcol(b.ivccstt(3)))); break;
        case F::ISv: r.field(col.edit, b.istt(i, sttcol(b.ivisvstt))); break;
        case F::SvQual: r.field(col.edit, b.istt(i, sttcol(b.ivvqstt))); break;
        case F::Id: r.field(col.edit, b.istt(i, sttcol(b.ividstt))); break;
      }
      r.sep();
    }
    r.quoted(trimmed(t.cstt(i, lab).sv()));
    if (r.write(iunit) != fio::kOk) return;
  }
  ier = 0;
}

}  // namespace qov
