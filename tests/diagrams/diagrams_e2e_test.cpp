// The diagram commands of the real program on piped answers and from a
// command file: the start-up notices, the stereonet projection (31), the Mohr
// set-up (33) and the plot symbols of faults (190) and stress axes (290).
#include <gtest/gtest.h>

#include <string>

#include "support/qov_run.h"

namespace qov::diagtest {
namespace {

using e2e::QovRun;
using e2e::run_qov;

int count(const std::string& t, const std::string& part) {
  int n = 0;
  for (auto p = t.find(part); p != std::string::npos; p = t.find(part, p + 1)) ++n;
  return n;
}
bool has(const std::string& t, const std::string& part) { return t.find(part) != std::string::npos; }
// Position of a part, or the end of the text.
std::size_t at(const std::string& t, const std::string& part, std::size_t from = 0) {
  const std::size_t p = t.find(part, from);
  return p == std::string::npos ? t.size() : p;
}

TEST(DiagramsProgram, StartUpNotices) {
  const QovRun run = run_qov("\n9999\n");
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  const std::size_t mohr = at(t, " INITIALIZING MOHR FRAME PARAMETERS\n");
  const std::size_t stereo = at(t, " INITIALIZING STEREOGRAPHIC PROJECTION\n projection number =    4\n"
                                   " projection = Schmidt, retrograde X,Y axis\n");
  const std::size_t schmidt = at(t, " INITIALIZING SCHMIDT PROJECTION\n Azimuthal Equal Area (Lambert,1772)\n");
  EXPECT_LT(at(t, "INITIALIZING FAULT x TENSOR array"), mohr) << t;
  EXPECT_LT(mohr, stereo);
  EXPECT_LT(stereo, schmidt);
  const std::size_t triangle = at(t, " INITIALIZING TRIANGULAR PROJECTION\n");
  EXPECT_LT(schmidt, triangle);
  EXPECT_LT(triangle, at(t, " GNOMOMIC OBLIQUE\n", triangle));
  const std::size_t frame = at(t, " INITIALIZING TRIANGULAR FRAME\n");
  EXPECT_LT(at(t, " GNOMOMIC OBLIQUE\n", triangle), frame);
  EXPECT_LT(frame, at(t, "@ main program"));
  EXPECT_TRUE(has(t, " Modify Mohr set up ....................33\n"));
  EXPECT_TRUE(has(t, " Modify stereo projection ..............31\n"));
  EXPECT_TRUE(has(t, " Set plot symbols .....................190\n"));
  EXPECT_TRUE(has(t, " Set plot symbols .....................290\n"));
}

// The answers of the projection and symbol dialogs; a refused answer and an
// unknown menu code each bring a pause, answered by an empty line.
const std::string kProjection = "31\n1\n31\n\n31\n7\n\n3\n31\n4\n";
const std::string kFaultSymbols = "190\n21\n10\n-3\n99\n15\n\n99\n";
const std::string kStressSymbols = "290\n40\n\n99\n";
const std::string kMohr = "33\n10\n1500\n\n400\n20\n1\n99\n";

void check_projection(const std::string& t) {
  // The four dialogs show 4, 1, 1, 3; Wulff is chosen twice; 7 is refused.
  const std::string cur = " current projection number =    ";
  std::size_t p = at(t, cur + "4\n");
  p = at(t, cur + "1\n", p);
  p = at(t, cur + "1\n", p + 1);
  p = at(t, cur + "3\n", p);
  EXPECT_LT(p, t.size()) << t;
  EXPECT_EQ(count(t, " INITIALIZING WULFF PROJECTION\n Inversion or stereographic conformal\n"), 2);
  EXPECT_TRUE(has(t, " projection number =            7\n outside [1,4]\n"));
  // Start-up, 3 and 4.
  EXPECT_EQ(count(t, " INITIALIZING SCHMIDT PROJECTION\n"), 3);
}

void check_mohr(const std::string& t) {
  // 1500 refused, 400 points and the full diagram kept.
  EXPECT_TRUE(has(t, " nb of pts per curve =         1500\n outside [1,1000]\n")) << t;
  EXPECT_TRUE(has(t, " nb of points for full circle ..10  400\n full or half Mohr .............20    1\n"
                     " xlabel .......................... Sn                  \n"));
  EXPECT_TRUE(has(t, "  do not draw mohr frame .....0\n  full mohr ..................1\n"));
}

void check_symbols(const std::string& t, bool menu_lines) {
  // Plane 2's pole-down symbol becomes -3; its pole-up symbol stays 8.
  EXPECT_TRUE(has(t, " SECOND NODAL PLANE\n Symbols for pole\n")) << t;
  if (menu_lines) {
    EXPECT_TRUE(has(t, " standard  type =   -3\n alternate type =    8\n"));
  }
  EXPECT_TRUE(has(t, " Pole down symbol...........21   -3\n Pole   up symbol...........21    8\n"));
  EXPECT_EQ(count(t, " UNKNOWN ANSWER !\n ==> BACK TO MENU WITHOUT ACTION\n"), 2);
  // The stress symbols: shown whatever the output level.
  EXPECT_TRUE(has(t, " STRESS TENSOR PARAMETERS:\n ------------------------------------\n"
                     " S1 down plot symbol........10    5\n S1 up   plot symbol........10    9\n"
                     " S2 down plot symbol........20    4\n S2 up   plot symbol........20   40\n"
                     " S3 down plot symbol........30    3\n S3 up   plot symbol........30    6\n"));
}

TEST(DiagramsProgram, ProjectionAndSymbolDialogsOnPipedAnswers) {
  const QovRun run = run_qov("\n" + kProjection + kMohr + kFaultSymbols + kStressSymbols + "9999\n");
  ASSERT_EQ(run.status, 0) << run.masked;
  check_projection(run.masked);
  check_mohr(run.masked);
  check_symbols(run.masked, true);
}

TEST(DiagramsProgram, ProjectionAndSymbolDialogsFromACommandFile) {
  // In the file the pauses still wait on the keyboard: the refused 7 and
  // 1500 and the two unknown codes take four empty lines of it.
  const std::string file = "31\n1\n31\n\n31\n7\n3\n31\n4\n33\n10\n1500\n400\n20\n1\n99\n"
                           "190\n21\n10\n-3\n99\n15\n99\n290\n40\n99\n5000\n5002\n";
  // Back at the keyboard, 190 shows the changed table.
  const QovRun run = run_qov("\n5000\n5001\n\n\n\n\n\n190\n99\n9999\n", {{{"cmd380.txt", file}}});
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  check_projection(t);
  check_mohr(t);
  check_symbols(t, false);
  // Output level 2 off: the fault symbol menu lines are written only after the file.
  EXPECT_LT(at(t, "Command file cmd380.txt closed"), at(t, "Pole down symbol...........21")) << t;
}

}  // namespace
}  // namespace qov::diagtest
