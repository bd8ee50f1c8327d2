// A plot device for tests: it carries out the eleven device operations by
// recording each call with its arguments, so geometry is checked directly.
#pragma once

#include <string>
#include <vector>

namespace qov::recdev {

enum class Op { Init, End, NewPage, Scm2de, Line, Plot, Polygon, Text, LineWidth, TextFont, TextSize };

struct Call {
  explicit Call(Op o) : op(o) {}
  Op op;
  std::vector<float> x, y;  // points (Line, Polygon; one point for Plot, Text)
  int ival = 0;             // ipen, font, imode
  float fval = 0;           // line width, text height
  bool more = false;        // Polygon: more vertices follow
  std::string text;         // Text, or the name handed to Init
  int justif = 0;           // Text: alignment in force
  float angle = 0;          // Text: angle in force
  // In force at the call: line, fill and text colours, and the subplot.
  int linecolor = 0, fillcolor = 0, textcolor = 0, isub = 0;
};

// The calls recorded since the last clear.
std::vector<Call>& calls();
void clear();
// The recorded calls of one operation.
std::vector<Call> of(Op op);

}  // namespace qov::recdev
