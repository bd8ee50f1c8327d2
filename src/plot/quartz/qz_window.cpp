// Window device: its settings file, the opening of the plot window with its
// page set-up and bounds report, the page clear, the closing and the scale.
#include <cmath>
#include <string>

#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "platform/block_reload.h"
#include "platform/fortio.h"
#include "platform/process.h"
#include "platform/window2d.h"
#include "plot/device.h"
#include "plot/plot.h"
#include "plot/quartz/quartz.h"
#include "runenv/runenv.h"

namespace qov {

// Opens, clears and closes the plot window and works out the scale from centimetres to pixels.
// intplinit takes the page set-up from the settings file or the dialog, lays out a rectangle in
// windevsize, then creates the window and its context in view. scm2de reads that rectangle, so it
// has to run after intplinit. A zero view.iwindow means that no window is open; the layout and the
// dialogs still run then, so a program without a screen goes on with the same input.
View view;
WinDevSize windevsize;

namespace {

constexpr RoutineIdent kIntplinit{"intplinit", " 6.3", "2023-04-26"};
constexpr RoutineIdent kIntnewpage{"intnewpage", " 6.0", "17-03-2009"};
constexpr RoutineIdent kIntplend{"intplend", " 6.0", "17-03-2009"};

constexpr std::string_view kSettingsFile = "menhal1_ini.txt";
constexpr int kSettingsUnit = 50;
constexpr float kPxPerCm = 35.43307f;
// Pixels kept free at the top, bottom and right of the screen; the left edge has no margin.
constexpr int kMargin = 44;

// Page set-ups 0..4: the name shown in the dialog and the default title.
constexpr std::string_view kSetupNames[5] = {"Fit Portrait A4 + Full screen", "Fit Portrait A4", "Fit Landscape A4",
                                             "100% Portrait A4", "100% Landscape A4"};
constexpr std::string_view kSetupTitles[5] = {"QZ Fit A4P + Full width", "QZ Fit A4P", "QZ Fit A4L", "QZ 100% A4P",
                                              "QZ 100% A4L"};
constexpr std::string_view kUnexpected = "ERROR: Unexpected set up";
// The line that tells a plot whose window did not open.
constexpr std::string_view kNotOpened = "COULD NOT OPEN THE PLOT WINDOW";

// The range test is needed because qzreadsettings passes on the digit as read: a 7 in the file
// gives the error text here, not a read beyond the table.
std::string_view setup_name(int k) { return k >= 0 && k <= 4 ? kSetupNames[k] : kUnexpected; }
std::string_view setup_title(int k) { return k >= 0 && k <= 4 ? kSetupTitles[k] : kUnexpected; }

void write_settings(int isetup, int ialias) {
  line(dashes(43));
  line("updating or creating menhal1_ini.txt");
  if (fio::open(kSettingsUnit, kSettingsFile, fio::Status::Unknown, fio::Action::Write) == fio::kOk) {
    // Set-up 1 with aliasing on is written as " 1 1". qzreadsettings reads with the same format,
    // so the two must change together.
    bool written = fio::write(kSettingsUnit, "(2(1x,i1))", {isetup, ialias}) == fio::kOk;
    // The call stands before the && so that this record is attempted even after the first one
    // failed; either failure leaves written false.
    written = fio::write_record(kSettingsUnit, "    ") == fio::kOk && written;  // free-format output of three blanks
    closeplsettings(kSettingsUnit, written, kIntplinit, kSettingsFile);
  } else {
    line("Could not update or create menhal1_ini.txt");
    line("=> altered defaults are not saved for next run");
    line("=> Proceeding");
  }
  line(dashes(43));
}

void settings_dialog(int& isetup, int& ialias) {
  int ierr = 0;
  line(dashes(43));
  line("       Updating Default Settings:");
  line("         N.B. 100% scale is for");
  line("          90 dpi or 0.28 pitch");
  line(dashes(43));
  line("Page set up .................Command");
  line("Fit  Portrait  A4 + Full screen...0");
  line("Fit  Portrait  A4 ................1");
  line("Fit  Landscape A4.................2");
  line("100% Portrait  A4.................3");
  line("100% Landscape A4.................4");
  line(dashes(43));
  // The current value is passed as the default as well as the variable to fill, with 0 to 4 as the
  // bounds.
  inintegvindef(isetup, "page setup command", isetup, 0, 4, ierr);
  line(dashes(43));
  line("Aliasing set up .............Command");
  line("Off ..............................0");
  line("On ...............................1");
  line(dashes(43));
  inintegvindef(ialias, "aliasing set up", ialias, 0, 1, ierr);
}

// The product is cut, not rounded: 0.70707 of 712 is 503.43 and gives 503.
int trunc_product(float factor, int length) { return static_cast<int>(factor * static_cast<float>(length)); }

// The requested content rectangle for the page set-up, on the screen T, L, B, R.
void window_rectangle(const w2d::Rect& screen) {
  auto& ws = windevsize;
  // A screen of 1280 by 800 gives top 44, left 0, bottom 756 and right 1236. The cases below move
  // only the left and top edges, so the window stays at the lower right, and std::max keeps those
  // edges from leaving the usable area.
  ws.itop = screen.top + kMargin;
  ws.ileft = screen.left;
  ws.ibottom = screen.bottom - kMargin;
  ws.iright = screen.right - kMargin;
  ws.pxpercm = kPxPerCm;
  switch (ws.ipagesetup) {
    case 1:
      // A4 portrait is about 0.707 times as wide as high. On the 1280 by 800 screen the height 712
      // gives a width of 503 and a left edge at 733.
      ws.ileft = std::max(ws.ileft, ws.iright - trunc_product(0.70707f, ws.ibottom - ws.itop));
      break;
    case 2: {
      // Tries the full width first: 1236 pixels need a height of 873, which ends at 917, below the
      // bottom at 756. The width is then taken from the height instead, 1006 pixels, with the left
      // edge at 230. If the page does fit, the full width stays.
      const int b = ws.itop + trunc_product(0.70707f, ws.iright - ws.ileft);
      if (b > ws.ibottom) ws.ileft = std::max(ws.ileft, ws.iright - trunc_product(1.4143f, ws.ibottom - ws.itop));
      break;
    }
    case 3:
      // 21 cm are 744 pixels and 29.7 cm are 1052. On the 1280 by 800 screen the left edge comes
      // to 492, but the top would be -296 and is held at 44, so the window is shorter than the
      // page while the scale stays at 100 %.
      ws.ileft = std::max(ws.ileft, ws.iright - static_cast<int>(21.0f * ws.pxpercm));
      ws.itop = std::max(ws.itop, ws.ibottom - static_cast<int>(29.7f * ws.pxpercm));
      break;
    case 4:
      ws.ileft = std::max(ws.ileft, ws.iright - static_cast<int>(29.7f * ws.pxpercm));
      ws.itop = std::max(ws.itop, ws.ibottom - static_cast<int>(21.0f * ws.pxpercm));
      break;
    // Set-up 0 keeps the whole usable area, as does a digit without a case of its own.
    default:
      break;
  }
}

void bounds_row(std::string_view domain, const w2d::Rect& r) {
  fio::write(iocom.iunstdout, "(1x,'|',49('-'),'|')", {});
  // The columns run top, bottom, left, right, while w2d::Rect is filled in the order top, left,
  // bottom, right.
  fio::write(iocom.iunstdout, "(1x,'|',a25,'|',i4,1x,'|',i4,1x,'|',i4,1x,'|',i4,1x,'|')",
             {domain, r.top, r.bottom, r.left, r.right});
}

void obtained_row(std::string_view domain, w2d::Region region) {
  w2d::Rect r;
  // Asks for the bounds the window really got, which can differ from the requested ones.
  w2d::window_bounds(view.iwindow, region, r);
  bounds_row(domain, r);
}

void bounds_report(const w2d::Rect& screen) {
  const auto& ws = windevsize;
  fio::write(iocom.iunstdout, "(1x,51('-'))", {});
  fio::write(iocom.iunstdout, "(1x,'|',a49,'|')", {"Bounds in pixels:"});
  fio::write(iocom.iunstdout, "(1x,'|',49('-'),'|')", {});
  fio::write(iocom.iunstdout, "(1x,'|',a25,'|',a5,'|',a5,'|',a5,'|',a5,'|')",
             {"Domain", "Top", "Bottom", "Left", "Right"});
  bounds_row("Full screen", screen);
  bounds_row("Requested Window content", w2d::Rect{ws.itop, ws.ileft, ws.ibottom, ws.iright});
  obtained_row("Obtained Window content", w2d::Region::Content);
  obtained_row("Obtained Window Port", w2d::Region::Port);
  obtained_row("Obtained Full Window", w2d::Region::Structure);
  obtained_row("Obtained Window Title Bar", w2d::Region::TitleBar);
  fio::write(iocom.iunstdout, "(1x,51('-'))", {});
  line("Obtained Window Content: Collapsed => 0 ?    ");
  line("Obtained Window Port   : Collapsed => not 0 ?");
  line(dashes(43));
  line("Starting QZ context");
}

void dispose() {
  // The context draws on the window's port, so it ends before the window goes. The zeros that
  // follow tell the stop hook, intplreset and the next intplinit that nothing is left to dispose
  // of.
  w2d::end_context(view.icontext);
  w2d::dispose_window(view.iwindow);
  view.icontext = 0;
  view.iport = 0;
  view.iwindow = 0;
  view.lpath = false;
  view.lpoly = false;
}

// A stop of the program while a window is open takes the window away first.
void dispose_at_stop() {
  if (view.iwindow != 0) dispose();
}

}  // namespace

void intplreset() {
  // The window must go while view still holds its handles, before the block is reloaded.
  if (view.iwindow != 0) dispose();
  reload(view);
  reload(windevsize);
}

bool qzreadsettings(int& isetup, int& ialias) {
  if (fio::open(kSettingsUnit, kSettingsFile, fio::Status::Old, fio::Action::Read) != fio::kOk) return false;
  int s = 0, a = 0;
  const int ios = fio::read(kSettingsUnit, "(2(1x,i1))", {s, a});
  // The unit is closed before the status is tested, so a failed read does not leave it open for
  // write_settings, which uses the same unit.
  fio::close(kSettingsUnit);
  if (ios != fio::kOk) return false;
  isetup = s;
  ialias = a;
  return true;
}

void endpath() {
  // With no open path this does nothing, so the drawing entries can call it freely. The stroke
  // uses the colour and width that the context holds now, which is why it must come before any
  // change of them. view.lpoly is left to the caller.
  if (!view.lpath) return;
  w2d::stroke_path(view.icontext);
  w2d::synchronize(view.icontext);
  view.lpath = false;
}

void intplinit(char* /*name*/, int /*len*/, int imode) {
  auto& ws = windevsize;
  // Static, so the stop hook is registered once even when several plots are opened in one run.
  static bool hook = false;
  if (!hook) {
    on_program_stop(dispose_at_stop);
    hook = true;
  }
  // Only one window at a time: one left over is taken away first.
  if (view.iwindow != 0) dispose();

  int ialias = 1;
  bool rewrite = false;
  // Without a readable file the plot falls back on set-up 1 with aliasing on, and rewrite makes
  // sure that the file exists for the next run. A good file whose settings are kept is not written
  // again.
  if (!qzreadsettings(ws.ipagesetup, ialias)) {
    ws.ipagesetup = 1;
    ialias = 1;
    rewrite = true;
  }
  kIntplinit.head();
  line("             Default Settings:");
  line(dashes(43));
  line("Page setup =", FText<35>(setup_name(ws.ipagesetup)));
  // Any digit other than 1 counts as off, here and in the set_antialias call below.
  line(ialias == 1 ? "Aliasing on" : "Aliasing off");
  line(dashes(43));
  bool keep = true;
  int ierr = 0;
  inlogicdef(keep, "Use default settings", true, ierr);
  if (!keep) {
    settings_dialog(ws.ipagesetup, ialias);
    rewrite = true;
  }
  if (rewrite) write_settings(ws.ipagesetup, ialias);

  std::string why;
  w2d::Rect screen;
  // The screen is measured only when a display is available. If the measuring itself fails, why
  // may be empty, and the message then says "no screen".
  const bool shown = w2d::display_available(&why) && w2d::screen_bounds(screen);
  if (!shown) {
    kIntplinit.error();
    line("Cannot open the plot window:");
    line(why.empty() ? std::string("no screen") : why);
    line("==> CONTINUING WITHOUT PLOT WINDOW");
    errortail00();
    // The page is still laid out, on a screen of the usual size.
    screen = w2d::Rect{0, 0, 800, 1280};
  }
  // Needed without a window too, since scm2de and the font sizes depend on windevsize.
  window_rectangle(screen);
  FText<35> title(setup_title(ws.ipagesetup));

  line(dashes(43));
  line("OPENING QUARTZ WINDOW");
  // An even imode asks for the window title; an odd one keeps the title of the set-up.
  if (imode % 2 == 0) inchardef(title, "plot window name", title.sv(), ierr);

  if (shown) {
    view.iwindow = w2d::create_window(w2d::Rect{ws.itop, ws.ileft, ws.ibottom, ws.iright});
    int ifirst = 0, ilast = 0;
    textlen(ifirst, ilast, title.sv());
    const int n = std::min(ilast - ifirst + 1, 255);
    w2d::set_window_title(view.iwindow, title.sv().substr(static_cast<std::size_t>(ifirst - 1),
                                                          static_cast<std::size_t>(std::max(n, 0))));
    w2d::show_window(view.iwindow);
    // The window's own number serves as its port. Without a window iport stays 0, and
    // begin_context below is called with that.
    view.iport = view.iwindow;
    bounds_report(screen);
  }
  menutail();

  view.icontext = w2d::begin_context(view.iport);
  w2d::set_antialias(view.icontext, ialias == 1);
  view.lpath = false;
  view.lpoly = false;
}

// A window writes no file: it takes what is drawn once it opened.
PlotFailure intplfailed() { return view.iwindow == 0 ? PlotFailure::Open : PlotFailure::None; }
void intplfailure() { line(kNotOpened); }

void intnewpage() {
  // A path still open belongs to the old page and is stroked before the clear.
  endpath();
  view.lpoly = false;
  // Without a window there is no page to clear, nor bounds to report.
  if (view.iwindow == 0) return;
  w2d::flush(view.icontext);
  w2d::Rect port;
  // The clear covers the port as obtained, not the requested rectangle, so no strip of the old
  // page stays if the two differ.
  w2d::window_bounds(view.iwindow, w2d::Region::Port, port);
  const float x = 0, y = 0;
  const float width = static_cast<float>(port.right - port.left);
  const float height = static_cast<float>(port.bottom - port.top);
  kIntnewpage.head();
  line(dashes(43));
  fio::write(iocom.iunstdout, "(1x,'|',a17,'|',a5,'|',a5,'|',a5,'|',a5,'|')",
             {"Domain", "Top", "Bottom", "Left", "Right"});
  const std::string_view row = "(1x,'|',a17,'|',i4,1x,'|',i4,1x,'|',i4,1x,'|',i4,1x,'|')";
  fio::write(iocom.iunstdout, row, {"Window Port", port.top, port.bottom, port.left, port.right});
  // Quartz counts y upwards from the lower left corner, so the top is y + height: for a port 712
  // pixels high this row shows top 712 and bottom 0, where the port's own row counts downwards.
  fio::write(iocom.iunstdout, row,
             {"Quartz rectangle", static_cast<int>(std::lround(y + height)), static_cast<int>(std::lround(y)),
              static_cast<int>(std::lround(x)), static_cast<int>(std::lround(x + width))});
  line(dashes(43));
  menutail();
  w2d::clear_rect(view.icontext, x, y, width, height);
  // The fill colour stays white after this, so a later fill has to set its own, as depolygon and
  // detext2 do.
  w2d::set_fill_rgb(view.icontext, 1, 1, 1, 1);
  w2d::fill_rect(view.icontext, x, y, width, height);
  w2d::flush(view.icontext);
}

void intplend() {
  endpath();
  view.lpoly = false;
  // Pushes out the last drawing before the prompt, so that the whole plot can be seen while the
  // program waits for Return.
  w2d::flush(view.icontext);
  kIntplend.head();
  FText<1> answer;
  int ierr = 0;
  if (view.iwindow == 0) {
    // A plot whose window did not open has no window to close: the closing
    // takes its line of input all the same, and tells that nothing was shown.
    inchar1(answer, "CR = Return to dispose of the plot", ierr);
    kIntplend.warning();
    line(kNotOpened);
    line("===> NO PLOT WINDOW SHOWN");
    warningtail00();
    menutail();
    return;
  }
  line("Ready to close the Quartz plot window");
  inchar1(answer, "CR = Return to dispose of the plot", ierr);
  line("Ending QZ context");
  // Comes after the answer, because the window must stay up until the user is done with it.
  dispose();
  line("The plot window is closed");
  menutail();
}

void scm2de() {
  const auto& ws = windevsize;
  for (int n = 1; n <= kNSubplot; ++n) {
    plt1blk.cm0tode(1, n) = 0.0f;
    plt1blk.cm0tode(2, n) = 0.0f;
  }
  float f = 1.0f;
  switch (ws.ipagesetup) {
    case 0:
    case 1:
      // The 29.7 cm side of a portrait page spans the window height: 712 pixels give 23.97 pixels
      // per cm. Set-up 2 lays that side along the width, where 1006 pixels give 33.87.
      f = static_cast<float>(ws.ibottom - ws.itop) / 29.7f;
      break;
    case 2:
      f = static_cast<float>(ws.iright - ws.ileft) / 29.7f;
      break;
    case 3:
    case 4:
      // The 100 % set-ups keep the fixed scale even when the screen was too small for the whole
      // page.
      f = ws.pxpercm;
      break;
    default:
      break;
  }
  // The matrix has the same factor on both axes and zeros elsewhere, so a centimetre is equally
  // long across and up and nothing is rotated.
  plt1blk.cmtodel = f;
  plt1blk.cmtode(1, 1) = f;
  plt1blk.cmtode(2, 1) = 0.0f;
  plt1blk.cmtode(1, 2) = 0.0f;
  plt1blk.cmtode(2, 2) = f;
}

}  // namespace qov
