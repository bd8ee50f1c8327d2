// The fuzz step of make test (tools/fuzz.sh) in a copy of the checkout whose
// fuzz targets are stand-ins that log and leave artifacts as libFuzzer does:
// a slow unit is reported with its seconds and fails nothing; a crash, a
// hang, a run that never says "Done" or the crash or hang an earlier run
// left fails the target it belongs to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "support/qov_run.h"

namespace qov::e2e {
namespace {

struct FuzzCase {
  const char* name;
  const std::string* run;  // shell lines of the dialog target's run: `unit NAME` writes an artifact as libFuzzer does
  const char* earlier;     // an artifact an earlier run left ("": none)
  bool succeeds;
  const char* slow;  // the report of the slow units after "slow units (not failures):" ("": no such report)
};

void PrintTo(const FuzzCase& c, std::ostream* os) { *os << c.name; }

// A row of the report's table.
std::string row(const char* target, const char* runs, const char* rate, const std::string& result) {
  char line[160];
  std::snprintf(line, sizeof line, "%-16s %12s %10s  %s", target, runs, rate, result.c_str());
  return line;
}

// libFuzzer's own lines: the end of a run that reached its time ("Done" and
// the statistics); a slow unit ("Slowest unit: N s:" before its file, once
// for each input 10% slower than the slowest so far); the reports of a
// failed check, a sanitizer and a hang, which end the run before "Done"; a
// run cut short.
const std::string kDone =
    "echo 'Done 5936 runs in 471 second(s)'\n"
    "echo 'stat::number_of_executed_units: 5936'\n"
    "echo 'stat::average_exec_per_sec:     12'\n";
const std::string kSlowUnits =
    "echo 'Slowest unit: 11 s:'\nunit slow-unit-5b1d\necho 'Slowest unit: 14 s:'\nunit slow-unit-6eb9\n";
const std::string kCrash =
    "echo '==4711== ERROR: libFuzzer: deadly signal'\necho 'SUMMARY: libFuzzer: deadly signal'\nunit crash-0c7e\nexit 1\n";
const std::string kOverflow =
    "echo '==4711==ERROR: AddressSanitizer: heap-buffer-overflow on address 0x602000000011'\n"
    "echo 'SUMMARY: AddressSanitizer: heap-buffer-overflow'\nunit crash-9a41\nexit 1\n";
const std::string kHang =
    "echo 'ALARM: working on the last Unit for 21 seconds'\nunit timeout-3f20\n"
    "echo '==4711== ERROR: libFuzzer: timeout after 21 seconds'\nexit 70\n";
const std::string kCut = "echo '#2048\tpulse  cov: 5120 ft: 20480 corp: 900/2Mb exec/s: 12 rss: 300Mb'\nexit 137\n";
const std::string kSlowDone = kSlowUnits + kDone;
const std::string kSlowThenHang = kSlowUnits + kHang;

constexpr const char* kSlowReport =
    "dialog             11 s  build/fuzz/artifacts/dialog/slow-unit-5b1d\n"
    "dialog             14 s  build/fuzz/artifacts/dialog/slow-unit-6eb9\n";

class FuzzScript : public testing::TestWithParam<FuzzCase> {};

TEST_P(FuzzScript, FailsOnFaultsAndReportsSlowUnits) {
  const FuzzCase c = GetParam();
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string src = QOV_SOURCE_DIR;
  const std::string art = dir("checkout/build/fuzz/artifacts/dialog/");
  ASSERT_EQ(shell_output("mkdir -p '" + dir("checkout/tools") + "' '" + dir("checkout/fuzz") + "' '" + art + "' '" +
                         dir("bin") + "' && cp '" + src + "/tools/fuzz.sh' '" + dir("checkout/tools/") + "' && echo ok"),
            "ok");
  write_script(dir("bin/cmake"), "exit 0\n");
  if (*c.earlier != '\0') std::ofstream(art + c.earlier) << "x";
  // Two targets: the case's and one that finds nothing.
  const std::string unit =
      "for a in \"$@\"; do case $a in -artifact_prefix=*) art=${a#-artifact_prefix=} ;; esac; done\n"
      "unit() { echo x > \"$art$1\"; echo \"artifact_prefix='$art'; Test unit written to $art$1\"; "
      "echo 'Base64: eA=='; }\n"
      "echo 'INFO: Seed: 1'\n";
  for (const char* t : {"cmt", "dialog"}) std::ofstream(dir("checkout/fuzz/fuzz_") + t + ".cpp");
  write_script(dir("checkout/build/fuzz/fuzz_cmt"), unit + kDone);
  write_script(dir("checkout/build/fuzz/fuzz_dialog"), unit + *c.run);

  const std::string out = shell_output("cd '" + dir("checkout") + "' && env PATH='" + dir("bin") +
                                       ":'\"$PATH\" JOBS=2 bash tools/fuzz.sh 1 2>&1; echo \"status $?\"");
  EXPECT_EQ(out.ends_with("\nstatus 0"), c.succeeds) << out;
  const bool done = c.run->find("Done") != std::string::npos;
  const std::string result =
      c.succeeds ? "ok" : "FAILED (see build/fuzz/logs/dialog.log and build/fuzz/artifacts/dialog/)";
  const std::vector<std::string> lines = lines_of(out);
  auto has = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
  EXPECT_TRUE(has(row("dialog", done ? "5936" : "?", done ? "12" : "?", result))) << out;
  // The target that found nothing passes whatever the other one did.
  EXPECT_TRUE(has(row("cmt", "5936", "12", "ok"))) << out;
  EXPECT_EQ(has("fuzz: failures in: dialog"), !c.succeeds) << out;
  if (*c.slow != '\0') {
    EXPECT_NE(out.find("\nslow units (not failures):\n" + std::string(c.slow)), std::string::npos) << out;
  } else {
    EXPECT_EQ(out.find("slow unit"), std::string::npos) << out;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FuzzScript,
    testing::Values(FuzzCase{"NothingFound", &kDone, "", true, ""},
                    FuzzCase{"SlowUnitsReported", &kSlowDone, "", true, kSlowReport},
                    FuzzCase{"SlowUnitOfAnEarlierRunNotReportedAgain", &kDone, "slow-unit-77aa", true, ""},
                    FuzzCase{"FailedCheck", &kCrash, "", false, ""},
                    FuzzCase{"SanitizerReport", &kOverflow, "", false, ""},
                    FuzzCase{"Hang", &kHang, "", false, ""},
                    FuzzCase{"RunWithoutDone", &kCut, "", false, ""},
                    FuzzCase{"CrashLeftByAnEarlierRun", &kDone, "crash-0c7e", false, ""},
                    FuzzCase{"HangLeftByAnEarlierRun", &kDone, "timeout-3f20", false, ""},
                    FuzzCase{"SlowUnitsBeforeAHang", &kSlowThenHang, "", false, kSlowReport}),
    [](const testing::TestParamInfo<FuzzCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace qov::e2e
