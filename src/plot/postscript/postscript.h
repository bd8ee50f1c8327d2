// PostScript device: its private state block and the path and colour writer
// through which every record of a plot file goes.
#pragma once

#include <string_view>

#include "platform/checked_array.h"
#include "platform/ftext.h"

namespace qov {

struct PsParams90 {
  int ipsunit = 0;                 // unit of the plot file (and of the settings file)
  int ipsfont = 0;                 // current font 1..16
  int npage = 0;                   // pages begun in the open file
  int ipage = 0;                   // page choice 1..4
  Arr<int, 4> isizemin;            // short side of each page choice, points
  Arr<int, 4> isizemax;            // long side
  float pstsize = 0;               // text size, points
  bool lpath = false;              // a path is pending
  Arr<FText<22>, 16> fonts;        // PostScript font names
  Arr<FText<20>, 4> namsize;       // page choice names
  bool lpsfile = false;            // the plot file is open: records go to it
  bool lpoly = false;              // a polygon of several chunks is being built
};
extern PsParams90 psparams_90;

// kind 1 begins a path ("newpath" and a move), kind 0 only moves (texts).
// Coordinates beyond +-9.9e7 points are clamped in place with a warning.
void psmoveto(float& x, float& y, int kind);
void pslineto(float* x, float* y, int n);
void psstrokepath();
// which: -1 colour 1 (reset), 1 the line colour, 3 the text colour.
void psrgbcolor(int which);
// The number text of a coordinate or width: 2 decimals, at most 10 characters.
// Returns its length; buf holds at least 16 characters.
int psnumber(char* buf, float v);

}  // namespace qov
