// The drawing run of the site map: information texts, scaling to the grid,
// the grid, overlays and points, the site coordinates, the fault and stress
// symbols, and the listing of the mapped tensors.
#include <cmath>
#include <string>

#include "axes/axes.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "display/display.h"
#include "fault/fault.h"
#include "maps/maps.h"
#include "maps/site_map.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov {

namespace {

// Draws the site map once from the stored settings and the row ranges of the entry. Scaling, grid
// and overlays come first; then the fault and stress sites are each reduced to a pair of
// coordinate columns, which the symbol routines read from the first mapped row on. With a
// projection these are work columns filled here from longitudes and latitudes, otherwise they are
// the data's own columns. Data that cannot be mapped, or a window that cannot be scaled, gives a
// warning and the run goes on.
constexpr RoutineIdent kWarn{"fsxsttmap", {}, {}};  // the map's warnings show no version and date

void title(std::string_view t) {
  line(dashes(43));
  line(t);
  line(dashes(43));
}
void ivalue(std::string_view t, int v) { fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {t, v}); }

void information(const SiteMapSet& s) {
  int saved = 0;
  stextalign(saved, 3);
  title("PLOTTING INFORMATION");
  cmplotpageinfo({.icmd = 1000,
                  .xrun = s.lportmap ? 10.5f : 15.0f,
                  .xstt = s.lportmap ? 19.0f : 28.0f,
                  .y = s.lportmap ? 28.0f : 19.0f});
  stextalign(saved, 1);
}

// Whether the window [xmin, xmax] x [ymin, ymax] fits w x h cm with equal
// scales that single precision holds: both sides have a width, and the scale,
// its inverse and its square (the determinant the page map is inverted with)
// stay normal numbers, and a site short of far-away stays within reach of the
// device.
bool scalable(float w, float h, float xmin, float xmax, float ymin, float ymax) {
  // The squares of both limits stay inside single precision: 1e-36 is above its smallest normal
  // number, about 1.2e-38, and 1e36 is below its largest, about 3.4e38.
  constexpr double kMinScale = 1.0e-18, kMaxScale = 1.0e18;  // cm per user unit
  // Taken in double because the difference of two floats can overflow: -3e38 to 3e38 is 6e38 wide.
  // The absolute value admits a window given from high to low.
  const double dx = std::fabs(static_cast<double>(xmax) - xmin), dy = std::fabs(static_cast<double>(ymax) - ymin);
  // Written as a negation so that a width that is not a number is refused too.
  if (!(dx > 0.0 && dy > 0.0)) return false;
  const double sx = w / dx, sy = h / dy;
  // The smaller scale lets both sides fit: a 10 x 10 window on 17 x 26 cm gives 1.7 and 2.6, and
  // 1.7 counts.
  const double scale = sx < sy ? sx : sy;
  return scale >= kMinScale && scale <= kMaxScale;
}

void scale(const SiteMapSet& s, bool proj) {
  title(s.lportmap ? "SCALING GRID IN A4 Portrait" : "SCALING GRID IN A4 Landscape");
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  if (proj) {
    // The two grid calls return the window in different orders: both minima before the maxima
    // here, the x pair before the y pair below.
    extrllgrid2(xmin, ymin, xmax, ymax, 5);
  } else {
    float xi = 0, yi = 0, t = 0;
    int n1 = 0, n2 = 0, ty = 0, nd = 0;
    sxygrid2(xmin, xmax, ymin, ymax, xi, yi, n1, t, n2, ty, nd, 3);
  }
  // A window of no width has no scale: it is widened by one unit each way.
  if (!(xmax > xmin || xmax < xmin)) xmin -= 1.0f, xmax += 1.0f;
  if (!(ymax > ymin || ymax < ymin)) ymin -= 1.0f, ymax += 1.0f;
  // In portrait, 2 + 17 cm leaves 2 cm free at the right of a 21 cm wide page and 2 + 26 leaves
  // 1.7 cm above; landscape swaps the two lengths.
  float x0 = 2.0f, y0 = 2.0f, w = s.lportmap ? 17.0f : 26.0f, h = s.lportmap ? 26.0f : 17.0f;
  // Widening does not settle every case: near 1e9 a float cannot take up a step of one, so the
  // width stays zero and the window is refused here, before it reaches sus2cm3.
  if (!scalable(w, h, xmin, xmax, ymin, ymax)) {
    kWarn.warning();
    line("GRID TOO WIDE OR TOO NARROW TO SCALE:");
    fio::write(iocom.iunstdout, "(1x,a,2(1x,g13.6))", {"X min, max =", xmin, xmax});
    fio::write(iocom.iunstdout, "(1x,a,2(1x,g13.6))", {"Y min, max =", ymin, ymax});
    line("==> SCALING UNCHANGED");
    warningtail00();
    return;
  }
  int iso = 1;
  sus2cm3(x0, y0, w, h, xmin, xmax, ymin, ymax, iso, 1);
}

// Only reports; the skipping itself is done by the flags in sitemaprun. The caller supplies the
// wording that differs between faults and stresses.
void not_mapped(std::string_view typnam, int id, std::string_view count, int n, int ncc, std::string_view what) {
  kWarn.warning();
  line("Data name             =", typnam);
  ivalue("Data ID               =", id);
  ivalue(count, n);
  ivalue("Number of coordinates =", ncc);
  line("Mapping requires 1 datum + 2 coordinates");
  line(what);
  warningtail00();
}

// Longitude and latitude in degrees of rows i1.. of two columns, into the
// work columns in radians, then projected in place.
void project_rows(float* wx, float* wy, const float* lon, const float* lat, int n) {
  deg2rad(wx, lon, n);
  deg2rad(wy, lat, n);
  // Input and output are the same arrays, so this relies on projlln reading both coordinates of a
  // row before it writes either.
  projlln(wx, wy, wx, wy, n);
}

// Prints the sites as they stand in the data columns, not as projected. The azimuth and isv
// columns are looked up only when lshstt is set; otherwise the table has just the number and the
// two coordinates.
void stress_listing(const SiteMapEntry& e) {
  const SttBlk1& b = sttblk1;
  const SttBlk2& c = sttblk2;
  constexpr std::string_view rule = dashes(50);
  line(rule);
  line("Selected stress tensor spatial data");
  line(rule);
  const int vx = b.ivccstt(1), vy = b.ivccstt(2);
  const float* cx = sttrcol(sttcol(vx));
  const float* cy = sttrcol(sttcol(vy));
  if (b.lshstt) {
    const int va = b.ivazshstt, vi = b.ivisvstt;
    fio::write(iocom.iunstdout, "(1x,'|',a6, 2('|',a13  ) ,'|',a8   ,'|',a3   ,'|')",
               {"  nb  ", c.varsttnam(vx).sv(), c.varsttnam(vy).sv(), c.varsttnam(va).sv(), c.varsttnam(vi).sv()});
    const float* az = sttrcol(sttcol(va));
    const int* isv = b.istt.col(sttcol(vi));
    // Rows are counted from 1 and both ends are included: 3 to 5 prints elements 2, 3 and 4. The
    // azimuth is stored in radians and shown in degrees.
    for (int i = e.istt1map; i <= e.istt2map; ++i) {
      fio::write(iocom.iunstdout, "(1x,'|',i6, 2('|',g13.6) ,'|',f8.3 ,'|',i2,1x,'|')",
                 {i, cx[i - 1], cy[i - 1], deg(az[i - 1]), isv[i - 1]});
    }
  } else {
    fio::write(iocom.iunstdout, "(1x,'|',a6, 2('|',a13  ) ,'|')",
               {"    nb", c.varsttnam(vx).sv(), c.varsttnam(vy).sv()});
    for (int i = e.istt1map; i <= e.istt2map; ++i) {
      fio::write(iocom.iunstdout, "(1x,'|',i6, 2('|',g13.6) ,'|')", {i, cx[i - 1], cy[i - 1]});
    }
  }
  line(rule);
}

}  // namespace

void sitemaprun(const SiteMapEntry& e) {
  SiteMapSet& s = sitemapset;
  // The map keeps the projection setting of its grid to its end, whatever
  // the map points change.
  const bool proj = s.lprojmap;
  ssubplot(s.isubmap, 1);
  information(s);
  if (s.lscalemap) scale(s, proj);
  if (proj) {
    title("PLOTTING LAT LONG GRID");
    drawllgrid();
  } else {
    title("PLOTTING X - Y GRID");
    drawxygrid();
  }
  if (s.lcontmap) {
    if (proj) {
      title("PLOTTING LAT LONG CONTOURS");
      float a = 0, b = 0, c = 0, d = 0, f = 0, g = 0, t = 0;
      int n1 = 0, n2 = 0, ty = 0, nd = 0;
      // Only the first four values are used, and contours1 takes them with the pairs exchanged,
      // the third and fourth first.
      sllgrid3(a, b, c, d, f, g, n1, t, n2, ty, nd, 3);
      contours1(c, d, a, b, 1);
    } else {
      title("NO CONTOURS IN X-Y YET");
    }
  }
  if (s.lpointmap) {
    title("PLOTTING LOCATIONS");
    mappoint(s.lprojmap, 0);
  }

  FsBlk1& f = fsblk1;
  SttBlk1& t = sttblk1;
  const bool fsswitch = s.llocfsmap || s.lazfsmap || s.lslipmap;
  if (!e.lmapfs && fsswitch) {
    not_mapped(fsblk2.typfsnam(f.itypfs).sv(), f.idtypfs(f.itypfs), "number of fault data  =", f.nfs, f.nccfs,
               "=> NO FAULT MAPPING");
  }
  if (!e.lmapstt && (s.llocsttmap || s.lshmap || s.lliststtmap)) {
    not_mapped(sttblk2.typsttnam(t.itypstt).sv(), t.idtypstt(t.itypstt), "number of stress data =", t.nstt,
               t.nccstt, "=> NO STRESS MAPPING");
  }
  const bool fsneed = e.lmapfs && fsswitch;
  // The listing is left out of this flag although the warning above counts it: it reads the data
  // columns itself and needs no site coordinates prepared.
  const bool sttneed = e.lmapstt && (s.llocsttmap || s.lshmap);
  // These start as the work columns that project_rows fills below, so the numbers here and in
  // those calls must change together. Without a projection both pairs are replaced by the data's
  // own columns.
  int jcfs[2] = {10, 11}, jcst[2] = {16, 17};
  // Turns the first mapped row, counted from 1, into a pointer offset. Each column handed to a
  // drawing call needs the same offset, or sites and values would come from different rows.
  const int r1 = e.ifs1map - 1, q1 = e.istt1map - 1;
  if (proj) {
    line(dashes(43));
    line("PROJECTING LOCATIONS");
    line("Input = (Long, Lat) --> (X, Y)");
    line(dashes(43));
    if (fsneed) {
      line("PROJECTING FAULT LOCATIONS");
      project_rows(f.rfs.col(10) + r1, f.rfs.col(11) + r1, f.rfs.col(f.jfsacol(f.ivccfs(1))) + r1,
                   f.rfs.col(f.jfsacol(f.ivccfs(2))) + r1, e.nfsmap);
    }
    if (sttneed) {
      line("PROJECTING STRESS LOCATIONS");
      project_rows(sttrcol(16) + q1, sttrcol(17) + q1, sttrcol(sttcol(t.ivccstt(1))) + q1,
                   sttrcol(sttcol(t.ivccstt(2))) + q1, e.nsttmap);
    }
  } else {
    line(dashes(43));
    line("NO PROJECTION OF LOCATIONS");
    line("Input = (X, Y)");
    line(dashes(43));
    if (fsneed) {
      line("GETTING FAULT LOCATIONS");
      for (int k = 0; k < 2; ++k) jcfs[k] = f.jfsacol(f.ivccfs(k + 1));
    }
    if (sttneed) {
      line("GETTING STRESS LOCATIONS");
      for (int k = 0; k < 2; ++k) jcst[k] = sttcol(t.ivccstt(k + 1));
    }
  }

  if (fsneed) {
    const float* x = f.rfs.col(jcfs[0]) + r1;
    const float* y = f.rfs.col(jcfs[1]) + r1;
    if (s.llocfsmap) {
      title("PLOTTING FAULT LOCATIONS");
      dmapfsloc(x, y, e.nfsmap);
    }
    if (f.lslipfs && (s.lazfsmap || s.lslipmap)) {
      // With inpmap 0 the loop runs over planes 1 to nmultfs; with 2 both ends are 2 and just that
      // plane is drawn.
      const int p1 = s.inpmap == 0 ? 1 : s.inpmap, p2 = s.inpmap == 0 ? f.nmultfs : s.inpmap;
      const auto column = [&](const Arr<int, 2>& iv, int p) { return f.rfs.col(f.jfsacol(iv(p))) + r1; };
      if (s.lazfsmap) {
        title("PLOTTING FAULT DIRECTIONS");
        for (int p = p1; p <= p2; ++p) {
          dmapfs(x, y, column(f.ivazi, p), column(f.ivdip, p), column(f.ivrak, p), e.nfsmap);
        }
      }
      if (s.lslipmap) {
        line(dashes(43));
        line("PLOTTING SLIP DIRECTIONS");
        for (int p = p1; p <= p2; ++p) {
          fio::write(iocom.iunstdout, "(1x,a,1x,i3)", {"Getting Azimuth nodal plane #", p});
          // Work columns 12 and 13 are overwritten for each plane, so a plane has to be drawn
          // before the next one is computed.
          sdr2ap(f.rfs.col(12) + r1, f.rfs.col(13) + r1, column(f.ivazi, p), column(f.ivdip, p),
                 column(f.ivrak, p), e.nfsmap);
          fio::write(iocom.iunstdout, "(1x,a,1x,i3)", {"Mapping nodal plane #", p});
          dmapslip(x, y, f.rfs.col(12) + r1, f.rfs.col(13) + r1, e.nfsmap);
        }
        line(dashes(43));
      }
    }
  }
  if (sttneed) {
    const float* x = sttrcol(jcst[0]) + q1;
    const float* y = sttrcol(jcst[1]) + q1;
    if (s.llocsttmap) {
      title("PLOTTING STRESS LOCATIONS");
      dmapstloc(x, y, e.nsttmap);
    }
    if (s.lshmap && t.lshstt) {
      title("PLOTTING STRESS DIRECTIONS");
      dmapsh2(x, y, sttrcol(sttcol(t.ivazshstt)) + q1, t.istt.col(sttcol(t.ivisvstt)) + q1, e.nsttmap);
    }
  }
  // Depends on the mapped range alone, so the tensors are listed even when no stress symbol is
  // switched on.
  if (s.lliststtmap && e.lmapstt) stress_listing(e);
}

}  // namespace qov
