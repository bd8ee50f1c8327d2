// Window device: its private state blocks (the window and its drawing
// context, the window geometry and page set-up) and the pending-path stroke.
#pragma once

namespace qov {

struct View {
  int iwindow = 0;    // the plot window (0: none)
  int iport = 0;      // the window's drawing port
  int icontext = 0;   // the drawing context on that port; every drawing goes to it
  bool lpath = false; // a pen path begun by deplot is open and not yet stroked
  bool lpoly = false; // a polygon of several chunks is being built
};
extern View view;

struct WinDevSize {
  int itop = 0;          // requested window content rectangle, global screen pixels
  int ileft = 0;
  int ibottom = 0;
  int iright = 0;
  int ipagesetup = 0;    // page set-up 0..4
  float pxpercm = 0;     // pixels per centimetre at 100 % scale (90 dots per inch)
};
extern WinDevSize windevsize;

// Record 1 of the settings file "menhal1_ini.txt" of the working directory:
// the page set-up and the anti-aliasing flag, one digit each. False (and
// nothing changed) when the file cannot be opened or its record read.
bool qzreadsettings(int& isetup, int& ialias);

// Strokes the open pen path, if any, and shows it.
void endpath();

}  // namespace qov
