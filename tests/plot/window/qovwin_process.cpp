// Runs qovwin in a directory with its standard input and output on pipes,
// with a time limit on every wait.
#include "qovwin_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace qov::wintest {

QovwinProcess::QovwinProcess(const std::string& dir, const std::vector<std::string>& env, long long file_size_limit) {
  int in_pipe[2], out_pipe[2];
  if (pipe(in_pipe) != 0 || pipe(out_pipe) != 0) throw std::runtime_error("pipe failed");
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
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
      signal(SIGXFSZ, SIG_IGN);  // stays ignored in the program: the write fails with EFBIG
      const auto limit = static_cast<rlim_t>(file_size_limit);
      const rlimit lim{limit, limit};
      if (setrlimit(RLIMIT_FSIZE, &lim) != 0) _exit(125);
    }
    execl(QOVWIN_BINARY, QOVWIN_BINARY, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in_pipe[0]);
  close(out_pipe[1]);
  in_ = in_pipe[1];
  outfd_ = out_pipe[0];
  signal(SIGPIPE, SIG_IGN);
}

QovwinProcess::~QovwinProcess() {
  if (!done_ && pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (in_ >= 0) close(in_);
  if (outfd_ >= 0) close(outfd_);
}

void QovwinProcess::send(std::string_view text) {
  std::size_t done = 0;
  while (in_ >= 0 && done < text.size()) {
    const ssize_t n = write(in_, text.data() + done, text.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
}

bool QovwinProcess::read_some(int timeout_ms) {
  if (outfd_ < 0) return false;
  pollfd pfd{outfd_, POLLIN, 0};
  if (poll(&pfd, 1, timeout_ms) <= 0) return true;  // nothing yet
  char buf[65536];
  const ssize_t n = read(outfd_, buf, sizeof buf);
  if (n <= 0) {
    close(outfd_);
    outfd_ = -1;
    return false;
  }
  out_.append(buf, static_cast<std::size_t>(n));
  return true;
}

bool QovwinProcess::wait_for(std::string_view text, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    const auto at = out_.find(text, seen_);
    if (at != std::string::npos) {
      seen_ = at + text.size();
      return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !read_some(static_cast<int>(std::min<long long>(left.count(), 100)))) return false;
  }
}

int QovwinProcess::finish(double seconds) {
  if (in_ >= 0) {
    close(in_);
    in_ = -1;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (outfd_ >= 0 && std::chrono::steady_clock::now() < deadline) read_some(100);
  int ws = 0;
  for (;;) {
    const pid_t r = waitpid(pid_, &ws, WNOHANG);
    if (r == pid_) break;
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &ws, 0);
      done_ = true;
      return -1;
    }
    usleep(10000);
  }
  done_ = true;
  status_ = WIFEXITED(ws) ? WEXITSTATUS(ws) : -1;
  return status_;
}

}  // namespace qov::wintest
