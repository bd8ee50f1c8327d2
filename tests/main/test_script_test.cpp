// The README's two commands in a copy of the checkout whose build tools are
// stand-ins that log what they are asked: make run builds and starts qov,
// and JOBS sets how many jobs every step of make test runs at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "support/qov_run.h"

namespace qov::e2e {
namespace {

TEST(TestCommand, JobsSetsTheParallelismOfEveryStep) {
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string src = QOV_SOURCE_DIR;
  ASSERT_EQ(shell_output("mkdir -p '" + dir("checkout/tools") + "' '" + dir("checkout/build/release") + "' '" +
                         dir("checkout/build/asan") + "' '" + dir("checkout/build/fuzz") + "' '" +
                         dir("checkout/fuzz") + "' '" + dir("bin") + "' && cp '" + src + "/Makefile' '" +
                         dir("checkout/") + "' && cp '" + src + "/tools/deps.sh' '" + src + "/tools/test.sh' '" +
                         src + "/tools/fuzz.sh' '" + dir("checkout/tools/") + "' && echo ok"),
            "ok");
  // Every package is there; the build tools log their arguments; the virtual
  // screen answers at once.
  write_script(dir("bin/dpkg-query"), "printf 'install ok installed'\n");
  write_script(dir("bin/cmake"), "echo \"cmake $*\" >> \"$FAKE_LOG\"\n");
  write_script(dir("bin/ctest"), "echo \"ctest $*\" >> \"$FAKE_LOG\"\n");
  write_script(dir("bin/Xvfb"), "exec sleep 60\n");
  write_script(dir("bin/xdpyinfo"), "exit 0\n");
  // Five fuzz targets, each a second long, that log when they start and end.
  for (const char* t : {"a", "b", "c", "d", "e"}) {
    std::ofstream(dir("checkout/fuzz/fuzz_") + t + ".cpp");
    write_script(dir("checkout/build/fuzz/fuzz_") + t,
                 "echo start >> \"$FAKE_RUNS\"; sleep 1; echo end >> \"$FAKE_RUNS\"\necho Done\n");
  }
  // The README's command, as printed there.
  ASSERT_NE(file_text(src + "/README.md").find("\n    JOBS=3 make test\n"), std::string::npos);
  const std::string out =
      shell_output("env PATH='" + dir("bin") + ":'\"$PATH\" FAKE_LOG='" + dir("log") + "' FAKE_RUNS='" + dir("runs") +
                   "' JOBS=3 FUZZ_SECONDS=1 make -s -C '" + dir("checkout") + "' test 2>&1; echo \"status $?\"");
  ASSERT_TRUE(out.ends_with("status 0")) << out;

  // Two builds and two test runs (optimised, sanitised), then the fuzz build.
  const std::vector<std::string> calls = lines_of(file_text(dir("log")));
  int builds = 0, tests = 0;
  for (const std::string& c : calls) {
    if (c.starts_with("cmake --build ")) {
      ++builds;
      EXPECT_NE((c + " ").find(" -j 3 "), std::string::npos) << c;
    }
    if (c.starts_with("ctest ")) {
      ++tests;
      EXPECT_NE((c + " ").find(" -j 3 "), std::string::npos) << c;
    }
  }
  EXPECT_EQ(builds, 3) << file_text(dir("log"));
  EXPECT_EQ(tests, 2) << file_text(dir("log"));
  // At most 3 fuzz targets at a time, and 3 at once when there are more.
  int now = 0, most = 0, runs = 0;
  for (const std::string& e : lines_of(file_text(dir("runs")))) {
    now += e == "start" ? 1 : -1;
    runs += e == "start";
    most = std::max(most, now);
  }
  EXPECT_EQ(runs, 5);
  EXPECT_EQ(most, 3) << file_text(dir("runs"));
}

TEST(RunCommand, BuildsTheProgramsAndStartsQovInTheCheckoutRoot) {
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string src = QOV_SOURCE_DIR;
  ASSERT_EQ(shell_output("mkdir -p '" + dir("checkout/tools") + "' '" + dir("checkout/build/release") + "' '" +
                         dir("bin") + "' && cp '" + src + "/Makefile' '" + dir("checkout/") + "' && cp '" + src +
                         "/tools/deps.sh' '" + dir("checkout/tools/") + "' && ln -s '" QOV_BINARY "' '" +
                         dir("checkout/build/release/qov") + "' && echo ok"),
            "ok");
  write_script(dir("bin/dpkg-query"), "printf 'install ok installed'\n");
  write_script(dir("bin/cmake"), "echo \"cmake $*\" >> \"$FAKE_LOG\"\n");
  // JOBS sets its compile jobs, as the README says.
  ASSERT_NE(file_text(src + "/README.md").find("JOBS also sets how many compile jobs `make run` uses (`JOBS=2 make run`)"),
            std::string::npos);
  const std::string out = shell_output("printf '\\n9999\\n' | env PATH='" + dir("bin") + ":'\"$PATH\" FAKE_LOG='" +
                                       dir("log") + "' JOBS=2 make -s -C '" + dir("checkout") + "' run 2>&1; echo \"status $?\"");
  ASSERT_TRUE(out.ends_with("status 0")) << out;
  EXPECT_NE(out.find("your choice"), std::string::npos) << out;
  const std::vector<std::string> calls = lines_of(file_text(dir("log")));
  ASSERT_EQ(calls.size(), 2u) << file_text(dir("log"));
  EXPECT_TRUE(calls[1].starts_with("cmake --build build/release ")) << calls[1];
  EXPECT_NE(calls[1].find(" --target qov qovwin"), std::string::npos) << calls[1];
  EXPECT_NE((calls[1] + " ").find(" -j 2 "), std::string::npos) << calls[1];
}

}  // namespace
}  // namespace qov::e2e
