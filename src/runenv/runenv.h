// Run environment: the standard I/O state, output levels, command files, file
// opening, the data writers' output files and table records, system queries,
// run information and the start and end banners.
#pragma once

#include <span>
#include <string_view>

#include "dialog/dialog.h"
#include "platform/checked_array.h"
#include "platform/fortio.h"
#include "platform/ftext.h"

namespace qov {

// ---- standard I/O state ----------------------------------------------------

// Where every routine reads answers and writes menus, listings and messages.
struct IoCom {
  int iunstdin = 0;    // answers: keyboard 5, or the command file
  int iunstdout = 0;   // menus, questions, listings
  int iunerrin = 0;    // pauses, retry and RESUME/STOP questions: stays on the keyboard
  int iunerrout = 0;   // error and warning frames
  int iuncmd = 0;      // command-file unit
  int icmdindex = 0;   // command-file input index
  bool lplotopen = false;
  bool lcmdopen = false;
  bool lpause = false;
  Arr<bool, 3> lwito;  // output levels: minimum, more, maximum
};
extern IoCom iocom;

void initsio2(int inter);
void writesio(int iunit);

// ---- output levels -----------------------------------------------------------

// The output-level dialog of main menu code 5100; returns at the answer 99.
void moutputn();
// One switch: modes 2 and 3 read lwito(ilev) into lval, even modes run the
// dialog, every mode stores lval into lwito(ilev). ilev outside 1..3 is
// refused in an error frame and nothing is stored.
void moutput1(bool& lval, int ilev, int inter);

// ---- command files -----------------------------------------------------------

// The command-file menu of main menu code 5000. irep receives its answer:
// 5001 (a command file was started, or refused), 5002, 99, or 9999 after 5003
// (the caller then quits).
void altsio2(char* fname, int len, int& irep, int inter);
template <int N>
void altsio2(FText<N>& fname, int& irep, int inter) { altsio2(fname.c, N, irep, inter); }
// Starts a command file (unit 15): on success answers come from it and output
// level 2 is off; fname receives the base name of the opened file.
void beginaltsi2(char* fname, int len, int inter);
template <int N>
void beginaltsi2(FText<N>& fname, int inter) { beginaltsi2(fname.c, N, inter); }
// Leaves the command file: the keyboard again, output level 2 on.
void endaltsi2(std::string_view fname, int inter);

// ---- file opening --------------------------------------------------------------

// Opens iunit on a file named through the question "<ftitle> file name"
// (default fname; from the keyboard too, as there is no file chooser) when
// imode is 0, or on fname itself otherwise (imode 7 also without the
// "OPENING" header). fstatus "old", "new" or "unknown", faction "read" or
// "write" (blanks and case do not matter). On success fname receives the
// base name of the file and ier is 0; on failure ier is 1 after the retry
// dialog (imode 0) and the severity decision with `level`.
void opef1(char* fname, int len, std::string_view ftitle, int iunit, std::string_view fstatus,
           std::string_view faction, int imode, int level, int& ier);
template <int N>
void opef1(FText<N>& fname, std::string_view ftitle, int iunit, std::string_view fstatus,
           std::string_view faction, int imode, int level, int& ier) {
  opef1(fname.c, N, ftitle, iunit, fstatus, faction, imode, level, ier);
}
// As opef1 without action and level. imode 0: a name that fails is warned
// about and the keyboard decides whether to retry (the name is then asked
// again, on the keyboard also while a command file runs: the file's next
// lines answer later questions) or to give up, which returns ier = 1 and the
// caller gives up its command. Other modes: a file that does
// not open stops the program ("===> STOPPING EXECUTION"). ier 0: file open.
void opef2(char* fname, int len, std::string_view ftitle, int iunit, std::string_view fstatus, int imode,
           int& ier);
template <int N>
void opef2(FText<N>& fname, std::string_view ftitle, int iunit, std::string_view fstatus, int imode, int& ier) {
  opef2(fname.c, N, ftitle, iunit, fstatus, imode, ier);
}

// ---- output files of the data writers ------------------------------------------

// Pushes what unit iunit holds out to its file and says whether that worked
// (a full disk or a unit not open gives false). The file stays open on the
// unit, positioned at its end for further blocks; lopen tells whether a file
// is open on the unit.
bool outfpush(int iunit, bool& lopen);
// Closes the output file of unit iunit and writes "output file <name>
// closed"; a close that fails is reported first, in an error frame of the
// writer `who`.
void outfclose(int iunit, std::string_view fname, const RoutineIdent& who);
// Closes the output file of unit iunit after a failed write and writes
// "output file <name> closed"; when `created` (the file was opened as new
// by the write that failed, so nothing else is in it) the file is removed,
// "===> THE FILE IS REMOVED" says so, and its name can be given again; a
// file appended to is cut back to the end of the last block written and
// pushed out before ("===> THE FILE KEEPS THE BLOCKS WRITTEN BEFORE"), so it
// ends on a whole record and reads back.
void outfabandon(int iunit, std::string_view fname, bool created);
// The output file of a data writer's menu (fault data 101, stress data 201).
struct OutfFile {
  RoutineIdent writer;                   // for its boxes and frames
  std::string_view purpose;              // the file is asked as "<purpose> file name"
  int iunit;                             // the output unit
  char* fname;                           // the output file name, shown, built and opened
  int lfname;
  bool* lopen;                           // a file is open on the unit (kept between calls)
};
// The menu of a data writer: its box, the title between dashes, the output
// file name, the status of the set (`status`), the current format with its
// index (written with the edit descriptor idxfmt), the formats names(1..nfmt)
// (names points to the first) and the commands.
void outfshowmenu(const OutfFile& f, std::string_view title, void (*status)(), const FText<35>* names, int nfmt,
                  int ifmt, std::string_view idxfmt);
// The warning of a data writer on a type it cannot write (numbers written
// with the edit descriptor numfmt).
void outfrefusetype(const OutfFile& f, std::string_view type_name, int type_id, int type_index,
                    std::string_view numfmt);
// The write of a data writer (answer 1000): appends to the open file (with the
// warning that says so) or opens a new one through opef2 with default_name;
// `write` writes the block on the unit and returns how many data records it
// holds; the file is pushed to disk; then the report with that count (of this
// block) and the close question. A failed write gives the error frame and
// closes the file (removed when this write opened it; cut back to the blocks
// written before when it was appended to). Returns the next default command:
// 1000 when no file was opened, else 99.
int outfwrite(const OutfFile& f, std::string_view default_name, int (*write)(int iunit, int& ier));
// The menu loop of a data writer: `show` shows the menu, the question
// "command" starts from 1000; 1..nfmt become ifmt, 900 calls `information`,
// 1000 calls `write` (which returns the next default), any other answer is
// refused; 99 leaves, closing an open file in a box.
void outfmenu(const OutfFile& f, int& ifmt, int nfmt, void (*show)(), void (*information)(), int (*write)(int command));
// The narrowest width, at least w, of an fW.d field that holds v without
// asterisks (d at most 10).
int outfrealw(float v, int w, int d);
// The narrowest width, at least w, of an iW field that holds iv.
int outfintw(int iv, int w);
// The text as it stands between apostrophes in a record: each apostrophe
// doubled, into out (capacity len, cut there); nout the characters written.
void outfquote(char* out, int len, int& nout, std::string_view text);

// ---- table records ---------------------------------------------------------------

// The records of the tables that the data writers write (the fault tables
// and their EM and EMP forms, the stress tables), one line each: the title,
// the line of column names and the data records. A text between
// apostrophes has each apostrophe in it doubled. Each write gives kOk, or
// kError when the record could not be written.

// The title line: the trimmed title between apostrophes.
int outftitle(int iunit, std::string_view title);
// The line of column names: each name (as given) between apostrophes, sep
// between two names. At most kOutfNames names.
inline constexpr int kOutfNames = 24;
int outfnames(int iunit, std::span<const std::string_view> names, char sep);

// One data record in the making: its fields in order, then write(). The
// record is written widening (fio::write_wide): a number too wide for its
// field (an id of five digits, a coordinate in metres) gets the narrowest
// field that holds it, so that it reads back whole; a field that holds its
// value keeps its width. A record that its fields overrun (items, format
// or quoted texts) is not written: write() gives kError.
class OutfRecord {
 public:
  // `lead`: the record starts with a blank; `sep`: what sep() writes.
  explicit OutfRecord(bool lead, char sep = '\t');
  // A value under its edit descriptor ("f8.3", "i4").
  void field(std::string_view edit, fio::Item v);
  void real(float v, int w, int d);  // fW.d
  void integer(int v, int w);        // iW
  // The text between apostrophes.
  void quoted(std::string_view text);
  // The separator, in a field of its own.
  void sep();
  int write(int iunit);

 private:
  static constexpr int kItems = 48, kFmt = 512, kText = 256;
  void add(std::string_view s);
  void desc(std::string_view d);
  void item(fio::Item it);
  char sep_;
  char fmt_[kFmt];
  int nfmt_ = 0, ndesc_ = 0;
  fio::Item items_[kItems];
  int nitems_ = 0;
  char text_[kText];
  int ntext_ = 0;
  bool bad_ = false;
};

// ---- system queries --------------------------------------------------------------

// The current date as yyyy-mm-dd and time as hh:mm:ss (cut or blank-padded
// to the texts' lengths).
void date10_time8(char* date, int dlen, char* time, int tlen);
template <int N, int M>
void date10_time8(FText<N>& date, FText<M>& time) { date10_time8(date.c, N, time.c, M); }
// Host name, or "Macintosh" when the system refuses it.
void hostname(char* host, int len);
// Login name from the password database (blank when it has none).
void username(char* user, int len);
// Processor family, a hyphen and the clock ("i86-2.4GHz", "CPU?-?MHz").
void hardinfo(char* cpu, int len);
// System name and version ("Linux6.8.0", "MacOSX.6.8", "MacOS?").
void osversion(char* os, int len);
template <int N>
void hostname(FText<N>& t) { hostname(t.c, N); }
template <int N>
void username(FText<N>& t) { username(t.c, N); }
template <int N>
void hardinfo(FText<N>& t) { hardinfo(t.c, N); }
template <int N>
void osversion(FText<N>& t) { osversion(t.c, N); }

// ---- run information ---------------------------------------------------------

// What every output says about where it came from.
struct RunInfo3Com {
  int irlevel = 0;    // routine level: 1 main program; may pass 3, only 1..3 stored
  int icmnd = 0;      // current menu command code
  int iruninfo = 0;   // run-information code 0..3
  int iclock0 = 0;    // wall clock count at start
  float cpu0 = 0.0f;  // processor time at start, seconds
  Arr<FText<11>, 3> routname;
  Arr<FText<4>, 3> routvers;
  Arr<FText<10>, 3> routdate;
  FText<13> osnam;
  FText<30> cpunam;
  FText<35> hostnam;
  FText<10> usernam;
  FText<10> date0;
  FText<8> time0;
};
extern RunInfo3Com runinfo3com;

// Registers the main program (level 1) and takes the start readings.
void smaininfo2(std::string_view rname, std::string_view rvers, std::string_view rdate);
// The command being carried out, stored unchecked.
void scmndinfo(int icmd);
// Entry and exit of a registering routine (levels 2 and 3 are stored).
void ssubinfo2(std::string_view rname, std::string_view rvers, std::string_view rdate);
void ssubexitinfo(std::string_view rname, std::string_view rvers, std::string_view rdate);
// Run-information code: 0, 1 store icode (checked); 2, 3 return the stored
// code; 4, 5 store 0 (5 with its notice); 0, 2, 4 ask for it in [0,3].
void swpinfo(int& icode, int inter);
// Writes the run information block on iunit.
void writeruninfo2(int iunit);

// ---- start and end banners ------------------------------------------------------

// The start banner; waits for one line of the standard input.
void progheadxw2();
// The end banner with the elapsed and CPU times and a picture.
void progtail2();

}  // namespace qov
