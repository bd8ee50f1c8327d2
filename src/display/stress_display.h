// The stress tensor display menu's settings, kept for the whole run, the
// state it rebuilds at each entry, and the page blocks its answers draw.
#pragma once

#include "dialog/dialog.h"
#include "platform/checked_array.h"
#include "platform/ftext.h"

namespace qov {

struct SttDisplaySet {
  // kept for the whole run (defaults stored at start-up)
  FText<50> plotfilsttd;      // name offered to the plot opening ("stt.ps")
  int iplotidsttd = 1;        // 1: ids on the symbols
  int icoordsttd = 0;         // coordinate of pages 221-223, 0 none chosen
  bool lautoaxsttd = true;    // re-fit the tensor-number axis of the r0 panel
  bool lhstliststtd = false;  // list each axis histogram when it is plotted
  // rebuilt at each entry of the menu
  int i1sttd = 1, i2sttd = 1, nsttd = 1;  // display range and its size
  Arr<int, 3> jazs, jpls;                 // rstt columns of the azimuth and plunge of Sk
  int jthe = 0, jphi = 0, jpsi = 0;       // rstt columns of theta, phi, psi
  int jr0 = 0;                            // rstt column of r0 (set only with lr0stt)
};
extern SttDisplaySet sttdisplayset;

// Name, version and date of the menu (its header and the warnings of its steps).
inline constexpr RoutineIdent kSttDisplay{"sttdisplay ", "12.0", "2020-10-19"};

// The number of tensors the pages draw: nsttd, or 0 while the set holds
// none (the range 1 to 1 then names no tensor of the set).
int sttdcount();

// The plotting extent of histogram ihst (ghstsize); a histogram that counted
// nothing (y maximum 0) is given, and drawn with, a y maximum of 1.
void sttdhstsize(float& xmin, float& xmax, float& ymin, float& ymax, int& ihst);
// The user window [x1, x2] x [y1, y2] of the current subplot, scales apart.
void sttdwindow(float x1, float x2, float y1, float y2);

// ---- page blocks (each after the page header, in the menu's order) ----------
// Stereonets of S1, S2, S3 in subplots 6, 5, 4: codes 100 and 101 from the
// stored azimuths and plunges, 102 from the principal frames.
void sttdnets(int code);
// The r0 histogram (101) or r0 against the tensor number (100, 102), subplot 9.
void sttdr0hist();
void sttdr0line();
// Azimuth and plunge histograms or roses of S1, S2, S3 (200-215).
void sttdaxhist(int code);
// The tectonic regime strip (600 in subplot 20, 100-102 in 8) and the
// triangle diagram (700 in 20, 100-102 in 7).
void sttdregime(int code);
void sttdtriangle(int code);
// Axis Sk (k = code - 220) against the chosen coordinate, or the warning
// when none is chosen; the coordinate histograms (230).
void sttdcoordwarn();
void sttdcoordplot(int code);
void sttdcoordhist();

}  // namespace qov
