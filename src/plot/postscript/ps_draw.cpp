// PostScript drawing entries: polylines, pen paths, polygons and texts, and the
// line width, font and text size that the device holds.
#include <cmath>
#include <string>

#include "dialog/dialog.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/device.h"
#include "plot/plot.h"
#include "plot/postscript/postscript.h"

namespace qov {

namespace {

// Records are dropped while no plot file is open, so the drawing entries need no test of their
// own.
void record(std::string_view rec) {
  if (psparams_90.lpsfile) fio::write_record(psparams_90.ipsunit, rec);
}
void record_fmt(std::string_view fmt, std::initializer_list<fio::Item> items) {
  if (psparams_90.lpsfile) fio::write(psparams_90.ipsunit, fmt, items);
}

// The comparison is exact, and a list of one point also counts as having no length.
bool all_at_first(const float* x, const float* y, int n) {
  for (int i = 1; i < n; ++i)
    if (x[i] != x[0] || y[i] != y[0]) return false;
  return true;
}

// Whether the text holds a UTF-8 character of the Latin-1 range (U+00A0 to
// U+00FF, as the degree sign), which the page shows in a Latin-1 font.
bool has_latin1(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const auto a = static_cast<unsigned char>(text[i]), b = static_cast<unsigned char>(text[i + 1]);
    if ((a == 0xC2 && b >= 0xA0 && b <= 0xBF) || (a == 0xC3 && b >= 0x80 && b <= 0xBF)) return true;
  }
  return false;
}

// The text as a string literal: backslashes and parentheses escaped; with
// latin1, the UTF-8 characters of the Latin-1 range as their octal codes.
std::string literal(std::string_view text, bool latin1) {
  std::string s;
  s.reserve(text.size() + 8);
  s.push_back('(');
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const auto a = static_cast<unsigned char>(c);
    if (latin1 && (a == 0xC2 || a == 0xC3) && i + 1 < text.size()) {
      const auto b = static_cast<unsigned char>(text[i + 1]);
      if (b >= 0x80 && b <= 0xBF && (a == 0xC3 || b >= 0xA0)) {
        // The degree sign, bytes C2 B0, gives 0x80 + 0x30 = 0xB0 and is written as \260.
        const int code = (a == 0xC2 ? 0x80 : 0xC0) + (b - 0x80);
        const char oct[5] = {'\\', static_cast<char>('0' + (code >> 6)), static_cast<char>('0' + ((code >> 3) & 7)),
                             static_cast<char>('0' + (code & 7)), 0};
        s += oct;
        ++i;
        continue;
      }
    }
    if (c == '\\' || c == '(' || c == ')') s.push_back('\\');
    s.push_back(c);
  }
  s.push_back(')');
  return s;
}

// The text angle within one turn, finite.
float reduced_angle() {
  const float a = plt2blk.textangle;
  if (!std::isfinite(a)) return 0.0f;
  // The sign is kept: -450 becomes -90, and 720 becomes 0, which writes no rotation at all. The
  // result always fits the f7.2 field.
  return std::fmod(a, 360.0f);
}

}  // namespace

void deline(float* x, float* y, int n) {
  if (n < 1) return;
  psmoveto(x[0], y[0], 1);
  // A single point gets a line to itself, so that there is a segment for the round cap to show.
  if (n == 1) pslineto(x, y, 1);
  else pslineto(x + 1, y + 1, n - 1);
  // A stroke of no length shows as a dot only with round caps.
  if (all_at_first(x, y, n)) {
    record("1 setlinecap");
    psstrokepath();
    record("0 setlinecap");
  } else {
    psstrokepath();
  }
}

void deplot(float& x, float& y, int ipen) {
  // Nothing is stroked here: pen 0 starts a path, pen 1 extends it, and other values do nothing.
  if (ipen == 0) psmoveto(x, y, 1);
  else if (ipen == 1) pslineto(&x, &y, 1);
}

void depolygon(float* x, float* y, int n, bool lmore) {
  auto& ps = psparams_90;
  if (n < 1) return;
  // A following chunk repeats the last vertex of the one before, so its first point is skipped.
  // 1200 vertices arrive as 1-501, 501-1001 and 1001-1200. If the path is no longer pending, a new
  // one is begun instead.
  if (ps.lpoly && ps.lpath) {
    pslineto(x + 1, y + 1, n - 1);
  } else {
    psmoveto(x[0], y[0], 1);
    pslineto(x + 1, y + 1, n - 1);
  }
  ps.lpoly = lmore;
  if (lmore) return;
  if (plt2blk.fillstyle == 0) {
    record("closepath");
  } else {
    // The fill uses up the path and changes the colour; gsave and grestore bring both back for the
    // outline stroked below.
    record("closepath gsave");
    if (plt2blk.lcolor) {
      int k = plt2blk.fillcolor;
      if (k < 0 || k > kMaxColor) k = 1;
      record_fmt("(3(f6.3,1x),a)", {plt2blk.red(k) / 100.0f, plt2blk.green(k) / 100.0f,
                                    plt2blk.blue(k) / 100.0f, "setrgbcolor fill grestore"});
    } else {
      record_fmt("(f6.3,1x,a)", {0.5f, "setgray fill grestore"});
    }
  }
  psstrokepath();
}

void detext2(float& x, float& y, std::string_view text) {
  auto& ps = psparams_90;
  const int j = std::abs(plt2blk.justif);
  std::string_view shown = text;
  if (plt2blk.justif < 0 && !text.empty()) {
    int i1 = 0, i2 = 0;
    textlen(i1, i2, text);
    // textlen gives 1-based bounds: 3 and 5 become substr(2, 3). An empty range leaves the text
    // whole.
    if (i2 >= i1 && i1 >= 1) shown = text.substr(static_cast<std::size_t>(i1 - 1), static_cast<std::size_t>(i2 - i1 + 1));
  }
  const float angle = reduced_angle();
  // The alignment code splits into j / 4 for the height and j % 4 for the side. Code 6 gives v =
  // 1, half a text size down, and h = 2, centred; code 11 gives a full size down and
  // right-aligned.
  const int v = j / 4;
  float xs = x, ys = y;
  if (v != 0) {
    const float d = 0.5f * ps.pstsize * static_cast<float>(v);
    const float a = rad(angle);
    // The shift is square to the baseline: at angle 0 it lowers y, at 90 degrees it raises x.
    xs = x + d * std::sin(a);
    ys = y - d * std::cos(a);
  }
  psmoveto(xs, ys, 0);
  if (v == 0) {
    x = xs;
    y = ys;
  }
  // The rotation follows the move, since the position must be read in unturned axes.
  if (angle != 0.0f) record_fmt("(f7.2,1x,a)", {angle, "rotate"});
  char size[16];
  const int ns = psnumber(size, ps.pstsize);
  int font = ps.ipsfont;
  if (font < 1 || font > 16) font = 1;
  const bool latin1 = has_latin1(shown);
  if (latin1) {
    // The font re-encoded in Latin-1 under the name with "-L1" appended.
    const std::string base(ps.fonts(font).trimmed());
    record(base + "-L1 " + base +
           " findfont dup length dict begin {1 index /FID ne {def} {pop pop} ifelse} forall"
           " /Encoding ISOLatin1Encoding def currentdict end definefont pop");
    record_fmt("(a,5(1x,a))", {std::string_view(size, static_cast<std::size_t>(ns)), base + "-L1",
                               "findfont exch scalefont setfont"});
  } else {
    record_fmt("(a,5(1x,a))", {std::string_view(size, static_cast<std::size_t>(ns)), ps.fonts(font).trimmed(),
                               "findfont exch scalefont setfont"});
  }
  psrgbcolor(3);
  const int h = j % 4;
  const std::string lit = literal(shown, latin1);
  if (h <= 1) {
    record(lit + " show");
  } else {
    record(lit);
    // The text width is divided by h - 4: -2 moves back half the width, -1 all of it. The font
    // must already be set, because stringwidth measures with it.
    record_fmt("(a,1x,i2,1x,a)", {"dup stringwidth pop", h - 4, "div 0 rmoveto"});
    record("show");
  }
  // Turning back keeps later records in the page's own axes.
  if (angle != 0.0f) record_fmt("(f7.2,1x,a)", {-angle, "rotate"});
}

void intslinewidth(float width) {
  // A stroke takes the width in force when it is made, so the pending path is drawn before the
  // change.
  psstrokepath();
  char w[16];
  const int n = psnumber(w, width);
  record_fmt("(a,5(1x,a))", {std::string_view(w, static_cast<std::size_t>(n)), "setlinewidth"});
}

void intstextfont(int font) {
  psparams_90.ipsfont = font;
  psstrokepath();
}

// The size is converted once, here; a later change of cmtodel does not reach it until the next
// call.
void intstextsize(float height) { psparams_90.pstsize = plt1blk.cmtodel * height; }

}  // namespace qov
