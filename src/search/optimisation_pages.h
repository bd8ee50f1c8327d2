// The pages drawn during a run of the one-parameter optimisation: the axes
// of the misfit box, the page frame, the symbols and curve of each tensor.
#pragma once

#include <string_view>

namespace qov::optpages {

// Once per run: the X axis of the run's parameter and the misfit axis
// labelled with the set-up's long name, box 1 on them in subplot 13.
void axes(int icmd, std::string_view longname);
// The frame of a page: texts, the fault net, the three axis nets, the box.
void frame(std::string_view title);
// The axes of initial row j, optimised row k and the trial rows on the nets;
// their misfits against the parameter in column jpar in the box.
void tensor(int j, int k, int jpar);

}  // namespace qov::optpages
