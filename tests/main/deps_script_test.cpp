// The package installer of `make run` and `make test` (tools/deps.sh) against
// stand-ins of the package tools: one line of its own while the packages
// install, the package tool's output only when the install fails.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "qov_run.h"

namespace qov::e2e {
namespace {

void write_script(const std::string& path, const std::string& body) {
  std::ofstream(path) << "#!/bin/sh\n" << body;
  chmod(path.c_str(), 0755);
}

struct DepsCase {
  bool apt_fails;
  int lines;             // lines printed; 0: any number
  const char* expected;  // printed somewhere
  bool succeeds;
};

void PrintTo(const DepsCase& c, std::ostream* os) { *os << (c.apt_fails ? "apt-get fails" : "apt-get installs"); }

class DepsScript : public testing::TestWithParam<DepsCase> {};

TEST_P(DepsScript, SaysWhatItInstallsInOneLine) {
  const DepsCase c = GetParam();
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  // Nothing is installed; apt-get logs what it is asked and talks as it does.
  write_script(dir("dpkg-query"), "exit 1\n");
  write_script(dir("sudo"), "exec \"$@\"\n");
  write_script(dir("apt-get"),
               "echo \"$*\" >> \"$FAKE_LOG\"\n"
               "if [ \"$1\" = update ]; then echo 'Hit:1 stable InRelease'; echo 'Reading package lists...'; exit 0; fi\n"
               "if [ -n \"$FAKE_FAIL\" ]; then echo 'E: Unable to locate package fonts-urw-base35' >&2; exit 100; fi\n"
               "for p in \"$@\"; do echo \"Selecting previously unselected package $p.\"; "
               "echo \"Unpacking $p ...\"; echo \"Setting up $p ...\"; done\n"
               "echo 'debconf: delaying package configuration, since apt-utils is not installed' >&2\n");
  const std::string out = shell_output("env PATH='" + dir("") + ":'\"$PATH\" FAKE_LOG='" + dir("log") + "' FAKE_FAIL=" +
                                       (c.apt_fails ? "1" : "''") + " bash " + QOV_SOURCE_DIR +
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
  // The one line names every package that apt-get was asked to install.
  const std::vector<std::string> asked = lines_of(file_text(dir("log")));
  ASSERT_EQ(asked.size(), 2u) << file_text(dir("log"));
  ASSERT_TRUE(asked[1].starts_with("install ")) << asked[1];
  std::string names = asked[1].substr(asked[1].find(" -qq ") + 4);
  ASSERT_FALSE(names.empty());
  EXPECT_NE(lines.front().find(names), std::string::npos) << lines.front() << "\nasked: " << names;
}

INSTANTIATE_TEST_SUITE_P(Cases, DepsScript,
                         testing::Values(DepsCase{false, 1, "installing", true},
                                         DepsCase{true, 0, "E: Unable to locate package fonts-urw-base35", false}),
                         [](const testing::TestParamInfo<DepsCase>& i) {
                           return std::string(i.param.apt_fails ? "AptFails" : "AptInstalls");
                         });

}  // namespace
}  // namespace qov::e2e
