// Tensor search and optimisation: the random search of the stress tensors
// that best fit the fault-slip data (main menu 250) with its plot page,
// optimal stress tensors from faults (255), optimal planes from tensors (155)
// and the one-parameter optimisation of tensors against the faults (260).
#pragma once

#include <string_view>

#include "dialog/dialog.h"
#include "platform/checked_array.h"
#include "platform/ftext.h"

namespace qov {

// ============================================================================
// Random tensor search (main menu 250)
// ============================================================================

inline constexpr int kRanTryMax = 1000000000;  // most tensors tried in one run

// Values kept between visits of the command (set by modes 4 and 5, then by
// the menu; istyleran also at the exit of the menu).
struct RanSearchBlk {
  int nstepran = 0;             // histograms redrawn every nstepran tensors (<= 0: at the end only)
  int ntryran = 0;              // tensors to try
  int nsaveran = 0;             // best tensors kept, best first
  int iplotran = 0;             // 1: plot during the search
  FText<50> filplotran;         // plot file name
  int iplotidran = 0;           // 1: fault ids on the fault stereonet
  Arr<FText<10>, 3> plotnam;    // labels of the S1, S2, S3 stereonets
  int istyleran = 0;            // histogram plot style during a visit
};
extern RanSearchBlk ransearchblk;

// Modes 4 and 5 store the start-up values; any other mode runs the command:
// refused without slip data, else the menu until 99.
void sttransearch(int inter);
// Name, version and date of the menu and its plots.
inline constexpr RoutineIdent kSttRanSearc{"sttransearc", "28.0", "2020-10-19"};

// The stress-set rows of one pass of a run: the first of several fills
// rows 1..3000, each later one the rows below the kept tensors.
struct RanPass {
  int itir = 0;  // pass number, 1..ntir
  int nt1 = 0;   // tensors tried before the pass
  int it1 = 0;   // first row filled
  int it2 = 0;   // last row filled
};
// Number of passes for ntry tensors to try with nsave kept (0: the run is
// impossible, no row left for new tensors); pass itir of them.
int ranpasscount(int ntry, int nsave);
RanPass ranpass(int itir, int ntir, int nt1, int ntry, int nsave);

// Title and file name of the stress set built by a search from the fault
// file name, the percentage text and the number of tensors kept.
void ransearchnames(FText<80>& title, FText<80>& file, std::string_view filfs, std::string_view pcttext,
                    int nsave);

// The page of a search (stereonets of the faults and of S1, S2, S3, the r0
// and global-error histograms): stages called by sttransearch.
// Entry and exit of a visit: the histogram settings taken over and given back.
void ranplotentry();
void ranplotexit();
// The start of a run: the frames and nets (with plotting; ifp the plane choice
// of the visit's inversion set-up) and the histograms cleared.
void ranplotpage(int ifp);
// After the misfits of rows it1..it2: their axes on the three nets.
void ranplotaxes(int it1, int it2);
// The counts of both histograms drawn over the earlier drawings.
void ranplothist();

// A user window lo..hi laid over len cm of the page maps each of its points
// to a finite place (false for a window too narrow or too wide for floats).
bool scalable(float lo, float hi, float len);

// ==== optimal stress, optimal planes and one-parameter optimisation ==========

// The misfit of a tensor that no misfit computation has seen yet (the optimal
// stress tensors), in degrees: like an SHmax that could not be computed.
inline constexpr float kFtmNotComputed = -999.0f;

// ---- optimal stress tensors from faults (main menu 255) ---------------------
// Saved settings of fs2steff (modes 4 and 5 store the defaults).
struct Fs2SteffPar {
  float fricmusteff = 0;    // friction coefficient mu
  float fricphisteff = 0;   // friction angle, radians
  float fricdegsteff = 0;   // friction angle, degrees (shown and asked)
  float r0steff = 0;        // stress ratio of every new tensor
  float rotangsteff = 0;    // rotation of the optimal stress about the B axis
  Arr<float, 9> sesteff;    // its matrix, column-major
  Arr<float, 9> qesteff;    // the matrix of the P, B, T tensor
  int iplotsteff = 0;       // 1: the result page after 100 and 110
  int iplotidsteff = 0;     // 1: fault ids on the fault stereonets
  int iplotidsttsteff = 0;  // 1: tensor ids beside the axis symbols
  Arr<int, 6> isubplt;      // subplots: fault nets of plot types 1-3, nets of S1-S3
  Arr<FText<10>, 3> plotnam;
  FText<50> plotfilsteff;   // plot file name (never given a default)
};
extern Fs2SteffPar fs2steffpar;

// The menu: modes 4 and 5 store the defaults, any other mode runs the menu.
void fs2steff(int inter);
// Name, version and date of the menu and its computation.
inline constexpr RoutineIdent kFs2StEff{"fs2steff   ", " 6.0", "2020-11-08"};
// Commands 100 (optimal stress, matrix sesteff) and 110 (P, B, T, qesteff):
// data i1..i2 of the fault set (active plane) become tensors 1..i2-i1+1 of
// type 200 (203 with three coordinates), which replace the stress set.
void fs2steffcomp(int icmd, int i1, int i2);

// ---- conjugate and nodal planes from tensors (main menu 155) ----------------
struct Stt2CpsPar {
  float fricmucps = 0;
  float fricphicps = 0;
  float fricdegcps = 0;
  float rotangcps = 0;         // rotation of the conjugate planes away from S1
  Arr2<float, 9, 2> es0;       // frames of the two conjugate planes in principal axes
  Arr2<float, 9, 2> eq0;       // frames of the two nodal planes
  int iplotcps = 0;
  int iplotidcps = 0;
  int iplotidsttcps = 0;
  Arr<int, 6> isubplt;
  Arr<FText<10>, 3> plotnam;
  FText<50> plotfilcps;
};
extern Stt2CpsPar stt2cpspar;

void stt2cps(int inter);
// Name, version and date of the menu and its computation.
inline constexpr RoutineIdent kStt2Cps{"stt2cps    ", " 2.0", "2020-11-08"};
// Commands 100 (conjugate planes, es0) and 110 (nodal planes, eq0): tensors
// i1..i2 become two-plane data 1..i2-i1+1 of type 320 (323 with three
// coordinates), which replace the fault set.
void stt2cpscomp(int icmd, int i1, int i2);

// ---- one-parameter optimisation (main menu 260) ------------------------------
struct SttOptimPar {
  FText<50> plotfilopt;   // "sttoptim.ps"
  int iplotopt = 0;       // draw the pages of a run
  bool lsuperopt = false; // every tensor of the range on one page
  int iplotidfsopt = 0;   // fault ids on the fault stereonet
  bool lbothopt = false;  // every plane on the fault stereonet
  int iplotidsttopt = 0;  // tensor ids beside the initial and optimised axes
  Arr<FText<2>, 3> plotnam;
  Arr<int, 3> isubplt;    // subplots of the S1, S2, S3 nets
  int icolinitopt = 0;    // line colour of the initial tensor
  int icolfinopt = 0;     // line colour of the optimised tensor
};
extern SttOptimPar sttoptimpar;

// Working values of one stay in the menu (set again at every entry).
struct SttOptimWork {
  int i1opt = 0, i2opt = 0;   // range of tensors to optimise
  int ntryopt = 0;            // values tried per tensor
  int nsaveopt = 0;           // tensors held after the next run
  int iplaneopt = 0;          // plane drawn while lbothopt is false
  Arr<int, 3> jazs, jpls;     // columns of the azimuths and plunges of S1..S3
  int jthe = 0, jphi = 0, jpsi = 0, jr0 = 0, jftm = 0, jlab = 0, jid = 0;
  float textsize = 0;         // text size and line colour at entry
  int linecolor = 0;
};
extern SttOptimWork sttoptimwork;

void sttoptim(int inter);
// Name, version and date of the menu, its runs and their pages.
inline constexpr RoutineIdent kSttOptim{"sttoptim   ", "10.0", "2020-11-08"};
// A run of command 100 (r0), 200 (theta), 300 (phi) or 400 (psi) on the
// range of the working values: the best trial of each tensor is appended.
void sttoptimrun(int icmd);

}  // namespace qov
