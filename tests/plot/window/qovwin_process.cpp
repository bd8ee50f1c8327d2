// Runs qovwin in a directory with its standard input and output on pipes,
// with a time limit on every wait.
#include "qovwin_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "support/child_process.h"

namespace qov::wintest {

QovwinProcess::QovwinProcess(const std::string& dir, const std::vector<std::string>& env, long long file_size_limit) {
  const support::ChildProcess child = support::start_child(QOVWIN_BINARY, dir, env, file_size_limit);
  pid_ = child.pid;
  in_ = child.input;
  outfd_ = child.output;
}

// Unless finish() has already reaped the child, it is killed and waited for here, so a test that
// stops early leaves neither a running program nor a zombie.
QovwinProcess::~QovwinProcess() {
  if (!done_ && pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (in_ >= 0) close(in_);
  if (outfd_ >= 0) close(outfd_);
}

// A pipe may take only part of the text, so the rest is offered again; a failed write drops what
// remains without a report.
void QovwinProcess::send(std::string_view text) {
  std::size_t done = 0;
  while (in_ >= 0 && done < text.size()) {
    const ssize_t n = write(in_, text.data() + done, text.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
}

// False means end of output or a read error; a timeout also gives true, so callers must keep their
// own deadline.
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
      // The next search starts behind this match: with "ab ab" received, two waits for "ab" leave
      // seen_ at 2, then 5.
      seen_ = at + text.size();
      return true;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !read_some(static_cast<int>(std::min<long long>(left.count(), 100)))) return false;
  }
}

int QovwinProcess::finish(double seconds) {
  if (in_ >= 0) {
    close(in_);
    in_ = -1;
  }
  // One deadline covers both draining and exit. Reading on keeps the program from blocking on a
  // full output pipe and completes the transcript.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (outfd_ >= 0 && std::chrono::steady_clock::now() < deadline) read_some(100);
  int ws = 0;
  for (;;) {
    const pid_t r = waitpid(pid_, &ws, WNOHANG);
    if (r == pid_) break;
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &ws, 0);
      // The pid is reaped and may be reused, so the destructor must not signal it.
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
