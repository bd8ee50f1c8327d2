// Stress axes histograms and roses (answers 200-215): azimuth and plunge of
// S1, S2, S3, upward axes taken at their opposite, and the plunge-weighted copy over the raw plunges.
#include <string>

#include "dialog/dialog.h"
#include "display/stress_display.h"
#include "histogram/histogram.h"
#include "math/geometry.h"
#include "plot/plot.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov {

namespace {

// How one answer draws its panels.
struct AxisPage {
  int code;
  bool azimuth;    // the azimuth panel in the left column
  bool plunge;     // the plunge panel in the right column
  bool weighted;   // the weighted and raw plunges superposed
  int wcolumn;     // their column: 0 left (subplot k + 6), 1 right (k + 9)
  bool rose;       // roses (azimuth type 5, plunges type 3) instead of X-Y charts
};

constexpr AxisPage kPages[] = {
    {200, true, true, false, 1, false},  {201, true, false, true, 1, false}, {205, true, true, false, 1, true},
    {206, true, false, true, 1, true},   {210, false, true, true, 0, false}, {215, false, true, true, 0, true},
};

void relabel(int ihst, std::string_view stem, int k) {
  FText<9> digits;
  int nchar = 0;
  intg2char(digits, nchar, 9, k);
  FText<25> text;
  int on = 0, label = 5;
  shstlabel(text, on, label, ihst, 3);
  text = std::string(stem) + std::string(digits.sv().substr(0, static_cast<std::size_t>(nchar)));
  label = 5;
  shstlabel(text, on, label, ihst, 1);
}

void list(int ihst) {
  if (!sttdisplayset.lhstliststtd) return;
  int a = ihst, b = ihst;
  hstwrite(iocom.iunstdout, a, b, 1);
}

// The window of a histogram panel of plot type itype from the extent; a
// rose gets the square of half-side ymax about the origin.
void panel_window(int itype, float xmin, float xmax, float ymin, float ymax) {
  if (itype != 1) xmin = -ymax, xmax = ymax, ymin = -ymax;
  sttdwindow(xmin, xmax, ymin, ymax);
}

void draw(int ihst, int itype) {
  shstplotype(itype, ihst, 1);
  hstfrmplt(ihst);
  hstvalplt(ihst);
}

// One histogram alone in subplot isub.
void panel(int ihst, int isub, int itype) {
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  sttdhstsize(xmin, xmax, ymin, ymax, ihst);
  ssubplot(isub, 1);
  shstplotype(itype, ihst, 1);
  panel_window(itype, xmin, xmax, ymin, ymax);
  draw(ihst, itype);
}

}  // namespace

void sttdaxhist(int code) {
  const AxisPage* page = nullptr;
  for (const AxisPage& p : kPages) {
    if (p.code == code) page = &p;
  }
  if (page == nullptr) return;
  const SttDisplaySet& s = sttdisplayset;
  const SttBlk1& b = sttblk1;
  int haz = qovhisblk.ihstnum(1), hpl = qovhisblk.ihstnum(2), hw = qovhisblk.ihstnum(10);
  const int n = sttdcount();
  for (int k = 1; k <= 3; ++k) {
    relabel(haz, "Azimuth S", k);
    relabel(hpl, "Plunge S", k);
    hstclear(haz);
    hstclear(hpl);
    for (int i = s.i1sttd; i < s.i1sttd + n; ++i) {
      float az = hstdeg(b.rstt(i, s.jazs(k)));
      float pl = hstdeg(b.rstt(i, s.jpls(k)));
      if (pl < 0.0f) {
        pl = -pl;
        az = az < 180.0f ? az + 180.0f : az - 180.0f;
      }
      hstadd(&az, 1, haz);
      hstadd(&pl, 1, hpl);
    }
    hstcompend(haz);
    hstcompend(hpl);
    if (page->azimuth) {
      list(haz);
      panel(haz, k + 6, page->rose ? 5 : 1);
    }
    list(hpl);
    const int tplunge = page->rose ? 3 : 1;
    if (page->plunge) panel(hpl, k + 9, tplunge);
    if (!page->weighted) continue;
    hstweight(hw, hpl, 1);
    list(hw);
    int isub = page->wcolumn == 1 ? k + 9 : k + 6;
    ssubplot(isub, 1);
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    sttdhstsize(xmin, xmax, ymin, ymax, hw);
    shstyext(ymin, ymax, hpl, 1);
    panel_window(tplunge, xmin, xmax, ymin, ymax);
    draw(hw, tplunge);
    draw(hpl, tplunge);
  }
}

}  // namespace qov
