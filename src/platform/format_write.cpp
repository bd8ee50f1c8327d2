// Formatted output: integers, reals, logicals and texts edited into records
// by a parsed format, each record handed to the caller's sink.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/decimal_rounding.h"
#include "platform/format_parse.h"
#include "platform/format_walk.h"
#include "platform/fortio.h"

namespace qov::fio {

namespace {

using detail::Ins;
using detail::kMaxDigits;
using detail::Op;
using detail::Program;
using detail::RecordSink;
using detail::scaled_fixed_text;
using detail::sci_digits;

// The record being built: characters are placed at `pos`; positioning past
// the end leaves a gap that blanks fill only when something is written
// after it.
struct Rec {
  std::string buf;      // storage; only the first `len` characters count
  std::size_t len = 0;
  std::size_t pos = 0;

  char* place(std::size_t n) {
    const std::size_t need = pos + n;
    if (need > buf.size()) buf.resize(std::max<std::size_t>(need, 2 * buf.size() + 64));
    if (pos > len) std::memset(buf.data() + len, ' ', pos - len);
    if (need > len) len = need;
    char* p = buf.data() + pos;
    pos = need;
    return p;
  }
  void put(const char* p, std::size_t n) { std::memcpy(place(n), p, n); }
  void blanks(std::size_t n) { std::memset(place(n), ' ', n); }
  void stars(std::size_t n) { std::memset(place(n), '*', n); }
  std::string_view view() const { return std::string_view(buf.data(), len); }
  void clear() { len = 0; pos = 0; }
};

// Widening (a widening write, or any write on the screen unit): an i or f
// field too narrow for its value gets the narrowest width that holds it
// instead of asterisks (an integer under g is edited as an i field). The
// width is settled from the edited value before the field is placed, for
// both alike, so a field widens wherever it stands in the record: one
// placed before the record's end (by a T or TL back) covers as many more
// characters of what follows it as it is wider.
struct Mode {
  bool plus = false;   // SP
  int scale = 0;       // kP
  bool widen = false;  // see above
};

// Right-justifies `len` characters of `body` (with an optional sign before
// it) into a field of width w; too wide gives w asterisks.
void put_field(Rec& r, int w, char sign, const char* body, int len) {
  const int need = len + (sign ? 1 : 0);
  if (need > w) { r.stars(static_cast<std::size_t>(w)); return; }
  char* p = r.place(static_cast<std::size_t>(w));
  const int pad = w - need;
  std::memset(p, ' ', static_cast<std::size_t>(pad));
  p += pad;
  if (sign) *p++ = sign;
  std::memcpy(p, body, static_cast<std::size_t>(len));
}

void edit_int(Rec& r, const Ins& in, long long v, const Mode& mode) {
  char buf[40];
  const bool neg = v < 0;
  unsigned long long u = neg ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
  char digits[24];
  int nd = 0;
  if (!(u == 0 && in.m == 0)) {
    char* end = std::to_chars(digits, digits + sizeof digits, u).ptr;
    nd = static_cast<int>(end - digits);
  }
  int len = 0;
  for (int k = nd; k < in.m && len < 30; ++k) buf[len++] = '0';
  std::memcpy(buf + len, digits, static_cast<std::size_t>(nd));
  len += nd;
  const char sign = neg ? '-' : (mode.plus ? '+' : '\0');
  int w = in.w;
  if (w == 0 || mode.widen) w = std::max(w, std::max(1, len + (sign ? 1 : 0)));
  put_field(r, w, sign, buf, len);
}

void edit_bits(Rec& r, const Ins& in, long long v) {
  // Z, B and O show the bits of the integer (4 bytes when it fits in 4).
  unsigned long long u = static_cast<unsigned long long>(v);
  if (v >= INT32_MIN && v <= INT32_MAX) u &= 0xffffffffULL;
  const int base = in.op == Op::Z ? 16 : (in.op == Op::O ? 8 : 2);
  char digits[70];
  int nd = 0;
  if (!(u == 0 && in.m == 0)) {
    char* end = std::to_chars(digits, digits + sizeof digits, u, base).ptr;
    nd = static_cast<int>(end - digits);
    for (int k = 0; k < nd; ++k) if (digits[k] >= 'a') digits[k] = static_cast<char>(digits[k] - 'a' + 'A');
  }
  char buf[140];
  int len = 0;
  for (int k = nd; k < in.m && len < 64; ++k) buf[len++] = '0';
  std::memcpy(buf + len, digits, static_cast<std::size_t>(nd));
  len += nd;
  int w = in.w == 0 ? std::max(1, len) : in.w;
  put_field(r, w, '\0', buf, len);
}

// Inf and NaN as the runtime prints them: "Infinity" when it fits, else
// "Inf", else asterisks; "NaN" without a sign.
void edit_special(Rec& r, int w, double x, const Mode& mode) {
  if (std::isnan(x)) {
    if (w == 0) w = 3;
    if (w >= 3) put_field(r, w, '\0', "NaN", 3); else r.stars(static_cast<std::size_t>(w));
    return;
  }
  const char sign = std::signbit(x) ? '-' : (mode.plus ? '+' : '\0');
  const int s = sign ? 1 : 0;
  if (w == 0) w = 8 + s;
  if (w >= 8 + s) put_field(r, w, sign, "Infinity", 8);
  else if (w >= 3 + s) put_field(r, w, sign, "Inf", 3);
  else r.stars(static_cast<std::size_t>(w));
}

bool edit_f(Rec& r, int w, int d, double x, const Mode& mode) {
  if (!std::isfinite(x)) { edit_special(r, w, x, mode); return true; }
  if (d > kMaxDigits) return false;
  const char sign = std::signbit(x) ? '-' : (mode.plus ? '+' : '\0');
  char buf[kMaxDigits + 420];
  int len = scaled_fixed_text(std::fabs(x), d, mode.scale, buf, static_cast<int>(sizeof buf) - 2);
  if (len < 0) return false;
  if (d == 0) buf[len++] = '.';  // the point is written even without decimals
  const char* body = buf;
  if (w == 0) {
    // Minimal width: the optional leading zero is left out.
    if (body[0] == '0' && d > 0) { ++body; --len; }
    put_field(r, len + (sign ? 1 : 0), sign, body, len);
    return true;
  }
  if (len + (sign ? 1 : 0) > w && body[0] == '0' && d > 0) { ++body; --len; }
  if (mode.widen) w = std::max(w, len + (sign ? 1 : 0));
  put_field(r, w, sign, body, len);
  return true;
}

// The exponent part of E, D, ES and EN editing; false when it does not fit.
bool exponent_text(int expo, int ee, char letter, char* out, int& n) {
  const int a = expo < 0 ? -expo : expo;
  const char s = expo < 0 ? '-' : '+';
  char dig[16];
  const int nd = static_cast<int>(std::to_chars(dig, dig + sizeof dig, a).ptr - dig);
  n = 0;
  if (ee < 0) {
    if (a <= 99) {
      out[n++] = letter;
      out[n++] = s;
      if (nd < 2) out[n++] = '0';
    } else if (a <= 999) {
      out[n++] = s;
    } else {
      return false;
    }
  } else {
    if (nd > ee) return false;
    out[n++] = letter;
    out[n++] = s;
    for (int j = nd; j < ee; ++j) out[n++] = '0';
  }
  std::memcpy(out + n, dig, static_cast<std::size_t>(nd));
  n += nd;
  return true;
}

// E and D editing (0.ddddE+xx with the scale factor), ES and EN.
bool edit_e(Rec& r, const Ins& in, double x, const Mode& mode) {
  const int w = in.w, d = in.d;
  if (!std::isfinite(x)) { edit_special(r, w, x, mode); return true; }
  if (d > kMaxDigits) return false;
  const char sign = std::signbit(x) ? '-' : (mode.plus ? '+' : '\0');
  const double ax = std::fabs(x);
  char dig[kMaxDigits + 8];
  char body[kMaxDigits + 40];
  int n = 0, e = 0, expo = 0;
  bool zero_optional = false;
  if (in.op == Op::ES) {
    if (d < 0) return false;
    sci_digits(ax, d + 1, dig, e);
    expo = ax == 0 ? 0 : e - 1;
    body[n++] = dig[0];
    body[n++] = '.';
    std::memcpy(body + n, dig + 1, static_cast<std::size_t>(d));
    n += d;
  } else if (in.op == Op::EN) {
    if (d < 0) return false;
    int lead = 1;
    if (ax != 0) {
      // Exponent of the exact value; one to three digits before the point.
      sci_digits(ax, 19, dig, e);
      lead = ((e - 1) % 3 + 3) % 3 + 1;
      int e2 = 0;
      sci_digits(ax, d + lead, dig, e2);
      if (e2 > e) {
        // Rounding carried into the next power of ten: 1 and zeros, with
        // one more digit before the point or a new power of a thousand.
        e = e2;
        lead = ((e - 1) % 3 + 3) % 3 + 1;
        dig[0] = '1';
        std::memset(dig + 1, '0', static_cast<std::size_t>(d + lead));
      }
      expo = e - lead;
    } else {
      std::memset(dig, '0', static_cast<std::size_t>(d + 1));
      expo = 0;
    }
    std::memcpy(body + n, dig, static_cast<std::size_t>(lead));
    n += lead;
    body[n++] = '.';
    std::memcpy(body + n, dig + lead, static_cast<std::size_t>(d));
    n += d;
  } else {
    const int k = mode.scale;
    if (k <= -d || k >= d + 2) return false;  // scale factor out of range
    const int sig = k <= 0 ? d + k : d + 1;
    sci_digits(ax, sig, dig, e);
    expo = ax == 0 ? 0 : e - k;
    if (k <= 0) {
      body[n++] = '0';
      body[n++] = '.';
      for (int j = 0; j < -k; ++j) body[n++] = '0';
      std::memcpy(body + n, dig, static_cast<std::size_t>(sig));
      n += sig;
      zero_optional = true;
    } else {
      std::memcpy(body + n, dig, static_cast<std::size_t>(k));
      n += k;
      body[n++] = '.';
      std::memcpy(body + n, dig + k, static_cast<std::size_t>(sig - k));
      n += sig - k;
    }
  }
  int ne = 0;
  if (!exponent_text(expo, in.e, in.op == Op::D ? 'D' : 'E', body + n, ne)) {
    r.stars(static_cast<std::size_t>(w));
    return true;
  }
  n += ne;
  const char* b = body;
  if (zero_optional && n + (sign ? 1 : 0) > w) { ++b; --n; }
  put_field(r, w, sign, b, n);
  return true;
}

// The number of digits s before the point that G editing gives |x| (0 for
// 0.1 <= |x| < 1 after rounding), or -1 when the E form is taken. The range
// bounds 10^s (1 - 0.5 / 10^d) are computed in the precision of the item,
// as the runtime does, so a value equal to a bound in that precision goes
// to the next range.
template <class T>
int g_digits(T m, int d) {
  T exp_d = 1;
  for (int k = 0; k < d; ++k) exp_d *= 10;
  const T half = static_cast<T>(0.5);
  const T r_sc = 1 - half / exp_d;
  const T low = static_cast<T>(0.1 * r_sc);
  if (m < low || half >= exp_d - m) return -1;
  T p = 1;
  for (int s = 0; s <= d; ++s) {
    if (m < p * r_sc) return s;
    p *= 10;
  }
  return d;
}

bool edit_g_real(Rec& r, const Ins& in, double x, bool single, const Mode& mode) {
  const int w = in.w, d = in.d;
  if (!std::isfinite(x)) { edit_special(r, w, x, mode); return true; }
  if (d <= 0 || d > kMaxDigits) return false;
  const int nb = in.e < 0 ? 4 : in.e + 2;  // trailing blanks of the F form
  const double ax = std::fabs(x);
  int s = 1;  // zero is written with d - 1 decimals
  if (ax != 0) s = single ? g_digits(static_cast<float>(ax), d) : g_digits(ax, d);
  if (s >= 0) {
    Mode m2 = mode;
    m2.scale = 0;       // the scale factor does not apply to the F form
    m2.widen = false;   // nor widening: a G field keeps its width
    if (w - nb < 1) { r.stars(static_cast<std::size_t>(w)); return true; }
    const std::size_t at = r.pos;
    if (!edit_f(r, w - nb, d - s, x, m2)) return false;
    if (r.buf[at] == '*') {  // the F form overflowed: the whole field shows it
      r.pos = at;
      r.stars(static_cast<std::size_t>(w));
      return true;
    }
    r.blanks(static_cast<std::size_t>(nb));
    return true;
  }
  Ins ein = in;
  ein.op = Op::E;
  return edit_e(r, ein, x, mode);
}

void edit_l(Rec& r, int w, bool b) {
  char* p = r.place(static_cast<std::size_t>(w));
  std::memset(p, ' ', static_cast<std::size_t>(w - 1));
  p[w - 1] = b ? 'T' : 'F';
}

void edit_a(Rec& r, int w, std::string_view t) {
  if (w < 0) { r.put(t.data(), t.size()); return; }
  const std::size_t uw = static_cast<std::size_t>(w);
  if (uw > t.size()) {
    char* p = r.place(uw);
    std::memset(p, ' ', uw - t.size());
    std::memcpy(p + (uw - t.size()), t.data(), t.size());
  } else {
    r.put(t.data(), uw);
  }
}

// One data descriptor applied to one item; false for an item of the wrong
// kind (the runtime stops with an error there).
bool edit_item(Rec& r, const Ins& in, const Item& it, const Mode& mode) {
  using K = Item::Kind;
  const bool real = it.kind == K::Real || it.kind == K::Double;
  switch (in.op) {
    case Op::A:
      if (it.kind != K::Text) return false;
      edit_a(r, in.w, it.t);
      return true;
    case Op::I:
      if (it.kind != K::Int) return false;
      edit_int(r, in, it.i, mode);
      return true;
    case Op::Z: case Op::B: case Op::O:
      if (it.kind != K::Int) return false;
      edit_bits(r, in, it.i);
      return true;
    case Op::L:
      if (it.kind != K::Logical) return false;
      edit_l(r, in.w, it.b);
      return true;
    case Op::F:
      if (!real) return false;
      return edit_f(r, in.w, in.d, it.d, mode);
    case Op::E: case Op::D: case Op::ES: case Op::EN:
      if (!real) return false;
      return edit_e(r, in, it.d, mode);
    case Op::G:
      switch (it.kind) {
        case K::Int: {
          Ins ii = in;
          ii.m = -1;
          edit_int(r, ii, it.i, mode);
          return true;
        }
        case K::Logical: edit_l(r, in.w, it.b); return true;
        case K::Text: edit_a(r, in.w, it.t); return true;
        default: return edit_g_real(r, in, it.d, it.kind == K::Real, mode);
      }
    default:
      return false;
  }
}

}  // namespace

namespace detail {

int run_format(std::string_view fmt, std::span<const Item> items, RecordSink sink, void* ctx, bool widen) {
  const Program& p = parse_cached(fmt);
  if (!p.error.empty()) return kError;
  // The record buffer is reused from call to call (no allocation once warm).
  thread_local Rec r;
  r.clear();
  // The output editor of the walk: items edited into the record, each
  // finished record handed to the sink. It uses `r` itself rather than a
  // reference to it: the compiler then specialises the edits for that record.
  struct RecordWriter {
    Mode mode;
    std::span<const Item> items;
    RecordSink sink;
    void* ctx;
    bool sink_ok = true;
    bool no_advance = false;

    std::size_t& column() { return r.pos; }
    void literal(std::string_view text) { r.put(text.data(), text.size()); }
    int next_record() {
      if (!sink(ctx, r.view(), 0)) sink_ok = false;
      r.clear();
      return kOk;
    }
    bool item(const Ins& in, std::size_t k) { return edit_item(r, in, items[k], mode); }
    void setting(const Ins& in) {
      switch (in.op) {
        case Op::Scale: mode.scale = in.w; break;
        case Op::SignPlus: mode.plus = true; break;
        case Op::SignSuppress: case Op::SignDefault: mode.plus = false; break;
        case Op::Dollar: no_advance = true; break;
        default: break;  // BN and BZ concern input only
      }
    }
  };
  RecordWriter w{Mode{}, items, sink, ctx};
  w.mode.widen = widen;
  int status = walk_format(p, items.size(), w);
  if (!sink(ctx, r.view(), kLastRecord | (w.no_advance ? kNoAdvance : 0))) w.sink_ok = false;
  r.clear();
  if (status == kOk && !w.sink_ok) status = kError;
  return status;
}

namespace {
bool push_record(void* ctx, std::string_view rec, int) {
  static_cast<std::vector<std::string>*>(ctx)->emplace_back(rec);
  return true;
}
}  // namespace

int format_into(std::vector<std::string>& records, std::string_view fmt, std::span<const Item> items) {
  return run_format(fmt, items, push_record, &records);
}

}  // namespace detail

int format(std::vector<std::string>& records, std::string_view fmt, std::span<const Item> items) {
  return detail::format_into(records, fmt, items);
}

int format(std::vector<std::string>& records, std::string_view fmt, std::initializer_list<Item> items) {
  return detail::format_into(records, fmt, std::span<const Item>(items.begin(), items.size()));
}

namespace {
struct TextTarget {
  char* text;
  std::size_t len;
  int records = 0;
  bool too_long = false;
};
bool fill_text(void* ctx, std::string_view rec, int) {
  auto* t = static_cast<TextTarget*>(ctx);
  if (t->records++ == 0) {
    const std::size_t n = std::min(rec.size(), t->len);
    std::memcpy(t->text, rec.data(), n);
    std::memset(t->text + n, ' ', t->len - n);
    if (rec.size() > t->len) t->too_long = true;
  }
  return true;
}
bool keep_first(void* ctx, std::string_view rec, int) {
  auto* t = static_cast<std::pair<std::string*, int>*>(ctx);
  if (t->second++ == 0) t->first->assign(rec.data(), rec.size());
  return true;
}
}  // namespace

int write_text(char* text, int length, std::string_view fmt, std::initializer_list<Item> items) {
  if (length <= 0) return kError;
  TextTarget t{text, static_cast<std::size_t>(length)};
  int st = detail::run_format(fmt, std::span<const Item>(items.begin(), items.size()), fill_text, &t);
  if (t.records == 0) std::memset(text, ' ', t.len);
  if (st == kOk && (t.records > 1 || t.too_long)) st = kError;
  return st;
}

std::string format1(std::string_view fmt, std::initializer_list<Item> items) {
  std::string out;
  std::pair<std::string*, int> ctx{&out, 0};
  detail::run_format(fmt, std::span<const Item>(items.begin(), items.size()), keep_first, &ctx);
  return out;
}

}  // namespace qov::fio
