// Formatted records and units: edit-descriptor output and input as a Fortran
// runtime does it, list-directed input, internal files and numbered units.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ftext.h"

namespace qov::fio {

// I/O status values, as iostat reports them.
inline constexpr int kOk = 0;
inline constexpr int kEnd = -1;      // end of file (or of an internal text)
inline constexpr int kError = 1;     // any other failure (bad number, unit not open, write failed)

// The preconnected standard output, the screen of menus, messages, listings
// and error frames. Every write there widens (see write_wide).
inline constexpr int kScreenUnit = 6;

// One value handed to a formatted write.
struct Item {
  enum class Kind { Int, Real, Double, Logical, Text } kind;
  long long i = 0;
  double d = 0;       // Real keeps the float value exactly
  bool b = false;
  std::string_view t;

  Item() : kind(Kind::Int) {}                                    // an integer 0
  Item(int v) : kind(Kind::Int), i(v) {}                         // NOLINT
  Item(long v) : kind(Kind::Int), i(v) {}                        // NOLINT
  Item(long long v) : kind(Kind::Int), i(v) {}                   // NOLINT
  Item(float v) : kind(Kind::Real), d(v) {}                      // NOLINT
  Item(double v) : kind(Kind::Double), d(v) {}                   // NOLINT
  Item(bool v) : kind(Kind::Logical), b(v) {}                    // NOLINT
  Item(std::string_view v) : kind(Kind::Text), t(v) {}           // NOLINT
  Item(const char* v) : kind(Kind::Text), t(v) {}                // NOLINT
  Item(const std::string& v) : kind(Kind::Text), t(v) {}         // NOLINT
  template <int N>
  Item(const FText<N>& v) : kind(Kind::Text), t(v.sv()) {}       // NOLINT
};

// One variable filled by a read.
struct Target {
  enum class Kind { Int, Real, Double, Logical, Text } kind;
  void* p;
  int len = 0;  // Text: the variable's fixed length

  Target(int& v) : kind(Kind::Int), p(&v) {}                     // NOLINT
  Target(float& v) : kind(Kind::Real), p(&v) {}                  // NOLINT
  Target(double& v) : kind(Kind::Double), p(&v) {}               // NOLINT
  Target(bool& v) : kind(Kind::Logical), p(&v) {}                // NOLINT
  template <int N>
  Target(FText<N>& v) : kind(Kind::Text), p(v.c), len(N) {}      // NOLINT
  Target(char* text, int length) : kind(Kind::Text), p(text), len(length) {}
};

// ---- formatted output ----------------------------------------------------

// Applies the format (with or without its outer parentheses) to the items
// and appends the records it makes: '/' and format reversion start new
// records; output stops at the first data descriptor with no item left.
// A format that cannot be parsed, or an item of the wrong kind for its
// descriptor, gives kError and the records made so far. Kinds: i, z, b, o
// take integers; f, e, d, es, en take reals (an integer there is kError,
// where gfortran stops with a runtime error); a takes texts, l logicals; g
// takes any kind (integers as iw, texts as aw, logicals as lw). Reals are
// rounded from their exact binary value, ties to even, as gfortran does.
// Also accepted: x, t, tl, tr, '/', ':', kP, sp/ss/s, bn/bz, nH, and '$'
// (no end of line after the last record on a unit). "fw" without decimals
// is fw.0; f, e, g without a width are f15.7, e15.7, g15.7; i, z without a
// width are i12, z12; l without a width is l1. Parsed formats are cached by
// their text.
int format(std::vector<std::string>& records, std::string_view fmt, std::span<const Item> items);
int format(std::vector<std::string>& records, std::string_view fmt, std::initializer_list<Item> items);

// Internal write into one text: the first record, blank-padded or cut to the
// text's length. More than one record, or a record longer than the text,
// gives kError (as an internal write past the end does).
int write_text(char* text, int length, std::string_view fmt, std::initializer_list<Item> items);
template <int N>
int write_text(FText<N>& text, std::string_view fmt, std::initializer_list<Item> items) {
  return write_text(text.c, N, fmt, items);
}
// The single record a format makes, as a string (convenience for callers
// that build texts; more than one record gives the first).
std::string format1(std::string_view fmt, std::initializer_list<Item> items);

// ---- formatted input -----------------------------------------------------

// Fixed-column read of one or more records with an edit format (i, f, e, g,
// a, l, x, t, tl, tr, '/'). Numeric fields ignore blanks; a blank field reads
// 0; a short record is padded with blanks; a field that is not a number is
// kError. `records` supplies further records for '/' and reversion; running
// out of records is kEnd. As in gfortran: only the blank is a blank (a tab
// in a numeric field is kError), a sign alone reads 0, a real too small
// reads as 0, and literals in an input format pass over their width. Unlike
// gfortran, reals must be finite: a field that would read as Infinity or NaN
// (an overflow such as 1e39, "inf", "Infinity", "nan" in any case and sign)
// is kError, so no datum, answer or setting read from outside carries one.
int read_fmt(std::span<const std::string> records, std::string_view fmt, std::initializer_list<Target> targets);
// A read of one record. `padded` (optional) tells whether a field of the
// read ran past the end of the record, which then read as if padded with
// blanks (set also when the read fails at such a field): what a read from a
// file opened with pad='no' refuses, at the end of the record (a line that
// ends short of its layout) or at the end of the file (the file's last line,
// without its end of line, record_unended).
int read_fmt_text(std::string_view record, std::string_view fmt, std::initializer_list<Target> targets,
                  bool* padded = nullptr);
int read_fmt_text(std::string_view record, std::string_view fmt, std::span<const Target> targets,
                  bool* padded = nullptr);

// List-directed read from one text: items separated by blanks, tabs or a
// comma; 'quoted' or "quoted" texts with doubled quotes inside; r*value
// repeats; a null value (two commas) leaves the variable unchanged; '/' ends
// the read and leaves the rest unchanged. Too few items in the text is kEnd.
// Reals must be finite, as in read_fmt.
// `consumed` (optional) receives how many targets were assigned or passed.
int read_list_text(std::string_view text, std::initializer_list<Target> targets, int* consumed = nullptr);
int read_list_text(std::string_view text, std::span<const Target> targets, int* consumed = nullptr);
// The same read over the records given, in order, as a read from a unit
// takes them (running out of records is kEnd).
int read_list(std::span<const std::string> records, std::span<const Target> targets, int* consumed = nullptr);

// ---- units ---------------------------------------------------------------

enum class Status { Old, New, Unknown, Replace };
enum class Action { ReadWrite, Read, Write };

// Unit 5 reads standard input, unit 6 writes standard output (the error
// streams of the program are unit 6 too, so order is kept). Any other unit
// number is opened on a file by name.
// Open: Old needs an existing file; New refuses an existing file (kError);
// Unknown opens or creates. Files are positioned at their start; `append`
// positions a writable file at its end. Opening an open unit on the same
// file is kOk and changes nothing; on another file it closes the first.
int open(int unit, std::string_view path, Status status, Action action = Action::ReadWrite, bool append = false);
int close(int unit);
// Closes the unit and removes its file (a close with status "delete"), when
// that is a regular file and not a link to one: kOk when the file is gone,
// kError when nothing was removed (the removal failed, or the unit is not
// open on a file by name: then it is left as it is). For a file that a
// failed write leaves cut.
int close_delete(int unit);
// Closes the unit after a write that failed, its file cut back to the length
// it had at the last flush that succeeded (before any: 0, or the end of the
// file when opened to append): the end of the last block pushed out whole, so
// that what stays reads back record by record. kOk when cut; kError when
// nothing was cut (the unit is not open for writing on a regular file by name,
// or the cut failed): the unit is closed all the same.
int close_cut(int unit);
int rewind(int unit);
bool is_open(int unit);
// The name a unit was opened with ("" when not open).
std::string inquire_name(int unit);
// The unit a file is open on, or -1 (inquire by file).
int unit_of_file(std::string_view path);

// Writes the records of a format to a unit. Returns kOk, or kError when the
// unit is not open for writing, the format fails or the system write fails.
// On the screen unit the write widens, as write_wide does; on any other unit
// a field too narrow for its value shows asterisks.
int write(int unit, std::string_view fmt, std::initializer_list<Item> items);
int write(int unit, std::string_view fmt, std::span<const Item> items);
// As write, widening on any unit: an i or f field too narrow for its value
// widens to the narrowest field that holds it, in that record only, instead
// of showing asterisks; a field that holds its value is as write makes it.
// Two kinds of record widen. The screen shows a value whole: a message or a
// listing shows what a user typed or a file held, whatever its size (write
// does it there). A table that the program writes (the fault and stress
// tables, the result table) must read back with the values it was written
// with, and asterisks would lose them: its writer uses write_wide. The
// fixed-column files (Etchecopar's EF and EFP) do not widen: their reader
// takes each value from its own columns, so a widened field would be read
// cut or run into the next one; their writers keep every value within its
// columns instead.
int write_wide(int unit, std::string_view fmt, std::initializer_list<Item> items);
int write_wide(int unit, std::string_view fmt, std::span<const Item> items);
// As write, but the last record gets no end of line (a prompt that the
// answer follows on the same line); a '$' in the format does the same.
int write_noadvance(int unit, std::string_view fmt, std::initializer_list<Item> items);
// Writes one record as it stands.
int write_record(int unit, std::string_view record);

// The longest record a read takes: longer than any record of the program's
// layouts.
inline constexpr std::size_t kMaxRecord = 64 * 1024;

// Reads the next record (one line, its end-of-line removed; a final line
// without end-of-line still counts; "\n", "\r\n" and a lone "\r" all end a
// line, so files from other systems read line by line). A UTF-8 byte order
// mark (EF BB BF) at the start of the first record after an open or a rewind
// is passed over, so every reader takes a file saved with one as without. Reading the
// keyboard (unit 5 on standard input) first flushes standard output. kEnd at
// end of file, kError when the unit is not open for reading, the read fails
// or the record is longer than kMaxRecord: then the record is empty and the
// rest of that line is passed over (the next read starts after it), so a read
// is bounded in time and memory whatever the unit reads (a device such as
// /dev/zero, a pipe, a binary file); a rest of more than 1 MiB is passed over
// by further reads, each a read error, until the line ends.
int read_record(int unit, std::string& record);
// Whether the last record read from the unit was the file's last line and
// had no end of line: a file written whole ends its last line, one cut off
// inside a line (a download or a copy that stopped) does not. False after an
// open or a rewind, and for a record too long; a read at the end of the file
// leaves it as the last record left it.
bool record_unended(int unit);
// Formatted read from a unit: as read_fmt, taking as many records as the
// format needs.
int read(int unit, std::string_view fmt, std::initializer_list<Target> targets);
int read(int unit, std::string_view fmt, std::span<const Target> targets);
// List-directed read from a unit: goes on over further records until every
// target has a value or a '/' ends it; the rest of the last record read is
// dropped. Empty records supply nothing and the read goes on. `consumed`
// (optional) receives how many targets were assigned or passed, also when
// the end of the file cuts the read short.
int read_list(int unit, std::initializer_list<Target> targets, int* consumed = nullptr);
int read_list(int unit, std::span<const Target> targets, int* consumed = nullptr);

// Writes a unit's pending output to its file: kOk, or kError when the unit
// is not open for writing or the system write fails (a full disk). Once a
// write to a file has failed, the unit writes no more records to it (each is
// kError), so the file stays cut where it failed, without a gap inside it.
// A flush that succeeds marks the end of what close_cut keeps.
int flush(int unit);
// Writes every unit's pending output (before the process ends, and before
// the program waits on the keyboard).
void flush_all();

// ---- stand-ins for tests -------------------------------------------------

// Makes a unit read the given text instead of a file or standard input
// (unit 5 included), until closed.
void attach_input_text(int unit, std::string text);
// Makes a unit collect its output in memory (unit 6 included); take_output
// returns and clears what it collected.
void attach_output_buffer(int unit);
std::string take_output(int unit);
// Closes every unit and restores 5 and 6 to standard input and output.
void reset_units();

}  // namespace qov::fio
