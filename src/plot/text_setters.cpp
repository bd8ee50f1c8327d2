// Text attribute setters: font and height (held by the device), alignment
// and angle (read by the device at each text).
#include <string>

#include "dialog/rules.h"
#include "plot/device.h"
#include "plot/plot.h"
#include "plot/setter_frames.h"

namespace qov {

namespace {

// Each setter keeps one text attribute in plt2blk and is steered by the mode inter. A value comes
// from the caller (0, 1), the stored block (2, 3) or a default (4, 5), may pass through a dialog,
// and is then stored. Modes 6 and 7 ignore the caller's value and concern an open plot only. Font
// and height are pushed to the device after the store, while alignment and angle stop at the
// block.
constexpr RoutineIdent kFont{"stextfont           ", " 4.0", "2020-10-13"};
constexpr RoutineIdent kSize{"stextsize  ", " 8.0", "2020-10-12"};
constexpr RoutineIdent kAlign{"stextalign          ", " 3.0", "2020-10-12"};
constexpr RoutineIdent kAngle{"stextangle          ", " 3.0", "2020-10-12"};

constexpr std::string_view kI6s = "(1x,a, 3(1x,i6))";
constexpr std::string_view kI6 = "(1x,a,3(1x,i6))";
constexpr std::string_view kF8a = "(1x,a,1x,f8.3,1x,a)";

// The position in the list gives the font number, starting at 1. The limit 16 is written
// separately in the range check and the prompt of stextfont, so a longer list needs those changed
// too.
constexpr std::string_view kFontList[] = {
    "Helvetica...............................1", "Helvetica-Bold..........................2",
    "Helvetica-Oblique.......................3", "Helvetica-BoldOblique...................4",
    "Times-Roman.............................5", "Times-Bold..............................6",
    "Times-Italic............................7", "Times-BoldItalic........................8",
    "Courier.................................9", "Courier-Bold...........................10",
    "Courier-Oblique........................11", "Courier-BoldOblique....................12",
    "Symbol.................................13", "Symbol-Bold............................14",
    "Symbol-Oblique.........................15", "Symbol-BoldOblique.....................16",
};

// Mode 6 is even but has no dialog, unlike in ssubplot, where even modes print one.
bool dialog_mode(int inter) { return inter == 0 || inter == 2 || inter == 4; }
// Mode 3 is left out because it only reads, and 6 and 7 because they push what is already stored.
bool store_mode(int inter) { return inter == 0 || inter == 1 || inter == 2 || inter == 4 || inter == 5; }

// The end of a setter: push the stored value to an open device, or
// warn in modes 6 and 7 when no plot is open.
template <typename Push>
void push_or_warn(const RoutineIdent& id, int inter, Push push) {
  // A pure read must not touch the device. In the storing modes a closed plot is no error: the
  // value stays in plt2blk, where a later mode 6 or 7 call can push it.
  if (inter == 3) return;
  if (iocom.lplotopen) push();
  else if (inter == 6 || inter == 7) setter::closed_plot(id);
}

}  // namespace

// The font is passed by reference, so a reset, a stored value, a default or a dialog answer also
// reaches the caller. For example, ifont 20 in mode 1 comes back as 1, and 1 is what is stored.
void stextfont(int& ifont, int inter) {
  const int u = iocom.iunstdout;
  // Checking before the dialog means that mode 0 offers a default inside the prompt's own limits.
  if ((inter == 0 || inter == 1) && (ifont < 1 || ifont > 16)) {
    kFont.warning();
    fio::write(u, kI6s, {"trying to set font number =", ifont});
    line("font number must be in [1,16]");
    ifont = 1;
    fio::write(u, kI6s, {"===> RESET font number =", ifont});
    warningtail00();
  }
  if (inter == 2 || inter == 3) ifont = plt2blk.textfont;
  if (inter == 4 || inter == 5) ifont = 1;
  if (inter == 5) {
    kFont.head();
    line("INITIALISING TEXT FONT TO: 1 = Helvetica");
  }
  // An unknown mode matches none of the cases above, so the caller's value and the stored one are
  // both unchanged on this return.
  if (inter < 0 || inter > 7) {
    setter::refuse(kFont, inter, kI6s, "Accepted range = [0,7]");
    return;
  }
  if (dialog_mode(inter)) {
    setter::dialog_head(kFont, "                 TEXT FONT");
    fio::write(u, kI6s, {"present value.=", ifont});
    for (std::string_view t : kFontList) line(t);
    menutail();
    int ierr = 0;
    inintegvindef(ifont, "your choice", ifont, 1, 16, ierr);
  }
  if (store_mode(inter)) plt2blk.textfont = ifont;
  // The push reads the block rather than ifont, because in modes 6 and 7 ifont is whatever the
  // caller passed and was not stored.
  push_or_warn(kFont, inter, [] { intstextfont(plt2blk.textfont); });
}

void stextsize(float& height, int inter) {
  const int u = iocom.iunstdout;
  if ((inter == 0 || inter == 1) && (height <= 0.02f || height > 1000.0f)) {
    kSize.warning();
    line("TEXT HEIGHT (cm) OUT OF RANGE:");
    fio::write(u, kF8a, {" text height =", height});
    fio::write(u, kF8a, {" min         =", 0.02f});
    fio::write(u, kF8a, {" max         =", 1000.0f});
    // The two sides are reset differently: a height of 0.01 rises to the minimum 0.02, but 2000
    // falls to the default 0.5, not to the maximum.
    height = height <= 0.02f ? 0.02f : 0.5f;
    fio::write(u, kF8a, {"==> RESET text height =", height});
    warningtail00();
  }
  if (inter == 2 || inter == 3) height = plt2blk.textsize;
  if (inter == 4 || inter == 5) height = 0.5f;
  if (inter == 5) {
    kSize.head();
    fio::write(u, kF8a, {"INITIALISING TEXT SIZE TO:", height, "cm"});
  }
  if (inter < 0 || inter > 7) {
    setter::refuse(kSize, inter, kI6s, "Accepted range = [0,7]");
    return;
  }
  if (dialog_mode(inter)) {
    setter::dialog_head(kSize, "                TEXT SIZE");
    fio::write(u, kF8a, {"present value in cm .......... ", height});
    menutail();
    int ierr = 0;
    inrealvindef(height, "text height in cm", height, 0.02f, 1000.0f, ierr);
  }
  if (store_mode(inter)) plt2blk.textsize = height;
  push_or_warn(kSize, inter, [] { intstextsize(plt2blk.textsize); });
}

// Two checks apply: the range -11 to 11 for values given by the caller, then the gaps inside that
// range, which are tested in the loop for values from any source in modes 0 to 5.
void stextalign(int& justif, int inter) {
  const int u = iocom.iunstdout;
  if ((inter == 0 || inter == 1) && (justif < -11 || justif > 11)) {
    kAlign.warning();
    fio::write(u, kI6, {"trying to set justif =", justif});
    line("justif must be in [-11,11]");
    justif = -1;
    fio::write(u, kI6, {"===> RESET justif =", justif});
    warningtail00();
  }
  if (inter == 2 || inter == 3) justif = plt2blk.justif;
  if (inter == 4 || inter == 5) justif = -1;
  if (inter == 5) {
    kAlign.head();
    line("INITIALISING TEXT ALIGNMENT TO: -1");
    line("=====> left-bottom trimmed");
  }
  if (inter < 0 || inter > 7) {
    setter::refuse(kAlign, inter, kI6, "Accepted range = [0,7]");
    return;
  }
  // In dialog modes the loop repeats until the answer is a real code; otherwise it runs once.
  for (;;) {
    if (dialog_mode(inter)) {
      auto padded = [](std::string_view t) { line(FText<43>(t).sv()); };
      kAlign.head();
      padded(dashes(43));
      padded("          SETTING TEXT ALIGNMENT");
      padded(dashes(43));
      padded(" |just| indicates where the x,y point");
      padded("      is relative to the textstring");
      padded(" if just < 0 leading and trailing blanks");
      padded("      will be ignored");
      padded("");
      padded("   9              10              11");
      padded("   |---------------|---------------|");
      padded("   5<==textstring==6==============>7");
      padded("   |---------------|---------------|");
      padded("   1               2               3");
      padded("");
      padded(dashes(43));
      fio::write(u, kI6, {"currently stored   :", plt2blk.justif});
      fio::write(u, kI6, {"suggested new value:", justif});
      menutail();
      int ierr = 0;
      inintegvindef(justif, "value of just", justif, -11, 11, ierr);
    }
    // Modes 6 and 7 neither read nor store justif, so its value is not examined.
    if (inter > 5) break;
    // 0, 4 and 8 (and their negatives) are no alignment codes.
    const bool neg = justif == 0 || justif == -4 || justif == -8;
    // The sign is kept because it decides whether blanks are trimmed: -8 becomes -1, while 8
    // becomes 1. Zero goes with the negatives.
    const bool pos = justif == 4 || justif == 8;
    if (!neg && !pos) break;
    kAlign.warning();
    fio::write(u, kI6, {"just =", justif});
    justif = neg ? -1 : 1;
    fio::write(u, kI6, {"===> RESET just =", justif});
    warningtail00();
    // With a dialog the corrected value becomes the next suggestion: an answer of 4 is warned
    // about and the menu returns offering 1. Without one the corrected value is final.
    if (!dialog_mode(inter)) break;
  }
  // Mode 3 is not stored, so a correction made while reading goes to the caller alone.
  if (store_mode(inter)) plt2blk.justif = justif;
  // There is no push here because the device reads the alignment at each text; modes 6 and 7 only
  // report a closed plot.
  if ((inter == 6 || inter == 7) && !iocom.lplotopen) setter::closed_plot(kAlign);
}

// Unlike the other three setters, this one sets no limits on its value, neither for the caller's
// angle nor in the prompt.
void stextangle(float& angle, int inter) {
  const int u = iocom.iunstdout;
  if (inter == 2 || inter == 3) angle = plt2blk.textangle;
  if (inter == 4 || inter == 5) angle = 0.0f;
  if (inter == 5) {
    kAngle.head();
    line("INITIALISING TEXT ANGLE TO: 0.0");
  }
  if (inter < 0 || inter > 7) {
    setter::refuse(kAngle, inter, kI6, "Accepted range = [0,7]");
    return;
  }
  if (dialog_mode(inter)) {
    setter::dialog_head(kAngle, "         TEXT ANGLE (degrees)");
    // The two values can differ in modes 0 and 4, where the suggestion is the caller's angle or
    // the default 0; in mode 2 they are the same.
    fio::write(u, "(1x,a,3(1x,f8.3))", {"currently stored   :", plt2blk.textangle});
    fio::write(u, "(1x,a,3(1x,f8.3))", {"suggested new value:", angle});
    menutail();
    int ierr = 0;
    inrealdef(angle, "text angle in degrees", angle, ierr);
  }
  if (store_mode(inter)) plt2blk.textangle = angle;
  if ((inter == 6 || inter == 7) && !iocom.lplotopen) setter::closed_plot(kAngle);
}

}  // namespace qov
