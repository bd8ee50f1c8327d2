// The package installer of `make run` and `make test` (tools/deps.sh) against
// stand-ins of the package tools: one line of its own while the packages
// install, one more while another tool holds the lock, the package tool's
// output only when the install fails.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/qov_run.h"

namespace qov::e2e {
namespace {

struct DepsCase {
  const char* name;
  bool apt_fails;
  int locked_tries;      // calls of apt-get refused for a lock held by another process
  const char* lock_wait;  // DEPS_LOCK_WAIT
  int lines;             // lines printed; 0: any number
  const char* expected;  // printed somewhere
  bool succeeds;
  int calls;             // calls of apt-get
};

void PrintTo(const DepsCase& c, std::ostream* os) { *os << c.name; }

class DepsScript : public testing::TestWithParam<DepsCase> {};

TEST_P(DepsScript, SaysWhatItInstallsInOneLine) {
  const DepsCase c = GetParam();
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  // Nothing is installed; apt-get logs what it is asked and talks as it does;
  // the first calls find the lock held, as apt-get says it.
  write_script(dir("dpkg-query"), "exit 1\n");
  write_script(dir("sudo"), "exec \"$@\"\n");
  write_script(dir("apt-get"),
               "echo \"$*\" >> \"$FAKE_LOG\"\n"
               "if [ \"$(wc -l < \"$FAKE_LOG\")\" -le \"$FAKE_LOCKED\" ]; then\n"
               "  echo 'E: Could not get lock /var/lib/apt/lists/lock. It is held by process 812 (apt-get)' >&2\n"
               "  echo 'E: Unable to lock directory /var/lib/apt/lists/' >&2; exit 100\n"
               "fi\n"
               "if [ \"$1\" = update ]; then echo 'Hit:1 stable InRelease'; echo 'Reading package lists...'; exit 0; fi\n"
               "if [ -n \"$FAKE_FAIL\" ]; then echo 'E: Unable to locate package fonts-urw-base35' >&2; exit 100; fi\n"
               "for p in \"$@\"; do echo \"Selecting previously unselected package $p.\"; "
               "echo \"Unpacking $p ...\"; echo \"Setting up $p ...\"; done\n"
               "echo 'debconf: delaying package configuration, since apt-utils is not installed' >&2\n");
  const std::string out = shell_output("env PATH='" + dir("") + ":'\"$PATH\" FAKE_LOG='" + dir("log") + "' FAKE_FAIL=" +
                                       (c.apt_fails ? "1" : "''") + " FAKE_LOCKED=" + std::to_string(c.locked_tries) +
                                       " DEPS_LOCK_WAIT=" + c.lock_wait + " bash " + QOV_SOURCE_DIR +
                                       "/tools/deps.sh build 2>&1; echo \"status $?\"");
  std::vector<std::string> lines = lines_of(out);
  ASSERT_FALSE(lines.empty());
  const std::string status = lines.back();
  lines.pop_back();
  EXPECT_EQ(status == "status 0", c.succeeds) << out;
  if (c.lines > 0) {
    EXPECT_EQ(static_cast<int>(lines.size()), c.lines) << out;
  }
  EXPECT_NE(out.find(c.expected), std::string::npos) << out;
  // The one line names every package that apt-get was asked to install;
  // a step refused for the lock is tried again.
  const std::vector<std::string> asked = lines_of(file_text(dir("log")));
  ASSERT_EQ(static_cast<int>(asked.size()), c.calls) << file_text(dir("log"));
  for (int i = 0; i + 1 < c.calls; ++i) EXPECT_EQ(asked[static_cast<std::size_t>(i)], "update -qq");
  if (!c.succeeds && c.locked_tries >= c.calls) return;
  ASSERT_TRUE(asked.back().starts_with("install ")) << asked.back();
  std::string names = asked.back().substr(asked.back().find(" -qq ") + 4);
  ASSERT_FALSE(names.empty());
  EXPECT_NE(lines.front().find(names), std::string::npos) << lines.front() << "\nasked: " << names;
}

INSTANTIATE_TEST_SUITE_P(Cases, DepsScript,
                         testing::Values(
                             DepsCase{"AptInstalls", false, 0, "300", 1, "installing", true, 2},
                             DepsCase{"AptFails", true, 0, "300", 0, "E: Unable to locate package fonts-urw-base35",
                                      false, 2},
                             DepsCase{"LockHeldTwice", false, 2, "300", 2,
                                      "waiting up to 300 s for another package tool: Could not get lock "
                                      "/var/lib/apt/lists/lock. It is held by process 812 (apt-get)",
                                      true, 4},
                             DepsCase{"LockNeverFreed", false, 1000, "1", 0, "the package lock is still held after 1 s",
                                      false, 2}),
                         [](const testing::TestParamInfo<DepsCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace qov::e2e
