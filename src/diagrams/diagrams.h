// Stereonets and diagrams: the axis symbols of stereonets.
#pragma once

namespace qov {

// The pair of axis symbols in force: 100 a radial line, 101 an arrow, any
// other value a marker type of the plot library.
struct DspaxBk {
  int isymbstd = 0;  // axes into the standard (lower) hemisphere
  int isymbalt = 0;  // axes into the opposite hemisphere
};
extern DspaxBk dspaxbk;

// Set-up of the axis symbol pair; mode 200 edits the caller's pair through
// the dialog and stores nothing.
void sdspaxsymb(int& isymstd, int& isymalt, int inter);

}  // namespace qov
