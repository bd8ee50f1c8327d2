// Fault data set: its two data blocks, the type manager, plane frames and angle
// conventions, synthetic faults, rotation about the bedding, plot symbols, active
// plane; its readers (catalogue, Etchecopar, trend-plunge), output and input.
#pragma once

#include <limits>
#include <span>
#include <string_view>

#include "dialog/dialog.h"
#include "platform/checked_array.h"
#include "platform/fortio.h"
#include "platform/ftext.h"

namespace qov {

// ---- capacities ------------------------------------------------------------
inline constexpr int kMaxFs = 3000;     // data per set
inline constexpr int kMaxFsRCol = 13;   // real columns
inline constexpr int kMaxFsICol = 4;    // integer columns
inline constexpr int kMaxFsVar = 11;    // variables of a schema
inline constexpr int kMaxFsType = 11;   // type slots 0..11

// ---- the fault data set ----------------------------------------------------
// Numbers. Flags hold 0 or 1. Angles in radians (strikes [0,2pi), rakes (-pi,pi]).
struct FsBlk1 {
  Arr2<float, kMaxFs, kMaxFsRCol> rfs;       // (datum, column); columns 10-13 are scratch
  Arr4<float, 3, 3, kMaxFs, 2> egfs;         // (component, axis, datum, plane): slip, B, normal
  Arr<int, 2> ivazi;                         // variable of the strike of plane 1, 2
  Arr<int, 2> ivdip;                         // variable of the dip of plane 1, 2
  Arr<int, 2> ivrak;                         // variable of the rake of plane 1, 2
  int ividfs = 0;                            // variable of the fault id
  Arr<int, 3> ivccfs;                        // variables of the coordinates X, Y, Z
  int ivazstratfs = 0;                       // variable of the bedding strike
  int ivdipstratfs = 0;                      // variable of the bedding dip
  int ivrkrgfs = 0;                          // variable of the half rake range
  int ivlabfs = 0;                           // variable of the label
  Arr<int, 16> isymbfs;                      // plot symbols, 8 per plane
  Arr<int, 2> icolornpfs;                    // line colour of plane 1, 2
  int nmultfs = 0;                           // planes per datum: 0, 1, 2
  int iactfs = 0;                            // active plane
  int nccfs = 0;                             // coordinates per datum: 0, 1, 3
  int nrcolfs = 0;                           // real columns in use after a column-file read
  int nicolfs = 0;                           // integer columns in use (stays 0)
  int nccolfs = 0;                           // character columns in use (stays 0)
  int nfs = 0;                               // data stored
  int nvarfs = 0;                            // variables of the type
  int nrvarfs = 0;                           // real variables
  int nivarfs = 0;                           // integer variables
  int ncvarfs = 0;                           // character variables
  int ntypfs = 0;                            // highest type index in use (10)
  int itypfs = 0;                            // index of the current type
  Arr<int, kMaxFsType, 0> idtypfs;           // type ids, indices 0..11
  int nfmtfs = 0;                            // format names listed in fmtfsnam
  Arr2<int, kMaxFs, kMaxFsICol> ifs;         // (datum, column); column 1 the id
  Arr<int, kMaxFsVar> jfsacol;               // column of variable v in the array of its kind
  Arr<int, kMaxFsVar> jfsfcol;               // file column of variable v (column-file read)
  Arr<int, kMaxFsVar> ivafstype;             // kind of variable v: 1 real, 2 integer, 3 character
  int ifmtinfs = 0;                          // current read format index
  int ifmtoutfs = 0;                         // current write format index
  int lslipfs = 0;                           // data carry slip
  int lplanefs = 0;                          // planes only (the rake is an added rake)
  int lstratfs = 0;                          // bedding strike and dip present
  int lrkrgfs = 0;                           // half rake range present
};

// Texts, blank-padded.
struct FsBlk2 {
  FText<80> titfs;                           // title, "none" when empty
  FText<80> filfs;                           // input file base name, "none" when empty
  Arr<FText<25>, 2> fsfsnam;                 // plane names
  Arr<FText<21>, kMaxFs> cfs;                // label of each datum
  Arr<FText<25>, kMaxFsType, 0> typfsnam;    // type names, indices 0..11
  Arr<FText<35>, 20> fmtfsnam;               // format names of the current read/write menu
  Arr<FText<10>, kMaxFsVar> varfsnam;        // variable names
  Arr<FText<10>, kMaxFsRCol> rfscolnam;      // real column header names
  Arr<FText<10>, kMaxFsICol> ifscolnam;      // integer column header names
  Arr<FText<10>, 1> cfscolnam;               // character column header name
};

extern FsBlk1 fsblk1;
extern FsBlk2 fsblk2;

// Both blocks back to their state at program load (every number 0, every
// text blank), made in place: a step of qovreset, so that a run of the
// program inside a longer-lived process starts from the same set.
void fsreset();

// Column of variable v in the array of its kind (the schema rule).
inline int fscol(int v) { return fsblk1.jfsacol(v); }
// Start of real column j of rfs (1-based datum index 1 at element 0).
inline float* fsrcol(int j) { return fsblk1.rfs.col(j); }
// Start of the frames of plane p (3 x 3 x 3000).
inline float* fseg(int p) { return fsblk1.egfs.slab(1, p); }

// The data status of the fault set (datastatus4 with the set's fields): display
// level ilist (in/out), unit, mode (1: the basic status; 0: the full status dialog).
void fsstatus(int& ilist, int iunit, int inter);

// ---- fault data types --------------------------------------------------------
// Modes: 0 select by id then dialog; 1 select by id; 2 dialog from the current
// type; 3 current type; 4 rebuild the table then dialog; 5 rebuild the table and
// set type 0; 10 select by id with dialog then extend; 11 select by id then extend
// (150 -> 200). id returns the id of the selected index.
void fstype(int& id, int inter);

// ---- frames and angle conventions ------------------------------------------
// Frame arrays are 3 x 3 x ndim column-major (component, axis, datum); data 1..n.
// Frames whose normal points upward get slip and normal negated (in place allowed).
void eg2eg3up(float* eg2, const float* eg1, int n, int ndim);
// Frames of the auxiliary planes (eg2 may be eg1).
void p1eg2p2(float* eg2, const float* eg1, int n, int ndim);
// The cosine of the plunge of a slip that is vertical up to the rounding of
// its angles: a dip and a rake within two units in the last place of pi/2
// (FLT_EPSILON there) of +-pi/2, as degrees turned to radians or a frame
// turned back to angles give them, have cosines of 2 FLT_EPSILON at most,
// whose root sum square stays below 3 FLT_EPSILON (3.6e-7, 2e-5 degrees
// from the vertical; a plunge of 89.9999 degrees has 1.7e-6). Such a slip
// has no trend: sdr2ap gives it trend 0, and the trend-plunge reader takes
// it at any trend.
inline constexpr float kVerticalSlipCos = 3.0f * std::numeric_limits<float>::epsilon();
// Slip trend and plunge (radians) from strike, dip and rake (radians).
void sdr2ap(float* trend, float* plunge, const float* strike, const float* dip, const float* rake, int n);
// Etchecopar notation, degrees: dip-quadrant letter, pitch, pitch-quadrant letter,
// movement letter. The rake is taken before pitch is written (pitch may alias rake).
void ak2etd(char* dipq, int ldipq, float& pitch, char* pitchq, int lpitchq, char* movement, int lmovement,
            float strike, float rake);
template <int A, int B, int C>
void ak2etd(FText<A>& dipq, float& pitch, FText<B>& pitchq, FText<C>& movement, float strike, float rake) {
  ak2etd(dipq.c, A, pitch, pitchq.c, B, movement.c, C, strike, rake);
}
// Cardinal letter of an azimuth in degrees ("N", "E", "S", "W"), blank-padded.
void azd2cp0(char* c, int len, float az);
template <int N>
void azd2cp0(FText<N>& c, float az) { azd2cp0(c.c, N, az); }

// ---- synthetic faults (main menu 120) ---------------------------------------
// Modes 4, 5: store the defaults; any other mode: the menu until 99.
void fsrangene(int inter);
// Random strikes, dips, rakes (radians) into elements i1..i2 (1-based) of arrays of size ndim.
void fsrand3(float* aza, float* dipa, float* rakea, int ndim, int i1, int i2);

// ---- rotation about the bedding (main menu 130) -----------------------------
// Rotated strike, dip, rake and frames eg2 from the frames eg1 and the bedding
// strike and dip, all radians, data 1..n.
void stratrotate(float* azi2, float* dip2, float* rak2, float* eg2, const float* eg1, const float* azist,
                 const float* dipst, int n, int ndim);
// Main menu command 130: refuses every type but 150, else extends to 200 and rotates.
void stratrotatecmd();

// ---- plot symbols and active plane -------------------------------------------
// Modes 4, 5 store the default symbols and plane colours.
void sfs(int inter);
// Active plane: modes as documented with the routine (2 dialog, 3 stored, 10 table only ...).
void simultfs(int& iplane, int inter);

// ---- catalogue and depth-dip records (steps of the fault data input) ----------
// Each is called once the fault data input has switched the set to the type of the
// format, opened the file on unit 12 at its first line and set titfs to filfs. It
// names its columns, reads the records into rows 1..nfs (angles in degrees, as read)
// and returns ier 0 (read to the end of the file or to the capacity, with their
// warnings) or ier 1: the record of datum `idatum` could not be read; the two
// Global CMT readers also ier 2: line `iline` of the file, in datum `idatum`,
// is not a line of a catalogue event (cmtrecord: a table or a file of another
// layout given as a catalogue). On ier 1 or 2 the caller writes "WHILE
// READING DATA NUMBER " and idatum (and the line on ier 2), closes unit 12
// and resets the set. Unit 12 is left open in every case.
//   fsreaddek:   "CMT-dek-NP" (type 300: planes; type 313: label, coordinates, planes)
//   fsreadndk:   "CMT-ndk-NP" (type 313)
//   fsreadfpfit: "FPFIT" (type 313, first plane only: the second is computed later)
//   fsreadhash:  "HASH" (type 313, first plane only)
//   fsreadgfcda: "GF-CDA: Z,Dip,Dip-dir" (type 411)
void fsreaddek(int& ier, int& idatum, int& iline);
void fsreadndk(int& ier, int& idatum, int& iline);
void fsreadfpfit(int& ier, int& idatum);
void fsreadhash(int& ier, int& idatum);
void fsreadgfcda(int& ier, int& idatum);
// The column names and count reset shared by the dek, ndk, FPFIT and HASH readers.
void fsreadcatsetup();
// The datum loop shared by these readers: read_one(i, started, iline) reads datum i
// from unit 12 into row i and returns fio::kOk, kEnd, kError or kNotCatalogue (a
// datum whose lines are not those of its layout, columnfile.h: cmtevent), with
// the line of the file in iline; `started` tells that the datum had begun
// (non-blank lines read) when the end of the file came. Keeps nfs at the count of
// complete data; warns on an incomplete last datum and, after the 3000th, only
// when a non-blank record follows (message line capmsg). Returns ier (0, 1, or 2
// for kNotCatalogue), with idatum and iline.
int fscatloop(int (*read_one)(int i, bool& started, int& iline), std::string_view capmsg, int& idatum, int& iline);
// Datum idatum read list-directed from the unit (list_read_datum); when the
// end of the file cuts it short, a warning of the reader `who` says that it
// is not kept (fsreadcut). Returns the status of the read.
int fsreaddatum(int iunit, std::span<const fio::Target> targets, int idatum, const RoutineIdent& who);
// The warning of the reader `who` that the end of the file cut datum idatum
// short and that it is not kept.
void fsreadcut(const RoutineIdent& who, int idatum);

// ---- Etchecopar angle conversions (degrees) -----------------------------------
// Letters are single characters (' ' for a blank field); a repaired letter is
// changed on a local copy only. ierr 0, or 1 when a value was altered by an
// error (each repair is reported in its own frame, then a summary frame).
// Strike and dip as read with the dip-quadrant letter -> right-hand-rule strike
// in [0, 360) and dip in [0, 90].
void addh2ad(float& azi, float& dip, int& ierr, float azi0, float dip0, char cdipq);
// Pitch with its quadrant letter and the movement letter -> rake in (-180, 180].
void arrhft2r(float& rake, int& ierr, float azi, float pitch, char cpitchq, char cmvt);
// Slip azimuth and movement letter -> rake in [-180, 180]; a dip of exactly 90
// becomes 89 in the caller's variable.
void adaft2r(float& rake, float& dip, int& ierr, float azi, float slipaz, char cmvt);

// ---- Etchecopar file readers ------------------------------------------------------
// Each reads from the current position of unit iunit into elements 1..n of
// plain arrays (element 0 is datum 1) holding at least ndim values, angles in
// degrees. ierr 0 read; 1 read with altered data, without the EF/EFP end
// record or cut at the capacity; 2 nothing usable (an unreadable record, or
// iformat not 1 or 2). iformat 1 = EF/EFP (fixed columns), 2 = EM/EMP (free).
void retfs2ak(float* azi, float* dip, float* rake, int* id, int ndim, int iunit, int& ierr, int& n, int iformat);
void retfp2ak(float* azi, float* dip, int* id, int ndim, int iunit, int& ierr, int& n, int iformat);
// EMB: as retfs2ak (free records) with the bedding strike and dip.
void remfss02ak(float* azi, float* dip, float* rake, float* azistrat, float* dipstrat, int* id, int ndim, int iunit,
                int& ierr, int& n);

// ---- trend-plunge files and dip-plunge conversions (radians) ----------------------
// Angle between each slip line and its plane, in [0, pi/2].
void tpd2ang(float* angle, const float* dazim, const float* plunge, const float* dip, int n);
// Rakes from trend minus strike, plunge and dip; icode 0 none, 1 plunge steeper
// than the dip (replaced in place), 2 trend and plunge in conflict. dazim is
// reduced into (-pi, pi] in place.
void dap2r2(float* rake, int* icode, float* dazim, float* plunge, const float* dip, int n);
// ADTP2I (iformat 1) and DAPT2I (iformat 2) records -> strike, dip, rake in
// radians and ids, elements 1..n; ierr 0, 1 (data rejected, corrected, cut at
// the capacity or after an unreadable record), 2 (nothing read, n unchanged)
// or 3 (nothing read: the file ends before its first datum, n unchanged).
void rtpfs2ak(float* strr, float* dipr, float* rake, int* id, int& n, int& ierr, int ndim, int iunit, int iformat);

// ---- fault data output (main menu 101) ---------------------------------------------
// Modes 4, 5: store the defaults (format 1, no output file open); any other
// mode: the output menu until 99.
void fswrite0(int inter);
// Name, version and date of the output menu and its writers.
inline constexpr RoutineIdent kFsWrite{"fswrite    ", " 9.1", "2020-09-24"};
// Writes one block of layout (type id, format ifmt) on the open unit iunit:
// header lines, one record per datum, the EF/EFP end record. ier 0 written,
// 1 a write failed or the pair has no layout. EF and EFP write an id outside
// -99..999 modulo 1000 and warn once how many were changed, and leave out a
// datum whose strike, dip (0 to 90) or rake cannot stand in their whole-degree
// columns, with a warning that names and counts them; EM and EMP leave out a
// datum whose dip at one decimal lies outside [0, 90] alike. Returns the
// number of data records written. Changes only the work columns 10 to 13 of rfs.
int fswriteblock(int id, int ifmt, int iunit, int& ier);
// The output formats of fault type id in menu order: returns their number
// (0 for a type that cannot be written). For 1 <= ifmt <= that number, also
// the menu name, the file-name suffix (blank when the format has no layout)
// and whether the format has a layout.
int fsoutformats(int id, int ifmt = 0, std::string_view* name = nullptr, std::string_view* suffix = nullptr,
                 bool* writable = nullptr);

// ==== fault data input (main menu 100) ============================
// Header set-up of the column files, kept by the reader for the whole run
// (the defaults stored by fsread0 modes 4, 5) and set again before every
// read that takes it, so that the header dialog changes it for one read.
struct FsReadPar {
  int ndispfs = 3;   // header lines shown by the column-file reader
  int iskipfs = 2;   // dataless header lines
  int ititlefs = 1;  // line of the title (0 = none)
  int iheadfs = 2;   // line of the column names (0 = none)
};
extern FsReadPar fsreadpar;

// Modes 4, 5: store the defaults (format 1, header set-up 3, 2, 1, 2); any
// other mode: the input menu until 99. A failed read empties the set ("====>
// DATA RESET TO NONE"); a read given up before any record was read leaves it
// as it was.
void fsread0(int inter);
// The input's identity (its menu, frames and the warnings of its readers).
inline constexpr RoutineIdent kFsRead{"fsread", "12.7", "2016-10-18"};
// True when the format ifmt of type id is read as a column table.
bool fstableformat(int id, int ifmt);
// Column-table read of the current type and read format ifmtinfs: sets the
// variable map, reads through readreal6 into rfs, converts a dip direction to
// a strike and numbers the labels of two-plane types. ier 0 read, 1 not read,
// 3 the file holds no datum (readrealsetup.inodata: the line where it ends);
// lsecond: only the first of two planes was read. On ier 0 opens the report
// box that fsreadnorm closes.
void fsreadtable(int& ier, bool& lsecond, int& ndisplay, int& iskip, int& ititle, int& iheader,
                 std::string_view purpose);
// Normalisation after a read: lsecond computes plane 2 from plane 1, lcreateid
// numbers the ids 1..nfs, ldegree converts the angles from degrees. Writes its
// progress into the open report box and closes it.
void fsreadnorm(bool lsecond, bool lcreateid, bool ldegree);

}  // namespace qov
