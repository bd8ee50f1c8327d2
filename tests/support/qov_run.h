// Running the real qov program for end-to-end tests: a fresh temporary
// directory, the answers on standard input, a timeout, and the transcript
// with the values of the clock, the user and the machine masked.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/scratch_dir.h"
#include "support/text.h"

namespace qov::e2e {

// The text helpers, and the scratch directory for the files that runs write
// by absolute paths.
using support::cat;
using support::contains;
using support::count_of;
using support::file_text;
using support::in_order;
using support::lines_of;
using support::lines_text;
using support::ScratchDir;
using support::split_tabs;
using support::table_rows;

struct QovFile {
  std::string name;     // relative to the run directory
  std::string content;
};

// Input sent while the run goes on: once `after` shows in the transcript
// (past where the previous step's text showed), the file-size limit becomes
// file_size_limit (when >= 0; kNoFileSizeLimit lifts it, as space freed on a
// full disk) and the text is sent.
inline constexpr long long kNoFileSizeLimit = -2;
struct QovStep {
  std::string after;
  std::string input;
  long long file_size_limit = -1;  // -1: the limit stays as it is
};

struct QovOptions {
  std::vector<QovFile> files;    // written into the run directory first
  double timeout_seconds = 20.0;
  std::vector<std::string> read_back = {};  // files of the run directory to keep, read after the run
  // >= 0: the largest file, in bytes, that the run may write (RLIMIT_FSIZE,
  // with SIGXFSZ ignored): a write beyond it fails as on a full disk.
  long long file_size_limit = -1;
  // false: SIGXFSZ is left at its default action in the run, so that only
  // the program's own handling keeps a write past the limit from ending it.
  bool ignore_sigxfsz = true;
  // Sent one after the other after the input, each when its text has shown;
  // the input ends after the last.
  std::vector<QovStep> steps = {};
};

struct QovRun {
  int status = -1;           // exit status; -1 when killed by a signal or the timeout
  bool timed_out = false;
  double seconds = 0;        // wall time of the run
  double cpu_seconds = 0;    // processor time of the run (user and system)
  long max_rss_kib = 0;      // the run's largest resident memory, KiB
  long minor_faults = 0;     // pages the run faulted in without reading the disk
  double menu_seconds = -1;  // wall time until the first main menu question was written (-1: never)
  std::string transcript;    // standard output and standard error, in order
  std::string masked;        // the transcript with the values below masked
  std::vector<QovFile> kept;  // the files of read_back that the run left, in that order
  // The masked values, in the order met.
  std::vector<std::string> dates, times, users, hosts, systems, cpus, elapsed, cputimes;
};

// Runs QOV_BINARY in a new temporary directory (removed afterwards) on the
// given standard input, which ends after the text.
QovRun run_qov(std::string_view input, const QovOptions& options = {});
// The same run of another program (the empty process that start-up times are held against).
QovRun run_program(const std::string& binary, std::string_view input, const QovOptions& options = {});

// Masks, in a transcript: dates and times after "on"/"ON:" ... "at"/"AT"
// (<DATE>, <TIME>), the User, Host, System and CPU lines of the start banner
// and the "By" and "System :" lines of the run information (<USER>, <HOST>,
// <SYSTEM>, <CPU>), the elapsed and CPU times of the end banner (<ELAPSED>,
// <CPUTIME>) and the picture that closes it (one line <PICTURE>).
std::string mask_transcript(std::string_view transcript, QovRun* found = nullptr);

// Output of a shell command, without its final newline.
std::string shell_output(const std::string& command);

// Writes an executable shell script (a stand-in for a tool): "#!/bin/sh",
// then the body.
void write_script(const std::string& path, const std::string& body);

// An independent count of a written table by awk with TAB as the field
// separator: "<fields of line 2> <records after line 2> <records with another
// number of fields>".
std::string awk_field_counts(const std::string& path);

}  // namespace qov::e2e
