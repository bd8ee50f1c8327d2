// Histogram frame labels: one label and its draw switch with the chart of
// the eight positions, and the count label "N = ".
#include <algorithm>
#include <cstring>
#include <string>

#include "dialog/rules.h"
#include "histogram/histogram.h"
#include "histogram/histogram_lines.h"

namespace qov {

namespace {

using namespace hstline;

// Sets one frame label of a histogram, its text and draw switch, or writes the retained count as a
// label. In shstlabel the mode picks the starting values: 2 and 3 take the stored label, 4 and 5
// the defaults, others the caller's arguments. An even mode then opens the menu, and both paths
// end by storing the result and copying it back to the caller.
constexpr RoutineIdent kLabel{"shstlabel", " 2.1", "2015-02-17"};
constexpr RoutineIdent kNtot{"shstlabntot", " 1.0", "2013-04-30"};

struct LabelDefault {
  const char* text;
  int ion;
};
constexpr LabelDefault kDefaults[kNLabHst] = {{"East", 1},   {"North", 1}, {"---", 0}, {"---", 0},
                                              {"X-Axis", 1}, {"---", 0},   {"---", 0}, {"N", 0}};

// These positions have to agree with kPlaces in the frame drawing, where 1 is the right end of the
// horizontal axis and 6 the upper right corner.
constexpr std::string_view kChart[] = {
    "| ROSE DIAGRAM: |    X-Y BOX:   |", "| 7     2     6 |       6       |", "|       |       |   |-------|   |",
    "|  3----|----1  | 8 |       | 8 |", "|       |       |   |-------|   |", "| 8     4     5 |       5       |",
    "|                               |", "|          5: X axis            |", "|          8: Y axis            |",
    "|          6: N = Ntotal        |",
};

void bad_histogram(const RoutineIdent& id, int ihst) {
  id.error();
  num("current number of histograms =", blkhst8.nhst);
  num("maximum number of histograms =", kNHst);
  num("histogram nb =", ihst);
  nb_range();
  line("==> NO ACTION");
  errortail00();
}

void bad_index_lines(int ihst, int k) {
  num("histogram nb =", ihst);
  num("label number =", k);
  range("outside [", 1, kNLabHst);
}

void show_menu(std::string_view label, int ion, int k, int ihst) {
  kLabel.head();
  if (!menu_lines()) return;
  line(dashes(43));
  line("HISTOGRAM LABELS SETTING");
  line(dashes(43));
  num("histogram nb =", ihst);
  num("current number of histograms =", blkhst8.nhst);
  num("maximum number of histograms =", kNHst);
  line(dashes(43));
  line("POSITIONS <-> INDEX:");
  line(dashes(43));
  for (std::string_view l : kChart) line(l);
  line(dashes(43));
  num("label index...........1", k);
  line("label text............2", label);
  num("draw label (0/1)......3", ion);
  line(dashes(43));
  line("EXIT ................99");
  menutail();
}

}  // namespace

void shstlabel(char* label, int len, int& ion, int& k, int ihst, int inter) {
  BlkHst8& s = blkhst8;
  if (!valid(ihst)) {
    bad_histogram(kLabel, ihst);
    return;
  }
  const std::size_t n = static_cast<std::size_t>(std::max(len, 0));
  std::string work(label, n);
  // Keeps work at exactly n characters, cut or padded with blanks, because the final copy writes n
  // characters into the caller's buffer.
  auto set_work = [&work, n](std::string_view t) {
    work.assign(t.substr(0, std::min(t.size(), n)));
    work.resize(n, ' ');
  };
  if (k < 1 || k > kNLabHst) {
    kLabel.error();
    bad_index_lines(ihst, k);
    k = 6;
    num("==> label number reset to =", k);
    errortail00();
    // Mode 2 drops the caller's text and switch: the stored label 6 is loaded and the menu opens
    // on it.
    inter = 2;
  }
  if (inter == 2 || inter == 3) {
    set_work(s.labelhst0(k, ihst).sv());
    ion = s.onlabelhst0(k, ihst) ? 1 : 0;
  } else if (inter == 4 || inter == 5) {
    kLabel.head();
    line("INITIALIZING HISTOGRAM FRAME: label");
    set_work(kDefaults[k - 1].text);
    ion = kDefaults[k - 1].ion;
  } else if (ion < 0 || ion > 1) {
    kLabel.error();
    num("histogram nb   =", ihst);
    num("label number   =", k);
    num("drawing switch =", ion);
    line("should be in [0,1]");
    ion = 0;
    num("==>reset to =", ion);
    errortail00();
    // Set after the choice of starting values, so the menu opens with the caller's text still in
    // place, unlike after a bad label number.
    inter = 2;
  }
  if (inter % 2 == 0) {
    for (;;) {
      show_menu(work, ion, k, ihst);
      const int choice = your_choice();
      int ierr = 0;
      if (choice == 99) break;
      if (choice == 1) {
        // Only the index changes here. The text and switch being edited stay, and on exit they are
        // stored under the index chosen last.
        inintegvindef(k, "label index", k, 1, kNLabHst, ierr);
      } else if (choice == 2) {
        const std::string def = work;
        inchardef(work.data(), len, "text to draw", def, ierr);
      } else if (choice == 3) {
        inintegvindef(ion, "whether to draw label (0=no/1=yes)", ion, 0, 1, ierr);
      }
    }
  }
  s.onlabelhst0(k, ihst) = ion == 1;
  // The store holds 25 characters, so a longer text is cut. Reading it back below shows the caller
  // what was really kept, padded to its own length.
  s.labelhst0(k, ihst) = std::string_view(work).substr(0, std::min<std::size_t>(n, 25));
  set_work(s.labelhst0(k, ihst).sv());
  if (n > 0) std::memcpy(label, work.data(), n);
}

void shstlabntot(int k, int ihst) {
  if (!valid(ihst)) {
    bad_histogram(kNtot, ihst);
    return;
  }
  if (k < 1 || k > kNLabHst) {
    kNtot.error();
    bad_index_lines(ihst, k);
    line("==> NO ACTION");
    errortail00();
    return;
  }
  FText<21> digits;
  int nchar = 0;
  intg2char(digits, nchar, 21, blkhst8.ntothst0(ihst));
  // A count of 1250 gives "N = 1250". Only the text is replaced, the draw switch keeps its value,
  // and ntothst0 must already be final.
  std::string t = "N = ";
  t.append(digits.sv().substr(0, static_cast<std::size_t>(nchar)));
  blkhst8.labelhst0(k, ihst) = t;
}

}  // namespace qov
