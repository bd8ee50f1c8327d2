// End to end: the program at its main menu has not touched the result block,
// whose 396 MB of zero-filled storage would otherwise be resident.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>

namespace {

// Resident set of a process in kB, from its status file (-1 when unknown).
long resident_kb(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  while (in >> key) {
    if (key == "VmRSS:") {
      long kb = -1;
      in >> kb;
      return kb;
    }
    std::getline(in, key);
  }
  return -1;
}

TEST(ResultBlockMemory, MainMenuRunsWithoutTheResultBlockResident) {
  int to_child[2], from_child[2];
  ASSERT_EQ(pipe(to_child), 0);
  ASSERT_EQ(pipe(from_child), 0);
  const std::string dir = ::testing::TempDir();
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    dup2(to_child[0], 0);
    dup2(from_child[1], 1);
    dup2(from_child[1], 2);
    close(to_child[1]);
    close(from_child[0]);
    if (chdir(dir.c_str()) != 0) _exit(126);
    execl(QOV_BINARY, QOV_BINARY, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(to_child[0]);
  close(from_child[1]);
  // The banner waits for RETURN, then the main menu asks for a choice.
  ASSERT_EQ(write(to_child[1], "\n", 1), 1);
  std::string out;
  bool at_menu = false;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!at_menu && std::chrono::steady_clock::now() < until) {
    pollfd p{from_child[0], POLLIN, 0};
    if (poll(&p, 1, 200) <= 0) continue;
    char buf[4096];
    const ssize_t n = read(from_child[0], buf, sizeof buf);
    if (n <= 0) break;
    out.append(buf, static_cast<std::size_t>(n));
    at_menu = out.find("INITIALIZING FAULT x TENSOR array") != std::string::npos &&
              out.find("Enter your choice") != std::string::npos;
  }
  long kb = -1;
  if (at_menu) {
    usleep(200000);  // the question is written before the read that waits
    kb = resident_kb(pid);
  }
  const std::string quit = "9999\n";
  (void)!write(to_child[1], quit.data(), quit.size());
  close(to_child[1]);
  char buf[4096];
  while (read(from_child[0], buf, sizeof buf) > 0) {
  }
  close(from_child[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(at_menu) << out;
  ASSERT_GT(kb, 0);
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer's own tables come on top; the block alone would be 386720 kB.
  EXPECT_LT(kb, 200 * 1024) << "resident kB";
#else
  EXPECT_LT(kb, 30 * 1024) << "resident kB";
#endif
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
