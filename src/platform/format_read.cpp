// Fixed-column formatted input: fields cut from records by the edit format
// and converted as a Fortran runtime reads them (blanks ignored, blank = 0).
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/format_parse.h"
#include "platform/format_walk.h"
#include "platform/fortio.h"

namespace qov::fio {
namespace detail {

namespace {

// Cuts fixed-width fields out of input records as an edit format directs and stores the converted
// values in the caller's targets. read_fmt and read_fmt_text wrap their input as a source of
// records; read_fmt_from gets the parsed program and the first record, then hands a FieldReader to
// walk_format. The reader carries the record, the column, the scale factor and the blank mode from
// one field to the next. Its read_item cuts a field, has a parse function convert it and a store
// function check the target, and a false from any of these means bad input.
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (lower(a[k]) != lower(b[k])) return false;
  return true;
}

}  // namespace

bool parse_int_text(std::string_view s, long long& v) {
  std::size_t k = 0;
  bool neg = false;
  if (k < s.size() && (s[k] == '+' || s[k] == '-')) { neg = s[k] == '-'; ++k; }
  // An empty text or a sign alone is refused here; read_item turns both into 0 before it calls.
  if (k >= s.size()) return false;
  unsigned long long u = 0;
  for (; k < s.size(); ++k) {
    if (!is_digit(s[k])) return false;
    u = u * 10 + static_cast<unsigned>(s[k] - '0');
    if (u > (1ULL << 62)) return false;
  }
  v = neg ? -static_cast<long long>(u) : static_cast<long long>(u);
  return true;
}

// Collects the digits without the point, works out one decimal exponent for them and lets the
// library round digits and exponent in a single step. The sign is kept aside and applied at the
// end.
bool parse_real_text(std::string_view s, int d, int k, bool as_float, double& v) {
  std::size_t p = 0;
  bool neg = false;
  if (p < s.size() && (s[p] == '+' || s[p] == '-')) { neg = s[p] == '-'; ++p; }
  std::string_view rest = s.substr(p);
  if (!rest.empty() && !is_digit(rest[0]) && rest[0] != '.') {
    // Infinity and NaN as the runtime accepts them.
    if (iequals(rest, "inf") || iequals(rest, "infinity")) {
      v = neg ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
      return true;
    }
    if (rest.size() >= 3 && iequals(rest.substr(0, 3), "nan") &&
        (rest.size() == 3 || (rest[3] == '(' && rest.back() == ')'))) {
      v = std::numeric_limits<double>::quiet_NaN();
      return true;
    }
    return false;
  }
  // Mantissa digits (leading zeros dropped) and the position of the point.
  char digits[128];
  int nd = 0;
  long long dexp = 0;  // decimal exponent to apply to the digit string
  bool point = false, any = false;
  for (; p < s.size(); ++p) {
    const char c = s[p];
    if (is_digit(c)) {
      any = true;
      // Leading zeros take no room but still count after the point: "0.005" leaves the digit 5
      // with dexp = -3. If nd is still 0 at the end, the value is zero.
      if (nd == 0 && c == '0') {
        if (point) --dexp;
        continue;
      }
      if (nd < static_cast<int>(sizeof digits)) {
        digits[nd++] = c;
        if (point) --dexp;
      } else if (!point) {
        ++dexp;  // digits beyond what a double can tell only scale
      }
    } else if (c == '.') {
      if (point) return false;
      point = true;
    } else {
      break;
    }
  }
  if (!any) return false;
  bool has_exp = false;
  if (p < s.size()) {
    char c = lower(s[p]);
    // The exponent may follow a letter or start directly with its sign, so "1.5+3" is 1500. In
    // that case the sign is left for the code below to read.
    if (c == 'e' || c == 'd' || c == 'q') {
      ++p;
    } else if (c != '+' && c != '-') {
      return false;
    }
    bool eneg = false;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) { eneg = s[p] == '-'; ++p; }
    // An exponent without digits, as in "1.5e", is refused.
    if (p >= s.size()) return false;
    long long ex = 0;
    for (; p < s.size(); ++p) {
      if (!is_digit(s[p])) return false;
      // Growth stops at six digits, so a very long exponent cannot overflow, while the remaining
      // characters are still checked to be digits.
      if (ex < 100000) ex = ex * 10 + (s[p] - '0');
    }
    dexp += eneg ? -ex : ex;
    has_exp = true;
  }
  // A written point overrides d, and a written exponent switches off the scale factor. "12345"
  // with d = 2 and k = 0 gives 123.45; with k = 1 it gives 12.345.
  if (!point) dexp -= d;
  if (!has_exp) dexp -= k;
  if (nd == 0) {
    // Returned early because there are no digits to convert; "-0" keeps its sign.
    v = neg ? -0.0 : 0.0;
    return true;
  }
  // Room for 128 digits, the 'e', the at most 20 characters of a long long and the closing NUL.
  char buf[160];
  std::memcpy(buf, digits, static_cast<std::size_t>(nd));
  int n = nd;
  buf[n++] = 'e';
  n += static_cast<int>(std::to_chars(buf + n, buf + sizeof buf - 1, dexp).ptr - (buf + n));
  // to_chars writes no NUL, but strtof and strtod below need one.
  buf[n] = '\0';
  if (as_float) {
    // Going through a double first would round twice and could end on a neighbouring float.
    float f = 0;
    auto res = std::from_chars(buf, buf + n, f);
    if (res.ec == std::errc::result_out_of_range) {
      f = std::strtof(buf, nullptr);  // too large: Infinity; too small: 0
    } else if (res.ec != std::errc()) {
      return false;
    }
    v = neg ? -static_cast<double>(f) : static_cast<double>(f);
  } else {
    double x = 0;
    auto res = std::from_chars(buf, buf + n, x);
    if (res.ec == std::errc::result_out_of_range) {
      // from_chars leaves x untouched when out of range, so strtod supplies the infinity or the
      // tiny value. The text holds no decimal point, so the locale has no say in it.
      x = std::strtod(buf, nullptr);
    } else if (res.ec != std::errc()) {
      return false;
    }
    v = neg ? -x : x;
  }
  return true;
}

bool parse_logical_text(std::string_view s, bool& v) {
  std::size_t p = 0;
  // Just the first letter after an optional point counts: ".true." and "tx" both read as true.
  if (p < s.size() && s[p] == '.') ++p;
  if (p >= s.size()) return false;
  const char c = lower(s[p]);
  if (c == 't') { v = true; return true; }
  if (c == 'f') { v = false; return true; }
  return false;
}

bool store_int(const Target& t, long long v) {
  if (t.kind != Target::Kind::Int) return false;
  // The range is tested while v is still a long long, because the cast would otherwise change the
  // value silently.
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
  *static_cast<int*>(t.p) = static_cast<int>(v);
  return true;
}

// A real that is not finite is refused, as a text in a numeric field is.
bool store_real(const Target& t, double v) {
  if (t.kind == Target::Kind::Real) {
    // A double beyond the float range would overflow the conversion.
    if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) {
      // Such a value becomes an infinity so that the test below refuses it and the target stays as
      // it was.
      v = v > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    }
    if (!std::isfinite(v)) return false;
    *static_cast<float*>(t.p) = static_cast<float>(v);
    return true;
  }
  if (t.kind == Target::Kind::Double) {
    if (!std::isfinite(v)) return false;
    *static_cast<double*>(t.p) = v;
    return true;
  }
  return false;
}

void store_text(const Target& t, std::string_view s) {
  char* c = static_cast<char*>(t.p);
  const std::size_t len = static_cast<std::size_t>(t.len);
  // Copies what fits and fills the rest with blanks: "ab" into a length of 4 gives "ab" and two
  // blanks, "abcde" gives "abcd".
  const std::size_t n = std::min(len, s.size());
  std::memcpy(c, s.data(), n);
  std::memset(c + n, ' ', len - n);
}

namespace {

// The input editor of a format's walk: fields cut from the records and
// stored in the targets.
struct FieldReader {
  NextRecord next = nullptr;
  void* ctx = nullptr;
  std::span<const Target> targets;
  bool* padded = nullptr;  // set when a field runs past the end of its record
  std::string rec;
  std::size_t pos = 0;
  // The blank mode and the scale factor stay in force for all later fields until the format sets
  // them again.
  bool blank_zero = false;
  int scale = 0;
  // Holds the field that take returns a view of; the next take overwrites it, so a view must be
  // used up before then.
  std::string field;

  // The w characters from the current position; past the end of the record
  // the field is blank.
  std::string_view take(int w) {
    // At column 3 of a record of 6 characters, a field of width 5 ends at 8: the flag is set, 3
    // characters are copied and 2 stay blank. The flag is only ever raised here, never lowered.
    if (padded && pos + static_cast<std::size_t>(w) > rec.size()) *padded = true;
    field.assign(static_cast<std::size_t>(w), ' ');
    // The position can lie beyond the record after a skip or an earlier field; without this test
    // the subtraction would wrap around.
    if (pos < rec.size()) {
      const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(w), rec.size() - pos);
      std::memcpy(field.data(), rec.data() + pos, n);
    }
    pos += static_cast<std::size_t>(w);
    return field;
  }

  // A numeric field without its blanks (or with blanks as zeros under BZ).
  // Empty when the field is all blank.
  std::string compact(std::string_view f) const {
    // Only the blank counts: a tab in a numeric field is bad data, as the
    // Fortran runtime has it.
    std::string s;
    s.reserve(f.size());
    // Finds the ends of the text first, since leading blanks are dropped in both modes. The field
    // "1 2 " becomes "12", or "1020" under BZ; an all-blank field stays empty even then.
    std::size_t last = f.size();
    while (last > 0 && f[last - 1] == ' ') --last;
    std::size_t first = 0;
    while (first < last && f[first] == ' ') ++first;
    for (std::size_t k = first; k < last; ++k) {
      const char c = f[k];
      if (c == ' ') {
        if (blank_zero) s.push_back('0');
      } else {
        s.push_back(c);
      }
    }
    // Trailing blanks count as zeros too under BZ.
    if (blank_zero && !s.empty())
      for (std::size_t k = last; k < f.size(); ++k) s.push_back('0');
    return s;
  }

  bool read_item(const Ins& in, const Target& t) {
    using K = Target::Kind;
    Op op = in.op;
    // G takes its meaning from the kind of the target, and the rest then runs as if that
    // descriptor had been written.
    if (op == Op::G) {
      switch (t.kind) {
        case K::Int: op = Op::I; break;
        case K::Logical: op = Op::L; break;
        case K::Text: op = Op::A; break;
        default: op = Op::F; break;
      }
    }
    switch (op) {
      case Op::A: {
        if (t.kind != K::Text) return false;
        const int w = in.w < 0 ? t.len : in.w;
        std::string_view f = take(w);
        // A field wider than the target gives its rightmost characters: a5 on "abcde" into a
        // length of 3 stores "cde". A narrower one is padded on the right by store_text.
        if (w >= t.len) store_text(t, f.substr(static_cast<std::size_t>(w - t.len)));
        else store_text(t, f);
        return true;
      }
      case Op::I: case Op::Z: case Op::B: case Op::O: {
        if (t.kind != K::Int) return false;
        // The parser fills in a default width for the numeric descriptors, so w is not negative
        // here.
        std::string s = compact(take(in.w));
        long long v = 0;
        if (s == "+" || s == "-") s.clear();  // a sign alone reads as 0
        if (!s.empty()) {
          if (op == Op::I) {
            if (!parse_int_text(s, v)) return false;
          } else {
            const int base = op == Op::Z ? 16 : (op == Op::O ? 8 : 2);
            unsigned long long u = 0;
            auto res = std::from_chars(s.data(), s.data() + s.size(), u, base);
            // The whole field has to be digits of the base; a minus sign or a prefix such as 0x
            // stops the conversion and is refused.
            if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return false;
            // The 32 bits are taken as they stand, so FFFFFFFF under Z stores -1.
            v = static_cast<long long>(static_cast<std::int32_t>(static_cast<std::uint32_t>(u)));
            if (u > 0xffffffffULL) return false;
          }
        }
        return store_int(t, v);
      }
      case Op::F: case Op::E: case Op::D: case Op::ES: case Op::EN: {
        if (t.kind != K::Real && t.kind != K::Double) return false;
        std::string s = compact(take(in.w));
        double v = 0;
        if (s == "+" || s == "-") s.clear();  // a sign alone reads as 0
        if (!s.empty() && !parse_real_text(s, in.d < 0 ? 0 : in.d, scale, t.kind == K::Real, v)) return false;
        return store_real(t, v);
      }
      case Op::L: {
        if (t.kind != K::Logical) return false;
        std::string_view f = take(in.w);
        std::size_t k = 0;
        while (k < f.size() && f[k] == ' ') ++k;
        bool b = false;
        // Unlike a numeric field, a blank logical field is an error: nothing is left after the
        // blanks and the parse fails.
        if (!parse_logical_text(f.substr(k), b)) return false;
        *static_cast<bool*>(t.p) = b;
        return true;
      }
      default:
        return false;
    }
  }

  std::size_t& column() { return pos; }
  // A literal in an input format passes over as many columns.
  void literal(std::string_view text) { pos += text.size(); }
  int next_record() {
    const int st = next(ctx, rec);
    // The column returns to the start only once a new record has arrived; at the end of input it
    // stays where it was.
    if (st == kOk) pos = 0;
    return st;
  }
  bool item(const Ins& in, std::size_t k) { return read_item(in, targets[k]); }
  void setting(const Ins& in) {
    switch (in.op) {
      case Op::Scale: scale = in.w; break;
      case Op::BlankNull: blank_zero = false; break;
      case Op::BlankZero: blank_zero = true; break;
      default: break;  // signs and $ concern output only
    }
  }
};

}  // namespace

int read_fmt_from(NextRecord next, void* ctx, std::string_view fmt, std::span<const Target> targets, bool* padded) {
  const Program& p = parse_cached(fmt);
  // Tested before any record is fetched, so a bad format consumes no input.
  if (!p.error.empty()) return kError;
  FieldReader r;
  r.next = next;
  r.ctx = ctx;
  r.targets = targets;
  r.padded = padded;
  // The first record is fetched here, so an empty source gives its end status even if there are no
  // targets.
  const int st = next(ctx, r.rec);
  if (st != kOk) return st;
  return walk_format(p, targets.size(), r);
}

int next_given(void* ctx, std::string& rec) {
  auto* s = static_cast<GivenRecords*>(ctx);
  if (s->k >= s->recs.size()) return kEnd;
  // The record is copied, so the reader's buffer does not depend on the caller's strings.
  rec = s->recs[s->k++];
  return kOk;
}

}  // namespace detail

namespace {

// Gives one text as a single record, uncut even if it holds line breaks, and then the end. It only
// views the text, which must outlive the read.
struct TextSource {
  std::string_view text;
  bool used = false;
};


int next_from_text(void* ctx, std::string& rec) {
  auto* s = static_cast<TextSource*>(ctx);
  if (s->used) return kEnd;
  s->used = true;
  rec.assign(s->text.data(), s->text.size());
  return kOk;
}

}  // namespace

int read_fmt(std::span<const std::string> records, std::string_view fmt, std::initializer_list<Target> targets) {
  detail::GivenRecords src{records};
  return detail::read_fmt_from(detail::next_given, &src, fmt, std::span<const Target>(targets.begin(), targets.size()));
}

int read_fmt_text(std::string_view record, std::string_view fmt, std::span<const Target> targets, bool* padded) {
  TextSource src{record};
  // Cleared here because the reader only ever sets it; callers of read_fmt_from have to clear it
  // themselves.
  if (padded) *padded = false;
  return detail::read_fmt_from(next_from_text, &src, fmt, targets, padded);
}

int read_fmt_text(std::string_view record, std::string_view fmt, std::initializer_list<Target> targets, bool* padded) {
  return read_fmt_text(record, fmt, std::span<const Target>(targets.begin(), targets.size()), padded);
}

}  // namespace qov::fio
