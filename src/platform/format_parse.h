// Parsed edit formats shared by the output and input editors: the format
// string turned into a flat program of descriptors with group jumps.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <span>
#include <vector>

#include "platform/fortio.h"

namespace qov::fio::detail {

enum class Op : std::uint8_t {
  Lit,           // quoted literal or nH text (output only)
  A, I, F, E, D, ES, EN, G, L, Z, B, O,   // data descriptors
  X, T, TL, TR,  // positioning
  Slash,         // end of record (rep times)
  Colon,         // stop when no item is left
  Scale,         // kP (k in w)
  SignPlus, SignSuppress, SignDefault, BlankNull, BlankZero,
  Dollar,        // no end of record after the last one ($ or \)
  Begin,         // group start: rep = repeat count, jump = index of its End
  End,           // group end: jump = index of its Begin
};

inline bool is_data(Op op) { return op >= Op::A && op <= Op::O; }

// The most groups open at once inside the format's own parentheses: the
// parser refuses a deeper format, and the walker keeps one frame per group.
inline constexpr int kMaxGroupDepth = 29;

// One descriptor. w = -1 means "no width given" (a, and the defaults of
// f/e/g), d = -1 "no decimals given", e = -1 "no exponent width",
// m = -1 "no minimum digits".
struct Ins {
  Op op;
  int rep = 1;
  int w = -1;
  int d = -1;
  int e = -1;
  int m = -1;
  int lit_off = 0;  // literal text: offset and length in Program::lits
  int lit_len = 0;
  int jump = 0;
};

struct Program {
  std::vector<Ins> ins;
  std::string lits;
  int revert = 0;        // where reversion starts: the last top-level group, or 0
  bool has_data = false;
  std::string error;     // non-empty when the format could not be parsed
};

// Parses a format (with or without its outer parentheses). The result is
// cached per format text for the life of the process; never null, check
// `error`.
const Program& parse_cached(std::string_view fmt);
// Parses without the cache (for tests and one-off use).
Program parse_format(std::string_view fmt);

// Receives the records a format makes, one by one. `flags` has kLastRecord
// on the last one, and kNoAdvance too when the format asked for no end of
// line after it ($). Returns false when the record could not be written.
inline constexpr int kLastRecord = 1;
inline constexpr int kNoAdvance = 2;
using RecordSink = bool (*)(void* ctx, std::string_view record, int flags);

// Applies a format to items and hands each record (the last one included)
// to the sink. kError for a bad format, an item of the wrong kind, or a
// sink that failed. `widen`: i and f fields too narrow for their value widen.
int run_format(std::string_view fmt, std::span<const Item> items, RecordSink sink, void* ctx, bool widen = false);
int format_into(std::vector<std::string>& records, std::string_view fmt, std::span<const Item> items);

// Supplies the records of a read one by one: kOk, kEnd or kError.
using NextRecord = int (*)(void* ctx, std::string& record);
// The records given, in order, then the end (kEnd): the context of next_given.
struct GivenRecords {
  std::span<const std::string> recs;
  std::size_t k = 0;
};
int next_given(void* ctx, std::string& record);

// Formatted read over records taken from `next` as the format needs them;
// `padded` (optional) is set when a field runs past the end of its record.
int read_fmt_from(NextRecord next, void* ctx, std::string_view fmt, std::span<const Target> targets,
                  bool* padded = nullptr);
// List-directed read over records taken from `next` until every target has
// a value or a '/' ends it.
int read_list_from(NextRecord next, void* ctx, std::span<const Target> targets, int* consumed);

// Numbers in input fields, blanks already removed. A real without a point
// takes `d` implied decimals; without an exponent the scale factor k divides
// it by 10^k. `as_float` rounds the decimal value straight to a float.
bool parse_int_text(std::string_view s, long long& v);
bool parse_real_text(std::string_view s, int d, int k, bool as_float, double& v);
// Fortran logical input: optional point, then T or F (any case), the rest ignored.
bool parse_logical_text(std::string_view s, bool& v);
// Stores a value in a target (text blank-padded or cut to its length);
// false when the kinds do not go together.
bool store_int(const Target& t, long long v);
bool store_real(const Target& t, double v);
void store_text(const Target& t, std::string_view s);

}  // namespace qov::fio::detail
