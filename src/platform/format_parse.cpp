// Edit formats parsed into the flat program of descriptors that the editors
// run, and the cache that parses each format text once.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/format_parse.h"

namespace qov::fio::detail {

namespace {

// Turns the text of an edit format into a flat array of descriptors, with groups as Begin and End
// entries that hold each other's index, and keeps the results per thread. parse_cached looks in a
// small table, then in a hash map, and on a miss has parse_format run one Parser. There run strips
// the outer parentheses, list steps over the items and item handles one of them, calling list
// again for a group. They share the cursor pos_ and the Program being built; the first failure is
// kept in its error text, which ends the loop in list.
char up(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_blank(char c) { return c == ' ' || c == '\t'; }

constexpr std::size_t kMaxFoldedLiteral = 4096;  // longest text a literal-only group folds into
constexpr int kMaxWidth = 1000000;   // widths, decimals and tab positions

class Parser {
 public:
  explicit Parser(std::string_view s) : s_(s) {}

  Program run() {
    Program p;
    prog_ = &p;
    // Strip the outer parentheses when they enclose the whole format.
    std::size_t b = 0, e = s_.size();
    while (b < e && is_blank(s_[b])) ++b;
    while (e > b && is_blank(s_[e - 1])) --e;
    // The first parenthesis has to close at the very end of the text to count as the outer one:
    // "(i5)" becomes "i5", but "(i5),(a)" stays whole and parses as two top-level groups.
    bool outer = false;
    if (b < e && s_[b] == '(') {
      std::size_t close = matching(b);
      if (close != std::string_view::npos) {
        std::size_t after = close + 1;
        while (after < e && is_blank(s_[after])) ++after;
        if (after == e) {
          outer = true;
          s_ = s_.substr(b + 1, close - b - 1);
        }
      }
    }
    if (!outer) s_ = s_.substr(b, e - b);
    pos_ = 0;
    list(0);
    // peek gives '\0' both at the end and for a NUL character inside the text, so list can return
    // early without an error; the text left over is refused here.
    if (p.error.empty() && pos_ < s_.size()) fail("unbalanced parentheses");
    for (const Ins& in : p.ins)
      if (is_data(in.op)) p.has_data = true;
    return p;
  }

 private:
  // Index of the parenthesis closing the one at `open`, skipping literals.
  std::size_t matching(std::size_t open) const {
    int depth = 0;
    for (std::size_t k = open; k < s_.size(); ++k) {
      char c = s_[k];
      if (c == '\'' || c == '"') {
        // Parentheses inside a quoted text must not change the depth. A doubled quote, as in
        // 'it''s', stands for one character and does not end the text.
        for (++k; k < s_.size(); ++k) {
          if (s_[k] == c) {
            if (k + 1 < s_.size() && s_[k + 1] == c) { ++k; continue; }
            break;
          }
        }
      } else if (c == '(') {
        ++depth;
      } else if (c == ')') {
        if (--depth == 0) return k;
      }
    }
    return std::string_view::npos;
  }

  void fail(const char* why) {
    // Only the first reason is kept, so a caller may fail again after number() has failed without
    // hiding the real cause. The column counts from 1 in the text as run has stripped it.
    if (prog_->error.empty()) prog_->error = std::string(why) + " at column " + std::to_string(pos_ + 1);
  }
  bool ok() const { return prog_->error.empty(); }
  void skip() { while (pos_ < s_.size() && is_blank(s_[pos_])) ++pos_; }
  char peek() { skip(); return pos_ < s_.size() ? up(s_[pos_]) : '\0'; }
  // An unsigned number (blanks between digits are ignored), or -1.
  int number() {
    skip();
    if (pos_ >= s_.size() || !is_digit(s_[pos_])) return -1;
    long long v = 0;
    while (pos_ < s_.size()) {
      if (is_digit(s_[pos_])) {
        v = v * 10 + (s_[pos_] - '0');
        // Checked after each digit, so v never grows far past the limit and the cast to int below
        // keeps its value. Here -1 comes with an error set, unlike the -1 for "no number".
        if (v > 1000000000) { fail("number too large"); return -1; }
        ++pos_;
      } else if (is_blank(s_[pos_]) && pos_ + 1 < s_.size()) {
        std::size_t k = pos_;
        while (k < s_.size() && is_blank(s_[k])) ++k;
        // Blanks are crossed only if another digit follows: "1 2X" gives 12, while in "12 X" the
        // cursor stays at the blank.
        if (k < s_.size() && is_digit(s_[k])) pos_ = k; else break;
      } else {
        break;
      }
    }
    return static_cast<int>(v);
  }
  void emit(Ins in) { prog_->ins.push_back(in); }

  // A group of literals only, such as 50('@'), becomes one literal of the
  // whole repeated text: it edits the same record, and a run or a reversion
  // to it no longer loops over one character at a time.
  bool fold_literals(int begin, int rep) {
    std::vector<Ins>& ins = prog_->ins;
    // The entry at `begin` is the group's Begin, so its contents start one further on. Inner
    // groups close first and may already be a single literal, so nested literal groups fold from
    // the inside out.
    const std::size_t first = static_cast<std::size_t>(begin) + 1;
    std::string body;
    for (std::size_t k = first; k < ins.size(); ++k) {
      if (ins[k].op != Op::Lit) return false;
      body.append(prog_->lits, static_cast<std::size_t>(ins[k].lit_off), static_cast<std::size_t>(ins[k].lit_len));
    }
    // An empty group has no text to repeat, and a very long one would swell the program; both stay
    // as Begin and End.
    if (body.empty() || body.size() * static_cast<std::size_t>(rep) > kMaxFoldedLiteral) return false;
    Ins in{Op::Lit};
    // The new text goes at the end of lits and nothing is removed from it, so the offsets held by
    // earlier literals stay valid.
    in.lit_off = static_cast<int>(prog_->lits.size());
    in.lit_len = static_cast<int>(body.size() * static_cast<std::size_t>(rep));
    for (int k = 0; k < rep; ++k) prog_->lits += body;
    // Drops the Begin and its literals, then puts one Lit at the same index: for 50('@') two
    // entries become one of length 50. Program::revert may hold this index and stays right.
    ins.resize(static_cast<std::size_t>(begin));
    emit(in);
    return true;
  }

  void list(int depth) {
    while (ok()) {
      char c = peek();
      if (c == '\0') {
        if (depth > 0) fail("missing ')'");
        return;
      }
      // Commas are merely skipped, so "i5,a" and "i5a" give the same program.
      if (c == ',') { ++pos_; continue; }
      if (c == ')') {
        // Inside a group the ')' is left unread: item, which opened the group, checks for it and
        // steps over it.
        if (depth == 0) fail("unbalanced ')'");
        return;
      }
      item(depth);
    }
  }

  void item(int depth) {
    // Optional signed number: a repeat count or a scale factor.
    int sign = 1;
    bool had_sign = false;
    char c = peek();
    if (c == '+' || c == '-') { sign = (c == '-') ? -1 : 1; had_sign = true; ++pos_; }
    // From here n is -1 when no number was written, which differs from a written 0.
    int n = number();
    c = peek();
    if (c == 'P') {
      ++pos_;
      if (n < 0) { fail("scale factor needs a number"); return; }
      Ins in{Op::Scale};
      // The sign belongs to the factor: "-2P" stores w = -2, so in a Scale entry a negative w is a
      // real value and not "no width given".
      in.w = sign * n;
      emit(in);
      return;
    }
    if (had_sign) { fail("sign without P"); return; }
    // P has been dealt with above, so 0P is accepted, and 0X passes as a skip of no columns.
    if (n == 0 && c != 'X') { fail("zero repeat count"); return; }
    const int rep = n < 0 ? 1 : n;
    if (c == '(') {
      ++pos_;
      if (depth + 1 > kMaxGroupDepth) { fail("groups nested too deep"); return; }
      const int begin = static_cast<int>(prog_->ins.size());
      // Each top-level group overwrites this, so the last one wins: "i5,2(a),3(f8.2)" makes I,
      // Begin, A, End, Begin and leaves revert at 4.
      if (depth == 0) prog_->revert = begin;
      Ins b{Op::Begin};
      b.rep = rep;
      emit(b);
      list(depth + 1);
      if (!ok()) return;
      if (peek() != ')') { fail("missing ')'"); return; }
      ++pos_;
      if (fold_literals(begin, rep)) return;
      Ins e{Op::End};
      e.jump = begin;
      // Begin is reached by its index because the vector may have moved while the contents were
      // added. For "2(a)" the entries are Begin 0, A 1 and End 2, so Begin jumps to 2 and End to
      // 0.
      prog_->ins[static_cast<std::size_t>(begin)].jump = static_cast<int>(prog_->ins.size());
      emit(e);
      return;
    }
    if (c == '\'' || c == '"') {
      literal(rep);
      return;
    }
    if (c == 'H') {
      // nH: the next n characters as they stand.
      ++pos_;
      // The bound is tested before the text is cut. The n characters are taken raw, so quotes,
      // commas and parentheses among them have no meaning.
      if (n < 1 || pos_ + static_cast<std::size_t>(n) > s_.size()) { fail("bad H literal"); return; }
      Ins in{Op::Lit};
      in.lit_off = static_cast<int>(prog_->lits.size());
      in.lit_len = n;
      prog_->lits.append(s_.substr(pos_, static_cast<std::size_t>(n)));
      pos_ += static_cast<std::size_t>(n);
      emit(in);
      return;
    }
    if (c == '\0') { fail("repeat count without descriptor"); return; }
    ++pos_;
    switch (c) {
      case 'X': {
        Ins in{Op::X};
        // For X the number is a distance, not a repetition, so 0 is kept and a missing number
        // means one column.
        in.rep = n < 0 ? 1 : n;
        if (in.rep > kMaxWidth) { fail("skip too large"); return; }
        emit(in);
        return;
      }
      case '/': {
        Ins in{Op::Slash};
        in.rep = rep;
        emit(in);
        return;
      }
      case ':': emit(Ins{Op::Colon}); return;
      case '$': case '\\': emit(Ins{Op::Dollar}); return;
      case 'T': {
        Op op = Op::T;
        char c2 = peek();
        if (c2 == 'L') { op = Op::TL; ++pos_; } else if (c2 == 'R') { op = Op::TR; ++pos_; }
        Ins in{op};
        in.w = number();
        // Columns for T count from 1, so T0 is refused, while TL0 and TR0 are valid moves by
        // nothing.
        if (in.w < 0 || (op == Op::T && in.w < 1)) { fail("tab needs a position"); return; }
        if (in.w > kMaxWidth) { fail("tab position too large"); return; }
        emit(in);
        return;
      }
      case 'S': {
        char c2 = peek();
        if (c2 == 'P') { ++pos_; emit(Ins{Op::SignPlus}); }
        else if (c2 == 'S') { ++pos_; emit(Ins{Op::SignSuppress}); }
        else emit(Ins{Op::SignDefault});
        return;
      }
      case 'B': {
        // B alone is a data descriptor; the letter after it decides, so BN and BZ have to be ruled
        // out before a width is read.
        char c2 = peek();
        if (c2 == 'N') { ++pos_; emit(Ins{Op::BlankNull}); return; }
        if (c2 == 'Z') { ++pos_; emit(Ins{Op::BlankZero}); return; }
        data(Op::B, rep);
        return;
      }
      case 'A': data(Op::A, rep); return;
      case 'I': data(Op::I, rep); return;
      case 'F': data(Op::F, rep); return;
      case 'D': data(Op::D, rep); return;
      case 'G': data(Op::G, rep); return;
      case 'L': data(Op::L, rep); return;
      case 'Z': data(Op::Z, rep); return;
      case 'O': data(Op::O, rep); return;
      case 'E': {
        char c2 = peek();
        if (c2 == 'S') { ++pos_; data(Op::ES, rep); return; }
        if (c2 == 'N') { ++pos_; data(Op::EN, rep); return; }
        data(Op::E, rep);
        return;
      }
      default:
        // Steps back onto the letter so that the reported column points at it.
        --pos_;
        fail("unknown edit descriptor");
        return;
    }
  }

  void literal(int rep) {
    const char q = s_[pos_];
    ++pos_;
    std::string text;
    bool closed = false;
    while (pos_ < s_.size()) {
      char c = s_[pos_++];
      if (c == q) {
        // A doubled quote adds one quote to the text and reading goes on.
        if (pos_ < s_.size() && s_[pos_] == q) { text.push_back(q); ++pos_; continue; }
        closed = true;
        break;
      }
      text.push_back(c);
    }
    if (!closed) { fail("unterminated literal"); return; }
    // Each repetition adds an entry of its own, hence the limit. They all point at one copy of the
    // text: 3'ab' makes three entries and adds two characters to lits.
    if (rep > 1000) { fail("literal repeated too often"); return; }
    Ins in{Op::Lit};
    in.lit_off = static_cast<int>(prog_->lits.size());
    in.lit_len = static_cast<int>(text.size());
    prog_->lits += text;
    for (int k = 0; k < rep; ++k) emit(in);
  }

  void data(Op op, int rep) {
    Ins in{op};
    in.rep = rep;
    in.w = number();
    if (peek() == '.') {
      ++pos_;
      int d = number();
      if (d < 0) { fail("missing digits after '.'"); return; }
      // For integer descriptors the number after the point is the minimum count of digits, so i5.3
      // sets m = 3 and leaves d at -1.
      if (op == Op::I || op == Op::Z || op == Op::B || op == Op::O) in.m = d; else in.d = d;
    }
    if ((op == Op::E || op == Op::D || op == Op::ES || op == Op::EN || op == Op::G) && in.d >= 0 &&
        peek() == 'E') {
      // An E here may begin the next descriptor instead of an exponent width. In "e12.4e3" digits
      // follow and e becomes 3; in "e12.4es10.2" none do, so the cursor goes back and ES is read
      // as a new item.
      std::size_t save = pos_;
      ++pos_;
      int e = number();
      if (e < 0) pos_ = save; else in.e = e;
    }
    if (in.w > kMaxWidth || in.d > kMaxWidth || in.e > kMaxWidth || in.m > kMaxWidth) {
      fail("width too large");
      return;
    }
    switch (op) {
      case Op::A:
        break;
      case Op::I: case Op::Z: case Op::B: case Op::O:
        if (in.w < 0) in.w = 12;  // the usual default width of a 4-byte integer
        break;
      case Op::L:
        if (in.w < 0) in.w = 1;  // the letter alone, as gfortran writes it
        break;
      case Op::F:
        // "f" alone takes the default width of a real; "fw" has no decimals.
        if (in.w < 0) { in.w = 15; in.d = 7; }
        else if (in.d < 0) in.d = 0;
        break;
      case Op::E: case Op::D: case Op::ES: case Op::EN: case Op::G:
        if (in.w < 0) { in.w = 15; in.d = 7; in.e = -1; }
        else if (in.d < 0) in.d = 0;
        break;
      default:
        break;
    }
    // Runs after the defaults are filled in, so w is 0 only if it was written. f0.3 and i0 pass,
    // e0.3 and g0 are refused.
    if (op != Op::A && in.w == 0 && op != Op::I && op != Op::F && op != Op::Z && op != Op::B && op != Op::O) {
      fail("zero width");
      return;
    }
    emit(in);
  }

  std::string_view s_;
  std::size_t pos_ = 0;
  Program* prog_ = nullptr;
};

// With is_transparent on both the hash and the comparison, the map can be searched with a
// string_view, without building a std::string for each lookup.
struct SvHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
struct SvEq {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept { return a == b; }
};

}  // namespace

Program parse_format(std::string_view fmt) { return Parser(fmt).run(); }

const Program& parse_cached(std::string_view fmt) {
  using Cache = std::unordered_map<std::string, std::unique_ptr<Program>, SvHash, SvEq>;
  // One cache per thread needs no lock, but the returned reference belongs to the calling thread's
  // cache.
  thread_local Cache cache;
  // Most formats are literals, written again and again from the same place:
  // a small table indexed by the text's address finds them without hashing
  // the text (its entries point into `cache`; the text is still compared).
  struct Recent {
    const std::string* text = nullptr;
    const Program* prog = nullptr;
  };
  constexpr std::size_t kRecent = 64;
  thread_local Recent recent[kRecent];
  Recent& slot = recent[(reinterpret_cast<std::uintptr_t>(fmt.data()) >> 3 ^ fmt.size()) % kRecent];
  // The same address can later hold another text, so the slot counts only if the text is equal.
  if (slot.text != nullptr && *slot.text == fmt) return *slot.prog;
  auto it = cache.find(fmt);
  if (it == cache.end()) {
    // Formats built at run time could grow the cache without end: start
    // afresh now and then (no Program is kept across calls by callers).
    if (cache.size() >= 4096) {
      // Destroys the Programs that the recent table points to, so the table has to be emptied in
      // the same step.
      cache.clear();
      std::fill(std::begin(recent), std::end(recent), Recent{});
    }
    // A format that failed to parse is cached too, with its error, and is not parsed again.
    it = cache.emplace(std::string(fmt), std::make_unique<Program>(parse_format(fmt))).first;
  }
  // Map nodes do not move when the table grows, so the address of the key stays good until the
  // cache is cleared.
  slot = Recent{&it->first, it->second.get()};
  return *slot.prog;
}

}  // namespace qov::fio::detail
