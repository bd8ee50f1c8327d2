// Site maps through the real qov: the order of the drawing run, the page
// count, sites where the X-Y scaling and the Mercator formula put them on
// the rendered page, stress sites after the horizontal stress, every Sh
// type of the Sh symbols' menu, the menu lines that the data sets call for,
// the oblique centre kept between two choices, and a map with a pole, an
// overlay cut mid-curve and a map point.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/gs_render.h"
#include "support/qov_run.h"
#include "support/reference_geometry.h"
#include "support/text.h"

namespace qov::e2e {
namespace {

using refgeo::kPi;
constexpr double kDeg = kPi / 180.0;
constexpr double kPtPerCm = 72.0 / 2.54;

std::string fixture(const std::string& name) { return file_text(std::string(QOV_TEST_DATA) + "/maps/" + name); }
std::string path_of(const std::string& name) { return std::string(QOV_TEST_DATA) + "/" + name; }

// The start banner, then the fault table `file` of type 313 (X or longitude,
// Y or latitude, depth and two planes), the reader's defaults, its menu left.
std::string read_sites(const std::string& file) { return "\n100\n100\n313\n99\n1000\n" + file + "\n\n\n\n\n\n\n\n\n\n99\n"; }
// The answers of the plot opening: default settings, the file name.
std::string open_plot(const std::string& ps) { return "\n" + ps + "\n"; }
const std::string kQuit = "99\n9999\n\n";

bool in_order(const std::string& t, std::initializer_list<std::string> parts) {
  std::size_t at = 0;
  for (const std::string& p : parts) {
    at = t.find(p, at);
    if (at == std::string::npos) {
      ADD_FAILURE() << "missing or out of order: " << p;
      return false;
    }
    at += p.size();
  }
  return true;
}

// Whether the page point (in cm) of a rendered page is dark.
bool dark(const gsrender::Raster& page, double xcm, double ycm) {
  // The pixel that holds the point.
  const gsrender::Rgb c =
      page.at(static_cast<int>(std::floor(xcm * kPtPerCm)), static_cast<int>(std::floor(ycm * kPtPerCm)));
  return c.r >= 0 && c.r < 128 && c.g < 128 && c.b < 128;
}

// The pages Ghostscript renders, or -1 when it fails.
int pages(const std::string& ps) {
  const gsrender::Boxes b = gsrender::bbox(ps);
  return b.status == 0 ? static_cast<int>(b.pages.size()) : -1;
}

bool no_non_finite(const std::string& ps) {
  const std::string t = support::file_text(ps);
  for (const char* bad : {" nan", " -nan", " inf", " -inf", "NaN", "Infinity"}) {
    if (t.find(bad) != std::string::npos) return false;
  }
  return true;
}

TEST(SiteMapQovRun, PlainXYMapRunsItsStepsInOrderAndPutsTheSiteWhereTheScaleSays) {
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string ps = dir("map.ps");
  // 310 (the empty stress set's warning paused), strikes, symbols of 0.4 cm, 1000.
  const QovRun run = run_qov(read_sites("sites.txt") + "310\n\n152\ny\n104\n10\n0.4\n99\n1000\n" + open_plot(ps) +
                                 "\n" + kQuit,
                             {{{"sites.txt", fixture("sites_xy.txt")}}});
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_TRUE(in_order(t, {"PLOTTING INFORMATION", "SCALING GRID IN A4 Portrait", "PLOTTING X - Y GRID",
                           "number of stress data =      0", "=> NO STRESS MAPPING", "NO PROJECTION OF LOCATIONS",
                           "Input = (X, Y)", "GETTING FAULT LOCATIONS", "PLOTTING FAULT LOCATIONS"}))
      << t;
  EXPECT_FALSE(t.find("Selected stress tensor spatial data") != std::string::npos);
  EXPECT_EQ(pages(ps), 1);
  // The grid -10..10 gets 17/20 cm a unit from (2, 2) cm: the site (0.5, 0.5)
  // at 10.925 cm, its strike of 90 degrees a line 2.4 cm each way east and
  // west of it; north of it, and at (-0.5, -0.5) where no site is, white.
  const double site = 2.0 + 10.5 * 0.85;
  const gsrender::Raster page = gsrender::raster(ps);
  EXPECT_TRUE(dark(page, site + 1.0, site));
  EXPECT_TRUE(dark(page, site - 2.0, site));
  EXPECT_FALSE(dark(page, site, site + 1.0));
  EXPECT_FALSE(dark(page, 2.0 + 9.5 * 0.85, 2.0 + 9.5 * 0.85));
}

TEST(SiteMapQovRun, GridValuesAtTheEndsOfSinglePrecisionReachTheDeviceFinite) {
  // Grids too wide or too narrow to scale with equal scales in single
  // precision keep the page's scaling after a warning; a tick of 1e38 on a
  // grid that scales is left out. No coordinate reaches the device
  // non-finite, nor beyond its reach (which it would report and reset).
  struct Case {
    std::string grid;
    bool refused;
  };
  const Case cases[] = {
      {"32\n21\n-1e38\n99\n", true},
      {"32\n20\n-1e38 1e38 1e37\n99\n", true},
      {"32\n11\n-3e38\n12\n3e38\n99\n", true},
      {"32\n11\n1e20\n12\n1e20\n99\n", true},  // no width, even widened by one unit
      {"32\n11\n0\n12\n1e-30\n21\n0\n22\n1e-30\n99\n", true},
      {"32\n33\n1e38\n99\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grid);
    ScratchDir dir;
    ASSERT_TRUE(dir.ok());
    const std::string ps = dir("map.ps");
    // Two empty answers after the run: the pauses of the scaling and stress
    // warnings (the menu skips the one left over when the grid scales).
    const QovRun run = run_qov(read_sites("sites.txt") + "310\n\n" + c.grid + "1000\n" + open_plot(ps) + "\n\n" + kQuit,
                               {{{"sites.txt", fixture("sites_xy.txt")}}});
    ASSERT_EQ(run.status, 0) << run.masked;
    const std::string& t = run.masked;
    EXPECT_EQ(t.find("GRID TOO WIDE OR TOO NARROW TO SCALE:") != std::string::npos, c.refused) << t;
    if (c.refused) {
      EXPECT_TRUE(in_order(t, {"==> SCALING UNCHANGED", "PLOTTING FAULT LOCATIONS"})) << t;
    }
    EXPECT_EQ(t.find("meters ="), std::string::npos) << t;
    EXPECT_TRUE(no_non_finite(ps));
    EXPECT_EQ(pages(ps), 1);
    if (!c.refused) {
      // The line x = 0 of the grid -10..10 at 17/20 cm a unit from (2, 2).
      EXPECT_TRUE(dark(gsrender::raster(ps), 10.5, 5.0));
    }
  }
}

TEST(SiteMapQovRun, SecondMapAsksForANewPage) {
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string ps = dir("map.ps");
  const QovRun run = run_qov(read_sites("sites.txt") + "310\n\n1000\n" + open_plot(ps) + "\n1000\n0\n\n" + kQuit,
                             {{{"sites.txt", fixture("sites_xy.txt")}}});
  ASSERT_EQ(run.status, 0) << run.masked;
  EXPECT_NE(run.masked.find("IT IS SUGGESTED TO CLEAR THE PLOT"), std::string::npos) << run.masked;
  EXPECT_EQ(pages(ps), 2);
}

TEST(SiteMapQovRun, GridOfThousandsOfLinesAskedWithTenMillionPointsEachStaysTwoMegabytes) {
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string ps = dir("map.ps");
  // Grid lines and ticks of 10011119 points each, X maximum 3100: 3111 lines.
  const QovRun run = run_qov(read_sites("sites.txt") + "310\n\n32\n31\n10011119\n32\n10011119\n12\n3100\n99\n1000\n" +
                                 open_plot(ps) + "\n" + kQuit,
                             {{{"sites.txt", fixture("sites_xy.txt")}}});
  ASSERT_EQ(run.status, 0) << run.masked;
  EXPECT_TRUE(in_order(run.masked, {"nb of points to draw tick......32 10011119", "nb of X = cte lines: 3111",
                                    "PLOTTING FAULT LOCATIONS"}))
      << run.masked;
  // Thousands of labelled ticks take Ghostscript seconds: the page is counted
  // in the file.
  const std::string t = support::file_text(ps);
  EXPECT_LT(t.size(), 4u << 20);
  std::size_t page_records = 0;
  for (std::size_t at = t.find("\n%%Page: "); at != std::string::npos; at = t.find("\n%%Page: ", at + 1)) ++page_records;
  EXPECT_EQ(page_records, 1u);
  EXPECT_TRUE(no_non_finite(ps));
}

TEST(SiteMapQovRun, MercatorGridAndStrikesPutTheSiteWhereTheFormulaSays) {
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string ps = dir("map.ps");
  const QovRun run = run_qov(read_sites("sites.txt") +
                                 "310\n\n30\ny\n32\n11\n30\n12\n50\n21\n-10\n22\n20\n99\n152\ny\n104\n10\n0.4\n99\n"
                                 "1000\n" +
                                 open_plot(ps) + "\n" + kQuit,
                             {{{"sites.txt", fixture("sites_ll.txt")}}});
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_TRUE(in_order(t, {"LAT-LONG GRID TYPE =    1", "nb of meridians =    4", "nb of parallels =    3",
                           "PROJECTING FAULT LOCATIONS", "PLOTTING FAULT DIRECTIONS"}))
      << t;
  // Spherical Mercator about the origin (0, 45) in double precision; the
  // grid -10..20 by 30..50 scaled with equal scales into 17 x 26 cm from (2, 2).
  const auto merc = [](double lat) { return std::log(std::tan(kPi / 4 + lat * kDeg / 2)) - std::log(std::tan(kPi / 4 + 22.5 * kDeg)); };
  const double xmin = -10 * kDeg, xmax = 20 * kDeg, ymin = merc(30), ymax = merc(50);
  const double s = std::min(17.0 / (xmax - xmin), 26.0 / (ymax - ymin));
  const double xs = 2.0 + (3 * kDeg - xmin) * s, ys = 2.0 + (merc(37) - ymin) * s;
  // The strike 0 runs north-south through the site, 2.4 cm each way; east
  // of the site's symbol the page is white.
  const gsrender::Raster page = gsrender::raster(ps);
  EXPECT_TRUE(dark(page, xs, ys + 1.0)) << xs << " " << ys;
  EXPECT_TRUE(dark(page, xs, ys - 2.0));
  EXPECT_FALSE(dark(page, xs + 0.5, ys));
  EXPECT_EQ(pages(ps), 1);
}

// The symbols of the stress sites (204) keep their start-up sizes, a major
// size of 0.1 and a minor of 0.04.
TEST(SiteMapQovRun, StressSitesAfterTheHorizontalStressAreDrawnAndListed) {
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string ps = dir("map.ps");
  const std::string answers =
      "\n200\n100\n253\n99\n2\n1000\ns.ndk\n\n\n\n\n\n99\n230\n100\n99\n310\n\n251\ny\n204\n99\n1000\n" +
      open_plot(ps) + "\n" + kQuit;
  const QovRun run = run_qov(answers, {{{"s.ndk", file_text(path_of("stress_cmt10.ndk"))}}});
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_TRUE(contains(t, " Major size ................10      0.100\n Minor size ................20      0.040\n"))
      << t;
  EXPECT_TRUE(in_order(t, {"PLOTTING STRESS LOCATIONS", "PLOTTING STRESS DIRECTIONS",
                           "Selected stress tensor spatial data", "|  nb  |   X-long    |   Y-lat     |AzShmax |iSv|",
                           "|     1| -138.750    | -32.7500    |  60.000| 2 |"}))
      << t;
  EXPECT_EQ(pages(ps), 1);
  EXPECT_TRUE(no_non_finite(ps));
}

// Every Sh type that the Sh symbols' menu (204) lists, from -2 (Shmin only)
// to 2 (Shmax only), is taken.
TEST(SiteMapQovRun, EveryShTypeListedIsTaken) {
  const std::string answers =
      "\n200\n100\n253\n99\n2\n1000\ns.ndk\n\n\n\n\n\n99\n230\n100\n99\n310\n\n204\n"
      "40\n-2\n40\n-1\n40\n0\n40\n1\n40\n2\n99\n" +
      kQuit;
  const QovRun run = run_qov(answers, {{{"s.ndk", file_text(path_of("stress_cmt10.ndk"))}}});
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_TRUE(contains(t, " +2 => Shmax only\n")) << t;
  // The menu after each answer, from the default, 1.
  const std::string row = " Sh type ...................40 ";
  EXPECT_TRUE(in_order(
      t, {row + "     1\n", row + "    -2\n", row + "    -1\n", row + "     0\n", row + "     1\n", row + "     2\n"}))
      << t;
}

// The menu offers what the data sets hold: tensors with two coordinates are
// mapped, the sh directions (252) only for tensors with Sh, the second nodal
// plane (105) for data with two planes.
TEST(SiteMapQovRun, MenuLinesFollowTheDataSets) {
  struct Case {
    const char* what;
    std::string answers;
    std::vector<QovFile> files;
    std::vector<std::string> shown, not_shown;
  };
  const std::string kMapSh = " map sh directions ....................252 ";
  const std::vector<Case> cases = {
      {"tensors with two coordinates",
       "\n200\n100\n202\n99\n1\n1000\nt.txt\n\n\n\n99\n310\n\n" + kQuit,
       {{"t.txt",
         " 'Two coordinates'\n 'theta' 'phi' 'psi' 'r0' 'x' 'y'\n 30 40 10 0.5 2.5 43.1\n"
         " 100 60 20 0.3 3.0 44.0\n"}},
       {" map stress tensors   : T\n nb of tensors to map :      2\n"},
       {kMapSh}},
      {"tensors with Sh",
       "\n200\n100\n253\n99\n2\n1000\ns.ndk\n\n\n\n\n\n99\n230\n100\n99\n310\n\n" + kQuit,
       {{"s.ndk", file_text(path_of("stress_cmt10.ndk"))}},
       {" map stress tensors   : T\n", kMapSh},
       {}},
      {"two nodal planes",
       read_sites("sites.txt") + "310\n\n105\n\n" + kQuit,
       {{"sites.txt", fixture("sites_ll.txt")}},
       {" NODAL PLANES TO PLOT:\n", " First  only ................1\n Second only ................2\n"},
       {kMapSh}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QovRun run = run_qov(c.answers, {c.files});
    ASSERT_EQ(run.status, 0) << run.masked;
    const std::string& t = run.masked;
    for (const std::string& s : c.shown) EXPECT_TRUE(contains(t, s)) << s << t;
    for (const std::string& s : c.not_shown) EXPECT_FALSE(contains(t, s)) << s;
  }
}

// The centre set for an oblique projection (gnomonic, 18) is the current one
// when the projection is chosen again.
TEST(SiteMapQovRun, ObliqueCentreSetBeforeIsTheCurrentOne) {
  const std::string answers =
      read_sites("sites.txt") + "310\n\n31\n18\n99\n1\n20\n2\n60\n99\n99\n31\n\n99\n99\n" + kQuit;
  const QovRun run = run_qov(answers, {{{"sites.txt", fixture("sites_ll.txt")}}});
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  const std::string title = " OBLIQUE PROJECTIONS CENTRAL LOCATION SET UP\n";
  const std::size_t last = t.rfind(title);
  ASSERT_NE(last, std::string::npos) << t;
  EXPECT_TRUE(contains(t.substr(last),
                       " Current central location (degrees):\n  central longitude =   20.000\n"
                       "  central latitude  =   60.000\n"))
      << t.substr(last);
}

TEST(SiteMapQovRun, PoleInMercatorAndAnOverlayCutMidCurveRenderWithoutNonFiniteNumbers) {
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string ps = dir("map.ps");
  // Projection on, latitude minimum -90, strikes, contours on; then a UTIG
  // file cut inside its last curve.
  const std::string answers = read_sites("sites.txt") + "310\n\n30\ny\n32\n11\n-90\n99\n152\ny\n34\ny\n1000\n" +
                              open_plot(ps) + "1\n" + path_of("maps/utig_cut.txt") + "\n\n99\n\n" + kQuit;
  const QovRun run = run_qov(answers, {{{"sites.txt", fixture("sites_pole.txt")}}});
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_TRUE(in_order(t, {"PLOTTING LAT LONG CONTOURS", "END OF FILE INSIDE A CURVE",
                           "total nb of plotted curves =       2", "input file utig_cut.txt closed",
                           "PLOTTING FAULT DIRECTIONS"}))
      << t;
  EXPECT_EQ(pages(ps), 1);
  EXPECT_TRUE(no_non_finite(ps));
}

TEST(SiteMapQovRun, GebcoCoastlineAndAMapPointInMercator) {
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string ps = dir("map.ps");
  const std::string answers = read_sites("sites.txt") + "310\n\n30\ny\n34\ny\n35\ny\n1000\n" + open_plot(ps) + "3\n" +
                              path_of("maps/gebco_two.txt") + "\n99\n10\n5\n20\n45\n100\n99\n\n" + kQuit;
  const QovRun run = run_qov(answers, {{{"sites.txt", fixture("sites_ll.txt")}}});
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  // 5 degrees east of the origin (0, 45): x = 5 pi / 180, y = 0.
  EXPECT_TRUE(in_order(t, {"input file gebco_two.txt closed", "PLOTTING LOCATIONS", "|  1|   0.087|   0.000|"})) << t;
  EXPECT_EQ(pages(ps), 1);
}

TEST(SiteMapQovRun, MapPointsAfterCodeThirteenAnsweredNoStandAtTheTypedXYAndTheNextMapIsPlain) {
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string ps = dir("map.ps");
  // Projection and map points on; in the points' menu, projection off and
  // the point (0.1, 0.2) in map units; the stress warning's pause; a second
  // map on a new page, whose points' menu is left at once.
  const std::string answers = read_sites("sites.txt") + "310\n\n30\ny\n35\ny\n1000\n" + open_plot(ps) +
                              "13\nn\n10\n0.1\n20\n0.2\n100\n99\n\n1000\n0\n99\n\n" + kQuit;
  const QovRun run = run_qov(answers, {{{"sites.txt", fixture("sites_ll.txt")}}});
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  // The points' menu starts from their own defaults: filled pentagons of 0.3 cm.
  EXPECT_TRUE(contains(t,
                       " symbol type ...........................53     -5\n"
                       " symbol size ...........................54    0.300\n"))
      << t;
  // The point is not projected; the sites of this map still are; the next
  // map is a plain X-Y one.
  EXPECT_TRUE(in_order(t, {"PLOTTING LAT LONG GRID", "PLOTTING LOCATIONS", "NO PROJECTION\n X, Y = input",
                           "|  1|   0.100|   0.200|", "PROJECTING FAULT LOCATIONS", "PLOTTING FAULT LOCATIONS",
                           "PLOTTING X - Y GRID", "NO PROJECTION OF LOCATIONS", "GETTING FAULT LOCATIONS"}))
      << t;
  EXPECT_EQ(pages(ps), 2);
  // The default grid -170..170 by -80..80 in Mercator about (0, 45), scaled
  // with equal scales into 17 x 26 cm from (2, 2): the filled pentagon at
  // map (0.1, 0.2) on the first page; at (-0.1, 0.2), between the grid
  // lines, white.
  const auto merc = [](double lat) { return std::log(std::tan(kPi / 4 + lat * kDeg / 2)) - std::log(std::tan(kPi / 4 + 22.5 * kDeg)); };
  const double xmin = -170 * kDeg, xmax = 170 * kDeg, ymin = merc(-80), ymax = merc(80);
  const double s = std::min(17.0 / (xmax - xmin), 26.0 / (ymax - ymin));
  const gsrender::Raster page = gsrender::raster(ps);
  EXPECT_TRUE(dark(page, 2.0 + (0.1 - xmin) * s, 2.0 + (0.2 - ymin) * s));
  EXPECT_FALSE(dark(page, 2.0 + (-0.1 - xmin) * s, 2.0 + (0.2 - ymin) * s));
  EXPECT_TRUE(no_non_finite(ps));
}

}  // namespace
}  // namespace qov::e2e
