// List-directed input: values separated by blanks, tabs or commas, quoted
// texts, r*value repeats, null values and the '/' that ends a read.
#include <string>

#include "platform/format_parse.h"
#include "platform/fortio.h"

namespace qov::fio {
namespace detail {

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool is_sep(char c) { return is_space(c) || c == ',' || c == '/'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

class ListReader {
 public:
  ListReader(NextRecord next, void* ctx) : next_(next), ctx_(ctx) {}

  int run(std::span<const Target> targets, int* consumed) {
    int done = 0;
    const int st = loop(targets, done);
    if (consumed) *consumed = done;
    return st;
  }

 private:
  int loop(std::span<const Target> targets, int& done) {
    int st = next_(ctx_, rec_);
    if (st != kOk) return st;
    pos_ = 0;
    const int n = static_cast<int>(targets.size());
    while (done < n) {
      if (repeat_left_ > 0) {
        --repeat_left_;
        if (!repeat_null_ && !assign(targets[static_cast<std::size_t>(done)], value_, quoted_)) return kError;
        ++done;
        continue;
      }
      skip_spaces();
      if (pos_ >= rec_.size()) {
        // The end of a record separates like a blank; the read goes on.
        st = next_(ctx_, rec_);
        if (st != kOk) return st;
        pos_ = 0;
        continue;
      }
      const char c = rec_[pos_];
      if (c == ',') {
        ++pos_;
        if (sep_open_) {
          // The comma closes the separator that began at the end of the
          // last record: "1" then ",2" on the next line is 1, 2.
          sep_open_ = false;
          continue;
        }
        ++done;  // a null value
        continue;
      }
      if (c == '/') return kOk;  // the rest keep their values
      // An optional repeat count r* before the value.
      int r = 1;
      bool have_repeat = false;
      {
        std::size_t k = pos_;
        long long v = 0;
        while (k < rec_.size() && is_digit(rec_[k]) && v < 100000000) v = v * 10 + (rec_[k++] - '0');
        if (k > pos_ && k < rec_.size() && rec_[k] == '*') {
          if (v < 1) return kError;
          r = static_cast<int>(v);
          have_repeat = true;
          pos_ = k + 1;
        }
      }
      if (have_repeat && (pos_ >= rec_.size() || is_sep(rec_[pos_]))) {
        // r* alone: r null values.
        repeat_null_ = true;
        repeat_left_ = r;
        end_value();
        continue;
      }
      st = scan_value();
      if (st != kOk) return st;
      end_value();
      if (!assign(targets[static_cast<std::size_t>(done)], value_, quoted_)) return kError;
      ++done;
      if (r > 1) {
        repeat_null_ = false;
        repeat_left_ = r - 1;
      }
    }
    return kOk;
  }

  void skip_spaces() {
    while (pos_ < rec_.size() && is_space(rec_[pos_])) ++pos_;
  }

  // After a value: blanks, and one comma if there is one, belong to its
  // separator.
  void end_value() {
    skip_spaces();
    sep_open_ = true;
    if (pos_ < rec_.size() && rec_[pos_] == ',') {
      ++pos_;
      sep_open_ = false;
    } else if (pos_ < rec_.size()) {
      sep_open_ = false;  // a blank separator; a comma now would be a null
    }
  }

  int scan_value() {
    value_.clear();
    quoted_ = false;
    const char q = rec_[pos_];
    if (q == '\'' || q == '"') {
      quoted_ = true;
      ++pos_;
      for (;;) {
        if (pos_ >= rec_.size()) {
          // A quoted text goes on in the next record, up to the length of
          // one record (an unclosed quote cannot take in a whole file).
          if (value_.size() > kMaxRecord) return kError;
          const int st = next_(ctx_, rec_);
          if (st != kOk) return st;
          pos_ = 0;
          continue;
        }
        const char c = rec_[pos_++];
        if (c == q) {
          if (pos_ < rec_.size() && rec_[pos_] == q) {
            value_.push_back(q);
            ++pos_;
            continue;
          }
          return kOk;
        }
        value_.push_back(c);
      }
    }
    const std::size_t b = pos_;
    while (pos_ < rec_.size() && !is_sep(rec_[pos_])) ++pos_;
    value_.assign(rec_, b, pos_ - b);
    return kOk;
  }

  static bool assign(const Target& t, const std::string& v, bool quoted) {
    using K = Target::Kind;
    switch (t.kind) {
      case K::Text:
        store_text(t, v);
        return true;
      case K::Int: {
        long long x = 0;
        if (quoted || !parse_int_text(v, x)) return false;
        return store_int(t, x);
      }
      case K::Real: case K::Double: {
        double x = 0;
        if (quoted || !parse_real_text(v, 0, 0, t.kind == K::Real, x)) return false;
        return store_real(t, x);
      }
      case K::Logical: {
        bool b = false;
        if (quoted || !parse_logical_text(v, b)) return false;
        *static_cast<bool*>(t.p) = b;
        return true;
      }
    }
    return false;
  }

  NextRecord next_;
  void* ctx_;
  std::string rec_;
  std::size_t pos_ = 0;
  std::string value_;
  bool quoted_ = false;
  int repeat_left_ = 0;
  bool repeat_null_ = false;
  bool sep_open_ = false;  // a value ended at the end of its record, no comma yet
};

}  // namespace

int read_list_from(NextRecord next, void* ctx, std::span<const Target> targets, int* consumed) {
  ListReader r(next, ctx);
  return r.run(targets, consumed);
}

}  // namespace detail

namespace {

struct OneText {
  std::string_view text;
  bool used = false;
};

int next_one(void* ctx, std::string& rec) {
  auto* s = static_cast<OneText*>(ctx);
  if (s->used) return kEnd;
  s->used = true;
  rec.assign(s->text.data(), s->text.size());
  return kOk;
}

}  // namespace

int read_list(std::span<const std::string> records, std::span<const Target> targets, int* consumed) {
  detail::GivenRecords src{records};
  return detail::read_list_from(detail::next_given, &src, targets, consumed);
}

int read_list_text(std::string_view text, std::span<const Target> targets, int* consumed) {
  OneText src{text};
  return detail::read_list_from(next_one, &src, targets, consumed);
}

int read_list_text(std::string_view text, std::initializer_list<Target> targets, int* consumed) {
  return read_list_text(text, std::span<const Target>(targets.begin(), targets.size()), consumed);
}

}  // namespace qov::fio
