// Tests of the file-opening dialogs: naming by question, base names, the
// silent modes, the retry dialog on the keyboard (also while a command file
// runs) and the stop of the silent opening that fails.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/fortio.h"
#include "platform/ftext.h"
#include "platform/process.h"
#include "runenv/runenv.h"
#include "support/scratch_dir.h"
#include "support/text.h"

namespace qov {

using support::contains;

namespace {

class FileOpening : public ::testing::Test {
 protected:
  void SetUp() override {
    fio::attach_output_buffer(6);
    initsio2(5);
    fio::take_output(6);
    ASSERT_TRUE(scratch.ok());
    std::filesystem::create_directories(dir + "/data/run1");
    std::ofstream(dir + "/data/run1/faults.txt") << "1 2 3\n";
    std::ofstream(dir + "/old.txt") << "x\n";
  }
  void TearDown() override { fio::reset_units(); }
  support::ScratchDir scratch{"qov_opef"};  // removed after the test
  std::string dir = scratch.path();
};

TEST_F(FileOpening, SilentModes) {
  struct Case {
    int imode;
    bool header;
  } cases[] = {{7, false}, {1, true}, {3, true}};
  for (const Case& c : cases) {
    FText<80> name(dir + "/data/run1/faults.txt");
    int ier = 9;
    opef1(name, "fault data input", 12, "old ", "read", c.imode, 0, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(name.trimmed(), "faults.txt");
    EXPECT_TRUE(fio::is_open(12));
    std::string rec;
    EXPECT_EQ(fio::read_record(12, rec), fio::kOk);
    EXPECT_EQ(rec, "1 2 3");
    fio::close(12);
    const std::string out = fio::take_output(6);
    EXPECT_EQ(contains(out, " OPENING fault data input FILE\n"), c.header) << out;
    EXPECT_FALSE(contains(out, "file name")) << out;
  }
}

TEST_F(FileOpening, NamedByTheQuestion) {
  FText<80> name = "cmd380.txt";
  fio::attach_input_text(5, dir + "/data/run1/faults.txt\n");
  int ier = 9;
  opef1(name, "alternate standard input", 15, "old", "read", 0, 0, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(name.trimmed(), "faults.txt");
  const std::string out = fio::take_output(6);
  EXPECT_TRUE(contains(out, " OPENING alternate standard input FILE\n")) << out;
  EXPECT_TRUE(contains(out, " Enter alternate standard input file name\n")) << out;
  EXPECT_TRUE(contains(out, " Default = cmd380.txt\n")) << out;
}

TEST_F(FileOpening, EmptyAnswerKeepsTheCurrentName) {
  FText<80> name(dir + "/old.txt");
  fio::attach_input_text(5, "\n");
  int ier = 9;
  opef1(name, "color table input", 20, "old", "read", 0, 0, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(name.trimmed(), "old.txt");
}

TEST_F(FileOpening, NewRefusesAnExistingFileThenGivesUp) {
  const std::string existing = dir + "/old.txt";
  FText<80> name(existing);
  // the pause of the warning, "no" to the retry question
  fio::attach_input_text(5, "\n\n0\n");
  int ier = 9;
  opef1(name, "fault data output", 55, "new ", "write", 0, 3, ier);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(name.trimmed(), existing);
  EXPECT_FALSE(fio::is_open(55));
  const std::string out = fio::take_output(6);
  for (const std::string& line :
       {std::string(" COULD NOT OPEN fault data output FILE\n"), " File name = " + existing,
        std::string(" for unit =   55\n"), std::string(" ===> RETRYING TO OPEN THE FILE\n"),
        std::string(" Retry (1) or proceed without retrying (0) ?\n"),
        std::string(" FAILED TO OPEN fault data output FILE\n")}) {
    EXPECT_TRUE(contains(out, line)) << line << "\n" << out;
  }
  // Both frames name the reason, right after the unit.
  const std::string reason = " for unit =   55\n THE FILE EXISTS ALREADY: NOT OVERWRITTEN\n";
  const std::size_t first = out.find(reason);
  ASSERT_NE(first, std::string::npos) << out;
  EXPECT_NE(out.find(reason, first + 1), std::string::npos) << out;
  std::ifstream in(existing);
  std::string content;
  std::getline(in, content);
  EXPECT_EQ(content, "x");  // nothing was overwritten
}

TEST_F(FileOpening, RetryOffersTheNameTypedLast) {
  FText<80> name = "start.txt";
  // a missing name, the pause, yes to retry, an empty line (the name typed last), then a name that opens
  fio::attach_input_text(5, "missing.txt\n\n1\n" + dir + "/old.txt\n");
  int ier = 9;
  opef1(name, "Selection polygon", 2, "old ", "read", 0, 0, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(name.trimmed(), "old.txt");
  const std::string out = fio::take_output(6);
  EXPECT_TRUE(contains(out, " Default = missing.txt\n")) << out;
}

TEST_F(FileOpening, RecoverableFailureResumes) {
  FText<80> name = "missing.txt";
  // the name (default), the pause, no retry, yes to RESUME, the pause of the error frame
  fio::attach_input_text(5, "\n\n0\n\n\n");
  int ier = 9;
  opef1(name, "Selection polygon", 2, "old ", "read", 0, 0, ier);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(name.trimmed(), "missing.txt");
  const std::string out = fio::take_output(6);
  EXPECT_TRUE(contains(out, "RESUMING EXECUTION")) << out;
}

TEST_F(FileOpening, SilentReadThatFailsWithoutSeverity) {
  FText<80> name = "tavlib9_ini.txt";
  int ier = 9;
  opef1(name, "plot init", 50, "old", "read", 7, -1, ier);
  EXPECT_EQ(ier, 1);
  const std::string out = fio::take_output(6);
  EXPECT_FALSE(contains(out, "OPENING"));
  EXPECT_FALSE(contains(out, "WARNING"));
  EXPECT_TRUE(contains(out, " FAILED TO OPEN plot init FILE\n")) << out;
  EXPECT_TRUE(contains(out, " for unit =   50\n")) << out;
}

TEST_F(FileOpening, LongPurposeCutsTheQuestion) {
  FText<80> name(dir + "/old.txt");
  fio::attach_input_text(5, "\n");
  int ier = 0;
  opef1(name, "a purpose text of more than thirty-five characters", 12, "old", "read", 0, 0, ier);
  EXPECT_TRUE(contains(fio::take_output(6), " Enter a purpose text of more than thirty-five\n"));
}

TEST_F(FileOpening, SilentOpeningThatFailsStops) {
  iocom.lpause = false;
  EXPECT_EXIT(
      {
        // What was written before the stop goes to the error stream, where the test reads it.
        on_program_stop([] { std::fputs(fio::take_output(6).c_str(), stderr); });
        FText<80> name = "missing.txt";
        int ier = 0;
        opef2(name, "fault data input", 12, "old ", 1, ier);
      },
      ::testing::ExitedWithCode(1), "COULD NOT OPEN fault data input FILE.*for unit =   12.*===> STOPPING EXECUTION");
}

// At the keyboard a name that fails asks whether to try again: yes asks the
// name again, no gives the command up.
TEST_F(FileOpening, DialogAsksWhetherToRetry) {
  struct Case {
    const char* what;
    std::string keyboard;
    int ier;
    const char* name;
    int headers;  // the dialog's header: once per try
  };
  const Case cases[] = {
      // the default (fails), the pause, yes by default, then a name that opens
      {"retry", "\n\n\n" + dir + "/data/run1/faults.txt\n", 0, "faults.txt", 2},
      {"retry typed", "\n\ny\n" + dir + "/data/run1/faults.txt\n", 0, "faults.txt", 2},
      {"give up", "\n\n0\n", 1, "missing.txt", 1},
      // a directory, which no data file can be, the pause, no
      {"a directory", dir + "/data\n\n0\n", 1, "missing.txt", 1},
  };
  for (const Case& c : cases) {
    FText<80> name = "missing.txt";
    fio::attach_input_text(5, c.keyboard);
    int ier = 9;
    opef2(name, "FAULT+SLIP data input", 12, "old ", 0, ier);
    EXPECT_EQ(ier, c.ier) << c.what;
    EXPECT_EQ(name.trimmed(), c.name) << c.what;
    EXPECT_EQ(fio::is_open(12), c.ier == 0) << c.what;
    const std::string out = fio::take_output(6);
    EXPECT_TRUE(contains(out, " COULD NOT OPEN FAULT+SLIP data input FILE\n")) << out;
    EXPECT_TRUE(contains(out, " ===> RETRYING\n")) << out;
    EXPECT_TRUE(contains(out, " Retry (1) or proceed without retrying (0) ?\n")) << out;
    EXPECT_FALSE(contains(out, "EXISTS ALREADY")) << out;  // only a new file is refused as existing
    std::size_t headers = 0;
    for (std::size_t p = out.find(" OPENING FAULT+SLIP"); p != std::string::npos; p = out.find(" OPENING FAULT+SLIP", p + 1)) ++headers;
    EXPECT_EQ(headers, static_cast<std::size_t>(c.headers)) << c.what;
    fio::close(12);
  }
}

// While a command file runs, a name from the file that fails is retried from
// the keyboard, and the command file's next line stays for the next question.
TEST_F(FileOpening, CommandFileNameRetriedFromTheKeyboard) {
  struct Case {
    const char* keyboard;
    int ier;
  } cases[] = {
      {"\n1\nKEYBOARD\n", 0},  // pause, yes, the name on the keyboard
      {"\n0\n", 1},            // pause, no: the command is given up
  };
  for (const Case& c : cases) {
    iocom.iunstdin = 15;
    iocom.lcmdopen = true;
    iocom.iuncmd = 15;
    fio::attach_input_text(15, "missing.txt\n100\n");
    std::string keyboard = c.keyboard;
    const std::string good = dir + "/old.txt";
    if (const auto p = keyboard.find("KEYBOARD"); p != std::string::npos) keyboard.replace(p, 8, good);
    fio::attach_input_text(5, keyboard);
    FText<80> name = "none";
    int ier = 9;
    opef2(name, "fault data output", 56, "old ", 0, ier);
    EXPECT_EQ(ier, c.ier);
    EXPECT_EQ(iocom.iunstdin, 15);
    std::string next;
    ASSERT_EQ(fio::read_record(15, next), fio::kOk);
    EXPECT_EQ(next, "100");
    const std::string out = fio::take_output(6);
    EXPECT_TRUE(contains(out, "===> HIT RETURN TO RESUME COMMANDS")) << out;
    fio::close(56);
    fio::close(15);
  }
}

TEST_F(FileOpening, CommandFileRetryOfTheFirstDialog) {
  iocom.iunstdin = 15;
  iocom.lcmdopen = true;
  iocom.iuncmd = 15;
  fio::attach_input_text(15, "missing.txt\n100\n");
  fio::attach_input_text(5, "\n1\n" + dir + "/old.txt\n");
  FText<80> name = "none";
  int ier = 9;
  opef1(name, "Selection polygon", 2, "old ", "read", 0, 0, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(name.trimmed(), "old.txt");
  std::string next;
  ASSERT_EQ(fio::read_record(15, next), fio::kOk);
  EXPECT_EQ(next, "100");
}

// ---- data files that cannot be written ---------------------------------------

// What the child that opens a file it may not write tells by its exit status.
enum Outcome : int {
  kReadAlone = 0,      // opened, its record read, a write refused
  kNotOpened = 10,     // opef2 gave up
  kWrongRecord = 11,   // opened, but the record is not the file's
  kWritable = 12,      // opened for writing after all
  kNotRefused = 13,    // the file could be opened for writing: the case is not what it claims
  kUnavailable = 77,   // the case cannot be set up here
};

std::string told(int status) {
  switch (status) {
    case kReadAlone: return "opened for reading alone";
    case kNotOpened: return "opef2 did not open it";
    case kWrongRecord: return "its record was not read";
    case kWritable: return "it was written";
    case kNotRefused: return "the system itself let it be opened for writing";
    default: return "the opening ended the process with status " + std::to_string(status);
  }
}

bool put(const std::string& path, const std::string& text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  return ::close(fd) == 0 && ok;
}

// Puts this process in a mount namespace of its own (and a user namespace
// when it is not privileged), a tmpfs on `where` with the data file, and
// mounts it again read-only.
bool read_only_file_system(const std::string& where, const std::string& file) {
  if (::unshare(CLONE_NEWNS) != 0) {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    if (!put("/proc/self/setgroups", "deny") || !put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
      return false;
  }
  return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         ::mount("qov_ro", where.c_str(), "tmpfs", 0, "size=64k") == 0 && put(file, "1 2 3\n") &&
         ::mount(nullptr, where.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

// A file of mode 444 that this process may not write: as root, the process
// first becomes the unprivileged user nobody (root writes any file).
bool unwritable_mode(const std::string& where, const std::string& file) {
  if (!put(file, "1 2 3\n") || ::chmod(file.c_str(), 0444) != 0 || ::chmod(where.c_str(), 0755) != 0) return false;
  if (::geteuid() != 0) return true;
  const std::string parent = std::filesystem::path(where).parent_path().string();
  return ::chmod(parent.c_str(), 0755) == 0 && ::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 &&
         ::setuid(65534) == 0 && ::geteuid() == 65534;
}

// In a child process: the file set up, its refusal of writing checked with
// the system's own error, then opened by opef2 as the data readers do.
Outcome open_unwritable(const std::string& where, bool file_system) {
  const std::string file = where + "/faults.txt";
  if (!(file_system ? read_only_file_system(where, file) : unwritable_mode(where, file))) return kUnavailable;
  const int fd = ::open(file.c_str(), O_RDWR);
  if (fd >= 0 || errno != (file_system ? EROFS : EACCES)) return kNotRefused;
  fio::attach_input_text(5, file + "\n");
  FText<80> name("faults.txt");
  int ier = 9;
  opef2(name, "FAULT+SLIP data input", 12, "old", 0, ier);
  if (ier != 0 || !fio::is_open(12)) return kNotOpened;
  std::string rec;
  if (fio::read_record(12, rec) != fio::kOk || rec != "1 2 3") return kWrongRecord;
  if (fio::write(12, "(a)", {"4 5 6"}) == fio::kOk && fio::flush(12) == fio::kOk) return kWritable;
  return kReadAlone;
}

// An old data file that cannot be written, for want of permission (mode
// 444) or because its file system is mounted read-only, is opened for
// reading alone: the default access falls back to reading for both.
TEST_F(FileOpening, AnOldFileThatCannotBeWrittenIsOpenedForReading) {
  struct Case {
    const char* what;
    bool file_system;
  };
  const Case cases[] = {{"mode 444", false}, {"read-only file system", true}};
  std::string unavailable;
  for (const Case& c : cases) {
    const std::string where = dir + "/" + (c.file_system ? "ro" : "mode444");
    std::filesystem::create_directories(where);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) ::_exit(open_unwritable(where, c.file_system));
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << c.what;
    const int got = WEXITSTATUS(status);
    if (got == kUnavailable) {
      unavailable += std::string(unavailable.empty() ? "" : "; ") + c.what +
                     (c.file_system ? ": no mount namespace of our own (unshare) to mount a tmpfs read-only"
                                    : ": cannot become an unprivileged user");
      continue;
    }
    EXPECT_EQ(got, kReadAlone) << c.what << ": " << told(got);
  }
  if (!unavailable.empty()) GTEST_SKIP() << "not tried here: " << unavailable;
}

}  // namespace
}  // namespace qov
