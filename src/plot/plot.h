// Plot library: the plot blocks (coordinate maps of 40 subplots, attributes and
// colour table, names, device buffer) and every routine that draws through them.
#pragma once

#include <string_view>

#include "platform/checked_array.h"
#include "platform/ftext.h"

namespace qov {

// ---- capacities --------------------------------------------------------------
inline constexpr int kNSubplot = 40;     // subplots 1..40
inline constexpr int kNDevBuff = 501;    // points handed to one device call
inline constexpr int kMaxColor = 18;     // colour indices 0..18

// ---- the plot blocks -----------------------------------------------------------
// A map converts out(i) = offset(i) + M(i,1) x + M(i,2) y; the last index of
// the per-subplot arrays is the subplot.
struct Plt1Blk {
  Arr2<float, 2, kNSubplot> cm0tode;        // cm -> device offset (device units), 0 everywhere
  Arr2<float, 2, 2> cmtode;                 // cm -> device matrix (device units per cm)
  float cmtodel = 0;                        // cm -> device length factor
  Arr2<float, 2, kNSubplot> us0tode;        // user -> device offset
  Arr3<float, 2, 2, kNSubplot> ustode;      // user -> device matrix
  Arr2<float, 2, kNSubplot> us0tocm;        // user -> cm offset (page place of the user origin)
  Arr3<float, 2, 2, kNSubplot> ustocm;      // user -> cm matrix
  Arr2<float, 2, kNSubplot> cm0tous;        // cm -> user offset
  Arr3<float, 2, 2, kNSubplot> cmtous;      // cm -> user matrix
  Arr2<float, 2, kNSubplot> usmintocm;      // window form: page place of (xumin, yumin)
  Arr2<float, 4, kNSubplot> usextr;         // window form: xumin, xumax, yumin, yumax
  Arr2<float, 2, kNSubplot> cmaxlength;     // window form: paper lengths along x and y
  Arr<int, kNSubplot> isoxy;                // window form: 1 = equal scales
  int isub = 0;                             // current subplot, 0 before the first choice
};

struct Plt2Blk {
  Arr<float, kMaxColor, 0> red;             // colour table, percent
  Arr<float, kMaxColor, 0> green;
  Arr<float, kMaxColor, 0> blue;
  float linewidth = 0;                      // cm
  float textsize = 0;                       // cm
  float textangle = 0;                      // degrees
  float symbolsize = 0;                     // cm (diameter)
  int ncolor = 0;                           // colours in use, 1..18
  int ipscolor = 0;                         // PostScript device: colour index in force in its file
  bool lcolor = false;                      // colour mode (false: black and white)
  int linecolor = 0;
  int fillstyle = 0;                        // 0 hollow, 1 filled
  int fillcolor = 0;
  int justif = 0;                           // text alignment -11..11
  int textfont = 0;                         // 1..16
  int textcolor = 0;
  int symboltype = 0;                       // negative = filled
};

struct PltCharBlk {
  Arr<FText<20>, kNSubplot> subplotitle;
  Arr<FText<8>, kMaxColor, 0> colornam;
};

struct PltBuff1 {
  Arr<float, kNDevBuff> xdevbuff;
  Arr<float, kNDevBuff> ydevbuff;
};

extern Plt1Blk plt1blk;
extern Plt2Blk plt2blk;
extern PltCharBlk pltcharblk;
extern PltBuff1 pltbuff1;

// ---- coordinate conversions of the current subplot --------------------------
// Point lists are plain arrays of n values (x[0] is point 1); the outputs may be
// the inputs themselves. n <= 0 converts nothing. With no subplot chosen yet
// every point converts to 0, 0.
void us2cm(float* xcm, float* ycm, const float* xus, const float* yus, int n);
void cm2us(float* xus, float* yus, const float* xcm, const float* ycm, int n);
void us2de(float* xde, float* yde, const float* xus, const float* yus, int n);
void cm2de(float* xde, float* yde, const float* xcm, const float* ycm, int n);
void lengthcm2de(float& lde, float lcm);
// Composes the user -> device map of the current subplot.
void sus2de();
// Inverts the user -> cm map of the current subplot. A singular matrix is
// reported (with the severity step) and leaves the inverse as it was.
void scm2us();

// ---- opening, closing and paging ---------------------------------------------
void plinit(char* name, int len, int imode);
template <int N>
void plinit(FText<N>& name, int imode) { plinit(name.c, N, imode); }
void plend();
void newpage();

// ---- lines, polygons, pen and texts --------------------------------------------
void buffer2(float* xbuf, float* ybuf, int nbuf, int& nout, const float* x, const float* y, int nx, int& is);
void usline(const float* x, const float* y, int n);
void cmline(const float* x, const float* y, int n);
void uspolygon(const float* x, const float* y, int n);
void cmpolygon(const float* x, const float* y, int n);
void usplot(float x, float y, int ipen);
void ustext2(float x, float y, std::string_view text);
void cmtext2(float x, float y, std::string_view text);

// ---- plot symbols ------------------------------------------------------------
void ussymbol(const float* x, const float* y, int n);
void ussymnb(const float* x, const float* y, const int* nb, int n);

// ---- subplots and scaling ----------------------------------------------------
void ssubplot(int& isub, int inter);
void splotscaling(int inter);
// v0tow(2) the offset, vtow(2,2) the matrix stored column by column.
void splotunits(float* v0tow, float* vtow, int imat, int inter);

// ---- user-to-paper conversions -----------------------------------------------
void sus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy, int inter);
void sus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax, float& yumin,
             float& yumax, int& isoxy, int inter);
void mus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy);
void mus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax, float& yumin,
             float& yumax, int& isoxy);

// ---- attributes ----------------------------------------------------------------
void splotattributes(int inter);
void slinewidth(float& width, int inter);
void slinestyle(int& istyle, int inter);
void sfillstyle(int& istyle, int inter);
void ssymbolsize(float& size, int inter);
// Private modes: 200 asks a symbol number for the caller (nothing stored),
// 102 lists the symbol types only.
void ssymboltype(int& itype, int inter);
void stextfont(int& ifont, int inter);
void stextsize(float& height, int inter);
void stextalign(int& justif, int inter);
void stextangle(float& angle, int inter);

// ---- colours -------------------------------------------------------------------
void scolortable(int inter);
void scolornb(int& n, int inter);
void scolorrgb(int k, char* name, int len, float& r, float& g, float& b, int inter);
template <int N>
void scolorrgb(int k, FText<N>& name, float& r, float& g, float& b, int inter) {
  scolorrgb(k, name.c, N, r, g, b, inter);
}
void slinecolor(int& k, int inter);
void sfillcolor(int& k, int inter);
void stextcolor(int& k, int inter);

// ---- the program's page layout ---------------------------------------------------
void sqovplot(int inter);

// ---- information blocks drawn at the head of a plot page ---------------------------
// (Routines of the run environment and of the column data files that draw
// through this library; centimetres on the page, at half the text height.)
// The run information block, its first line at (xcm, ycm).
void cmplotruninfo2(float xcm, float ycm);
// One more line of such a block: line iline (1 the first) of the block at (xcm, ycm).
void cmplotcharinfo2(std::string_view text, int iline, float xcm, float ycm);
// The four lines about a data set ("FAULT", "STRESS TENSOR"), or about datum
// idata of it.
void cmplotdatainfo0(std::string_view kind, std::string_view typnam, std::string_view fname,
                     std::string_view title, int ndata, float xcm, float ycm);
void cmplotdatainfo1(std::string_view kind, std::string_view typnam, std::string_view fname,
                     std::string_view title, int idata, int ndata, float xcm, float ycm);

}  // namespace qov
