// Column data files and data-set status: the column data file reader with its
// header set-up, variable-to-column map and set-up store, the end of a read that
// did not complete, type selection, data status, free-format reading and the
// events of catalogue records.
#pragma once

#include <span>
#include <string_view>

#include "dialog/dialog.h"
#include "platform/checked_array.h"
#include "platform/fortio.h"
#include "platform/ftext.h"

namespace qov {

// ---- set-up store shared by the reader, its header set-up and its map --------
inline constexpr int kMaxRrVar = 99;   // variables of a map
inline constexpr int kMaxRrFCol = 99;  // file columns of a data line

struct ReadRealSetup {
  int ndisplay = 0;                      // first lines shown in the header dialog
  int iskip = 0;                         // header lines before the first datum
  int ititle = 0;                        // line of the title, 0 = none
  int iheader = 0;                       // line of the column names, 0 = none
  Arr<int, kMaxRrVar> jcol;              // array column of variable i
  Arr<int, kMaxRrVar> jfcol;             // file column of variable i
  int nvar = 0;                          // variables of the map
  int nfcol = 0;                         // file columns read per datum
  Arr<float, kMaxRrFCol> rr;             // the datum being read: rr(k) = file column k
  Arr<FText<11>, kMaxRrVar> namvar;      // variable names
  Arr<FText<11>, kMaxRrFCol> namfcol;    // column names read from the file
  // 1 once data records have been read (or tried) into the caller's array
  // during the current readreal6 call; 0 while only the header was handled.
  // Lets a caller tell a read given up before any record from a failed one.
  int ldataread = 0;
  // 0, or the line at which the file ends (its number of lines plus one)
  // when getfreal met its end before the first datum: the file holds none.
  int inodata = 0;
};
extern ReadRealSetup readrealsetup;
// The store back to its state at program load, made in place (a step of
// qovreset): no map, no datum, so a null value of a later read finds no old value.
void readrealreset();

// ---- column data file reader ------------------------------------------------
// Arrays are plain arrays: element 0 is index 1. rdat is column-major with
// maxdata rows (rdat[(j-1)*maxdata + (n-1)] is datum n, column j).
// ier: 0 data read; 1 not read (the user left the reader or gave up).
void readreal6(int& ier, char* title, int ltitle, char* fname, int lfname, std::string_view purpose, int iunit,
               int& ndisplay, int& iskip, int& ititle, int& iheader, int* jcola, int* jfcola, FText<10>* namvara,
               int& nvara, int maxvara, float* rdat, FText<10>* namrcol, int& ndata, int& ncola, int maxdata,
               int maxcola, int imodif, int inter);

// Reports a capacity argument larger than the caller's array (ier 1).
void readrealcapacity(std::string_view what, int value, long capacity);

// The same with the caller's fixed arrays: capacities larger than the arrays
// are refused (ier 1, error frame) instead of overrunning them; maxdata must be
// the rows of rdat, its leading dimension.
template <int NT, int NF, long MV, long MD, long MC>
void readreal6(int& ier, FText<NT>& title, FText<NF>& fname, std::string_view purpose, int iunit, int& ndisplay,
               int& iskip, int& ititle, int& iheader, Arr<int, MV>& jcola, Arr<int, MV>& jfcola,
               Arr<FText<10>, MV>& namvara, int& nvara, int maxvara, Arr2<float, MD, MC>& rdat,
               Arr<FText<10>, MC>& namrcol, int& ndata, int& ncola, int maxdata, int maxcola, int imodif,
               int inter) {
  ier = 1;
  if (maxvara > MV) return readrealcapacity("maxvara", maxvara, MV);
  if (maxdata != MD) return readrealcapacity("maxdata", maxdata, MD);
  if (maxcola > MC) return readrealcapacity("maxcola", maxcola, MC);
  readreal6(ier, title.c, NT, fname.c, NF, purpose, iunit, ndisplay, iskip, ititle, iheader, jcola.data(),
            jfcola.data(), namvara.data(), nvara, maxvara, rdat.data(), namrcol.data(), ndata, ncola, maxdata,
            maxcola, imodif, inter);
}

// Reads the data lines of the open file described by readrealsetup.
// ier: 0 read; 1 a header or data line unreadable (file rewound, left open);
// 2 an array column of the map was lowered to maxcola (data read). A file that
// ends before its first datum is read (0 data) and leaves inodata set.
void getfreal(int& ier, int& ndata, int& ncola, float* rdat, int maxdata, int maxcola, std::string_view fname,
              int iunit, int inter);

// ---- a data read that did not complete ------------------------------------------
// Shared by the fault and stress data readers: `give_back` restores the set
// as it was before the read, `reset_to_none` switches it to type 0 (no data).
struct DataReader {
  RoutineIdent who;  // the reader, for its warning frame
  void (*give_back)();
  void (*reset_to_none)();
};
// After a read that did not complete: when nothing was read (`any_read`
// false: the file could not be opened, or the user left before any record)
// the set is given back ("==> NO ACTION"), else it is reset to no data
// ("====> DATA RESET TO NONE"); a warning frame of the reader says which,
// after "INPUT FILE HAS NOT BEEN READ".
void readnotdone(const DataReader& reader, bool any_read);
// After a read whose file yielded no datum (the end of the file came before
// the first: a file empty, of blank lines, of header lines only, or cut inside
// its first datum): the set is given back as it was before the read (such a
// file keeps the loaded data), and a warning frame of the reader says so, as
// the table reader tells the end of a file met in its header ("REACHED END OF
// FILE", the file and the line iline where it ends, "INPUT FILE HAS NOT BEEN
// READ", "==> NO ACTION").
void readnodata(const DataReader& reader, std::string_view fname, int iline);
// The same for the file open on iunit, closed first (iline: where it ends).
void readnodataclose(const DataReader& reader, int iunit, std::string_view fname);
// Before a reader that takes its file record by record reads the file open
// on iunit: a file without data (no line at all, or blank lines only) is
// closed and told (readnodataclose); returns true. Otherwise the file is
// rewound for the reader: false.
bool readempty(const DataReader& reader, int iunit, std::string_view fname);
// Whether the file open on iunit holds a line that is not blank after its
// first iskip lines, or a line that cannot be read; the file is rewound.
bool readanydata(int iunit, int iskip);
// The line at which the file open on iunit ends (its number of lines plus
// one, or its last line when that stops without its end of line), read from
// its start; the file is left at its end.
int readendline(int iunit);
// A record of blanks only (spaces, tabs, carriage return) or empty: no data.
bool readblankrec(std::string_view rec);
// Whether a non-blank record follows on the unit (blank records are passed).
bool readmoredata(int iunit);
// Whether the record just read from iunit with a read whose fields ran past
// its end (`padded`, fio::read_fmt_text) is cut short: the last line of a
// file that stops without its end of line before the last field read (a
// download or a copy cut off). Such a record holds no datum: the readers
// store nothing of it and tell the end of the file inside it. A line that
// ends short of its layout but with its end of line reads as padded with
// blanks, wherever it is in the file.
bool readcutrecord(int iunit, bool padded);

// ---- header set-up ------------------------------------------------------------
void sfheader1(int& ier, int& ndisplay, int& iskip, int& ititle, int& iheader, std::string_view fname, int iunit,
               int inter);
void showfhead1(int& ier, std::string_view fname, int iunit, int ndisplay, int iskip, int ititle, int iheader);
// ier 0 read (or no title line), 1 title line unreadable, 2 a line before it unreadable.
void getftitle1(int& ier, char* title, int ltitle, std::string_view fname, int iunit, int ititle, int inter);
template <int N>
void getftitle1(int& ier, FText<N>& title, std::string_view fname, int iunit, int ititle, int inter) {
  getftitle1(ier, title.c, N, fname, iunit, ititle, inter);
}
// namfcol holds maxfcol names (element 0 is column 1); nfcol above maxfcol is refused (ier 1).
void getfnamcol(int& ier, FText<11>* namfcol, int maxfcol, int nfcol, std::string_view fname, int iunit,
                int iheader, int inter);

// ---- variable-to-column map ------------------------------------------------------
// jcola, jfcola, namvara hold maxvara entries, namrcol maxcola (element 0 is index 1).
void scol2var2(int& ier, int* jcola, int* jfcola, FText<10>* namvara, int& nvara, int maxvara, FText<10>* namrcol,
               int& ncola, int maxcola, std::string_view fname, int iunit, int imodif, int inter);

// ---- data-type selection ----------------------------------------------------------
// nametype and idtype point at the entry of index 0; the table runs 0..ntype.
// lnam is the length of each name; a name is shown at most lnam characters.
void typeselect1(int& itype, int& id, std::string_view kind, const FText<25>* nametype, const int* idtype, int ntype,
                 int lnam, int ilevel, int inter);
template <long Hi>
void typeselect1(int& itype, int& id, std::string_view kind, const Arr<FText<25>, Hi, 0>& nametype,
                 const Arr<int, Hi, 0>& idtype, int ntype, int lnam, int ilevel, int inter) {
  if (ntype > Hi) ntype = static_cast<int>(Hi);  // the table cannot hold more entries
  typeselect1(itype, id, kind, nametype.data(), idtype.data(), ntype, lnam, ilevel, inter);
}
void typestatus1(std::string_view qualif, std::string_view kind, std::string_view typnam, int id, int itype,
                 int ntype, int iunit, int ilevel);

// ---- full data status --------------------------------------------------------------
// Arrays are plain arrays (element 0 is index 1).
void datastatus4(std::string_view kind, std::string_view typnam, int id, std::string_view fname,
                 std::string_view title, int ndata, int maxdata, const FText<10>* namvar, int nvar, int maxvar,
                 const int* jtype, const int* jcol, const FText<10>* namcol1, int ncol1, int maxcol1,
                 const FText<10>* namcol2, int ncol2, int maxcol2, const FText<10>* namcol3, int ncol3,
                 int maxcol3, int& ilist, int iunit, int inter);

// ---- free-format reading of data, title and name lines ------------------------------
// List-directed reads over successive records of a unit: the read goes on over
// further records (blank ones included) until every target has a value or a
// slash ends it; the rest of the last record is dropped. Returns fio::kOk,
// fio::kError (a text where a number is wanted, a malformed number), or
// fio::kEnd at the end of the file; `ntaken` (optional) receives the number of
// targets reached before the end (0: the file ended before any value). The
// end of a file cut inside a number (its last line ends, without its end of
// line, in a number begun that cannot be read: a sign alone, an exponent
// without digits) is the end of the file inside the datum, that number
// counted as reached: fio::kEnd, not a read error.
int list_read_reals(int iunit, float* values, int n, int* ntaken = nullptr);
int list_read_texts(int iunit, FText<11>* texts, int n, int* ntaken = nullptr);
int list_read_text(int iunit, char* text, int len);
// One datum of any targets read as a read of the unit takes it (fio::read_list:
// a value goes on over the end of its line, a quoted text into the next), with
// the end of a file cut inside a number told as above.
int list_read_datum(int iunit, std::span<const fio::Target> targets, int* ntaken = nullptr);

// ---- Global CMT catalogue records (the fault and the stress readers) ----------------
// The lines of a Global CMT event that the readers take values from: the
// first (hypocentre) and the last (principal axes, moment, nodal planes) of
// the ndk layout (five lines) and of the dek layout (four lines), and the
// second of the ndk layout (the event name); Any: a line that no reader takes
// a value from.
enum class CmtLine { Any, NdkFirst, NdkName, NdkLast, DekFirst, DekLast };
// Whether rec can be that line of a catalogue event: the catalogue writes
// each fixed-point field of the line with its decimal point in one column
// (latitude, longitude and depth on the first line; the T, N and P
// eigenvalues and the scalar moment on the last), and a record that lacks
// one of them is not the catalogue's (a table line, a line of another layout,
// an event out of step), whatever its fields read as. Any line can be a line
// of the kinds without marks (Any, NdkName).
bool cmtrecord(CmtLine kind, std::string_view rec);

// What cmtevent gives for an event whose lines are not those of its layout.
inline constexpr int kNotCatalogue = 2;
// Reads event i of the catalogue open on iunit, of the N lines of its layout:
// lines (i - 1) * N + 1 ... i * N of the file, each read, checked for its
// marks (cmtrecord) and given to parse(kind, rec, i, padded), which takes its
// values into row i, sets `padded` when its read ran past the end of the
// line (fio::read_fmt_text) and returns false when they cannot be read.
// Returns fio::kOk; the status of a record that could not be read (fio::kEnd
// at the end of the file); fio::kError when parse fails; or kNotCatalogue,
// iline then the line of the file that is not one of the event. A line
// without its marks is such a line when something but blank lines follows
// it; the last one (a file cut off before its marks, with or without an end
// of line after the cut) ends the file inside the event: fio::kEnd. So does
// a last line cut off inside the fields it is read for (readcutrecord), and
// blank lines up to the end of the file where the event needs its lines.
// `started` becomes true once a non-blank line of the event has been read.
int cmtevent(int iunit, std::span<const CmtLine> layout, int i, bool& started, int& iline,
             bool (*parse)(CmtLine kind, std::string_view rec, int i, bool& padded));
// The line of a reader's read-error frame that names the line of the file
// that is not one of a catalogue event (kNotCatalogue).
void cmtnotevent(int iline);

}  // namespace qov
