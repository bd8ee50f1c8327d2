// The axis store: 15 numbered axes with their set-up (all fields, the label
// alone, the user-annotation link), their user bounds and the axes menu.
#include <string>

#include "axes/axes.h"
#include "axes/menu_rows.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

// Keeps the set-up of the numbered axes in two shared blocks, the numbers in axisblk7a and the
// labels in axisblk7b, and lets callers load, default, edit and store it. A setter first fills the
// caller's variables as the mode asks, then runs its dialog in even modes, and writes the result
// back to the store at the end. The link between user units and annotations has to be set before
// the axis values, because the stored user bounds are derived from it at the moment the values are
// stored. g1axbd reads those bounds back by axis number.
AxisBlk7a axisblk7a;
constinit AxisBlk7b axisblk7b;

namespace {

constexpr RoutineIdent kSnaxis{"snaxis", " 2.1", "2012-05-09"};
constexpr RoutineIdent kAxis1{"s1axis1", " 3.1", "2012-05-09"};
constexpr RoutineIdent kAxis{"s1axis", " 3.1", "2012-05-09"};
constexpr RoutineIdent kLabel{"s1axlabel", " 1.3", "2012-05-09"};
constexpr RoutineIdent kLink{"s1axuswdtyp", " 1.1", "2012-05-09"};
constexpr RoutineIdent kBounds{"g1axbd", " 1.3", "2012-05-04"};

constexpr std::string_view kGeneric = "Generic 0-10 axis";
constexpr std::string_view kRule42 = dashes(42), kRule35 = dashes(35), kRule13 = dashes(13);

void ivalue(std::string_view t, int v) { fio::write(iocom.iunstdout, "(5(1x,a,1x,i4))", {t, v}); }
void rline(std::string_view t, float v) { fio::write(iocom.iunstdout, "(1x,a35,3(1x,f9.3))", {t, v}); }
void gline(std::string_view t, float v) { fio::write(iocom.iunstdout, "(1x,a,1x,g13.6)", {t, v}); }

// Modes 2, 3 and 10 start from the store and 4 and 5 from the defaults; any other mode, such as 0
// or 1, starts from what the caller passed. Being even, 2, 4 and 10 then go on to the dialog.
bool loads(int inter) { return inter == 2 || inter == 3 || inter == 10; }
bool defaults(int inter) { return inter == 4 || inter == 5; }
bool dialog(int inter) { return inter % 2 == 0; }

// An axis number outside the store: the error frame, and nothing is done.
bool axis_refused(const RoutineIdent& id, int iaxis) {
  // Axes count from 1, so 0 is refused too. A caller has to return at once on true, before it
  // indexes the blocks with this number.
  if (iaxis >= 1 && iaxis <= kNAxis) return false;
  id.error();
  ivalue("trying to set axis nb =", iaxis);
  ivalue("max axis nb =", kNAxis);
  line("===> NO ACTION");
  errortail00();
  return true;
}

// Fills a fixed-length field without a terminator: longer text is cut at len, shorter text is
// padded with blanks. The 17 characters of kGeneric in a 30-character label are followed by 13
// blanks.
void put(char* dst, int len, std::string_view s) {
  for (int i = 0; i < len; ++i) dst[i] = i < static_cast<int>(s.size()) ? s[static_cast<std::size_t>(i)] : ' ';
}

// The ten values of one axis as s1axis1 and s1axis edit them.
struct AxisValues {
  // The members refer to the caller's own variables, so what is loaded, typed or repaired here is
  // also what the caller gets back.
  float& usa1;
  float& usa2;
  float& wau1;
  float& wau2;
  float& waud;
  float& walas;
  // Not null-terminated: it must be read together with len.
  char* walab;
  int len;
  int& nawdig;
  int& nasubint;
  int* nlabintk;  // nullptr for s1axis
};

void axis_menu(const RoutineIdent& id, const AxisValues& v, int iaxis) {
  const std::string_view label(v.walab, static_cast<std::size_t>(v.len));
  // Only type 1 hides the user bounds; type 2 still lists them.
  const bool linked = axisblk7a.iuswdtyp(iaxis) == 1;
  id.head();
  // Without this output level only the heading appears, yet axis_dialog still reads a choice.
  if (!iocom.lwito(2)) return;
  line("Sizes:");
  ivalue("max nb of axis    =", kNAxis);
  ivalue("axis label length =", 30);
  line(dashes(43));
  ivalue("SETTING UP AXIS #", iaxis);
  line(kRule13);
  if (!linked) {
    line("user space:");
    rline("initial value ....................1", v.usa1);
    rline("final   value ....................2", v.usa2);
    line(kRule13);
    line("annotation:");
  } else {
    line("user space = annotation");
  }
  rline("initial value ...................20", v.wau1);
  rline("final   value ...................21", v.wau2);
  rline("increment .......................22", v.waud);
  rline("size in cm ......................23", v.walas);
  ivalue("nb of digits after dec. point ...24", v.nawdig);
  ivalue("nb of subtics intervals..........25", v.nasubint);
  line("axis label ......................26", label);
  if (v.nlabintk) ivalue("nb of tics intervals for label ..27", *v.nlabintk);
  axmenu::axis_menu_exit();
}

// Runs until 99 is chosen, printing the menu again each turn so that it shows the values just
// entered. A choice that matches no row simply leads to the next turn.
void axis_dialog(const RoutineIdent& id, const AxisValues& v, int iaxis) {
  for (;;) {
    axis_menu(id, v, iaxis);
    const int choice = axmenu::your_choice();
    if (choice == 99) return;
    // The user bounds follow the annotation on a linked axis: not asked.
    const bool linked = axisblk7a.iuswdtyp(iaxis) == 1;
    if (!linked && axmenu::ask_row({{1, "user initial value", &v.usa1}, {2, "user final value", &v.usa2}}, choice))
      continue;
    // A row for a real has its target in third place; a row for an integer has nullptr there and
    // its target in fourth place.
    if (axmenu::ask_row({{20, "annotation initial value", &v.wau1},
                         {21, "annotation final value", &v.wau2},
                         {22, "annotation increment", &v.waud},
                         {23, "annotation size in cm", &v.walas},
                         {24, "nb of digits after dec. point", nullptr, &v.nawdig},
                         {25, "nb of intervals between tics", nullptr, &v.nasubint}},
                        choice)) {
      continue;
    }
    // The null test must come first: s1axis has no such value, and for it choice 27 matches
    // nothing.
    if (v.nlabintk && axmenu::ask_row({{27, "nb of tics intervals for label", nullptr, v.nlabintk}}, choice)) continue;
    if (choice == 26) {
      int ierr = 0;
      // A copy, because inchardef is given walab as the field to fill and this text as the
      // default.
      const std::string current(v.walab, static_cast<std::size_t>(v.len));
      inchardef(v.walab, v.len, "axis label", current, ierr);
    }
  }
}

// The increment is repaired until it leads from wau1 to wau2 (an even mode
// lets the user see and change the values after each repair).
void checked_increment(const RoutineIdent& id, const AxisValues& v, int iaxis, int inter) {
  // In an odd mode one repair is enough, since each branch below gives the increment the sign of
  // wau2 - wau1, and the second pass returns. In an even mode the loop comes back through the
  // dialog, where the user may spoil the increment again.
  for (;;) {
    if (dialog(inter)) axis_dialog(id, v, iaxis);
    // Equal bounds pass with any non-zero increment, as neither comparison holds for them.
    const bool bad = v.waud == 0.0f || (v.waud > 0.0f && v.wau1 > v.wau2) || (v.waud < 0.0f && v.wau2 > v.wau1);
    if (!bad) return;
    id.warning();
    line("Inconsistent annotation increment:");
    fio::write(iocom.iunstdout, "(1x,a,1x,f9.3)", {"initial value      =", v.wau1});
    fio::write(iocom.iunstdout, "(1x,a,1x,f9.3)", {"final   value      =", v.wau2});
    fio::write(iocom.iunstdout, "(1x,a,1x,f9.3)", {"increment          =", v.waud});
    if (v.waud != 0.0f) {
      // The size is kept and only the direction turned: from 0 to 10 by -5 becomes by 5.
      v.waud = -v.waud;
    } else if (v.wau1 != v.wau2) {
      // The difference is signed, so the direction comes out right: 0 to 10 gives 5, 10 to 0 gives
      // -5.
      v.waud = 0.5f * (v.wau2 - v.wau1);
      if (v.waud == 0.0f) v.waud = v.wau2 - v.wau1;  // half the least distance is no distance
    } else {
      v.waud = 1.0f;  // equal bounds: half their distance would be 0 again
    }
    fio::write(iocom.iunstdout, "(1x,a,1x,f9.3)", {"=> RESET increment =", v.waud});
    warningtail00();
  }
}

void set_axis(const RoutineIdent& id, const AxisValues& v, int iaxis, int inter) {
  // Has to stay ahead of everything else, since all that follows indexes the store with iaxis.
  if (axis_refused(id, iaxis)) return;
  AxisBlk7a& a = axisblk7a;
  if (loads(inter)) {
    v.usa1 = a.usa1(iaxis);
    v.usa2 = a.usa2(iaxis);
    v.wau1 = a.wau1(iaxis);
    v.wau2 = a.wau2(iaxis);
    v.waud = a.waud(iaxis);
    v.walas = a.walas(iaxis);
    put(v.walab, v.len, axisblk7b.walab(iaxis).sv());
    v.nawdig = a.nawdig(iaxis);
    v.nasubint = a.nasubint(iaxis);
    if (v.nlabintk) *v.nlabintk = a.nlabintk(iaxis);
  } else if (defaults(inter)) {
    id.head();
    ivalue("INITIALIZING AXIS NB", iaxis);
    v.usa1 = 0.0f;
    v.usa2 = 10.0f;
    v.wau1 = 0.0f;
    v.wau2 = 10.0f;
    v.waud = 5.0f;
    v.walas = 0.5f;
    put(v.walab, v.len, kGeneric);
    v.nawdig = 0;
    v.nasubint = 5;
    if (v.nlabintk) *v.nlabintk = 1;
  }
  checked_increment(id, v, iaxis, inter);
  // The link is read here but not changed. Derived user bounds go to the store only; the caller's
  // usa1 and usa2 keep their values, and g1axbd returns the derived ones.
  const int link = a.iuswdtyp(iaxis);
  if (link == 1) {
    a.usa1(iaxis) = v.wau1;
    a.usa2(iaxis) = v.wau2;
  } else if (link == 2 && v.nlabintk) {
    // Type 2 means annotation = user * scale, hence the division: wau2 = 10 with a scale of 2
    // stores a user bound of 5. The divisor relies on s1axuswdtyp replacing a zero scale before it
    // is stored.
    a.usa1(iaxis) = v.wau1 / a.waous(iaxis);
    a.usa2(iaxis) = v.wau2 / a.waous(iaxis);
  } else {
    // Reached for independent axes, and also for type 2 when the call came through s1axis.
    a.usa1(iaxis) = v.usa1;
    a.usa2(iaxis) = v.usa2;
  }
  a.wau1(iaxis) = v.wau1;
  a.wau2(iaxis) = v.wau2;
  a.waud(iaxis) = v.waud;
  a.walas(iaxis) = v.walas;
  axisblk7b.walab(iaxis) = std::string_view(v.walab, static_cast<std::size_t>(v.len));
  a.nawdig(iaxis) = v.nawdig;
  a.nasubint(iaxis) = v.nasubint;
  // Through s1axis the stored number of tick intervals per label stays as it was.
  if (v.nlabintk) a.nlabintk(iaxis) = *v.nlabintk;
}

// One turn of the axes menu for axis i.
void edit_axis(int i, int inter) {
  // The link comes first because s1axis1 uses it to choose its menu and to derive the user bounds.
  if (inter >= 10) {
    int type = 0;
    float scale = 0.0f;
    s1axuswdtyp(type, scale, i, 2);
  }
  // Starting values only: mode 2 overwrites them from the store before the dialog shows them.
  float u1 = 0, u2 = 0, w1 = 0, w2 = 0, wd = 0, ws = 0;
  FText<30> label;
  int nd = 0, ns = 0, nl = 0;
  s1axis1(u1, u2, w1, w2, wd, ws, label, nd, ns, nl, i, 2);
}

}  // namespace

// The braces fill AxisValues by position, so its members and this list have to keep the same
// order.
void s1axis1(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas, char* walab, int len,
             int& nawdig, int& nasubint, int& nlabintk, int iaxis, int inter) {
  set_axis(kAxis1, {usa1, usa2, wau1, wau2, waud, walas, walab, len, nawdig, nasubint, &nlabintk}, iaxis, inter);
}

void s1axis(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas, char* walab, int len,
            int& nawdig, int& nasubint, int iaxis, int inter) {
  set_axis(kAxis, {usa1, usa2, wau1, wau2, waud, walas, walab, len, nawdig, nasubint, nullptr}, iaxis, inter);
}

// Changes the label of an axis and none of its other fields. The store keeps the old label until
// the dialog is left with 99.
void s1axlabel(char* walab, int len, int iaxis, int inter) {
  if (axis_refused(kLabel, iaxis)) return;
  if (loads(inter)) {
    put(walab, len, axisblk7b.walab(iaxis).sv());
  } else if (defaults(inter)) {
    kLabel.head();
    ivalue("INITIALIZING AXIS NB", iaxis);
    put(walab, len, kGeneric);
  }
  while (dialog(inter)) {
    kLabel.head();
    line("Sizes:");
    ivalue("max nb of axis    =", kNAxis);
    ivalue("axis label length =", 30);
    line(kRule42);
    ivalue("SETTING UP AXIS   #", iaxis);
    line("axis label ......................26", std::string_view(walab, static_cast<std::size_t>(len)));
    axmenu::axis_menu_exit();
    const int choice = axmenu::your_choice();
    if (choice == 99) break;
    int ierr = 0;
    if (choice == 26) {
      const std::string current(walab, static_cast<std::size_t>(len));
      inchardef(walab, len, "axis label", current, ierr);
    }
  }
  axisblk7b.walab(iaxis) = std::string_view(walab, static_cast<std::size_t>(len));
}

// Stores the link and the scale but does not touch the user bounds already stored; they follow the
// new link the next time s1axis1 stores the axis.
void s1axuswdtyp(int& iuswdtyp, float& waous, int iaxis, int inter) {
  if (axis_refused(kLink, iaxis)) return;
  if (loads(inter)) {
    iuswdtyp = axisblk7a.iuswdtyp(iaxis);
    waous = axisblk7a.waous(iaxis);
  } else if (defaults(inter)) {
    kLink.head();
    ivalue("INITIALIZING US-WD FOR AXIS NB", iaxis);
    iuswdtyp = 0;
    waous = 1.0f;
  } else if (iuswdtyp < 0 || iuswdtyp > 2) {
    // Only a type passed in by the caller gets here; loaded and default ones took the branches
    // above, and the dialog asks within 0 to 2.
    kLink.warning();
    ivalue("trying to set us/wd type =", iuswdtyp);
    line("UNKNOWN TYPE");
    iuswdtyp = 0;
    ivalue("==> RESET TYPE =", iuswdtyp);
    warningtail00();
  }
  // A zero scale never reaches the store: a linked axis divides by it.
  const auto nonzero_scale = [&waous] {
    if (waous != 0.0f) return;
    kLink.warning();
    gline("trying to set wd/us scaling =", waous);
    waous = 1.0f;
    gline("==> RESET SCALING =", waous);
    warningtail00();
  };
  while (dialog(inter)) {
    // Run at the top of each turn, so a zero typed in the last turn is back to 1 before the menu
    // shows it or 99 can end the loop.
    nonzero_scale();
    kLink.head();
    if (iocom.lwito(2)) {
      ivalue("SETTING UP AXIS #", iaxis);
      ivalue("max nb of axis  =", kNAxis);
      line(dashes(43));
      line(iuswdtyp == 1 ? "user space = annotation" : "user space and annotations independent");
      ivalue("user space versus annotations ...10", iuswdtyp);
      gline("annotations/user scaling  .......20", waous);
      axmenu::axis_menu_exit();
    }
    const int choice = axmenu::your_choice();
    if (choice == 99) break;
    int ierr = 0;
    if (choice == 10) {
      line("link between user units and annotations:");
      line("annotation & user independent ....0");
      line("annotation = user ................1");
      line("annotation = user * scale ........2");
      inintegvindef(iuswdtyp, "your choice (0-2)", iuswdtyp, 0, 2, ierr);
    } else if (choice == 20) {
      inrealdef(waous, "annotation/user scaling", waous, ierr);
    }
  }
  // Needed for odd modes, which never enter the loop above.
  nonzero_scale();
  axisblk7a.iuswdtyp(iaxis) = iuswdtyp;
  axisblk7a.waous(iaxis) = waous;
}

void g1axbd(float& usa1, float& usa2, int iaxis) {
  if (iaxis < 1 || iaxis > kNAxis) {
    kBounds.error();
    ivalue("trying to get bounds of axis nb =", iaxis);
    ivalue("max axis nb =", kNAxis);
    line("===> RETURNING [0, 10]");
    errortail00();
    // The caller still receives an interval of non-zero length, the same as the default user
    // bounds.
    usa1 = 0.0f;
    usa2 = 10.0f;
    return;
  }
  usa1 = axisblk7a.usa1(iaxis);
  usa2 = axisblk7a.usa2(iaxis);
}

void snaxis(int inter) {
  if (defaults(inter)) {
    kSnaxis.head();
    line("INITIALIZING AXES");
    for (int i = 1; i <= kNAxis; ++i) {
      int type = 0;
      float scale = 1.0f;
      // Mode 1 stores these values without a dialog and without a heading for each axis. All links
      // are reset to type 0 before the second loop, so that the user bounds given there are stored
      // as they are and not derived through an earlier link.
      s1axuswdtyp(type, scale, i, 1);
    }
    for (int i = 1; i <= kNAxis; ++i) {
      // The same values as the defaults in set_axis; the two lists have to be changed together.
      float u1 = 0.0f, u2 = 10.0f, w1 = 0.0f, w2 = 10.0f, wd = 5.0f, ws = 0.5f;
      FText<30> label(kGeneric);
      int nd = 0, ns = 5, nl = 1;
      s1axis1(u1, u2, w1, w2, wd, ws, label, nd, ns, nl, i, 1);
    }
  }
  if (!dialog(inter)) return;
  for (;;) {
    kSnaxis.head();
    if (iocom.lwito(2)) {
      line("AXIS SET UP");
      line(dashes(43));
      fio::write(iocom.iunstdout, "(1x,a10,18x,a7)", {"axis label", "axis nb"});
      line(kRule35);
      for (int i = 1; i <= kNAxis; ++i) {
        fio::write(iocom.iunstdout, "(1x,a20,1x,a12,i2)", {axisblk7b.walab(i), "............", i});
      }
      line(dashes(43));
      line("Go through all axes.............100");
      line("EXIT.............................99");
      menutail();
    }
    const int choice = axmenu::your_choice();
    if (choice == 99) return;
    if (choice >= 1 && choice <= kNAxis) {
      edit_axis(choice, inter);
    } else if (choice == 100) {
      // Each axis opens its own dialog, so 99 there moves on to the next axis; from mode 10
      // upwards there are two dialogs per axis, the link and then the values.
      for (int i = 1; i <= kNAxis; ++i) edit_axis(i, inter);
    }
  }
}

}  // namespace qov
