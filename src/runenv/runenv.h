// Run environment: the standard I/O state and the routines that list and
// change it.
#pragma once

#include "platform/checked_array.h"

namespace qov {

// Where every routine reads answers and writes menus, listings and messages.
struct IoCom {
  int iunstdin = 0;    // answers: keyboard 5, or the command file
  int iunstdout = 0;   // menus, questions, listings
  int iunerrin = 0;    // pauses, retry and RESUME/STOP questions: stays on the keyboard
  int iunerrout = 0;   // error and warning frames
  int iuncmd = 0;      // command-file unit
  int icmdindex = 0;   // command-file input index
  bool lplotopen = false;
  bool lcmdopen = false;
  bool lpause = false;
  Arr<bool, 3> lwito;  // output levels: minimum, more, maximum
};
extern IoCom iocom;

void initsio2(int inter);
void writesio(int iunit);

}  // namespace qov
