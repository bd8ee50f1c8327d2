// Data information on plots: four lines saying which data set (or which datum
// of it) a plot page shows, drawn at half the text height.
#include <string>

#include "dialog/dialog.h"
#include "plot/plot.h"

namespace qov {

namespace {

// Writes a four-line text block on a plot at (xcm, ycm), the lines running downwards from there.
// Both public functions only compose the last line, a total or a datum number with its total, and
// leave the drawing to draw_block; number supplies integers without padding by keeping the nchar
// characters that intg2char reports.
std::string number(int v) {
  FText<6> t;
  int nchar = 0;
  intg2char(t, nchar, 6, v);
  return std::string(t.sv().substr(0, static_cast<std::size_t>(nchar)));
}

std::string trim(std::string_view s) { return std::string(trimmed(s)); }

void draw_block(std::string_view kind, std::string_view typnam, std::string_view fname, std::string_view title,
                const std::string& last, float xcm, float ycm) {
  float h0 = 0;
  // Fetches the text height in force into h0; it is set again after the last line, so later plot
  // text keeps its size.
  stextsize(h0, 3);
  float h = 0.5f * h0;
  stextsize(h, 1);
  const FText<60> l1(trim(kind) + " data type: " + trim(typnam));
  const FText<60> l2("File name: " + trim(fname));
  const FText<60> l3("Title: " + trim(title));
  const FText<60> l4(last);
  cmtext2(xcm, ycm, l1.sv());
  // Lines are 1.5 h apart: h0 = 0.4 gives h = 0.2 and lines at ycm, then 0.3, 0.6 and 0.9 below
  // it.
  cmtext2(xcm, ycm - 1.5f * h, l2.sv());
  cmtext2(xcm, ycm - 3.0f * h, l3.sv());
  cmtext2(xcm, ycm - 4.5f * h, l4.sv());
  stextsize(h0, 1);
}

}  // namespace

void cmplotdatainfo0(std::string_view kind, std::string_view typnam, std::string_view fname,
                     std::string_view title, int ndata, float xcm, float ycm) {
  draw_block(kind, typnam, fname, title, "Number of data: " + number(ndata), xcm, ycm);
}

void cmplotdatainfo1(std::string_view kind, std::string_view typnam, std::string_view fname,
                     std::string_view title, int idata, int ndata, float xcm, float ycm) {
  draw_block(kind, typnam, fname, title, "Data nb " + number(idata) + " from total of " + number(ndata), xcm, ycm);
}

}  // namespace qov
