// Test-driver page of the fault stereonets written through the PostScript
// device and rendered by Ghostscript: the four plot types of a two-plane data
// set, coloured by plane, one net per subplot. QOV_DISPLAY_PAGES=<dir> keeps
// a copy of the file and its picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "diagrams/diagrams.h"
#include "display/display.h"
#include "fault/fault.h"
#include "support/ps_fixture.h"
#include "support/reference_geometry.h"

namespace qov::pstest {
namespace {

constexpr double kDeg = refgeo::kD2R;

class FaultNetsPage : public PsTest {
 protected:
  void SetUp() override {
    PsTest::SetUp();
    srepstereo0(5);
    int np = 46, a = 1, b = -1, p = 4;
    sdspgc(np, 5);
    sdspaxsymb(a, b, 5);
    sspro(p, 1);
    out();
  }
  // Subplot k: a net of radius 1 in a square of side cm with its lower left at (x0, y0).
  static void net_window(int k, float x0, float y0, float side) {
    ssubplot(k, 1);
    float xl = side, yl = side, umin = -1.25f, umax = 1.25f;
    int iso = 1;
    sus2cm3(x0, y0, xl, yl, umin, umax, umin, umax, iso, 1);
  }
};

// Frame of strike s, dip d, rake r (degrees) from the textbook slip and normal.
void put_plane(int i, int p, double s, double d, double r) {
  const refgeo::V3 e1 = refgeo::slip_vector(s * kDeg, d * kDeg, r * kDeg),
                      e3 = refgeo::down_normal(s * kDeg, d * kDeg), e2 = refgeo::cross(e3, e1);
  const refgeo::V3 cols[3] = {e1, e2, e3};
  for (int k = 0; k < 3; ++k) {
    fsblk1.egfs(1, k + 1, i, p) = static_cast<float>(cols[k].x);
    fsblk1.egfs(2, k + 1, i, p) = static_cast<float>(cols[k].y);
    fsblk1.egfs(3, k + 1, i, p) = static_cast<float>(cols[k].z);
  }
}

TEST_F(FaultNetsPage, FourPlotTypesColouredByPlane) {
  int id = 300;
  fstype(id, 1);
  // Nodal planes of a normal, a reverse and a strike-slip mechanism.
  const double planes[3][2][3] = {{{0, 45, -90}, {180, 45, -90}},
                                  {{60, 30, 90}, {240, 60, 90}},
                                  {{120, 90, 0}, {30, 90, 180}}};
  fsblk1.nfs = 3;
  for (int i = 1; i <= 3; ++i) {
    fsblk1.ifs(i, fscol(fsblk1.ividfs)) = i;
    for (int p = 1; p <= 2; ++p) put_plane(i, p, planes[i - 1][p - 1][0], planes[i - 1][p - 1][1], planes[i - 1][p - 1][2]);
  }
  fsblk2.titfs = "three mechanisms";
  fsblk2.filfs = "mechanisms.txt";
  open("fs.ps");
  const float place[4][2] = {{1.5f, 14.5f}, {11.0f, 14.5f}, {1.5f, 4.5f}, {11.0f, 4.5f}};
  for (int itype = 1; itype <= 4; ++itype) {
    net_window(itype, place[itype - 1][0], place[itype - 1][1], 8.5f);
    fs2stepltc1(itype, 3, 1, itype, 1, 1, 3);
  }
  const std::string log = out();
  EXPECT_FALSE(contains(log, "WARNING")) << log;
  close();
  const std::string ps = file("fs.ps");
  EXPECT_FALSE(contains(ps, "nan"));
  EXPECT_FALSE(contains(ps, "inf"));
  const auto r = gsrender::run(gsrender::gs("png16m", path("fs.ps"), "-r40 -sOutputFile='" + path("fs.ps") + "-%d.png'"));
  EXPECT_EQ(r.status, 0) << r.out;
  const auto b = gsrender::bbox(path("fs.ps"));
  ASSERT_EQ(b.status, 0) << b.out;
  ASSERT_EQ(b.pages.size(), 1u);
  // The four nets span both columns and both rows of the page.
  EXPECT_GT(b.pages[0].x2 - b.pages[0].x1, 400.0);
  EXPECT_GT(b.pages[0].y2 - b.pages[0].y1, 400.0);
  for (const char* label : {"FAULT+SLIP", "POLES", "SLIPS", "PLANES", "N = 6", "three mech", "mechanisms"})
    EXPECT_TRUE(contains(ps, label)) << label;
  if (const char* keep = std::getenv("QOV_DISPLAY_PAGES"))
    gsrender::run("cp '" + path("fs.ps") + "' '" + path("fs.ps") + "'-*.png '" + keep + "/'");
}

}  // namespace
}  // namespace qov::pstest
