// What every fuzz target shares: a scratch directory, the clean state each
// input starts from, the run of a dialog on an answer stream, and the checks
// of the data sets after a read and of a plot file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qov::fuzz {

// Once per process: the scratch directory (the working directory while a
// dialog runs) with the given real data files copied into it from tests/data, a fixed
// clock and the stop handler. Later calls do nothing.
void setup(std::initializer_list<std::string_view> data_files = {});

// Starts one input from a clean state: every unit closed, the scratch
// directory back to its data files, the random sequence from its start, and
// the start-up: the whole table before the first input, then before each
// input the steps of the subsystems the target drives (`steps`, by routine
// name; the others keep the state of the first start-up, as nothing of the
// target changes them), without pauses; the terminal output collected.
// Both first bring the data sets and the column reader's store back to their
// initial state. begin_input_bare leaves the start-up out (the whole program starts itself;
// a target that touches no block needs none).
void begin_input(std::span<const std::string_view> steps);
inline void begin_input(std::initializer_list<std::string_view> steps) {
  begin_input(std::span<const std::string_view>(steps.begin(), steps.size()));
}
void begin_input_bare();

// The start-up steps of the fault and of the stress data input (and output).
inline constexpr std::string_view kFaultSteps[] = {
    "initsio2", "trigoset", "fstype", "sfs", "fsread0", "fswrite0"};
inline constexpr std::string_view kStressSteps[] = {
    "initsio2", "trigoset", "stttype", "sstt", "sttread0", "sttwrite0", "stt2shv"};

// Output level 2 off: the menus are not written (the reader targets, whose
// dialog is fixed; their frames and reports are written as ever).
void quiet_menus();

// Writes bytes into a file of the scratch directory; returns its name.
std::string put_file(std::string_view name, const std::uint8_t* data, std::size_t size);
std::string put_file(std::string_view name, std::string_view text);

// The full name of a file of the scratch directory (for opening it outside
// a dialog run).
std::string scratch_path(std::string_view name);

// Checks a plot file of the scratch directory: finished (it starts with "%!"
// and holds "%%EOF") and, with `finite_numbers`, without a token that reads
// as a number that is not finite; a failed check fails the input.
void check_plot_file(std::string_view name, bool finite_numbers = true);

// Runs one routine of the dialog on the answer stream (unit 5 reads it).
// False when the program stopped (a stop, the end of the answers, or the
// budgets below spent).
bool run_answers(void (*routine)(), std::string answers);

// The work one run may ask for. A few answers ask for minutes of arithmetic
// and plotting: a random search of 200,700 tensors, the optimisation of 100
// tensors over 1216 values each, 3000 generated faults under every tensor.
// The harness counts that work where it is done, and past any budget the run
// stops as a stop of the program does (the plot file finished, the data sets
// left as they are), so that no input takes more than about a second of
// processor time in the fuzz build and the fuzzer's time goes to the dialog:
// - random draws: the random search draws 4 per tensor tried, the synthetic
//   data generator 3 per datum; 2^16 draws are 16,384 tensors, more than five
//   passes of the search over the 3000 rows of the tensor store, or 3000
//   generated faults and then 14,000 tensors;
// - tensors rated by the misfit engine (sttonfs2, each against every fault
//   datum): the searches, the optimisation (which draws nothing) and the
//   analysis rate theirs with it; 2^15 are 90 tensors optimised over the 361
//   values of a parameter;
// - processor time, looked at every 256th draw and at every entry of the
//   misfit engine, for the work the counts do not weigh (histograms redrawn
//   at every tensor, thousands of faults under each).
// The counts make where a run stops the same on every machine and under any
// load; the processor time only ends the runs that the counts let go on too
// long, one pass of the search or one optimised tensor after its budget. The
// calls of sttonfs2 from the rest of the program reach the harness first, as
// the fuzz targets are linked (--wrap, in CMakeLists.txt).
inline constexpr long kRandomDrawBudget = 1L << 16;
inline constexpr long kRatedTensorBudget = 1L << 15;
inline constexpr double kProcessorSecondsBudget = 0.5;

// Runs a data input menu (fsread0 or sttread0) as a user reads one file:
// the type id (100, the id, 99), the format index, 1000 and the file name,
// every further question taken with its default, then 99. False when the
// program stopped.
bool run_input_menu(void (*menu)(), int id, int ifmt, std::string_view file);

// The terminal output collected since the last call (and dropped).
std::string take_transcript();

// Fails when the terminal output since the last take holds the plot device's
// warning of a point that is not a finite number ("x in meters = NaN"): the
// device's reset of such a point is its last guard, never the rule.
void check_device_points();

// A failed check: the message and the end of the transcript on stderr, then
// abort (the fuzzer's crash, the replay's failure).
[[noreturn]] void fail(std::string_view what);
// A failed check of datum i: the message with the datum and the value.
[[noreturn]] void fail_datum(std::string_view what, int i, double value);

// Checks of a data set after a read: every real column finite, the angles
// inside their conventions (strikes and azimuths in [0, 2 pi), dips in
// [0, pi/2], stress axis plunges in [-pi/2, pi/2] (an upward axis keeps its
// negative plunge), rakes in (-pi, pi], r0 in [0, 1]), the frames
// orthonormal and built from the angles, the counts inside the capacity.
// The normalisation after a fault read keeps a dip outside [0, pi/2] as read
// (only the Etchecopar and trend-plunge readers check dips): `dips_as_read`.
void check_fault_set(bool dips_as_read = false);
void check_stress_set();

// Whether a file holds nothing to read for a reader that passes over its
// first `header_lines` lines: none follows them but blank ones (spaces and
// tabs), a UTF-8 byte order mark before the first passed over.
// A read of such a file must leave the loaded set as it was.
bool holds_no_datum(std::string_view text, int header_lines);

// A file cut inside its last line, as a download or a copy that stops: the
// text given with an end of line after its last line (`whole`), the same
// without that line (`before`), and `whole` cut at a column inside that line
// that `pick` chooses, without an end of line (`cut`). A read of `cut` must
// keep what a read of `before` keeps, or (the cut fell after the fields the
// reader takes) what a read of `whole` keeps: never a record of the line cut.
// A fixed-column reader tells a cut at any column; a free-format reader only
// where the cut leaves the values before it whole (`free_format`): after a
// blank, a tab or a comma, or after a sign or a point that begins a value.
// False when the last line offers no such column (the text is left alone).
struct CutFile {
  std::string whole, before, cut;
};
bool cut_last_line(std::string_view text, unsigned pick, bool free_format, CutFile& c);
// The records kept by the reads of the three texts of a CutFile, each
// kLoadedSet when the read kept the loaded set, kHeaderFailed when it failed
// in the lines before its data (header_failed), else the type id and the
// count (two ints) and the records after them: fails unless the cut kept
// those of one of the others. A header that failed is no record: the lines
// of a header may take their items from any line after them (a title line
// that is blank, too few column names), the last one too, and the end of the
// file among them fails the read. Such a file is not compared.
inline constexpr std::string_view kLoadedSet = "the loaded set";
inline constexpr std::string_view kHeaderFailed = "a header that could not be read";
void check_cut_records(const std::string& before, const std::string& whole, const std::string& cut);
// The check of a text read by a data input: cut_last_line(text, pick,
// free_format), each of its texts read with `read` (the records it keeps, as
// check_cut_records takes them), and check_cut_records. `blank_data`: the
// reader takes a blank line for a datum where a line follows it, and the file
// of blank lines alone after its `header_lines` for no datum (EF, EFP), so
// that after blank lines alone a cut may keep either: not compared.
void check_cut_file(std::string_view text, unsigned pick, bool free_format,
                    const std::function<std::string(std::string_view)>& read, bool blank_data = false,
                    int header_lines = 0);
// Whether the transcript of a read tells a failure in the lines before the
// data: header lines, the title, the column names.
bool header_failed(std::string_view transcript);
// The records of a data set as check_cut_records takes them: the type id and
// the count, then for each row 1..n each variable 1..nvar, the `size` bytes
// of its value that `value(i, v)` points at (none: a variable left out).
struct RecordValue {
  const void* p;
  std::size_t size;
};
std::string record_bytes(int id, int n, int nvar, const std::function<RecordValue(int i, int v)>& value);
// The records that a read of `text`, put in the file `name`, keeps over the
// set that `load` loads: `read` (a data input on the file: false when it did
// not end on its answers) from the column reader's store at rest (the values
// a datum leaves unread are those of the read before), then `records`; or
// kHeaderFailed.
std::string read_records(std::string_view name, std::string_view text, void (*load)(),
                         const std::function<bool(const std::string&)>& read, std::string (*records)());

// The two blocks of a data set as loaded before a read, to tell whether the
// read gave them back: equal byte for byte once `menu` has copied into the
// current ones the fields that the input menu may change (its list of
// formats and its choice). Kept in static storage: the blocks are large.
template <class B1, class B2>
struct LoadedSet {
  B1 b1;
  B2 b2;
  B1 now1;
  B2 now2;
  void keep(const B1& x1, const B2& x2) {
    b1 = x1;
    b2 = x2;
  }
  template <class Menu>
  bool same(const B1& x1, const B2& x2, Menu menu) {
    now1 = x1;
    now2 = x2;
    menu(now1, now2, b1, b2);
    return std::memcmp(&now1, &b1, sizeof now1) == 0 && std::memcmp(&now2, &b2, sizeof now2) == 0;
  }
};

// Angle (radians, double precision) between two vectors of three floats, or
// between the two lines they lie on (`as_axes`).
double vector_angle(const float* a, const float* b, bool as_axes = false);

}  // namespace qov::fuzz
