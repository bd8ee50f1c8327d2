// The site map's own settings and the values of one use of its menu, shared
// by the menu (site_map.cpp) and the drawing run (site_map_drawing.cpp).
#pragma once

#include "platform/ftext.h"

namespace qov {

// Set at start-up, changed only by the menu answers.
struct SiteMapSet {
  FText<50> plotmapnam;     // plot file name offered when the menu opens the plot
  int isubmap = 31;         // subplot of the map
  int inpmap = 0;           // nodal planes: 0 all, 1 the first, 2 the second
  bool lcontmap = false;    // line overlays
  bool lpointmap = false;   // map points
  bool lprojmap = false;    // sites are longitude, latitude (degrees) and projected
  bool lscalemap = true;    // scale the page to the grid
  bool llocfsmap = true;    // fault location symbols
  bool lazfsmap = false;    // fault strikes
  bool lslipmap = false;    // fault slips
  bool llocsttmap = false;  // stress location symbols
  bool lshmap = true;       // horizontal stress directions
  bool lliststtmap = true;  // listing of the mapped tensors
  bool lportmap = true;     // A4 portrait (false: landscape)
};
extern SiteMapSet sitemapset;

// Recomputed each time the menu starts.
struct SiteMapEntry {
  bool lmapfs = false;
  int ifs1map = 1, ifs2map = 1, nfsmap = 1;
  bool lmapstt = false;
  int istt1map = 1, istt2map = 1, nsttmap = 1;
};

// The drawing run of the answer 1000.
void sitemaprun(const SiteMapEntry& e);

}  // namespace qov
