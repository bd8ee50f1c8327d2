// The box of the axis store: its two axes, border types, flags and label with
// their dialogs, and its drawing from the store.
#include <string>

#include "axes/axes.h"
#include "axes/menu_rows.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// Keeps the settings of one box in axisblk7a and axisblk7b, with inter choosing where the working
// values come from: the store, built-in defaults or the caller's arguments. An even inter then
// opens a menu that edits those working values until answer 99, after which they go to the store
// and back through the caller's references. s1bx2ax handles just the two axis numbers and s1bx2d
// the whole box, both using the same axis questions. d1bx2d takes nothing but the box number, so a
// setter has to fill the store before it can draw.
constexpr RoutineIdent kAxes{"s1bx2ax", " 3.1", "2012-05-09"};
constexpr RoutineIdent kBox{"s1bx2d", " 1.4", "2012-05-09"};
constexpr RoutineIdent kDraw{"d1bx2d", " 2.1", "2012-05-09"};

constexpr std::string_view kRule35 = dashes(35);

void ivalue(std::string_view t, int v) { fio::write(iocom.iunstdout, "(1x,a,1x,i4)", {t, v}); }
void pair(std::string_view a, std::string_view b) { fio::write(iocom.iunstdout, "(1x,a,1x,a)", {a, b}); }

// Modes 2 and 10 are even, so they load and then open the menu, while 3 loads without one; in
// defaults() the same holds for 4 and 5. Any other mode, such as 0 or 1, works on the caller's
// values.
bool loads(int inter) { return inter == 2 || inter == 3 || inter == 10; }
bool defaults(int inter) { return inter == 4 || inter == 5; }

// Only box 1 passes. On true the setters and the drawing return at once, before they touch the
// store or their arguments.
bool box_refused(const RoutineIdent& id, int ibox, std::string_view what) {
  if (ibox == 1) return false;
  id.error();
  ivalue(what, ibox);
  ivalue("max box nb =", kNBox);
  line("===> NO ACTION");
  errortail00();
  return true;
}

// Corrects the caller's variable in place, so that later lookups by axis number stay within
// 1..kNAxis. Callers pass 1 for X and 2 for Y, the same numbers as the defaults: an X axis of 0
// becomes 1.
void checked_axis(const RoutineIdent& id, int& iaxis, int reset) {
  if (iaxis >= 1 && iaxis <= kNAxis) return;
  id.error();
  ivalue("trying to set axis nb =", iaxis);
  ivalue("max axis nb =", kNAxis);
  iaxis = reset;
  ivalue("===> RESET axis nb =", iaxis);
  errortail00();
}

void axis_list() {
  line(dashes(43));
  line("Available axes:");
  pair("label:", "nb");
  line(dashes(43));
  for (int k = 1; k <= kNAxis; ++k) ivalue(axisblk7b.walab(k).sv(), k);
  line(dashes(43));
}

void axes_lines(int ibox, int ixaxis, int iyaxis) {
  ivalue("SETTING BOX #", ibox);
  line(dashes(43));
  pair("X axis label:", axisblk7b.walab(ixaxis).sv());
  ivalue("X axis nb........................10", ixaxis);
  line("X axis params ...................11");
  line(kRule35);
  pair("Y axis label:", axisblk7b.walab(iyaxis).sv());
  ivalue("Y axis nb........................20", iyaxis);
  line("Y axis params ...................21");
  line(dashes(43));
}

// Answers 10, 11, 20 and 21 of both box dialogs; false for any other answer.
bool axes_answer(int choice, int& ixaxis, int& iyaxis, bool with_nlab) {
  int ierr = 0;
  if (choice == 10 || choice == 20) {
    axis_list();
    if (choice == 10) inintegvindef(ixaxis, "X axis nb", ixaxis, 1, kNAxis, ierr);
    else inintegvindef(iyaxis, "Y axis nb", iyaxis, 1, kNAxis, ierr);
    return true;
  }
  if (choice != 11 && choice != 21) return false;
  // These locals only fill the argument list of the axis routine and are dropped on return; the
  // box dialogs get no axis parameters back.
  float u1 = 0, u2 = 0, w1 = 0, w2 = 0, wd = 0, ws = 0;
  FText<30> label;
  int nd = 0, ns = 0, nl = 0;
  // The axis edited is the one now chosen in the menu, which answer 10 or 20 may have changed
  // without the store knowing it yet.
  const int iaxis = choice == 11 ? ixaxis : iyaxis;
  if (with_nlab) s1axis1(u1, u2, w1, w2, wd, ws, label, nd, ns, nl, iaxis, 2);
  else s1axis(u1, u2, w1, w2, wd, ws, label, nd, ns, iaxis, 2);
  return true;
}

void border_question(int& value, std::string_view question) {
  line(dashes(43));
  line("Border types:");
  line("line+tics+ticmarks+axelabel.......1");
  line("line+tics+ticmarks................2");
  line("line+tics.........................3");
  line("line..............................4");
  line("nothing...........................5");
  line(dashes(43));
  int ierr = 0;
  // The bounds 1 to 5 match the list printed above, so a new border type needs both changed.
  inintegvindef(value, question, value, 1, 5, ierr);
}

}  // namespace

void s1bx2ax(int& ixaxis, int& iyaxis, int ibox, int inter) {
  if (box_refused(kAxes, ibox, "trying to set box nb =")) return;
  checked_axis(kAxes, ixaxis, 1);
  checked_axis(kAxes, iyaxis, 2);
  if (loads(inter)) {
    ixaxis = axisblk7a.ixbox(ibox);
    iyaxis = axisblk7a.iybox(ibox);
  } else if (defaults(inter)) {
    kAxes.head();
    ivalue("INITIALIZING BOX NB", ibox);
    ixaxis = 1;
    iyaxis = 2;
  }
  while (inter % 2 == 0) {
    kAxes.head();
    axes_lines(ibox, ixaxis, iyaxis);
    line("EXIT.............................99");
    menutail();
    const int choice = axmenu::your_choice();
    if (choice == 99) break;
    // The result can be ignored here: an answer that is not known just shows the menu again.
    axes_answer(choice, ixaxis, iyaxis, true);
  }
  // Written only once the menu is left, so the store keeps the old axis numbers while the user is
  // still choosing.
  axisblk7a.ixbox(ibox) = ixaxis;
  axisblk7a.iybox(ibox) = iyaxis;
}

void s1bx2d(int& ixaxis, int& iyaxis, int& ibleft, int& ibright, int& ibbottom, int& ibtop, int& iclip, int& izero,
            char* boxlabel, int len, int ibox, int inter) {
  if (box_refused(kBox, ibox, "trying to set box nb =")) return;
  AxisBlk7a& a = axisblk7a;
  // The caller's text is a buffer of len characters with an explicit length, not a terminated
  // string, so the copy takes exactly len.
  std::string label(boxlabel, static_cast<std::size_t>(len));
  // Cuts the text to the label's present size. The assignment can shorten the label, which is why
  // n is saved and the padding done afterwards.
  const auto set_label = [&label](std::string_view s) {
    label.assign(s.substr(0, std::min(s.size(), label.size())));
  };
  const std::size_t n = label.size();
  if (loads(inter)) {
    ixaxis = a.ixbox(ibox);
    iyaxis = a.iybox(ibox);
    ibleft = a.ibborder(1, ibox);
    ibright = a.ibborder(2, ibox);
    ibbottom = a.ibborder(3, ibox);
    ibtop = a.ibborder(4, ibox);
    iclip = a.iclipbox(ibox);
    izero = a.ixy0box(ibox);
    set_label(axisblk7b.boxlab(ibox).sv());
  } else if (defaults(inter)) {
    kBox.head();
    ivalue("INITIALIZING BOX NB", ibox);
    ixaxis = 1;
    iyaxis = 2;
    ibleft = ibright = ibbottom = ibtop = 1;
    iclip = 0;
    izero = 0;
    set_label("Generic box");
  } else {
    checked_axis(kBox, ixaxis, 1);
    checked_axis(kBox, iyaxis, 2);
  }
  // Restores the caller's length with blanks: with len 30, "Generic box" has 11 characters and
  // gains 19. The menu edits the label in place, so it needs the full width before the loop.
  label.resize(n, ' ');
  while (inter % 2 == 0) {
    kBox.head();
    axes_lines(ibox, ixaxis, iyaxis);
    line("Border types:");
    ivalue("left ............................30", ibleft);
    ivalue("right ...........................31", ibright);
    ivalue("bottom ..........................32", ibbottom);
    ivalue("top .............................33", ibtop);
    line(dashes(43));
    pair("Box label   :", label);
    ivalue("Clipping ........................40", iclip);
    ivalue("X=0 & Y=0 mark line .............50", izero);
    line("Change box label ................60");
    axmenu::axis_menu_exit();
    const int choice = axmenu::your_choice();
    if (choice == 99) break;
    // Answers 10, 11, 20 and 21 are finished here and the menu is redrawn; the switch sees only
    // the others.
    if (axes_answer(choice, ixaxis, iyaxis, false)) continue;
    int ierr = 0;
    switch (choice) {
      case 30: border_question(ibleft, "left border type"); break;
      case 31: border_question(ibright, "right border type"); break;
      case 32: border_question(ibbottom, "bottom border type"); break;
      case 33: border_question(ibtop, "top border type"); break;
      case 40: inintegvindef(iclip, "clipping (0/1)", iclip, 0, 1, ierr); break;
      case 50: inintegvindef(izero, "draw X=0 & Y=0 lines (0/1)", izero, 0, 1, ierr); break;
      case 60: {
        // The default answer is a separate copy because inchardef is given the label's own buffer
        // to fill.
        const std::string current = label;
        inchardef(label.data(), static_cast<int>(label.size()), "box label", current, ierr);
        break;
      }
      default: break;
    }
  }
  a.ixbox(ibox) = ixaxis;
  a.iybox(ibox) = iyaxis;
  // The first index of ibborder is the side: 1 left, 2 right, 3 bottom, 4 top. The load above and
  // the drawing rely on the same order.
  a.ibborder(1, ibox) = ibleft;
  a.ibborder(2, ibox) = ibright;
  a.ibborder(3, ibox) = ibbottom;
  a.ibborder(4, ibox) = ibtop;
  a.iclipbox(ibox) = iclip;
  a.ixy0box(ibox) = izero;
  axisblk7b.boxlab(ibox) = label;
  // Copies n characters and adds no terminator, so the caller's buffer is filled to its length and
  // no further.
  label.copy(boxlabel, n);
}

void d1bx2d(int ibox) {
  if (box_refused(kDraw, ibox, "trying to draw box nb =")) return;
  const AxisBlk7a& a = axisblk7a;
  const int ix = a.ixbox(ibox), iy = a.iybox(ibox);
  // A box never set up has no axes to draw with.
  if (ix < 1 || ix > kNAxis || iy < 1 || iy > kNAxis) {
    kDraw.error();
    ivalue("X axis nb =", ix);
    ivalue("Y axis nb =", iy);
    line("===> NO ACTION");
    errortail00();
    return;
  }
  // The borders are passed as top, bottom, left, right, which is not their order in the store;
  // hence the indices 4, 3, 1, 2.
  usbax6(a.usa1(ix), a.usa2(ix), a.usa1(iy), a.usa2(iy), a.wau1(ix), a.wau2(ix), a.waud(ix),
         axisblk7b.walab(ix).sv(), a.nawdig(ix), a.walas(ix), a.nasubint(ix), a.nlabintk(ix), a.wau1(iy),
         a.wau2(iy), a.waud(iy), axisblk7b.walab(iy).sv(), a.nawdig(iy), a.walas(iy), a.nasubint(iy),
         a.nlabintk(iy), a.ixy0box(ibox), a.ibborder(4, ibox), a.ibborder(3, ibox), a.ibborder(1, ibox),
         a.ibborder(2, ibox));
}

}  // namespace qov
