// File opening: the two dialogs through which every file of the program is
// named and opened on its unit, with their retry and failure handling.
#include <cctype>
#include <filesystem>
#include <string>

#include "dialog/dialog.h"
#include "platform/fortio.h"
#include "platform/ftext.h"
#include "platform/process.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

using NameBuffer = FText<250>;

std::string lower_trimmed(std::string_view s) {
  std::string t(trimmed(s));
  for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return t == " " ? std::string() : t;
}

bool parse_status(std::string_view fstatus, fio::Status& st) {
  const std::string s = lower_trimmed(fstatus);
  if (s == "old") st = fio::Status::Old;
  else if (s == "new") st = fio::Status::New;
  else if (s == "unknown" || s.empty()) st = fio::Status::Unknown;
  else if (s == "replace") st = fio::Status::Replace;
  else return false;
  return true;
}

// Opens the unit on the trimmed name. Without an action, read and write
// access is tried first and read access alone for a file that cannot be
// written, as the default access of an open does.
bool open_named(int iunit, const NameBuffer& name, std::string_view fstatus, std::string_view faction,
                bool has_action) {
  fio::Status st{};
  if (!parse_status(fstatus, st)) return false;
  const std::string_view path = name.trimmed();
  if (path.empty()) return false;
  if (has_action) {
    const std::string a = lower_trimmed(faction);
    fio::Action act = fio::Action::ReadWrite;
    if (a == "read") act = fio::Action::Read;
    else if (a == "write") act = fio::Action::Write;
    else if (!a.empty() && a != "readwrite") return false;
    return fio::open(iunit, path, st, act) == fio::kOk;
  }
  if (fio::open(iunit, path, st, fio::Action::ReadWrite) == fio::kOk) return true;
  return st == fio::Status::Old && fio::open(iunit, path, st, fio::Action::Read) == fio::kOk;
}

// "<purpose> file name", cut at 40 characters.
FText<40> name_question(std::string_view ftitle) {
  return FText<40>(std::string(trimmed(ftitle)) + " file name");
}

// Asks the file name. A name that failed while a command file runs is asked
// again on the keyboard: the next lines of the command file are answers to
// later questions, not file names.
void ask_name(NameBuffer& name, const FText<40>& question, bool after_failure) {
  int ierr = 0;
  if (!after_failure || iocom.iunstdin == iocom.iunerrin) {
    innamedef(name, question.trimmed(), name.sv(), ierr);
    return;
  }
  const int saved = iocom.iunstdin;
  iocom.iunstdin = iocom.iunerrin;
  innamedef(name, question.trimmed(), name.sv(), ierr);
  iocom.iunstdin = saved;
}

void opening_header(const RoutineIdent& who, std::string_view ftitle) {
  who.head();
  line("OPENING", trimmed(ftitle), "FILE");
  menutail();
}

void store_base_name(char* fname, int len, const NameBuffer& name) {
  int nbase = 0;
  path2basename(nbase, fname, len, name.sv());
}

// A new file refused because its name is taken.
bool refused_as_existing(const NameBuffer& name, std::string_view fstatus) {
  fio::Status st{};
  if (!parse_status(fstatus, st) || st != fio::Status::New) return false;
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::path(name.trimmed()), ec);
}

// The lines that name the file that failed, on `unit`, and the reason when
// the name is that of an existing file.
void failure_lines(int unit, std::string_view first, std::string_view ftitle, const NameBuffer& name, int iunit,
                   std::string_view fstatus) {
  fio::write(unit, "(3(1x,a))", {first, trimmed(ftitle), "FILE"});
  fio::write(unit, "(3(1x,a))", {"File name =", name.sv()});
  fio::write(unit, "(1x,a,1x,i4)", {"for unit =", iunit});
  if (refused_as_existing(name, fstatus)) fio::write(unit, "(3(1x,a))", {"THE FILE EXISTS ALREADY: NOT OVERWRITTEN"});
}

}  // namespace

void opef1(char* fname, int len, std::string_view ftitle, int iunit, std::string_view fstatus,
           std::string_view faction, int imode, int level, int& ier) {
  static constexpr RoutineIdent kIdent{"opef1      ", " 1.0", "2024-03-06"};
  NameBuffer buf(std::string_view(fname, static_cast<std::size_t>(len)));
  const FText<40> question = name_question(ftitle);
  bool retry = false;
  for (;;) {
    ier = 0;
    if (imode != 7) opening_header(kIdent, ftitle);
    if (imode == 0) ask_name(buf, question, retry);
    if (open_named(iunit, buf, fstatus, faction, true)) {
      store_base_name(fname, len, buf);
      return;
    }
    ier = 1;
    if (imode != 0) break;
    kIdent.warning();
    failure_lines(iocom.iunerrout, "COULD NOT OPEN", ftitle, buf, iunit, fstatus);
    line(iocom.iunerrout, "===> RETRYING TO OPEN THE FILE");
    warningtail00();
    bool again = true;
    int ierr = 0;
    inlogicdef2(again, "Retry (1) or proceed without retrying (0)", true, iocom.iunerrin, iocom.iunerrout, ierr);
    if (!again) break;
    retry = true;
  }
  kIdent.error();
  failure_lines(iocom.iunerrout, "FAILED TO OPEN", ftitle, buf, iunit, fstatus);
  errortailstop(level);
  ier = 1;
}

void opef2(char* fname, int len, std::string_view ftitle, int iunit, std::string_view fstatus, int imode,
           int& ier) {
  static constexpr RoutineIdent kIdent{"opef2               ", " 5.2", "2023-04-25"};
  NameBuffer buf(std::string_view(fname, static_cast<std::size_t>(len)));
  const FText<40> question = name_question(ftitle);
  bool retry = false;
  for (;;) {
    ier = 0;
    opening_header(kIdent, ftitle);
    if (imode == 0) ask_name(buf, question, retry);
    if (open_named(iunit, buf, fstatus, "", false)) {
      store_base_name(fname, len, buf);
      return;
    }
    if (imode != 0) {
      kIdent.error();
      failure_lines(iocom.iunstdout, "COULD NOT OPEN", ftitle, buf, iunit, fstatus);
      line("===> STOPPING EXECUTION");
      errortail00();
      sorryface();
      stop_program(1);
    }
    kIdent.warning();
    failure_lines(iocom.iunstdout, "COULD NOT OPEN", ftitle, buf, iunit, fstatus);
    line("===> RETRYING");
    warningtail00();
    // Also at the keyboard: a mistyped name must leave a way out.
    bool again = true;
    int ierr = 0;
    inlogicdef2(again, "Retry (1) or proceed without retrying (0)", true, iocom.iunerrin, iocom.iunerrout, ierr);
    if (!again) {
      ier = 1;
      return;
    }
    retry = true;
  }
}

}  // namespace qov
