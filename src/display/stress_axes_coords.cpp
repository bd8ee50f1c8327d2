// Stress axes against a site coordinate (answers 221-223: azimuth and plunge
// of Sk in two rows, S2 folded downward) and the coordinate histograms (230).
#include <string_view>

#include "axes/axes.h"
#include "dialog/dialog.h"
#include "display/stress_display.h"
#include "histogram/histogram.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov {

namespace {

// Shared by both plots: azimuth, then plunge in sttdcoordplot, and coordinates 1 to 3 in
// sttdcoordhist.
constexpr int kRowSubplot[3] = {15, 14, 13};
constexpr std::string_view kAzLabel[3] = {"S1 Azimuth", "S2 Azimuth", "S3 Azimuth"};
constexpr std::string_view kPlLabel[3] = {"S1 Plunge", "S2 Plunge", "S3 Plunge"};

// Row i1sttd counts from 1, so the pointer returned is indexed from 0 to sttdcount() - 1.
float* rrow(int col) { return sttrcol(col) + (sttdisplayset.i1sttd - 1); }
int* irow(int col) { return sttblk1.istt.col(col) + (sttdisplayset.i1sttd - 1); }

void line_i3(std::string_view t, int v) { fio::write(iocom.iunstdout, "(1x,a,1x,i3)", {t, v}); }

void symbol_type(int itype) { ssymboltype(itype, 1); }

}  // namespace

// Reports only and changes no setting, so the caller has to skip the plot itself.
void sttdcoordwarn() {
  kSttDisplay.warning();
  line("IMPROPER COORD SET UP");
  line_i3("Coord to plot   =", sttdisplayset.icoordsttd);
  line_i3("Coord available =", sttblk1.nccstt);
  line("NEED TO SET THE COORD TO USE");
  line("===> NO ACTION");
  warningtail00();
}

void sttdcoordplot(int code) {
  const SttDisplaySet& s = sttdisplayset;
  SttBlk1& b = sttblk1;
  // Answers 221 to 223 give k = 1 to 3; another code would index outside the label tables.
  const int k = code - 220;
  const int n = sttdcount();
  int saved = 0;
  // Mode 3 reads the symbol type in force, which the last call of this function puts back.
  ssymboltype(saved, 3);
  int ixaxis = 12 + s.icoordsttd;
  const int jx = sttcol(b.ivccstt(s.icoordsttd));
  FText<30> lab(kAzLabel[k - 1]);
  s1axlabel(lab, 10, 1);
  lab = kPlLabel[k - 1];
  s1axlabel(lab, 11, 1);
  int ycol[2] = {s.jazs(k), s.jpls(k)};
  int* flag = irow(4);
  // An upward S2 is replaced by its opposite end in columns 16 and 17: azimuth 350 and plunge -20
  // degrees become 170 and 20. The flag remembers which rows were turned, since the folded plunge
  // no longer shows it.
  if (k == 2) {
    float* az = rrow(16);
    float* pl = rrow(17);
    const float* az0 = rrow(s.jazs(2));
    const float* pl0 = rrow(s.jpls(2));
    for (int i = 0; i < n; ++i) {
      if (pl0[i] < 0.0f) {
        const float opposite = az0[i] + anglerad.pi;
        modulr(&az[i], &opposite, anglerad.pi2, 1);
        pl[i] = -pl0[i];
        flag[i] = 1;
      } else {
        az[i] = az0[i];
        pl[i] = pl0[i];
        flag[i] = 0;
      }
    }
    ycol[0] = 16, ycol[1] = 17;
  }
  // Entries 1, 3 and 5 serve S1, S2 and S3; for S2 the point loop below chooses again between 3
  // and 4.
  symbol_type(b.isymbstt(2 * k - 1));
  const int* ids = irow(sttcol(b.ividstt));
  for (int p = 0; p < 2; ++p) {
    int isub = kRowSubplot[p];
    ssubplot(isub, 1);
    int iyaxis = 10 + p;
    s1bx2ax(ixaxis, iyaxis, 1, 1);
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    g1axbd(x1, x2, ixaxis);
    g1axbd(y1, y2, iyaxis);
    sttdwindow(x1, x2, y1, y2);
    d1bx2d(1);
    const float* x = rrow(jx);
    const float* y = rrow(ycol[p]);
    if (k != 2) {
      if (s.iplotidsttd == 1) ussymnb(x, y, ids, n);
      else ussymbol(x, y, n);
      continue;
    }
    // S2 points go one at a time because the symbol type is a global setting that can change from
    // row to row.
    for (int i = 0; i < n; ++i) {
      symbol_type(b.isymbstt(flag[i] == 0 ? 3 : 4));
      if (s.iplotidsttd == 1) ussymnb(x + i, y + i, ids + i, 1);
      else ussymbol(x + i, y + i, 1);
    }
  }
  ssymboltype(saved, 1);
}

void sttdcoordhist() {
  const SttBlk1& b = sttblk1;
  for (int j = 1; j <= b.nccstt; ++j) {
    // Coordinate 1 fills slot 7 and subplot 15, coordinate 2 slot 8 and subplot 14; kRowSubplot
    // has room for three.
    int h = qovhisblk.ihstnum(6 + j);
    hstclear(h);
    hstadd(rrow(sttcol(b.ivccstt(j))), sttdcount(), h);
    hstcompend(h);
    int isub = kRowSubplot[j - 1];
    ssubplot(isub, 1);
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    sttdhstsize(xmin, xmax, ymin, ymax, h);
    int itype = 1;
    shstplotype(itype, h, 1);
    sttdwindow(xmin, xmax, ymin, ymax);
    hstfrmplt(h);
    hstvalplt(h);
  }
}

}  // namespace qov
