// The real qov at start-up: the map projection is initialised, silently,
// to the spherical Mercator with its origin at (0, 45) degrees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/qov_run.h"

namespace qov::e2e {
namespace {

TEST(ProjectionStartUp, QovInitialisesTheSphericalMercator) {
  const QovRun r = run_qov("\n9999\n");
  ASSERT_EQ(r.status, 0) << r.transcript;
  const std::vector<std::string> l = lines_of(r.masked);
  const std::vector<std::string> expected = {
      " INITIALIZING MAP PROJECTION",
      " (longitude, latitude) --> (x, y)",
      "                    &&&&&&                  ",
      " /**************************************/   ",
      " Default projection  = Spherical Mercator",
      " projection number =   15",
      " INITIALIZING ORIGIN TO",
      " INITIALIZING FIRST LATITUDE",
      " INITIALIZING ELLIPSOID",
      " GRS80 1980 ELLIPSOID     ",
      " INITIALIZING CENTRAL LOCATION",
      " MERCATOR SPHERICAL EARTH",
  };
  std::size_t at = 0;
  for (const std::string& t : expected) {
    while (at < l.size() && l[at] != t) ++at;
    ASSERT_LT(at, l.size()) << "missing: [" << t << "]\n" << r.masked;
    ++at;
  }
  // No question is asked before the main menu's.
  const std::size_t first_question = r.masked.find(" Enter ");
  EXPECT_GT(first_question, r.masked.find(" MERCATOR SPHERICAL EARTH"));
}

}  // namespace
}  // namespace qov::e2e
