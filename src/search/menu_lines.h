// Menu tables of the search menus: one row per menu line, with the kind of
// value it shows after its text.
#pragma once

#include <span>
#include <string_view>

namespace qov::menulines {

enum class Kind {
  Text,          // "(3(1x,a))"
  Name,          // the text, then a name without its blanks: v is char[len]
  I4,            // "(1x,a,1x,i4)", v is an int
  I6,            // "(1x,a,1x,i6)", v is an int
  F63,           // "(1x,a,1x,f6.3)", v is a float
  L1,            // "(1x,a,1x,l1)", v is a bool
  FaultStatus,   // the basic status of the fault data set
  StressStatus,  // the basic status of the stress tensor data set
  PlaneTable,    // the table of the fault planes with their status
  InvSetup,      // the listing of the inversion set-up
};

struct Line {
  Kind kind;
  std::string_view text;
  const void* v = nullptr;
  int len = 0;
};

// The lines in order on the standard output.
void write(std::span<const Line> lines);

}  // namespace qov::menulines
