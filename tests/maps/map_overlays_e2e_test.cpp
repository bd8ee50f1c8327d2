// What the site map (310) draws and lists beside its sites, through the real
// qov: the lines of the lat-long grid end to end and their labels, a GSHHS
// file whose first polygon has one vertex, a clipped line that leaves the
// grid and comes back, and the listing of the stress sites.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/ps_paths.h"
#include "support/qov_run.h"
#include "support/reference_geometry.h"
#include "support/text.h"

namespace qov::e2e {
namespace {

using refgeo::kD2R;
using refgeo::kPi;
using support::data_text;
using support::PsPath;

constexpr double kCm = 28.35;  // points a centimetre of the page

// The start banner, then the fault table of type 313 (two sites by
// longitude and latitude), the reader's defaults, its menu left.
const std::string kSites = "\n100\n100\n313\n99\n1000\nsites.txt\n\n\n\n\n\n\n\n\n\n99\n";

// Spherical Mercator about the origin latitude 45 (the start-up one), in
// radians; a grid scaled with equal scales into 17 x 26 cm from (2, 2) cm.
double merc(double lat) {
  return std::log(std::tan(kPi / 4 + lat * kD2R / 2)) - std::log(std::tan(kPi / 4 + 22.5 * kD2R));
}
struct Page {
  double lon1, lon2, lat1, lat2;
  double scale() const { return std::min(17.0 / ((lon2 - lon1) * kD2R), 26.0 / (merc(lat2) - merc(lat1))); }
  double x(double lon) const { return (2.0 + (lon - lon1) * kD2R * scale()) * kCm; }
  double y(double lat) const { return (2.0 + (merc(lat) - merc(lat1)) * scale()) * kCm; }
};

bool near(const std::array<double, 2>& p, double x, double y) {
  return std::fabs(p[0] - x) < 0.05 && std::fabs(p[1] - y) < 0.05;
}

TEST(MapOverlaysRun, EveryMeridianAndParallelOfTheGridIsDrawnToItsEndAndLabelled) {
  // Projection on; the grid -10..20 by 30..50, lines every 10 degrees, its
  // labels with four decimals (the most the grid takes).
  const QovRun run =
      run_qov(kSites + "310\n\n30\ny\n32\n11\n30\n12\n50\n21\n-10\n22\n20\n34\n4\n99\n1000\n\nmap.ps\n\n99\n9999\n\n",
              {.files = {{"sites.txt", data_text("maps/sites_ll.txt")}}, .read_back = {"map.ps"}});
  ASSERT_EQ(run.status, 0) << run.masked;
  ASSERT_EQ(run.kept.size(), 1u) << run.masked;
  EXPECT_TRUE(in_order(run.masked, {"nb of meridians =    4", "nb of parallels =    3"})) << run.masked;
  const std::vector<PsPath> paths = support::ps_paths(run.kept[0].content);
  const Page g{-10, 20, 30, 50};
  // A path from one end of the line to the other, every point on the line.
  const auto drawn = [&](double xa, double ya, double xb, double yb, bool meridian) {
    for (const PsPath& p : paths) {
      if (p.points.size() < 2 || !near(p.points.front(), xa, ya) || !near(p.points.back(), xb, yb)) continue;
      bool on = true;
      for (const auto& q : p.points) on = on && std::fabs(meridian ? q[0] - xa : q[1] - ya) < 0.05;
      if (on) return true;
    }
    return false;
  };
  for (double lon : {20.0, 10.0, 0.0, -10.0})
    EXPECT_TRUE(drawn(g.x(lon), g.y(30), g.x(lon), g.y(50), true)) << "meridian " << lon;
  for (double lat : {30.0, 40.0, 50.0})
    EXPECT_TRUE(drawn(g.x(20), g.y(lat), g.x(-10), g.y(lat), false)) << "parallel " << lat;
  const std::vector<std::string> texts = support::ps_page_texts(run.kept[0].content, 1);
  for (const char* label : {"-10.0000", "0.0000", "10.0000", "20.0000", "30.0000", "40.0000", "50.0000"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
}

// A GSHHS header: id, vertex count, type, area, west, east, south, north.
std::string gshhs_header(int id, int n, double w, double e, double s, double north) {
  char h[96];
  std::snprintf(h, sizeof h, "  %6d%8d%2d  %13.3f%10.5f%10.5f%10.5f%10.5f\n", id, n, 1, 0.0, w, e, s, north);
  return h;
}

TEST(MapOverlaysRun, GshhsPolygonOfOneVertexIsReadAndThePolygonAfterItDrawn) {
  const std::string gshhs = gshhs_header(1, 1, 5, 5, 40, 40) + " 5.0 40.0\n" + gshhs_header(2, 3, 0, 10, 35, 45) +
                            " 0.0 35.0\n 10.0 40.0\n 5.0 45.0\n";
  // Projection and contours on; in the contours menu clipping off, then the
  // GSHHS kind (5) on the file.
  const QovRun run =
      run_qov(kSites + "310\n\n30\ny\n34\ny\n1000\n\nmap.ps\n10\nn\n5\ng.txt\n99\n\n99\n9999\n\n",
              {.files = {{"sites.txt", data_text("maps/sites_ll.txt")}, {"g.txt", gshhs}}, .read_back = {"map.ps"}});
  ASSERT_EQ(run.status, 0) << run.masked;
  ASSERT_EQ(run.kept.size(), 1u) << run.masked;
  const std::string& t = run.masked;
  EXPECT_TRUE(in_order(
      t, {"Dravik ASCII polygons without clipping", "|     1 |     1 |      1|     1 |",
          "|     2 |     2 |      3|     1 |", "total nb of plotted curves =       2", "input file g.txt closed"}))
      << t;
  EXPECT_FALSE(contains(t, "WHILE READING FILE g.txt")) << t;
  // The three vertices of the second polygon on the start-up grid
  // -170..170 by -80..80.
  const Page g{-170, 170, -80, 80};
  const double lon[3] = {0, 10, 5}, lat[3] = {35, 40, 45};
  bool found = false;
  for (const PsPath& p : support::ps_paths(run.kept[0].content)) {
    if (p.points.size() != 3) continue;
    bool all = true;
    for (int k = 0; k < 3; ++k) all = all && near(p.points[static_cast<std::size_t>(k)], g.x(lon[k]), g.y(lat[k]));
    found = found || all;
  }
  EXPECT_TRUE(found) << "no path through " << g.x(0) << " " << g.y(35) << ", " << g.x(10) << " " << g.y(40) << ", "
                     << g.x(5) << " " << g.y(45);
}

TEST(MapOverlaysRun, AClippedLineLeavingAndComingBackIsDrawnAcrossTheBoundBothWays) {
  // One IGN line (codes 1 1) from (0, 0) out past the grid's latitude 80 to
  // (0, 85) and back in to (10, 0), clipped to the start-up grid
  // -170..170 by -80..80 (clipping on).
  const std::string ign = "11    0.0000    0.0000\n11    0.0000   85.0000\n11   10.0000    0.0000\n";
  const QovRun run =
      run_qov(kSites + "310\n\n30\ny\n34\ny\n1000\n\nmap.ps\n2\nign.txt\n99\n\n99\n9999\n\n",
              {.files = {{"sites.txt", data_text("maps/sites_ll.txt")}, {"ign.txt", ign}}, .read_back = {"map.ps"}});
  ASSERT_EQ(run.status, 0) << run.masked;
  ASSERT_EQ(run.kept.size(), 1u) << run.masked;
  EXPECT_TRUE(contains(run.masked, "total nb of plotted curves =       1")) << run.masked;
  const Page g{-170, 170, -80, 80};
  const std::vector<PsPath> paths = support::ps_paths(run.kept[0].content);
  // A segment drawn from a to b, as two points in turn of one path.
  const auto segment = [&](double lon1, double lat1, double lon2, double lat2) {
    for (const PsPath& p : paths)
      for (std::size_t k = 0; k + 1 < p.points.size(); ++k)
        if (near(p.points[k], g.x(lon1), g.y(lat1)) && near(p.points[k + 1], g.x(lon2), g.y(lat2))) return true;
    return false;
  };
  EXPECT_TRUE(segment(0, 0, 0, 85)) << "the way out";
  EXPECT_TRUE(segment(0, 85, 10, 0)) << "the way back in";
}

// The fields between the bars of a listing row.
std::vector<std::string> bar_fields(const std::string& row) {
  std::vector<std::string> f;
  std::stringstream s(row);
  std::string x;
  while (std::getline(s, x, '|')) f.push_back(x);
  return f;
}

TEST(MapOverlaysRun, StressSiteListingIsRuledAndListsTheCatalogueLocations) {
  // The longitude and latitude of each event: fields 5 and 4 of its first line.
  const std::string ndk = data_text("stress_cmt10.ndk");
  std::vector<double> lons, lats;
  const std::vector<std::string> nl = lines_of(ndk);
  for (std::size_t k = 0; k + 4 < nl.size(); k += 5) {
    std::istringstream f(nl[k]);
    std::string agency, date, time;
    double la = 0, lo = 0;
    f >> agency >> date >> time >> la >> lo;
    lats.push_back(la), lons.push_back(lo);
  }
  ASSERT_EQ(lons.size(), 10u);
  const std::string rule = " " + std::string(50, '-');
  for (const bool sh : {false, true}) {
    SCOPED_TRACE(sh ? "with Sh" : "without Sh");
    // The catalogue as tensors (type 253, format 2); with Sh, 230 first; the
    // map of the stress sites (251).
    const std::string input = cat({"\n200\n100\n253\n99\n2\n1000\ns.ndk\n\n\n\n\n\n99\n", sh ? "230\n100\n99\n" : "",
                                   "310\n\n251\ny\n1000\n\nmap.ps\n\n99\n9999\n\n"});
    const QovRun run = run_qov(input, {.files = {{"s.ndk", ndk}}});
    ASSERT_EQ(run.status, 0) << run.masked;
    const std::vector<std::string> ls = lines_of(run.masked);
    std::size_t at = 0;
    while (at < ls.size() && ls[at] != " Selected stress tensor spatial data") ++at;
    ASSERT_LT(at + 15, ls.size()) << run.masked;
    EXPECT_EQ(ls[at - 1], rule);
    EXPECT_EQ(ls[at + 1], rule);
    EXPECT_EQ(ls[at + 2],
              sh ? " |  nb  |   X-long    |   Y-lat     |AzShmax |iSv|" : " |    nb|   X-long    |   Y-lat     |");
    for (std::size_t i = 0; i < 10; ++i) {
      const std::vector<std::string> f = bar_fields(ls[at + 3 + i]);
      ASSERT_EQ(f.size(), sh ? 6u : 4u) << ls[at + 3 + i];
      EXPECT_EQ(std::stoi(f[1]), static_cast<int>(i) + 1);
      EXPECT_NEAR(std::stod(f[2]), lons[i], 5e-4) << ls[at + 3 + i];
      EXPECT_NEAR(std::stod(f[3]), lats[i], 5e-4) << ls[at + 3 + i];
    }
    EXPECT_EQ(ls[at + 13], rule);
  }
}

}  // namespace
}  // namespace qov::e2e
