// Numbered units: the unit table (5 keyboard, 6 terminal, files opened by
// name), sequential record reads and writes, and the in-memory stand-ins.
#include <fcntl.h>
#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <memory>

#include "platform/format_parse.h"
#include "platform/fortio.h"

namespace qov::fio {

namespace {

enum class LastIo { None, Read, Write };

struct Unit {
  std::string name;
  std::FILE* fp = nullptr;
  bool owns = false;          // fp was opened here and is closed here
  bool can_read = false;
  bool can_write = false;
  bool is_stdin = false;
  bool is_stdout = false;
  bool regular = true;        // a regular file (buffered fully)
  bool in_long_record = false;  // the last record read was too long: its rest is passed over first
  bool at_start = true;         // the next record read is the first of the file (after open or rewind)
  bool unended = false;         // the last record read was the file's last line, without its end of line
  // The file's length at the last flush that succeeded (before any: 0, or the
  // end of the file when opened to append).
  off_t kept_end = 0;
  LastIo last = LastIo::None;
  // Stand-ins for tests.
  bool text_in = false;
  std::string in_text;
  std::size_t in_pos = 0;
  bool buf_out = false;
  std::string out_buf;
};

std::map<int, Unit>& table() {
  static std::map<int, Unit> units;
  static bool ready = false;
  if (!ready) {
    ready = true;
    Unit in;
    in.name = "stdin";
    in.fp = stdin;
    in.can_read = true;
    in.is_stdin = true;
    in.regular = false;
    units[5] = in;
    Unit out;
    out.name = "stdout";
    out.fp = stdout;
    out.can_write = true;
    out.is_stdout = true;
    out.regular = false;
    units[6] = out;
  }
  return units;
}

Unit* find(int unit) {
  auto& t = table();
  auto it = t.find(unit);
  return it == t.end() ? nullptr : &it->second;
}

Unit standard_unit(int unit) {
  Unit u;
  if (unit == 5) {
    u.name = "stdin";
    u.fp = stdin;
    u.can_read = true;
    u.is_stdin = true;
  } else {
    u.name = "stdout";
    u.fp = stdout;
    u.can_write = true;
    u.is_stdout = true;
  }
  u.regular = false;
  return u;
}

int close_file(Unit& u) {
  int st = kOk;
  if (u.fp != nullptr) {
    if (u.owns) {
      // An earlier write that failed leaves its mark on the stream, which
      // fclose alone does not report.
      const bool failed = std::ferror(u.fp) != 0;
      if (std::fclose(u.fp) != 0 || failed) st = kError;
    } else if (u.can_write) {
      if (std::fflush(u.fp) != 0 || std::ferror(u.fp)) st = kError;
    }
  }
  u.fp = nullptr;
  return st;
}

bool same_file(const std::string& a, const std::string& b) {
  if (a == b) return true;
  struct stat sa{}, sb{};
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Before the first write after open, rewind or a read, the file ends at the
// current position (a sequential write replaces what follows).
bool prepare_write(Unit& u) {
  if (u.last == LastIo::Write || !u.owns || !u.regular) {
    u.last = LastIo::Write;
    return true;
  }
  const off_t pos = ftello(u.fp);
  if (pos < 0) return false;
  // The seek also drops what was read ahead (needed between a read and a
  // write on one stream).
  if (fseeko(u.fp, pos, SEEK_SET) != 0) return false;
  if (::ftruncate(fileno(u.fp), pos) != 0) return false;
  u.last = LastIo::Write;
  return true;
}

bool prepare_read(Unit& u) {
  if (u.last == LastIo::Write && u.owns && u.regular) {
    if (std::fflush(u.fp) != 0) return false;
    if (fseeko(u.fp, 0, SEEK_CUR) != 0) return false;
  }
  u.last = LastIo::Read;
  if (u.is_stdin) {
    // Prompts appear before the program waits on the keyboard.
    std::fflush(stdout);
    if (Unit* out = find(6); out && out->fp && out->fp != stdout) std::fflush(out->fp);
  }
  return true;
}

// Writes one record to a unit; `open_end` leaves it without end of line.
bool put_record(Unit& u, std::string_view rec, bool open_end) {
  if (u.buf_out) {
    u.out_buf.append(rec.data(), rec.size());
    if (!open_end) u.out_buf.push_back('\n');
    return true;
  }
  if (!u.can_write || u.fp == nullptr) return false;
  std::FILE* fp = u.fp;
  // A file whose write failed takes nothing more: the stream has dropped what
  // it could not write, and a record written after that (once the disk has
  // room again) would leave the file with a block missing inside it.
  if (u.owns && std::ferror(fp)) return false;
  if (u.last != LastIo::Write && !prepare_write(u)) return false;
  u.at_start = false;
  if (!rec.empty() && fwrite_unlocked(rec.data(), 1, rec.size(), fp) != rec.size()) return false;
  if (!open_end && putc_unlocked('\n', fp) == EOF) return false;
  if (!u.regular && !u.is_stdout) {
    if (std::fflush(fp) != 0) return false;
  } else if (u.is_stdout && open_end) {
    std::fflush(fp);  // a prompt shows before the answer is typed
  }
  return !std::ferror(fp);
}

struct UnitSink {
  Unit* u;
  bool no_advance;  // the caller asked for no end of line after the last record
};

bool unit_sink(void* ctx, std::string_view rec, int flags) {
  auto* s = static_cast<UnitSink*>(ctx);
  const bool open_end = (flags & detail::kLastRecord) && (s->no_advance || (flags & detail::kNoAdvance));
  return put_record(*s->u, rec, open_end);
}

bool writable(const Unit& u) { return u.buf_out || (u.can_write && u.fp != nullptr); }

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// After a record too long, the same read passes over at most this much of
// its rest; what is left is passed over by the next reads, each as bounded.
constexpr std::size_t kMaxSkip = 16 * kMaxRecord;

// Characters up to the end of a line on a stdio stream, at most `limit` of
// them kept in `rec` (when given) and at most `limit` + 1 taken: a line
// feed, a carriage return and line feed, or a lone carriage return ends the
// line. Returns kOk at the end of the line or of the file (`unended`, when
// given, then tells which), kEnd when the stream was at its end, kError when
// the stream failed or the line goes on past `limit` characters (the one
// beyond the limit is taken).
int take_line(std::FILE* fp, std::string* rec, std::size_t limit, bool* unended = nullptr) {
  int c = getc_unlocked(fp);
  if (c == EOF) return std::ferror(fp) ? kError : kEnd;
  std::size_t n = 0;
  while (c != EOF && c != '\n') {
    if (c == '\r') {
      int c2 = getc_unlocked(fp);
      if (c2 != '\n' && c2 != EOF) ungetc(c2, fp);
      break;
    }
    if (n == limit) return kError;
    ++n;
    if (rec) rec->push_back(static_cast<char>(c));
    c = getc_unlocked(fp);
  }
  if (c == EOF && std::ferror(fp)) return kError;
  if (unended) *unended = c == EOF;
  return kOk;
}

// One record from a stdio stream. A record longer than kMaxRecord is a read
// error: the rest of it is passed over (by this read, then by the next ones
// while more than kMaxSkip is left), so a device or a file without line ends
// (/dev/zero, a binary file) never makes a read unbounded in time or memory.
int get_line(Unit& u, std::string& rec) {
  rec.clear();
  std::FILE* fp = u.fp;
  if (u.in_long_record) {
    const int st = take_line(fp, nullptr, kMaxSkip);
    if (st == kError) return kError;  // still inside it (or the stream failed)
    u.in_long_record = false;
  }
  const int st = take_line(fp, &rec, kMaxRecord, &u.unended);
  if (st != kError || std::ferror(fp)) return st;
  rec.clear();
  u.in_long_record = true;
  if (take_line(fp, nullptr, kMaxSkip) != kError) u.in_long_record = false;
  return kError;
}

int get_text_line(Unit& u, std::string& rec) {
  rec.clear();
  if (u.in_pos >= u.in_text.size()) return kEnd;
  const std::string& t = u.in_text;
  std::size_t e = u.in_pos;
  while (e < t.size() && t[e] != '\n' && t[e] != '\r') ++e;
  const bool too_long = e - u.in_pos > kMaxRecord;
  if (!too_long) rec.assign(t, u.in_pos, e - u.in_pos);
  u.unended = !too_long && e == t.size();
  if (e < t.size() && t[e] == '\r' && e + 1 < t.size() && t[e + 1] == '\n') ++e;
  u.in_pos = e < t.size() ? e + 1 : e;
  return too_long ? kError : kOk;
}

int next_from_unit(void* ctx, std::string& rec) {
  return read_record(*static_cast<int*>(ctx), rec);
}

}  // namespace

int open(int unit, std::string_view path, Status status, Action action, bool append) {
  if (path.empty()) return kError;
  std::string name(path);
  Unit* cur = find(unit);
  if (cur && cur->owns && cur->fp && same_file(cur->name, name)) return kOk;
  // A file is connected to one unit at a time.
  for (auto& [n, u] : table()) {
    if (n != unit && u.owns && u.fp && same_file(u.name, name)) return kError;
  }
  struct stat st{};
  const bool exists = ::stat(name.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) return kError;
  if (status == Status::Old && !exists) return kError;
  if (status == Status::New && exists) return kError;

  const bool want_read = action != Action::Write;
  const bool want_write = action != Action::Read;
  int flags = 0;
  if (want_read && want_write) flags = O_RDWR;
  else if (want_write) flags = O_WRONLY;
  else flags = O_RDONLY;
  if (status == Status::New) flags |= O_CREAT | O_EXCL;
  else if (status == Status::Replace) flags |= O_CREAT | O_TRUNC;
  else if (status == Status::Unknown) flags |= O_CREAT;
  if ((flags & O_CREAT) && !want_write) flags = (flags & ~O_RDONLY) | O_RDWR;
  bool can_read = want_read, can_write = want_write;
  int fd = ::open(name.c_str(), flags | O_CLOEXEC, 0666);
  if (fd < 0 && action == Action::ReadWrite && errno == EACCES && exists &&
      status != Status::Replace) {
    // Without write permission the file is still readable.
    fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    can_write = false;
  }
  if (fd < 0) return kError;
  const char* mode = can_read && can_write ? "r+" : (can_write ? "w" : "r");
  std::FILE* fp = ::fdopen(fd, mode);
  if (fp == nullptr) {
    ::close(fd);
    return kError;
  }
  struct stat st2{};
  const bool regular = ::fstat(fd, &st2) == 0 && S_ISREG(st2.st_mode);
  if (append && can_write && regular) fseeko(fp, 0, SEEK_END);

  if (cur) close(unit);
  Unit u;
  u.name = name;
  u.fp = fp;
  u.owns = true;
  u.can_read = can_read;
  u.can_write = can_write;
  u.regular = regular;
  u.last = append ? LastIo::Write : LastIo::None;
  u.at_start = !append;
  if (append && can_write && regular) u.kept_end = ftello(fp);
  // Devices and pipes see each record at once (so a failing device fails
  // the write that meets it); files get a large buffer.
  if (!regular) setvbuf(fp, nullptr, _IOLBF, 0);
  else setvbuf(fp, nullptr, _IOFBF, 1 << 16);
  table()[unit] = std::move(u);
  return kOk;
}

int close(int unit) {
  auto& t = table();
  auto it = t.find(unit);
  if (it == t.end()) return kOk;  // closing a unit not open does nothing
  int st = close_file(it->second);
  if (unit == 5 || unit == 6) {
    it->second = standard_unit(unit);
  } else {
    t.erase(it);
  }
  return st;
}

int close_delete(int unit) {
  const Unit* u = find(unit);
  if (u == nullptr || !u->owns) return kError;
  const std::string name = u->name;
  close(unit);
  struct stat st{};
  if (::lstat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return kError;
  return ::unlink(name.c_str()) == 0 ? kOk : kError;
}

int rewind(int unit) {
  Unit* u = find(unit);
  if (u == nullptr) return kError;
  if (u->text_in) u->in_pos = 0;
  if (u->owns && u->fp) {
    if (std::fflush(u->fp) != 0) return kError;
    if (fseeko(u->fp, 0, SEEK_SET) != 0) return kError;
    std::clearerr(u->fp);
    u->last = LastIo::None;
    u->in_long_record = false;
  }
  u->at_start = true;
  u->unended = false;
  return kOk;
}

bool is_open(int unit) { return find(unit) != nullptr; }

std::string inquire_name(int unit) {
  Unit* u = find(unit);
  return u ? u->name : std::string();
}

int unit_of_file(std::string_view path) {
  std::string name(path);
  for (auto& [n, u] : table()) {
    if (u.owns && u.fp && same_file(u.name, name)) return n;
  }
  return -1;
}

int write(int unit, std::string_view fmt, std::span<const Item> items) {
  Unit* u = find(unit);
  if (u == nullptr || !writable(*u)) return kError;
  UnitSink sink{u, false};
  return detail::run_format(fmt, items, unit_sink, &sink, unit == kScreenUnit);
}

int write(int unit, std::string_view fmt, std::initializer_list<Item> items) {
  return write(unit, fmt, std::span<const Item>(items.begin(), items.size()));
}

int write_wide(int unit, std::string_view fmt, std::span<const Item> items) {
  Unit* u = find(unit);
  if (u == nullptr || !writable(*u)) return kError;
  UnitSink sink{u, false};
  return detail::run_format(fmt, items, unit_sink, &sink, true);
}

int write_wide(int unit, std::string_view fmt, std::initializer_list<Item> items) {
  return write_wide(unit, fmt, std::span<const Item>(items.begin(), items.size()));
}

int write_record(int unit, std::string_view record) {
  Unit* u = find(unit);
  if (u == nullptr || !writable(*u)) return kError;
  return put_record(*u, record, false) ? kOk : kError;
}

int write_noadvance(int unit, std::string_view fmt, std::initializer_list<Item> items) {
  Unit* u = find(unit);
  if (u == nullptr || !writable(*u)) return kError;
  UnitSink sink{u, true};
  return detail::run_format(fmt, std::span<const Item>(items.begin(), items.size()), unit_sink, &sink,
                            unit == kScreenUnit);
}

int read_record(int unit, std::string& record) {
  Unit* u = find(unit);
  if (u == nullptr) return kError;
  int st = kError;
  if (u->text_in) {
    st = get_text_line(*u, record);
  } else {
    if (!u->can_read || u->fp == nullptr) return kError;
    if (!prepare_read(*u)) return kError;
    st = get_line(*u, record);
  }
  if (u->at_start) {
    // A text file saved with a UTF-8 byte order mark begins with its three
    // bytes: they are no part of the first record.
    u->at_start = false;
    if (st == kOk && record.starts_with(kByteOrderMark)) record.erase(0, kByteOrderMark.size());
  }
  return st;
}

bool record_unended(int unit) {
  const Unit* u = find(unit);
  return u != nullptr && u->unended;
}

int read(int unit, std::string_view fmt, std::span<const Target> targets) {
  if (find(unit) == nullptr) return kError;
  return detail::read_fmt_from(next_from_unit, &unit, fmt, targets);
}

int read(int unit, std::string_view fmt, std::initializer_list<Target> targets) {
  return read(unit, fmt, std::span<const Target>(targets.begin(), targets.size()));
}

int read_list(int unit, std::span<const Target> targets, int* consumed) {
  if (consumed) *consumed = 0;
  if (find(unit) == nullptr) return kError;
  return detail::read_list_from(next_from_unit, &unit, targets, consumed);
}

int read_list(int unit, std::initializer_list<Target> targets, int* consumed) {
  return read_list(unit, std::span<const Target>(targets.begin(), targets.size()), consumed);
}

int flush(int unit) {
  Unit* u = find(unit);
  if (u == nullptr || !writable(*u)) return kError;
  if (u->buf_out) return kOk;
  if (std::fflush(u->fp) != 0 || std::ferror(u->fp)) return kError;
  if (u->owns && u->regular) {
    const off_t end = ftello(u->fp);
    if (end >= 0) u->kept_end = end;
  }
  return kOk;
}

int close_cut(int unit) {
  Unit* u = find(unit);
  if (u == nullptr || !u->owns || u->fp == nullptr || !u->regular || !u->can_write) {
    close(unit);
    return kError;
  }
  // What the stream still holds is the failed block's: dropped, not written.
  __fpurge(u->fp);
  const bool cut = ::ftruncate(fileno(u->fp), u->kept_end) == 0;
  close(unit);
  return cut ? kOk : kError;
}

void flush_all() {
  for (auto& [n, u] : table()) {
    if (u.fp && u.can_write) std::fflush(u.fp);
  }
  std::fflush(stdout);
}

void attach_input_text(int unit, std::string text) {
  Unit& u = table()[unit];
  u.text_in = true;
  u.in_text = std::move(text);
  u.in_pos = 0;
  u.at_start = true;
  u.unended = false;
  if (u.name.empty()) u.name = "text";
}

void attach_output_buffer(int unit) {
  Unit& u = table()[unit];
  u.buf_out = true;
  u.out_buf.clear();
  if (u.name.empty()) u.name = "buffer";
}

std::string take_output(int unit) {
  Unit* u = find(unit);
  if (u == nullptr) return std::string();
  std::string s = std::move(u->out_buf);
  u->out_buf.clear();
  return s;
}

void reset_units() {
  auto& t = table();
  for (auto& [n, u] : t) close_file(u);
  t.clear();
  t[5] = standard_unit(5);
  t[6] = standard_unit(6);
}

}  // namespace qov::fio
