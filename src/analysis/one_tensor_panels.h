// The error diagrams of the one-tensor page, drawn inside its tensor loop:
// the stereonets sorted by error with their legend, and the line diagrams.
#pragma once

#include "analysis/analysis.h"

namespace qov {

// Code 360: the six fault stereonets split at the second class bound.
void sorted_nets(const Fsnx1Args& a, int it);
// The two legend lines of code 360 (drawn with the page header).
void sorted_nets_legend(const Fsnx1Args& a);
// The panels of the code, in their order: error histogram, error box, rake
// differences, cumulative error, s0 to activate, r0 to match slip, mu to
// activate, rakes.
void error_panels(const Fsnx1Args& a, int it);

}  // namespace qov
