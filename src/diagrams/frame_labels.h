// Frame labels of the stereonet and of the triangle diagram: one label's
// set-up with its checks and dialog, shared by both frames.
#pragma once

#include <string_view>

#include "dialog/dialog.h"
#include "platform/ftext.h"

namespace qov {

struct FrameLabels {
  RoutineIdent who;                   // the set-up routine
  const std::string_view* positions;  // name of each label position
  int count;                          // labels 1..count
  std::string_view range_text;        // "label number must be in [1,n]"
  std::string_view init_text;         // notice of modes 4 and 5
  std::string_view (*default_text)(int k);
  bool (*default_draw)(int k);
  FText<15>& (*text)(int k);
  bool& (*draw)(int k);
};

// Modes 2, 3 return label k, 4, 5 its default, even modes edit it; every mode
// stores text (15 characters) and idraw. A k outside 1..count becomes count,
// an idraw outside 0..1 (modes 0, 1) becomes 0; both then edit as mode 2.
void frame_label(const FrameLabels& set, char* text, int len, int& idraw, int& k, int inter);

}  // namespace qov
