// Stress tensor data set: its two data blocks, the type table and schema, the
// principal-axis frame conversions, random tensors and the misfit sort, the
// horizontal stress and vertical axis (code 230), the tectonic regime index;
// then the stress tensor files (codes 200 and 201).
#pragma once

#include <string_view>

#include "dialog/dialog.h"
#include "platform/checked_array.h"
#include "platform/ftext.h"

namespace qov {

struct DataReader;

inline constexpr int kSttMax = 3000;    // tensors
inline constexpr int kSttRCol = 17;     // real columns of rstt
inline constexpr int kSttICol = 4;      // integer columns of istt
inline constexpr int kSttCCol = 2;      // character columns of cstt
inline constexpr int kSttMaxVar = 20;   // variables of a type
inline constexpr int kSttNTyp = 12;     // highest type index
inline constexpr int kSttNFmt = 10;     // format names

// Numeric part of the stress tensor data set. Every field starts at zero; the
// start-up call stttype(id, 5) builds the type table.
struct SttBlk1 {
  Arr2<float, kSttMax, kSttRCol> rstt;   // real columns (16 and 17: work columns)
  Arr3<float, 3, 3, kSttMax> sgstt;      // principal frames: (j, k, i) component j of Sk of tensor i
  int ivthestt = 0;                      // variable indices of theta, phi, psi
  int ivphistt = 0;
  int ivpsistt = 0;
  Arr<int, 3> ivazstt;                   // azimuths of S1, S2, S3
  Arr<int, 3> ivplstt;                   // plunges of S1, S2, S3
  int ivr0stt = 0;
  int ivftmstt = 0;
  Arr<int, 3> ivccstt;                   // coordinates X, Y, Z (the first nccstt)
  int ivlabstt = 0;
  Arr<int, 6> isymbstt;                  // S1 lower, S1 upper, S2 lower, S2 upper, S3 lower, S3 upper
  int ivazshstt = 0;                     // "AzShmax", "iSv", "Vquality" (while lshstt = 1)
  int ivisvstt = 0;
  int ivvqstt = 0;
  int ividstt = 0;                       // "id #"
  int nccstt = 0;
  int nrcolstt = 0;
  int nicolstt = 0;
  int nccolstt = 0;
  int nstt = 0;                          // tensors stored, 0..3000
  int nvarstt = 0;
  int nrvarstt = 0;
  int nivarstt = 0;
  int ncvarstt = 0;
  int ntypstt = 0;                       // highest type index: 12
  Arr<int, kSttNTyp, 0> idtypstt;        // type ids, index 0..12
  int itypstt = 0;                       // current type index
  int nfmtstt = 0;
  Arr2<int, kSttMax, kSttICol> istt;     // integer columns (4: work column)
  Arr<int, kSttMaxVar> jsttacol;         // array column of each variable
  Arr<int, kSttMaxVar> jsttfcol;         // file column of each variable
  Arr<int, kSttMaxVar> ivastttype;       // kind: 1 real, 2 integer, 3 character
  int ifmtinstt = 0;
  int ifmtoutstt = 0;
  int laxstt = 0;                        // flags 0/1: principal axes present
  int lr0stt = 0;                        //   principal axes and r0 present
  int lshstt = 0;                        //   "AzShmax", "iSv", "Vquality" exist
};
extern SttBlk1 sttblk1;

// Character part of the stress tensor data set. Texts start blank.
struct SttBlk2 {
  FText<80> titstt;
  FText<80> filstt;
  Arr2<FText<25>, kSttMax, kSttCCol> cstt;   // column 1: labels
  Arr<FText<25>, kSttNTyp, 0> typsttnam;
  Arr<FText<35>, kSttNFmt> fmtsttnam;
  Arr<FText<10>, kSttMaxVar> varsttnam;
  Arr<FText<10>, kSttRCol> rsttcolnam;
  Arr<FText<10>, kSttICol> isttcolnam;
  Arr<FText<10>, kSttCCol> csttcolnam;
};
extern SttBlk2 sttblk2;

// Column of variable v in the array of its kind (the schema rule).
inline int sttcol(int v) { return sttblk1.jsttacol(v); }
// Start of real column j of rstt (1-based tensor index 1 at element 0).
inline float* sttrcol(int j) { return sttblk1.rstt.col(j); }

// Both blocks back to their state at program load (numbers 0, texts blank),
// made in place: a step of qovreset, before the start-up's stttype(id, 5).
void sttreset();

// ---- type table and schema ------------------------------------------------
// id in (modes 0, 1, 10, 11) and out (the current type's id); modes 0..5, 10, 11.
void stttype(int& id, int inter);

// Short or full status of the set through the data-status display, with the
// set's own arguments (kind "STRESS TENSOR", capacities 3000, 20, 17, 4, 2).
void sttdatastatus(int& ilist, int iunit, int inter);

// ---- plot symbols of S1, S2, S3 -------------------------------------------
// Modes 4 and 5 store the defaults 5, 9, 4, 40, 3, 6 in isymbstt.
void sstt(int inter);

// ---- principal-axis frame conversions (rows i1..i2) --------------------------
void ap2sg2(int i1, int i2);    // six azimuth and plunge columns -> frames
void ap132sg(int i1, int i2);   // S1 and S3 columns -> frames, S2 = S3 x S1
void sg2ap2(int i1, int i2);    // frames -> six columns, azimuths in [0, 2 pi)
// Below this length of S3 x S1 the two axes count as parallel (or opposite)
// and ap132sg resets the frame to the identity.
inline constexpr float kSttParallelTol = 1.0e-4f;
// The Euler angles of tensors 1..n (plain arrays, radians) normalised with
// S1 and S3 downward, theta in [0, 2 pi), phi in [0, pi/2], psi in
// [-pi/2, pi/2], after the five lines that say so on the screen.
void sttnormeuler(float* th, float* ph, float* ps, int n);

// ---- random tensors and the sort by misfit ----------------------------------
// th, ph, ps, r0: plain arrays of ndim values, written at 1-based rows it1..it2.
void sttrand3(float* th, float* ph, float* ps, float* r0, int ndim, int it1, int it2);
// Ranks rows 1..nrank by misfit and rewrites rows 1..nkeep with the best.
void sttsort(int nkeep, int nrank);

// ---- horizontal stress and vertical axis (main menu 230) --------------------
// Saved settings of stt2shv.
struct Stt2ShvPar {
  float plsvmin = 0;     // minimum plunge of the vertical axis, degrees
  float plsvminr = 0;    // the same in radians
  bool llowpl = false;   // list the tensors below the minimum after a computation
};
extern Stt2ShvPar stt2shvpar;

void stt2shv(int inter);
// Arrays of n values (1-based tensor i at position i - 1). A tensor whose
// azimuths or plunges are not all finite gets iSv 0, Vquality 0 and the
// azimuth mark kAzShNotComputedDeg (in radians) as "not computed".
void siap2sv2(float* azsh, int* isv, int* ivq, const float* az1, const float* pl1,
              const float* az2, const float* pl2, const float* az3, const float* pl3,
              float plmin, int n);
void writepbsv2(const float* azsh, const int* isv, const int* ivq, const float* az1,
                const float* pl1, const float* az2, const float* pl2, const float* az3,
                const float* pl3, int n, int iunit);
// "AzShmax" of a tensor whose SHmax could not be computed, in degrees; stored
// in radians as this value times degtorad.
inline constexpr float kAzShNotComputedDeg = -999.0f;
// The radian value stored as the mark (needs the angle constants).
float azshnotcomputed();

// ---- tectonic regime index ---------------------------------------------------
// yreg(i) = 1 - r0 (iSv 1), 1 + r0 (iSv 2), 3 - r0 (iSv 3), else -0.2 with a warning.
void yregime1(float* yreg, const float* r0, const int* isv, int n);

// The regime frame's two axes (older box axes): r0 along X, the regime index along Y.
struct YRegFramW {
  float wau1x = 0, wau2x = 0, waudx = 0, walasx = 0;  // r0 axis: first, last, step, text height (cm)
  float wau1y = 0, wau2y = 0, waudy = 0, walasy = 0;  // regime axis
  int nawdigx = 0, nasubintx = 0, nawdigy = 0, nasubinty = 0;  // decimals, sub-intervals
  FText<5> walabx;
  FText<15> walaby;
};
extern YRegFramW yregframw;

void srepyregime(float& wau1x, float& wau2x, float& waudx, char* walabx, int lx, int& nawdigx, float& walasx,
                 int& nasubintx, float& wau1y, float& wau2y, float& waudy, char* walaby, int ly, int& nawdigy,
                 float& walasy, int& nasubinty, int inter);
template <int A, int B>
void srepyregime(float& wau1x, float& wau2x, float& waudx, FText<A>& walabx, int& nawdigx, float& walasx,
                 int& nasubintx, float& wau1y, float& wau2y, float& waudy, FText<B>& walaby, int& nawdigy,
                 float& walasy, int& nasubinty, int inter) {
  srepyregime(wau1x, wau2x, waudx, walabx.c, A, nawdigx, walasx, nasubintx, wau1y, wau2y, waudy, walaby.c, B, nawdigy,
              walasy, nasubinty, inter);
}
// The regime box over xmin..xmax (r0 0..1) by ymin..ymax (index 0..3) with the
// index line, and beside it the band xband..xmin cut in thirds with the
// vertical axis of each; non-zero flags annotate the sides.
void repyregime(float xband, float xmin, float xmax, float ymin, float ymax, int ianntop, int iannbottom,
                int iannleft, int iannright);

// ============================================================================
// Stress tensor files: the reader (main menu 200) with the catalogue and
// two-axis formats, the completion of every read set, the writer (main menu
// 201) and its tables.
// ============================================================================

// Values of the reader kept for the whole run (set by sttread0 modes 4, 5).
struct SttReadPar {
  int ndispstt = 3;          // header lines shown by the column-file reader
  int iskipstt = 2;          // dataless header lines of a stress table
  int ititlestt = 1;         // line of the title (0 = none)
  int iheadstt = 2;          // line of the column names (0 = none)
  float tolorth1 = 0.0174f;  // |cosine| between read axes above it: a note
  float tolorth2 = 0.0262f;  // |cosine| above it: a warning
  float r0arb = 0.5f;        // r0 given to the tensors of catalogue and two-axis files
};
extern SttReadPar sttreadpar;

// The reader's identity (menu, frames, completion box).
inline constexpr RoutineIdent kSttRead{"sttread    ", " 8.8", "2016-11-02"};

// Main menu 200: modes 4 and 5 initialise without dialog, any other mode
// runs the menu until 99.
void sttread0(int inter);

// Catalogue ("CMT-ndk-PBT", "CMT-dek-PBT" of type 253) and two-axis
// ("2(AP)-PT: a1,p1,a3,p3" of 250, "2(AP)3C-PT: a1,p1,a3,p3,x,y,z" of 253)
// files, for the loaded type and the read format ifmtinstt: opens unit 12,
// reads, completes. ier 0: read and completed; 1: a record could not be read
// (reported, file closed: the caller resets the set); 2: the opening was
// given up (nothing read); 3: the file yields no datum (readnodata: the set is
// given back through `reader`, told and the file closed). Another type or
// format gives 2 and does nothing.
void sttreadfix(const DataReader& reader, int& ier);

// Completion of a read set (tensors 1..nstt). Column tables: the column
// head then the tail. Catalogue and two-axis files: the fixed-record head
// (twoaxes: labels generated too), the read summary, then the tail.
void sttcompcolhead();
void sttcompfixhead(bool twoaxes);
void sttcomptail();

// The writer's format list of a type id: the number of formats (0: the type
// cannot be written); name and suffix of format ifmt (1-based) when asked.
int sttoutformats(int id, int ifmt = 0, std::string_view* name = nullptr, std::string_view* suffix = nullptr);
// Table layout (61, 71, 63, 73, 65, 81, 83, 85) of a type id and format
// index, 0 for none.
int sttoutlayout(int id, int ifmt);

// Main menu 201: modes 4 and 5 initialise without dialog, any other mode
// runs the menu until 99 (or refuses a type that cannot be written).
void sttwrite0(int inter);

// Writes one table of the loaded set (title, column names, one record per
// tensor) to an open unit in the layout of the loaded type and ifmtoutstt,
// with sep between fields. Apostrophes in the title and labels are doubled;
// a value too wide for its field (an id beyond i4, a coordinate beyond f11.4)
// gets the narrowest field that holds it, in its record only. ier 0: written;
// 1: no layout, or a record could not be written (the table is incomplete).
void sttwritetab(int iunit, char sep, int& ier);

}  // namespace qov
