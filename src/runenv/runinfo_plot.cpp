// Run information on plots: the block that says when, where, by which program
// and routines and for which command a plot page was drawn.
#include <string>

#include "dialog/dialog.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// Draws a block of short text lines on the plot page from the run state held in runinfo3com, plus
// the current date and time. cmplotruninfo2 sends its fixed lines straight through Block::draw,
// which moves y down after each one, and gathers the routine chain and command in Block::line,
// which wraps at 60 characters. cmplotcharinfo2 places one line with the same spacing. Both halve
// the current text height while they draw and set it back before returning.
constexpr RoutineIdent kIdent{"cmplotrunin", " 2.5", "2021-02-28"};

constexpr int kWidth = 60;

struct Block {
  float x = 0, y = 0, d = 0;
  std::string line;  // the line under composition

  void draw(std::string_view text) {
    const FText<kWidth> t(text);
    cmtext2(x, y, t.sv());
    y -= d;
  }
  // A piece joins the line while the line stays within 60 characters;
  // otherwise the line is drawn and the piece begins the next one.
  void append(const std::string& piece) {
    const std::string_view cur = trimmed(line);
    if (static_cast<int>(cur.size() + piece.size()) <= kWidth) {
      line = std::string(cur) + piece;
    } else {
      // Only the full line is drawn here; the new piece stays pending, so the caller must draw the
      // last line itself. With 50 characters in the line, a piece of 10 still joins and one of 11
      // breaks.
      draw(line);
      line = piece;
    }
  }
};

std::string trim(std::string_view s) { return std::string(trimmed(s)); }

std::string routine_piece(int k) {
  const auto& ri = runinfo3com;
  return " -> " + trim(ri.routname(k).sv()) + "_" + trim(ri.routvers(k).sv());
}

}  // namespace

void cmplotruninfo2(float xcm, float ycm) {
  auto& ri = runinfo3com;
  float h0 = 0;
  stextsize(h0, 3);
  float h = 0.5f * h0;
  stextsize(h, 1);
  Block b;
  b.x = xcm;
  b.y = ycm;
  b.d = 1.5f * h;
  FText<10> date;
  FText<8> time;
  date10_time8(date, time);
  b.draw("Run on " + date.str() + " at " + time.str());
  // Code 0 shows both user and command, 1 only the user, 2 only the command, and 3 neither.
  if (ri.iruninfo == 0 || ri.iruninfo == 1) b.draw("by " + trim(ri.usernam.sv()) + " on " + trim(ri.hostnam.sv()));
  b.draw("System : " + trim(ri.osnam.sv()) + " " + trim(ri.cpunam.sv()));
  if (ri.irlevel < 1) {
    kIdent.error();
    fio::write(iocom.iunstdout, "(1x,a,1x,i4)", {"Current routine level =", ri.irlevel});
    fio::write(iocom.iunstdout, "(1x,a,1x,i4)", {"Can store up to level =", 3});
    line("=> No program information");
    errortail00();
    b.line = "*** program information ERROR : routine level < 1 ***";
  } else {
    b.line = trim(ri.routname(1).sv()) + "_" + trim(ri.routvers(1).sv());
    // Only levels 1 to 3 have stored names. At level 5 the loop stops at 2, and level 3 is then
    // appended together with " -> x" as one piece, so that a line break cannot part the mark for
    // deeper routines from it.
    const int top = ri.irlevel <= 3 ? ri.irlevel : 2;
    for (int k = 2; k <= top; ++k) b.append(routine_piece(k));
    if (ri.irlevel > 3) {
      b.append(routine_piece(3) + " -> x");
      kIdent.warning();
      fio::write(iocom.iunstdout, "(1x,a,1x,i4)", {"Current subroutine level     =", ri.irlevel - 1});
      fio::write(iocom.iunstdout, "(1x,a,1x,i4)", {"Information only up to level =", 2});
      warningtail00();
    }
    if (ri.iruninfo == 0 || ri.iruninfo == 2) b.append(" Command = " + trim(fio::format1("(i4)", {ri.icmnd})));
  }
  // Draws the line that append left pending, or the error text set above.
  const FText<kWidth> last(b.line);
  cmtext2(b.x, b.y, last.sv());
  stextsize(h0, 1);
}

void cmplotcharinfo2(std::string_view text, int iline, float xcm, float ycm) {
  float h0 = 0;
  stextsize(h0, 3);
  float h = 0.5f * h0;
  stextsize(h, 1);
  cmtext2(xcm, ycm - 1.5f * h * static_cast<float>(iline - 1), text);
  stextsize(h0, 1);
}

}  // namespace qov
