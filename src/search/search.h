// Tensor search and optimisation: the random search of the stress tensors
// that best fit the fault-slip data (main menu 250) with its plot page.
#pragma once

#include <string_view>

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
// Step 3 of a run: the frames and nets (with plotting; ifp the plane choice
// of the visit's inversion set-up) and the histograms cleared.
void ranplotpage(int ifp);
// After the misfits of rows it1..it2: their axes on the three nets.
void ranplotaxes(int it1, int it2);
// The counts of both histograms drawn over the earlier drawings.
void ranplothist();

}  // namespace qov
