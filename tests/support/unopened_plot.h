// A plot whose file or window did not open, as both devices tell it: the
// answers that draw on it, and the frames of code 10, of a new page and of
// its end.
#pragma once

#include <string>
#include <string_view>

#include "support/text.h"

namespace qov::support {

// The faults of tests/data/analysis/faults.txt read as a table (100, 1).
inline constexpr std::string_view kReadAnalysisFaults = "100\n1\n1000\nfaults.txt\n\n\n\n\n\n\n\n\n\n\n\n\n99\n";
// Two fault pages (111, 100 twice), each after a warning's pause and the
// page question's default; then code 10 again and its warning's pause.
inline constexpr std::string_view kDrawTwiceThenOpen = "111\n100\n\n\n100\n\n\n99\n10\n\n";

struct UnopenedPlotFrames {
  std::string page;  // the warning before the page question, and the question's head
  std::string open;  // the warning of code 10
  // The question of the closing, answered by RETURN, its warning and the rule
  // that ends the closing as it ends that of a plot that opened; the next
  // rule opens what follows (the main menu or the end banner).
  std::string end;
};

// why: the line that tells the output did not open; question: the closing's
// question; outcome: the closing's last line.
inline UnopenedPlotFrames unopened_plot_frames(std::string_view why, std::string_view question,
                                               std::string_view outcome) {
  const std::string nothing = "===> NOTHING GOES INTO IT";
  const std::string rule = cat({" ", std::string(50, '@'), "\n"});
  return {cat({warning_frame("newpage    ", {why, nothing}), " ", std::string(50, '@'),
               "\n @ subroutine newpage               v6.1 2016-01-07\n"}),
          warning_frame("plinit     ", {why, nothing}),
          cat({" Enter ", question, "\n New value =  \n ", std::string(42, '.'), "\n",
               warning_frame("intplend", {why, outcome}), rule, rule})};
}

}  // namespace qov::support
