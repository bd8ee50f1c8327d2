// The fault display menu's settings, kept for the whole run, and the state it
// rebuilds at each entry; shared by the menu and the pages it draws.
#pragma once

#include "platform/checked_array.h"
#include "platform/ftext.h"

namespace qov {

struct FsDisplaySet {
  // kept for the whole run (defaults stored at start-up)
  FText<50> plotfilfsd;    // name offered to the plot opening ("fs.ps")
  float azsh1 = 0.0f;      // azimuth of sh1 for the Breddin pages, as typed
  int iplotidfsd = 1;      // 1: ids on the stereonet symbols
  int icolorfsd = 0;       // 0: no colour, 1: colour by nodal plane
  int icoordfsd = 0;       // coordinate of the coordinate plots, 0 none
  int iplanefsd = 1;       // 1 active plane, 2 both together, 3 side by side
  FText<35> planetxtfsd;   // text of iplanefsd
  bool lhstlistfsd = false;  // list histogram values with each histogram plot
  bool lhstcompfsd = false;  // compensate dip and plunge histograms
  bool lskipgcfsd = false;   // leave the great-circle net out of 100 and 101
  bool lhstfsd = true;       // true: standard histograms, false: roses
  // rebuilt at each entry of the menu
  int i1fsd = 1, i2fsd = 0, nfsd = 0;  // display range and its size
  Arr<int, 2> jazi, jdip, jrak;        // rfs columns of strike, dip, rake of plane k
  int jidfsd = 0;                      // ifs column of the fault id
};
extern FsDisplaySet fsdisplayset;

}  // namespace qov
