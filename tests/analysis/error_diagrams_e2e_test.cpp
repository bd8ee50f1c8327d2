// The line diagrams of the one-tensor page through the real qov: the error
// box (300 code 301) with superposed tensors and with both nodal planes, and
// the predicted and observed rakes of both planes (code 370), each curve read
// back from the PostScript file against a double-precision computation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis_run_fixture.h"

namespace qov::e2e {
namespace {

using namespace analysisrun;

// The error box: subplot 13, from (3.5, 3.5) to (17.5, 9.5) cm, the angular
// error from 0 to 180 degrees; the rakes: subplot 14, from (3.5, 11.5) to
// (17.5, 17.5) cm, -pi to pi.
constexpr LineBox kErrorBox{3.5 * kCm, 17.5 * kCm, 3.5 * kCm, 9.5 * kCm, 0.0, 180.0};
constexpr LineBox kRakeBox{3.5 * kCm, 17.5 * kCm, 11.5 * kCm, 17.5 * kCm, -refgeo::kPi, refgeo::kPi};

TEST(ErrorDiagramsRun, EveryCurveOfEveryTensorLiesInTheBoxAtItsAngles) {
  struct Case {
    const char* what;
    bool superpose, both;
  };
  const Case cases[] = {
      {"three tensors superposed", true, false},
      {"both nodal planes, a page a tensor", false, true},
      {"both nodal planes, superposed", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string options = cat({c.superpose ? "16\ny\n" : "", c.both ? "57\ny\n" : ""});
    // The later tensors of pages not superposed each ask for a new page.
    const std::string pages = c.superpose ? "" : "0\n0\n";
    const QovRun run =
        run_qov(cat({load(c.both), options, "301\n\nbox.ps\n", pages, "99\n9999\n\n"}), files(c.both, "box.ps"));
    ASSERT_EQ(run.status, 0) << run.masked;
    ASSERT_EQ(run.kept.size(), 1u) << run.masked;
    const std::vector<PsPath> curves = box_curves(support::ps_paths(run.kept[0].content), kErrorBox);
    const std::size_t per_tensor = c.both ? 3 : 1;
    ASSERT_EQ(curves.size(), per_tensor * kTensors.size());
    for (std::size_t it = 0; it < kTensors.size(); ++it) {
      // The plane of each curve: per plane the angle between shear stress and
      // slip, then the error of the start-up set-up, that angle on the first
      // plane.
      const std::vector<int> planes = c.both ? std::vector<int>{1, 2, 1} : std::vector<int>{1};
      std::vector<std::vector<double>> want;
      for (int p : planes) {
        std::vector<double> d;
        for (const Fault& f : kFaults) d.push_back(refgeo::slip_shear_angle(plane_of(f, p), kTensors[it]));
        want.push_back(d);
      }
      for (std::size_t k = 0; k < per_tensor; ++k) {
        const PsPath& got = curves[it * per_tensor + k];
        SCOPED_TRACE(testing::Message() << "tensor " << it + 1 << " curve " << k + 1);
        EXPECT_EQ(got.page, c.superpose ? 1 : static_cast<int>(it) + 1);
        for (std::size_t j = 0; j < kFaults.size(); ++j)
          EXPECT_NEAR(got.points[j][1], kErrorBox.y_of(want[k][j]), 0.03) << "fault " << j + 1;
      }
      if (c.both) {
        // Each plane in its own colour, the error in another.
        const PsPath &p1 = curves[it * 3], &p2 = curves[it * 3 + 1], &err = curves[it * 3 + 2];
        EXPECT_NE(p1.rgb, p2.rgb);
        EXPECT_NE(p1.rgb, err.rgb);
        EXPECT_NE(p2.rgb, err.rgb);
      }
    }
  }
}

TEST(ErrorDiagramsRun, PredictedAndObservedRakesOfBothPlanesAreDrawnAtTheirAngles) {
  // Both planes, the first tensor alone, code 370.
  const QovRun run =
      run_qov(cat({load(true), "57\ny\n61\n1\n62\n1\n370\n\nrakes.ps\n99\n9999\n\n"}), files(true, "rakes.ps"));
  ASSERT_EQ(run.status, 0) << run.masked;
  ASSERT_EQ(run.kept.size(), 1u) << run.masked;
  const std::vector<PsPath> curves = box_curves(support::ps_paths(run.kept[0].content), kRakeBox);
  // Per plane, in the plane's colour: the rake of the shear stress, then the
  // rake observed.
  ASSERT_EQ(curves.size(), 4u);
  for (int p = 1; p <= 2; ++p) {
    SCOPED_TRACE(testing::Message() << "plane " << p);
    const PsPath &predicted = curves[static_cast<std::size_t>(2 * p - 2)],
                 &observed = curves[static_cast<std::size_t>(2 * p - 1)];
    EXPECT_EQ(predicted.rgb, observed.rgb);
    for (std::size_t j = 0; j < kFaults.size(); ++j) {
      const Fault f = plane_of(kFaults[j], p);
      const double pr = refgeo::rake_of(refgeo::shear_of(f, kTensors[0]), f.strike * kD2R, f.dip * kD2R);
      EXPECT_NEAR(predicted.points[j][1], kRakeBox.y_of(pr), 0.03) << "fault " << j + 1;
      EXPECT_NEAR(observed.points[j][1], kRakeBox.y_of(f.rake * kD2R), 0.03) << "fault " << j + 1;
    }
  }
  EXPECT_NE(curves[0].rgb, curves[2].rgb);
}

}  // namespace
}  // namespace qov::e2e
