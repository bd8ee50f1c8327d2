// Window device drawing entries: polylines, pen paths, polygons and aligned
// texts in the plot window, and the line width, font and text size it holds.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "dialog/dialog.h"
#include "platform/fortio.h"
#include "platform/window2d.h"
#include "plot/device.h"
#include "plot/plot.h"
#include "plot/quartz/quartz.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// Turns points that are already in window units into strokes, fills and texts on view.icontext, so
// intplinit must have set up the context first. Each entry except deplot begins with endpath,
// which shows a pen path still growing there before other drawing starts. The colours, alignment
// and fill style come from plt2blk at the time of the call. view.lpath and view.lpoly carry
// unfinished paths and polygons from one call to the next.
constexpr RoutineIdent kIdent{"deplot.qz", " 1.0", "12-11-2005"};

constexpr int kMaxText = 199;
constexpr float kPointsPerCm = 28.346457f;
constexpr float kBlackAndWhiteFill = 0.5f;  // the grey of filled interiors without colours

constexpr std::string_view kFontNames[16] = {
    "Geneva",    "Helvetica-Bold",   "Helvetica-Oblique",   "Helvetica-BoldOblique",
    "Times-Roman", "Times-Bold",     "Times-Italic",        "Times-BoldItalic",
    "Courier",   "Courier-Bold",     "Courier-Oblique",     "Courier-BoldOblique",
    "Helvetica", "Helvetica-Bold",   "Helvetica-Oblique",   "Helvetica-BoldOblique"};

struct Rgb {
  float r, g, b;
};

Rgb colour_of(int k) {
  // An index outside the table takes colour 1. The table holds percentages, so an entry of 50
  // becomes 0.5.
  if (k < 0 || k > kMaxColor) k = 1;
  return Rgb{plt2blk.red(k) / 100.0f, plt2blk.green(k) / 100.0f, plt2blk.blue(k) / 100.0f};
}

void stroke_colour(int k) {
  const Rgb c = colour_of(k);
  w2d::set_stroke_rgb(view.icontext, c.r, c.g, c.b, 1.0f);
}

void fill_colour(int k) {
  const Rgb c = colour_of(k);
  w2d::set_fill_rgb(view.icontext, c.r, c.g, c.b, 1.0f);
}

// Lines and outlines: the line colour, or black without colours.
void line_colour() {
  if (plt2blk.lcolor) stroke_colour(plt2blk.linecolor);
  else w2d::set_stroke_rgb(view.icontext, 0, 0, 0, 1);
}

float font_size(float h) {
  const float px = windevsize.pxpercm > 0.0f ? windevsize.pxpercm : 35.43307f;
  // At 100 % scale cmtodel equals pxpercm and 0.5 cm gives 14.17 points. At a fitted scale of
  // 23.97 pixels per cm the same height gives about 9.6 points, so texts shrink with the page.
  return kPointsPerCm * h * plt1blk.cmtodel / px;
}

void path_through(const float* x, const float* y, int n) {
  w2d::begin_path(view.icontext);
  w2d::move_to(view.icontext, x[0], y[0]);
  // A single vertex gets a line onto itself, so that the path holds a segment and not just a move.
  if (n == 1) {
    w2d::line_to(view.icontext, x[0], y[0]);
  } else {
    for (int i = 1; i < n; ++i) w2d::line_to(view.icontext, x[i], y[i]);
  }
}

void pen_warning() { kIdent.warning(); }

}  // namespace

void deline(float* x, float* y, int n) {
  endpath();
  view.lpoly = false;
  if (n < 1) return;
  line_colour();
  path_through(x, y, n);
  w2d::stroke_path(view.icontext);
  w2d::synchronize(view.icontext);
}

void depolygon(float* x, float* y, int n, bool lmore) {
  endpath();
  if (n < 1) return;
  if (view.lpoly) {
    // A further chunk: it shares its first vertex with the last one.
    for (int i = 1; i < n; ++i) w2d::line_to(view.icontext, x[i], y[i]);
  } else {
    // The colours are set with the first chunk only; later chunks just add vertices to the same
    // path.
    line_colour();
    if (plt2blk.fillstyle != 0) {
      if (plt2blk.lcolor) fill_colour(plt2blk.fillcolor);
      else w2d::set_fill_rgb(view.icontext, kBlackAndWhiteFill, kBlackAndWhiteFill, kBlackAndWhiteFill, 1);
    }
    path_through(x, y, n);
  }
  // Three chunks come with lmore true, true and false: the first two return here, and the third
  // closes and paints the whole outline once.
  view.lpoly = lmore;
  if (lmore) return;
  w2d::close_path(view.icontext);
  w2d::draw_path(view.icontext, plt2blk.fillstyle == 0 ? w2d::PathMode::Stroke : w2d::PathMode::FillStroke);
  w2d::synchronize(view.icontext);
}

void deplot(float& x, float& y, int ipen) {
  // A move strokes the previous path and clears lpath, so it always goes on to start a new one
  // below. A draw enters that block only when no path is open.
  if (view.lpath && ipen == 0) endpath();
  if (!view.lpath && (ipen == 0 || ipen == 1)) {
    if (ipen == 1) {
      pen_warning();
      line("Path begins with Draw instead of Move");
      line("=> Start new path at current point");
      warningtail00();
    }
    line_colour();
    view.lpath = true;
    view.lpoly = false;
    w2d::begin_path(view.icontext);
    w2d::move_to(view.icontext, x, y);
  }
  if (ipen == 1) {
    w2d::line_to(view.icontext, x, y);
  } else if (ipen != 0) {
    pen_warning();
    fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {"deplot called with ipen =", ipen});
    line("=> NO ACTION");
    warningtail00();
  }
}

void detext2(float& x, float& y, std::string_view text) {
  endpath();
  view.lpoly = false;
  if (plt2blk.lcolor) {
    stroke_colour(plt2blk.textcolor);
    fill_colour(plt2blk.textcolor);
  } else {
    // Without colours texts are black, whatever the page clear left behind.
    w2d::set_stroke_rgb(view.icontext, 0, 0, 0, 1);
    w2d::set_fill_rgb(view.icontext, 0, 0, 0, 1);
  }
  std::string_view chars = text;
  // A negative justif trims the text to the positions found by textlen, which count from 1: ifirst
  // 3 and ilast 7 take five characters from offset 2.
  if (plt2blk.justif < 0) {
    int ifirst = 0, ilast = 0;
    textlen(ifirst, ilast, text);
    chars = ilast >= ifirst
                ? text.substr(static_cast<std::size_t>(ifirst - 1), static_cast<std::size_t>(ilast - ifirst + 1))
                : std::string_view();
  }
  if (chars.size() > static_cast<std::size_t>(kMaxText)) chars = chars.substr(0, kMaxText);
  if (chars.empty()) return;

  // The size of justif picks both alignments: 2, 6 and 10 centre, 3, 7 and 11 align right, 5 to 8
  // shift by half the text height and 9 to 11 by all of it. Thus -7 trims, aligns right and shifts
  // by half.
  const int a = std::abs(plt2blk.justif);
  float dx = 0.0f, dy = 0.0f;
  const bool centred = a == 2 || a == 6 || a == 10;
  const bool right = a == 3 || a == 7 || a == 11;
  if (centred || right) {
    float ax = 0.0f, ay = 0.0f;
    w2d::text_advance(view.icontext, chars, ax, ay);
    const float w = std::sqrt(ax * ax + ay * ay);
    dx = centred ? 0.5f * w : w;
  }
  const float h = plt1blk.cmtodel * plt2blk.textsize;
  if (a >= 5 && a <= 8) dy = 0.5f * h;
  else if (a >= 9 && a <= 11) dy = h;
  w2d::show_text_at(view.icontext, x - dx, y - dy, chars);
  w2d::synchronize(view.icontext);
}

void intslinewidth(float width) {
  endpath();
  view.lpoly = false;
  // Widths below 1 are raised to 1. The endpath above comes first so that an open path keeps its
  // old width.
  w2d::set_line_width(view.icontext, std::max(1.0f, width));
}

void intstextfont(int font) {
  endpath();
  view.lpoly = false;
  // A number outside the table takes the first font.
  const int k = font >= 1 && font <= 16 ? font : 1;
  w2d::select_font(view.icontext, kFontNames[k - 1], font_size(plt2blk.textsize));
}

void intstextsize(float height) {
  endpath();
  view.lpoly = false;
  // The height is not stored here. intstextfont and the vertical shift in detext2 read
  // plt2blk.textsize, which must hold the same value for the text to line up.
  w2d::set_font_size(view.icontext, font_size(height));
}

}  // namespace qov
