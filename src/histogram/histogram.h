// Histograms and rose diagrams: the histogram store with its set-up dialogs
// and the program's standard histograms; filling, weighting, report and drawing.
#pragma once

#include "platform/checked_array.h"
#include "platform/ftext.h"

namespace qov {

// ---- capacities ----------------------------------------------------------------
inline constexpr int kNHst = 12;     // histograms 1..12, x axes 1..12
inline constexpr int kNBinHst = 180; // bins per x axis (181 bounds)
inline constexpr int kNLabHst = 8;   // frame labels per histogram

// ---- the histogram store -------------------------------------------------------
// Arrays per histogram are indexed by the histogram number, arrays per x axis
// by the x-axis number `ixhst0`(histogram).
struct BlkHst8 {
  Arr2<float, kNBinHst + 1, kNHst> xbndhst0;  // bounds 1..n+1 of each x axis, increasing
  Arr<float, kNHst> ymaxhst0;                 // upper end of the count axis
  Arr<float, kNHst> yminhst0;                 // lower end of the count axis
  Arr<float, kNHst> sumhst0;                  // sum of the retained values
  Arr<float, kNHst> avghst0;                  // their average
  Arr<float, kNBinHst> weight1;               // bin weights of the latest area weighting
  Arr2<int, kNBinHst, kNHst> nycthst0;        // bin counts
  Arr<int, kNHst> ntothst0;                   // retained values
  Arr<int, kNHst> nrejhst0;                   // rejected values
  Arr<int, kNHst> modehst0;                   // largest bin count
  Arr<int, kNHst> minihst0;                   // smallest bin count
  Arr<int, kNHst> ixhst0;                     // x axis of the histogram
  Arr<int, kNHst> itypehst0;                  // fill state: -1, 0, 1, 2, 11, 12
  Arr<int, kNHst> nyextyphst0;                // y-extent type 0..3
  Arr<int, kNHst> nytichst0;                  // y tick step (counts)
  Arr<int, kNHst> nylabhst0;                  // y ticks per number
  Arr<int, kNHst> nbinhst0;                   // bins of each x axis
  Arr<int, kNHst> nxtichst0;                  // bins per major x tick
  Arr<int, kNHst> nxlabhst0;                  // major x ticks per number
  Arr<int, kNHst> ipltypehst0;                // plot type 1..9
  Arr<int, kNHst> iplstylehst0;               // plot style 0, 1, 10, 11, 12
  Arr<int, kNHst> iplflcolhst0;               // fill colour index
  int nhst = 0;                               // histograms in use, 0..12
  Arr2<bool, kNLabHst, kNHst> onlabelhst0;    // label drawn
  Arr2<FText<25>, kNLabHst, kNHst> labelhst0; // label texts
};
extern BlkHst8 blkhst8;

// The histogram of each analysed quantity (slots: 1 strike, 2 dip or plunge,
// 3 rake, 4 r0, 5 misfit, 6 average misfit, 7 X, 8 Y, 9 Z, 10 weighted copy of
// 2, 11 plunge, 12 weighted copy of 11).
struct QovHisBlk {
  Arr<int, kNHst> ihstnum;
};
extern QovHisBlk qovhisblk;

// ---- set-up ----------------------------------------------------------------------
// Modification switch iswitch: 0 show only, 1 all but the x axis and plot
// type, 2 also the plot type, 3 also the x axis and the number in use.
void shstall(int& iswitch, int inter);
void shstnb(int& nb, int inter);
void shst1(int ihst, int& iswitch, int inter);
void sqovhst(int inter);

// Setters of one histogram. A histogram number given by reference is
// replaced (and written back) where the routine falls back on another one.
void shstxind(int& ix, int& ihst, int inter);
void shstxbin2(float& xmin, float& xmax, int& nbin, int& nxtic, int& nxlab, char* xlabel, int len, int& ihst,
               int inter);
template <int N>
void shstxbin2(float& xmin, float& xmax, int& nbin, int& nxtic, int& nxlab, FText<N>& xlabel, int& ihst,
               int inter) {
  shstxbin2(xmin, xmax, nbin, nxtic, nxlab, xlabel.c, N, ihst, inter);
}
void shstlabel(char* label, int len, int& ion, int& k, int ihst, int inter);
template <int N>
void shstlabel(FText<N>& label, int& ion, int& k, int ihst, int inter) {
  shstlabel(label.c, N, ion, k, ihst, inter);
}
// Label k := "N = " and the retained count.
void shstlabntot(int k, int ihst);
void shstyextype(int& itype, int ihst, int inter);
void shstyext(float& ymin, float& ymax, int& ihst, int inter);
// ymax := trunc(nest / nbin + coef sqrt(nest) + 0.001), ymin := 0, in every mode.
void shstyextest(float& ymin, float& ymax, int nest, float& coef, int& ihst, int inter);
void shstplotype(int& itype, int ihst, int inter);
void shstplotstyle(int& istyle, int ihst, int inter);
void shstfillcolor(int& icolor, int ihst, int inter);

// ---- filling -----------------------------------------------------------------------
void hstclear(int ihst);
// Counts values[0..n-1] into the bins of histogram ihst.
void hstadd(const float* values, int n, int ihst);
// The degrees of an angle held in radians, as a histogram of degrees counts
// them: rounded to 1e-4 degree, so that an angle typed on a bin bound (5, 10,
// 355) comes back on it rather than a float step below, in the bin the bound
// opens.
float hstdeg(float radians);
void hstcompend(int ihst);
void ghstsize(float& xmin, float& xmax, float& ymin, float& ymax, int& ihst);
// Area-weighted copy of histogram isource into itarget (kind 1 plunge, 2 dip).
void hstweight(int itarget, int isource, int kind);

// ---- drawing (into the current subplot of the open plot) ---------------------------
// The window is the bin range over the y extent for an X-Y chart, the square
// -ymax..ymax for a rose. A bad number is replaced by nhst (written back).
// The frame: the annotated box of an X-Y chart, or the circles, ticks and
// labels of a rose; then the counts over it, in the histogram's style.
void hstfrmplt(int& ihst);
void hstvalplt(int& ihst);

// ---- report ------------------------------------------------------------------------
void hstwrite(int iunit, int& ihst1, int& ihst2, int inter);

}  // namespace qov
