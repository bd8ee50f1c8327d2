// What every fuzz target shares: the scratch directory, the clean state of
// each input, the dialog run on an answer stream and the data-set checks.
#include "harness.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "columnfile/columnfile.h"
#include "fault/fault.h"
#include "main/main_program.h"
#include "math/geometry.h"
#include "platform/clock.h"
#include "platform/fortio.h"
#include "platform/process.h"
#include "platform/random16.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov::fuzz {

namespace {

namespace fs = std::filesystem;

// A stop of the program, thrown by the stop handler back to run_answers.
struct ProgramStop {
  int status;
};

[[noreturn]] void throw_stop(int status) { throw ProgramStop{status}; }

// The budgets of the run in progress (harness.h): the draws and the tensor
// ratings left, and when the run started. A draw or a rating past a budget
// stops the program where it stands; every 256th draw (a search that redraws
// its histograms at every tensor writes kilobytes per draw) and every rating
// look at the processor time the run has taken.
struct RunBudget {
  bool on = false;  // inside run_answers
  long draws_left = 0;
  long ratings_left = 0;
  std::clock_t started = 0;
};
RunBudget run_budget;

constexpr int kBudgetStatus = 1;
bool past_processor_budget() {
  return static_cast<double>(std::clock() - run_budget.started) > kProcessorSecondsBudget * CLOCKS_PER_SEC;
}
[[noreturn]] void stop_spent_run() {
  set_random_source(nullptr);
  stop_program(kBudgetStatus);
}
int budgeted_draw() {
  RunBudget& b = run_budget;
  if (--b.draws_left < 0 || (b.draws_left % 256 == 0 && past_processor_budget())) stop_spent_run();
  set_random_source(nullptr);
  const int draw = Random();
  set_random_source(budgeted_draw);
  return draw;
}
// Tensors it1..it2 about to be rated by the misfit engine.
void rate_tensors(int it1, int it2) {
  RunBudget& b = run_budget;
  if (!b.on) return;
  b.ratings_left -= std::max(static_cast<long>(it2) - it1 + 1, 0L);
  if (b.ratings_left < 0 || past_processor_budget()) stop_spent_run();
}

bool ready = false;
fs::path scratch;
fs::path home;  // the working directory outside the runs (the fuzzer's paths are relative to it)
// The data files of the scratch directory and their contents.
std::map<std::string, std::string> data_copies;

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_whole(const fs::path& p, std::string_view text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The scratch directory back to its data files: anything an input made is
// removed, a data file it changed is written again.
void restore_scratch() {
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(scratch, ec)) {
    const std::string name = e.path().filename().string();
    auto it = data_copies.find(name);
    if (it == data_copies.end()) {
      fs::remove_all(e.path(), ec);
    } else if (!e.is_regular_file(ec) || e.file_size(ec) != it->second.size() || slurp(e.path()) != it->second) {
      fs::remove_all(e.path(), ec);
      write_whole(e.path(), it->second);
    }
  }
  for (const auto& [name, text] : data_copies) {
    if (!fs::exists(scratch / name, ec)) write_whole(scratch / name, text);
  }
}

void terminal_units() {
  fio::reset_units();
  fio::attach_output_buffer(6);
}

constexpr float kTol = 1.0e-5f;

bool finite(float x) { return std::isfinite(x); }

void need(bool ok, std::string_view what, int i, float value) {
  if (!ok) fail_datum(what, i, value);
}

void check_azimuth(float a, std::string_view what, int i) {
  need(a >= 0.0f && a < anglerad.pi2, what, i, a);
}
void check_dip(float d, std::string_view what, int i) {
  need(d >= 0.0f && d <= anglerad.pio2 + kTol, what, i, d);
}

// A frame stored as three columns of three components.
void check_frame(const float* f, std::string_view what, int i) {
  for (int a = 0; a < 3; ++a) {
    for (int b = a; b < 3; ++b) {
      double dot = 0;
      for (int c = 0; c < 3; ++c) {
        need(finite(f[3 * a + c]), what, i, f[3 * a + c]);
        dot += static_cast<double>(f[3 * a + c]) * f[3 * b + c];
      }
      const double want = a == b ? 1.0 : 0.0;
      need(std::fabs(dot - want) < 1.0e-3, what, i, static_cast<float>(dot));
    }
  }
}

}  // namespace

void setup(std::initializer_list<std::string_view> data_files) {
  if (ready) return;
  ready = true;
  std::string tmpl = (fs::temp_directory_path() / "qov_fuzz_XXXXXX").string();
  if (mkdtemp(tmpl.data()) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  scratch = tmpl;
  for (std::string_view f : data_files) {
    const fs::path src = fs::path(QOV_TEST_DATA) / f;
    std::string text = slurp(src);
    if (text.empty()) {
      std::fprintf(stderr, "fuzz set-up: no data file %s\n", src.c_str());
      std::abort();
    }
    data_copies[src.filename().string()] = std::move(text);
  }
  home = fs::current_path();
  restore_scratch();
  // The clock and the user do not change from one input to the next.
  platform::ClockStandIn fixed;
  fixed.now = {2026, 1, 2, 3, 4, 5, 0};
  platform::set_clock_stand_in(&fixed);
  set_stop_handler(throw_stop);
  std::atexit([] {
    std::error_code ec;
    fs::remove_all(scratch, ec);
  });
}

// A new process starts with the data sets and the column reader's store in
// their initial state; each input after the first gets them back so.
void reset_data_blocks() {
  readrealreset();
  fsreset();
  sttreset();
}

void begin_input_bare() {
  terminal_units();
  restore_scratch();
  rand(1);
  reset_data_blocks();
}

void begin_input(std::span<const std::string_view> steps) {
  static bool started = false;
  begin_input_bare();
  MainLocals m;
  for (const StartupStep& step : startup_table()) {
    bool wanted = !started;
    for (std::string_view s : steps) wanted = wanted || s == step.routine;
    if (wanted) step.call(m);
  }
  started = true;
  iocom.lpause = false;
  take_transcript();
}

void quiet_menus() { iocom.lwito(2) = false;
}

std::string put_file(std::string_view name, const std::uint8_t* data, std::size_t size) {
  return put_file(name, std::string_view(reinterpret_cast<const char*>(data), size));
}

std::string put_file(std::string_view name, std::string_view text) {
  write_whole(scratch / name, text);
  return std::string(name);
}

std::string scratch_path(std::string_view name) { return (scratch / name).string(); }

void check_plot_file(std::string_view name, bool finite_numbers) {
  std::ifstream in(scratch / name, std::ios::binary);
  std::ostringstream whole;
  whole << in.rdbuf();
  const std::string plot = whole.str();
  if (plot.rfind("%!", 0) != 0 || plot.find("%%EOF") == std::string::npos) fail("the plot file is not finished");
  if (!finite_numbers) return;
  std::istringstream tokens(plot);
  std::string t;
  while (tokens >> t) {
    std::string l;
    for (char c : t) l += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (l == "nan" || l == "-nan" || l == "inf" || l == "-inf" || l == "infinity" || l == "-infinity")
      fail("the plot file holds a number that is not finite");
  }
}

bool run_answers(void (*routine)(), std::string answers) {
  fio::attach_input_text(5, std::move(answers));
  bool finished = true;
  fs::current_path(scratch);
  run_budget = {true, kRandomDrawBudget, kRatedTensorBudget, std::clock()};
  set_random_source(budgeted_draw);
  try {
    routine();
  } catch (const ProgramStop&) {
    finished = false;
  }
  run_budget.on = false;
  set_random_source(nullptr);
  fs::current_path(home);
  // The answers end with the routine: nothing is left for the next one.
  fio::close(5);
  return finished;
}

bool run_input_menu(void (*menu)(), int id, int ifmt, std::string_view file) {
  std::string answers = "100\n" + std::to_string(id) + "\n99\n" + std::to_string(ifmt) + "\n1000\n";
  answers += file;
  answers += std::string(13, '\n');
  answers += "99\n99\n99\n99\n";
  return run_answers(menu, answers);
}

std::string take_transcript() { return fio::take_output(6); }

void check_device_points() {
  const std::string t = take_transcript();
  for (std::size_t at = t.find(" in meters ="); at != std::string::npos; at = t.find(" in meters =", at + 1)) {
    const std::size_t end = t.find('\n', at);
    const std::string_view line = std::string_view(t).substr(at, end == std::string::npos ? t.npos : end - at);
    if (line.find("NaN") == line.npos && line.find("Inf") == line.npos) continue;
    const std::size_t from = at > 6000 ? at - 6000 : 0;
    std::fprintf(stderr, "...\n%.*s\n", static_cast<int>(std::min(t.size(), at + 200) - from), t.data() + from);
    fail("a point that is not a finite number reached the plot device");
  }
}

void fail(std::string_view what) {
  std::string t = take_transcript();
  if (t.size() > 6000) t = "...\n" + t.substr(t.size() - 6000);
  std::fprintf(stderr, "%s\n----- end of the transcript -----\n%.*s\n", t.c_str(), static_cast<int>(what.size()),
               what.data());
  std::fflush(stderr);
  std::error_code ec;
  fs::remove_all(scratch, ec);
  std::abort();
}

double vector_angle(const float* a, const float* b, bool as_axes) {
  double dot = 0, na = 0, nb = 0;
  for (int c = 0; c < 3; ++c) {
    dot += static_cast<double>(a[c]) * b[c];
    na += static_cast<double>(a[c]) * a[c];
    nb += static_cast<double>(b[c]) * b[c];
  }
  double cosine = dot / std::sqrt(na * nb);
  if (as_axes) cosine = std::fabs(cosine);
  return std::acos(std::fmax(-1.0, std::fmin(1.0, cosine)));
}

bool holds_no_datum(std::string_view text, int header_lines) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  int nline = 0;
  while (!text.empty()) {
    // A line ends at a line feed, a carriage return and line feed, or a lone
    // carriage return.
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    const std::string_view line = text.substr(0, end);
    std::size_t next = end;
    if (next < text.size()) next += text.compare(next, 2, "\r\n") == 0 ? 2 : 1;
    text.remove_prefix(next);
    if (++nline <= header_lines) continue;
    if (line.find_first_not_of(" \t") != std::string_view::npos) return false;
  }
  return true;
}

bool cut_last_line(std::string_view text, unsigned pick, bool free_format, CutFile& c) {
  c.whole = std::string(text);
  if (c.whole.empty() || (c.whole.back() != '\n' && c.whole.back() != '\r')) c.whole += '\n';
  // The last line: from the end of the one before it to its own line end.
  std::size_t end = c.whole.size() - 1;
  if (end > 0 && c.whole[end] == '\n' && c.whole[end - 1] == '\r') --end;
  std::size_t start = end;
  while (start > 0 && c.whole[start - 1] != '\n' && c.whole[start - 1] != '\r') --start;
  // A byte order mark before the first line is no part of it: not cut inside.
  const std::size_t from = start == 0 && c.whole.starts_with("\xEF\xBB\xBF") ? start + 3 : start;
  std::vector<std::size_t> at;  // the columns that a cut may end before
  for (std::size_t k = from + 1; k < end; ++k) {
    const char b = c.whole[k - 1];
    const bool separator = b == ' ' || b == '\t' || b == ',';
    const bool begun = (b == '-' || b == '+' || b == '.') &&
                       (k - 1 == from || c.whole[k - 2] == ' ' || c.whole[k - 2] == '\t' || c.whole[k - 2] == ',');
    if (!free_format || separator || begun) at.push_back(k);
  }
  if (at.empty()) return false;
  c.before = c.whole.substr(0, start);
  c.cut = c.whole.substr(0, at[pick % at.size()]);
  return true;
}

namespace {

std::string kept_records(const std::string& r) {
  if (r == kLoadedSet || r.size() < 2 * sizeof(int)) return r;
  int id = 0, n = 0;
  std::memcpy(&id, r.data(), sizeof id);
  std::memcpy(&n, r.data() + sizeof id, sizeof n);
  return "type " + std::to_string(id) + ", " + std::to_string(n) + " records";
}

}  // namespace

bool header_failed(std::string_view transcript) {
  for (std::string_view words : {"WHILE READING HEADER LINES", "WHILE READING TITLE", "WHILE SKIPPING HEADER",
                                 "WHILE READING COLUMN HEADERS", "th HEADER LINE", "WHILE READING DATA NUMBER 0\n"}) {
    if (transcript.find(words) != std::string_view::npos) return true;
  }
  return false;
}

void check_cut_records(const std::string& before, const std::string& whole, const std::string& cut) {
  for (const std::string* r : {&before, &whole, &cut}) {
    if (*r == kHeaderFailed) return;
  }
  if (cut == before || cut == whole) return;
  fail("a file cut inside its last line kept a record of that line (kept " + kept_records(cut) + "; without the line " +
       kept_records(before) + ", whole " + kept_records(whole) + ")");
}

std::string record_bytes(int id, int n, int nvar, const std::function<RecordValue(int i, int v)>& value) {
  std::string r;
  r.append(reinterpret_cast<const char*>(&id), sizeof id);
  r.append(reinterpret_cast<const char*>(&n), sizeof n);
  for (int i = 1; i <= n; ++i) {
    for (int v = 1; v <= nvar; ++v) {
      const RecordValue x = value(i, v);
      r.append(static_cast<const char*>(x.p), x.size);
    }
  }
  return r;
}

std::string read_records(std::string_view name, std::string_view text, void (*load)(),
                         const std::function<bool(const std::string&)>& read, std::string (*records)()) {
  readrealreset();
  load();
  const std::string file = put_file(name, text);
  take_transcript();
  if (!read(file)) fail("the data input did not end on its answers (a file cut inside its last line)");
  if (header_failed(take_transcript())) return std::string(kHeaderFailed);
  return records();
}

void check_cut_file(std::string_view text, unsigned pick, bool free_format,
                    const std::function<std::string(std::string_view)>& read, bool blank_data, int header_lines) {
  CutFile c;
  if (!cut_last_line(text, pick, free_format, c)) return;
  if (blank_data && holds_no_datum(c.before, header_lines)) return;
  const std::string before = read(c.before), whole = read(c.whole);
  check_cut_records(before, whole, read(c.cut));
}

void fail_datum(std::string_view what, int i, double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, " (datum %d, value %.9g)", i, value);
  fail(std::string(what) + buf);
}

void check_fault_set(bool dips_as_read) {
  const FsBlk1& b = fsblk1;
  need(b.nfs >= 0 && b.nfs <= kMaxFs, "fault count outside the capacity", 0, static_cast<float>(b.nfs));
  need(b.nmultfs >= 0 && b.nmultfs <= 2, "planes per datum", 0, static_cast<float>(b.nmultfs));
  for (int i = 1; i <= b.nfs; ++i) {
    for (int v = 1; v <= b.nvarfs; ++v) {
      if (b.ivafstype(v) != 1) continue;
      need(finite(b.rfs(i, b.jfsacol(v))), "fault column not finite", i, b.rfs(i, b.jfsacol(v)));
    }
    for (int p = 1; p <= b.nmultfs; ++p) {
      const float s = b.rfs(i, b.jfsacol(b.ivazi(p))), d = b.rfs(i, b.jfsacol(b.ivdip(p)));
      check_azimuth(s, "fault strike outside [0, 2 pi)", i);
      if (dips_as_read) {
        need(finite(d), "fault dip not finite", i, d);
      } else {
        check_dip(d, "fault dip outside [0, pi/2]", i);
      }
      if (b.lslipfs != 0 && b.ivrak(p) != 0) {
        const float r = b.rfs(i, b.jfsacol(b.ivrak(p)));
        need(r > -anglerad.pi - kTol && r <= anglerad.pi + kTol, "fault rake outside (-pi, pi]", i, r);
      }
      const float* f = fsblk1.egfs.slab(1, p) + 9 * (i - 1);
      check_frame(f, "fault frame not orthonormal", i);
      // The normal (third column) is the plane's downward normal.
      const double nx = std::sin(d) * std::sin(s), ny = -std::sin(d) * std::cos(s), nz = std::cos(d);
      const double c = nx * f[6] + ny * f[7] + nz * f[8];
      need(std::fabs(c) > 0.999, "fault frame normal is not the plane's", i, static_cast<float>(c));
    }
    if (b.lstratfs != 0) {
      check_azimuth(b.rfs(i, b.jfsacol(b.ivazstratfs)), "bedding strike outside [0, 2 pi)", i);
      const float d = b.rfs(i, b.jfsacol(b.ivdipstratfs));
      if (dips_as_read) {
        need(finite(d), "bedding dip not finite", i, d);
      } else {
        check_dip(d, "bedding dip outside [0, pi/2]", i);
      }
    }
  }
}

void check_stress_set() {
  const SttBlk1& b = sttblk1;
  need(b.nstt >= 0 && b.nstt <= kSttMax, "tensor count outside the capacity", 0, static_cast<float>(b.nstt));
  for (int i = 1; i <= b.nstt; ++i) {
    for (int v = 1; v <= b.nvarstt; ++v) {
      if (b.ivastttype(v) != 1) continue;
      need(finite(b.rstt(i, sttcol(v))), "stress column not finite", i, b.rstt(i, sttcol(v)));
    }
    if (b.laxstt != 0) {
      for (int k = 1; k <= 3; ++k) {
        check_azimuth(b.rstt(i, sttcol(b.ivazstt(k))), "stress axis azimuth outside [0, 2 pi)", i);
        // An axis pointing upward keeps its negative plunge.
        const float p = b.rstt(i, sttcol(b.ivplstt(k)));
        need(std::fabs(p) <= anglerad.pio2 + kTol, "stress axis plunge outside [-pi/2, pi/2]", i, p);
      }
      check_frame(sttblk1.sgstt.slab(i), "stress frame not orthonormal", i);
    }
    if (b.lr0stt != 0) {
      const float r0 = b.rstt(i, sttcol(b.ivr0stt));
      need(r0 >= 0.0f && r0 <= 1.0f, "r0 outside [0, 1]", i, r0);
    }
  }
}

// The fuzz targets are linked with --wrap=_ZN3qov8sttonfs2Eiii: a call of
// qov::sttonfs2(int, int, int) from another source of the program comes
// here, and __real__ZN3qov8sttonfs2Eiii is the engine itself.
extern "C" void __real__ZN3qov8sttonfs2Eiii(int it1, int it2, int level);
extern "C" void __wrap__ZN3qov8sttonfs2Eiii(int it1, int it2, int level) {
  rate_tensors(it1, it2);
  __real__ZN3qov8sttonfs2Eiii(it1, it2, level);
}

}  // namespace qov::fuzz
