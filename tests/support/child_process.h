// A program started for a test: in its own directory, its standard input on
// one pipe and its standard output and error on another.
#pragma once

#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace qov::support {

struct ChildProcess {
  pid_t pid = -1;
  int input = -1;   // the write end of the program's standard input
  int output = -1;  // the read end of its standard output and error
};

// Starts the binary in dir. env: "NAME=value" sets a variable for the
// program, "NAME" alone removes it. file_size_limit >= 0: the largest file,
// in bytes, that the program may write (RLIMIT_FSIZE): a write beyond it
// fails as on a full disk when SIGXFSZ is ignored (ignore_sigxfsz, the
// default); otherwise SIGXFSZ is left at its default action, which ends the
// program unless it ignores the signal itself. The test program ignores
// SIGPIPE: a broken pipe does not end it.
inline ChildProcess start_child(const std::string& binary, const std::string& dir,
                                const std::vector<std::string>& env = {}, long long file_size_limit = -1,
                                bool ignore_sigxfsz = true) {
  int in_pipe[2], out_pipe[2];
  if (pipe(in_pipe) != 0 || pipe(out_pipe) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    dup2(in_pipe[0], 0);
    dup2(out_pipe[1], 1);
    dup2(out_pipe[1], 2);
    close(in_pipe[0]);
    close(in_pipe[1]);
    close(out_pipe[0]);
    close(out_pipe[1]);
    for (const std::string& e : env) {
      const auto eq = e.find('=');
      if (eq == std::string::npos) unsetenv(e.c_str());
      else setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
    }
    if (chdir(dir.c_str()) != 0) _exit(126);
    if (file_size_limit >= 0) {
      // An ignored signal stays ignored in the program: a write past the
      // limit then fails with EFBIG instead of ending the process.
      signal(SIGXFSZ, ignore_sigxfsz ? SIG_IGN : SIG_DFL);
      // The hard limit stays: the test may lift the limit while the program runs.
      rlimit lim{};
      if (getrlimit(RLIMIT_FSIZE, &lim) != 0) _exit(125);
      lim.rlim_cur = static_cast<rlim_t>(file_size_limit);
      if (setrlimit(RLIMIT_FSIZE, &lim) != 0) _exit(125);
    }
    execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in_pipe[0]);
  close(out_pipe[1]);
  signal(SIGPIPE, SIG_IGN);
  return {pid, in_pipe[1], out_pipe[0]};
}

}  // namespace qov::support
