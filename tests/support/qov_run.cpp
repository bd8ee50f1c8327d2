// Runs the qov binary under a timeout in a temporary directory and masks the
// run-dependent values of its transcript.
#include "support/qov_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
// GCC 12 with the sanitizers warns falsely of an uninitialised std::function inside <regex>.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <stdexcept>

#include "support/child_process.h"

namespace qov::e2e {

namespace {

// A string shorter than the prefix gives false, since substr stops at its end.
bool starts_with(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

}  // namespace

// Returns an empty string when the shell can't be started. The command's exit status is dropped,
// so a failure shows only in the text.
std::string shell_output(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return out;
  char buf[512];
  std::size_t n = 0;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  pclose(p);
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

void write_script(const std::string& path, const std::string& body) {
  // The temporary stream is closed at the end of this statement, so the script is complete on disk
  // before it is made executable.
  std::ofstream(path) << "#!/bin/sh\n" << body;
  chmod(path.c_str(), 0755);
}

std::string awk_field_counts(const std::string& path) {
  return shell_output("awk -F'\\t' 'NR==2{n=NF} NR>2 && NF!=n{bad++} END{print n, NR-2, bad+0}' '" + path + "'");
}

std::string mask_transcript(std::string_view transcript, QovRun* found) {
  static const std::regex date_time(R"((\d{4}-\d{2}-\d{2})( (?:at|AT) )(\d{2}:\d{2}:\d{2}))");
  // The first group is greedy, so the line splits at its last " on ": a user name may contain " on
  // ", the host may not.
  static const std::regex by_line(R"(^ By (.*) on (.*)$)");
  static const std::regex system_line(R"(^ System : (\S*) (.*)$)");
  static const std::regex time_line(R"(^ @ (ELAPSED TIME =|CPU TIME     =) +(\S+ \S+)$)");
  const std::string rule = " @" + std::string(49, '-');
  const std::string closing = " " + std::string(50, '@');

  std::string out;
  bool after_cpu_time = false, in_picture = false;
  for (const std::string& raw : lines_of(transcript)) {
    std::string line = raw;
    if (in_picture) {
      // Picture lines are dropped until the closing line, which then falls through and is written
      // after <PICTURE>. Without a closing line, the rest of the transcript is dropped.
      if (line != closing) continue;
      in_picture = false;
      out += " <PICTURE>\n";
    } else if (after_cpu_time && line == rule) {
      after_cpu_time = false;
      in_picture = true;
      out += line + "\n";
      continue;
    }
    std::smatch m;
    std::string masked;
    std::string rest = line;
    // Takes every date on the line, moving the text before each into masked. The match points into
    // rest, so its parts are copied out before rest is replaced.
    while (std::regex_search(rest, m, date_time)) {
      if (found) {
        found->dates.push_back(m[1]);
        found->times.push_back(m[3]);
      }
      masked += m.prefix().str() + "<DATE>" + m[2].str() + "<TIME>";
      rest = m.suffix().str();
    }
    line = masked + rest;
    // Keeps the label, replaces all that follows it with the token, and stores the old value if a
    // list is given.
    auto field = [&](std::string_view label, const char* token, std::vector<std::string>* list) {
      if (!starts_with(line, label)) return false;
      if (list) list->push_back(line.substr(label.size()));
      line = std::string(label) + token;
      return true;
    };
    // The calls do the masking themselves and stop at the first label that fits, so the branch
    // body is empty.
    if (field(" @      User: ", "<USER>", found ? &found->users : nullptr) ||
        field(" @      Host: ", "<HOST>", found ? &found->hosts : nullptr) ||
        field(" @    System: ", "<SYSTEM>", found ? &found->systems : nullptr) ||
        field(" @       CPU: ", "<CPU>", found ? &found->cpus : nullptr)) {
    } else if (std::regex_match(line, m, by_line)) {
      if (found) {
        found->users.push_back(m[1]);
        found->hosts.push_back(m[2]);
      }
      line = " By <USER> on <HOST>";
    } else if (std::regex_match(line, m, system_line)) {
      if (found) {
        found->systems.push_back(m[1]);
        found->cpus.push_back(m[2]);
      }
      line = " System : <SYSTEM> <CPU>";
    } else if (std::regex_match(line, m, time_line)) {
      const bool cpu = m[1].str().starts_with("CPU");
      if (found) (cpu ? found->cputimes : found->elapsed).push_back(m[2]);
      line = " @ " + m[1].str() + (cpu ? " <CPUTIME>" : " <ELAPSED>");
      if (cpu) after_cpu_time = true;
    }
    out += line + "\n";
  }
  return out;
}

QovRun run_qov(std::string_view input, const QovOptions& options) { return run_program(QOV_BINARY, input, options); }

QovRun run_program(const std::string& binary, std::string_view input, const QovOptions& options) {
  QovRun run;
  // The directory lasts until this function returns, so read_back files have to be loaded before
  // then.
  const ScratchDir scratch("qov_run");
  if (!scratch.ok()) throw std::runtime_error("mkdtemp failed");
  const std::string& dir = scratch.path();
  for (const QovFile& f : options.files) {
    std::ofstream(std::filesystem::path(dir) / f.name, std::ios::binary) << f.content;
  }

  const auto t0 = std::chrono::steady_clock::now();
  const support::ChildProcess child =
      support::start_child(binary, dir, {}, options.file_size_limit, options.ignore_sigxfsz);
  const pid_t pid = child.pid;
  // A blocking write of a long input could stall while the program itself waits for its full
  // output pipe to be emptied.
  fcntl(child.input, F_SETFL, O_NONBLOCK);

  // The input, to which each step adds its text once that step's text has
  // shown; the input ends when everything is sent and no step is left.
  std::string pending(input);
  // written counts the bytes of pending already sent; seen is the transcript position just past
  // the last step's matched text.
  std::size_t written = 0, next_step = 0, seen = 0;
  int in_fd = child.input;
  const auto end_input = [&] {
    if (in_fd >= 0 && written == pending.size() && next_step == options.steps.size()) {
      close(in_fd);
      in_fd = -1;
    }
  };
  const auto take_steps = [&] {
    // A step is taken only when all earlier text is sent. Its own input makes pending longer and
    // ends the loop, unless that input is empty, when the next step is tried at once.
    while (in_fd >= 0 && written == pending.size() && next_step < options.steps.size()) {
      const QovStep& step = options.steps[next_step];
      const std::size_t at = run.transcript.find(step.after, seen);
      if (at == std::string::npos) return;
      // With "Name? " shown twice, the first step matches at 0 and sets seen to 6, so a second
      // step waiting for "Name? " needs the second one.
      seen = at + step.after.size();
      if (step.file_size_limit >= 0 || step.file_size_limit == kNoFileSizeLimit) {
        rlimit lim{};
        if (prlimit(pid, RLIMIT_FSIZE, nullptr, &lim) == 0) {
          // Only the soft limit changes. The hard limit stays, which lets a later step raise the
          // soft one again. This happens before the step's input is queued, so the limit holds
          // when the program reads it.
          lim.rlim_cur = step.file_size_limit >= 0 ? static_cast<rlim_t>(step.file_size_limit) : lim.rlim_max;
          prlimit(pid, RLIMIT_FSIZE, &lim, nullptr);
        }
      }
      pending += step.input;
      ++next_step;
    }
  };
  // With no input and no steps, the program must see end of file now, or it could wait for input
  // until the timeout.
  end_input();
  const auto deadline = t0 + std::chrono::duration<double>(options.timeout_seconds);
  for (;;) {
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) {
      run.timed_out = true;
      kill(pid, SIGKILL);
      break;
    }
    pollfd fds[2];
    int nfds = 0;
    fds[nfds++] = {child.output, POLLIN, 0};
    // An empty pipe is always writable, so polling it with nothing to send would make the loop
    // spin.
    const bool to_write = in_fd >= 0 && written < pending.size();
    if (to_write) fds[nfds++] = {in_fd, POLLOUT, 0};
    // The cast rounds down; with 0.4 ms left it gives 0, and the added 1 keeps poll from returning
    // at once.
    const int wait_ms =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count()) + 1;
    // An interrupted poll is retried; the deadline check at the top still bounds the loop.
    if (poll(fds, static_cast<nfds_t>(nfds), wait_ms) < 0) continue;
    if (to_write && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t n = write(in_fd, pending.data() + written, pending.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      // A failed write gives up on the input: with in_fd at -1, take_steps and end_input do
      // nothing more, while output is still read.
      if (n < 0) {
        close(in_fd);
        in_fd = -1;
      }
      take_steps();
      end_input();
    }
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      char buf[65536];
      const ssize_t n = read(child.output, buf, sizeof buf);
      // Reading 0 bytes means the output is closed, the normal way out of the loop.
      if (n <= 0) break;
      run.transcript.append(buf, static_cast<std::size_t>(n));
      // The whole transcript is searched because a prompt may arrive split over two reads. The
      // choice prompt counts only after the main program heading.
      if (run.menu_seconds < 0 && run.transcript.find(" @ main program ") != std::string::npos &&
          run.transcript.find(" Enter your choice\n", run.transcript.find(" @ main program ")) != std::string::npos) {
        run.menu_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      }
      take_steps();
      end_input();
    }
  }
  if (in_fd >= 0) close(in_fd);
  close(child.output);
  int wstatus = 0;
  rusage usage{};
  // Reaps the program and gets the usage of this run alone, where getrusage would add up all
  // children waited for so far.
  wait4(pid, &wstatus, 0, &usage);
  run.cpu_seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                    1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
  run.max_rss_kib = usage.ru_maxrss;
  run.minor_faults = usage.ru_minflt;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  if (!run.timed_out && WIFEXITED(wstatus)) run.status = WEXITSTATUS(wstatus);
  run.masked = mask_transcript(run.transcript, &run);
  for (const std::string& name : options.read_back) {
    const std::filesystem::path path = std::filesystem::path(dir) / name;
    // Names that are missing or not regular files are skipped, so kept can be shorter than
    // read_back; match its entries by name, not by index.
    if (std::filesystem::is_regular_file(path)) run.kept.push_back({name, file_text(path.string())});
  }
  return run;
}

}  // namespace qov::e2e
