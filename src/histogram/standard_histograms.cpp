// The program's twelve standard histograms: their presets at start-up, the
// histogram of each analysed quantity, and the layout menu.
#include "dialog/rules.h"
#include "histogram/histogram.h"
#include "histogram/histogram_lines.h"
#include "platform/table_text.h"

namespace qov {

// Builds the standard set of histograms from a table and offers a menu to modify them. sqovhst
// calls presets for inter 4 or 5: the whole store is reset first, then general labels, the table
// rows and the common plot settings are laid over it in that order, since later steps replace
// earlier ones. qovhisblk records which histogram serves each slot. Changes to the histograms go
// through the shst setters, so their checks apply here too.
QovHisBlk qovhisblk;

namespace {

using namespace hstline;

constexpr RoutineIdent kStd{"sqovhst", "11.5", "2013-06-06"};

struct Label {
  int k;
  TableText<31> text;
  bool on;
};

// One quantity: its slot, histogram and x axis; the axis definition, or
// `copy_of` the slot whose axis it shares (the weighted copies); labels.
struct Preset {
  // The slot is the index into qovhisblk.ihstnum and need not equal the histogram number: slot 4
  // leads to histogram 1.
  int slot, ihst, ix;
  float xmin, xmax;
  int nbin, nxtic, nxlab;
  TableText<35> xlabel;
  int copy_of;  // 0: defines its own axis
  // Unused entries are zero-filled, and k = 0 marks them as empty, because labels count from 1.
  Label labels[3];
};

// The order of the rows matters: a row with copy_of reads the slot it names, so that slot's row
// has to come earlier, as slot 2 does for slot 10 and slot 11 for slot 12.
constexpr Preset kPresets[] = {
    {4, 1, 1, 0.0f, 1.0f, 100, 10, 5, "r0", 0, {}},
    {5, 2, 2, 0.0f, 180.0f, 90, 5, 3, "Misfit angle", 0, {}},
    {6, 3, 3, 0.0f, 180.0f, 90, 5, 3, "Average misfit angle", 0, {}},
    {1, 4, 4, 0.0f, 360.0f, 72, 6, 3, "Strike or Azimuth", 0, {{1, "East", true}, {2, "North", true}}},
    {2, 5, 5, 0.0f, 90.0f, 18, 2, 3, "Dip or Plunge", 0, {{1, "Horizontal", true}, {4, "Down vertical", true}}},
    {10, 10, 0, 0.0f, 0.0f, 0, 0, 0, "Dip or Plunge", 2,
     {{1, "Horizontal", true}, {4, "Down vertical", true}, {6, "TOP-UR", false}}},
    {11, 11, 11, -90.0f, 90.0f, 36, 2, 3, "Plunge", 0,
     {{1, "Horizontal", true}, {2, "Up vertical", true}, {4, "Down vertical", true}}},
    {12, 12, 0, 0.0f, 0.0f, 0, 0, 0, "Plunge", 11,
     {{1, "Horizontal", true}, {4, "Down vertical", true}, {6, "TOP-UR", false}}},
    {3, 6, 6, -180.0f, 180.0f, 72, 6, 3, "Rake", 0,
     {{1, "Strike Sinistral", true}, {2, "Updip Reverse", true}, {4, "Downdip Normal", true}}},
    {7, 7, 7, -180.0f, 180.0f, 72, 6, 3, "Longitude = X", 0, {}},
    {8, 8, 8, -90.0f, 90.0f, 36, 6, 3, "Latitude = Y", 0, {}},
    {9, 9, 9, 0.0f, 700.0f, 140, 10, 2, "Depth = Z", 0, {}},
};

void set_label(int k, std::string_view t, bool on, int ihst) {
  // The setter takes references, so the constant text and flag are copied into variables first.
  FText<35> label(t);
  int ion = on ? 1 : 0;
  shstlabel(label, ion, k, ihst, 1);
}

void presets(int inter) {
  kStd.head();
  line("INITIALIZING QOV HISTOGRAMS");
  int iswitch = 3;
  shstall(iswitch, inter);
  int nb = kNHst;
  // The reset leaves the number in use at 0, and menus and report go only up to that number, so it
  // is raised to the full capacity here.
  shstnb(nb, 1);
  for (int i = 1; i <= kNHst; ++i) {
    // Labels 5 and 8 are left out: they keep the reset texts until a row sets the x label.
    for (const Label& l : {Label{1, "X", false}, Label{2, "Y", false}, Label{3, "-X", false}, Label{4, "-Y", false},
                           Label{7, "UL", false}, Label{6, "TOP-UR", true}})
      set_label(l.k, l.text, l.on, i);
  }
  for (const Preset& p : kPresets) {
    qovhisblk.ihstnum(p.slot) = p.ihst;
    int ihst = p.ihst;
    // For a copy the histogram number found in the slot is used as axis number. That holds because
    // a row defining its own axis has ihst equal to ix: slot 2 gives histogram 5 and so axis 5.
    int ix = p.copy_of ? qovhisblk.ihstnum(p.copy_of) : p.ix;
    shstxind(ix, ihst, 1);
    if (p.copy_of) {
      // The label belongs to the histogram, not to the axis, so a copy has to set it although it
      // skips shstxbin2.
      set_label(5, p.xlabel, true, ihst);
    } else {
      float xmin = p.xmin, xmax = p.xmax;
      int nbin = p.nbin, nxtic = p.nxtic, nxlab = p.nxlab;
      FText<35> xlabel(p.xlabel);
      shstxbin2(xmin, xmax, nbin, nxtic, nxlab, xlabel, ihst, 1);
    }
    for (const Label& l : p.labels) {
      if (l.k != 0) set_label(l.k, l.text, l.on, ihst);
    }
  }
  for (int i = 1; i <= kNHst; ++i) {
    hstclear(i);
    // Declared inside the loop, so that each histogram starts from these values even if a setter
    // altered its argument.
    int type = 1, style = 11, ptype = 1, colour = 3;
    shstyextype(type, i, 1);
    shstplotstyle(style, i, 1);
    shstplotype(ptype, i, 1);
    shstfillcolor(colour, i, 1);
  }
  // Histograms 10 and 12, the two copies, get colour 0 in place of the 3 just set.
  for (int i : {10, 12}) {
    int colour = 0;
    shstfillcolor(colour, i, 1);
  }
}

}  // namespace

void sqovhst(int inter) {
  if (inter == 4 || inter == 5) presets(inter);
  if (inter % 2 != 0) return;
  for (;;) {
    kStd.head();
    line(dashes(43));
    line("HISTOGRAMS LAYOUT");
    line(dashes(43));
    line("modify histogram  .........10");
    line(dashes(43));
    line("EXIT ......................99");
    menutail();
    const int choice = your_choice();
    if (choice == 99) return;
    if (choice == 10) {
      // Level 1 leaves the number of histograms, the x axis numbers and the plot types closed to
      // change.
      int iswitch = 1;
      shstall(iswitch, 2);
    }
  }
}

}  // namespace qov
