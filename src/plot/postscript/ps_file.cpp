// PostScript plot file: the device's state, its settings file, opening, paging
// and closing of the file, and the path and colour writer under every drawing.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "platform/block_reload.h"
#include "platform/fortio.h"
#include "platform/process.h"
#include "plot/device.h"
#include "plot/plot.h"
#include "plot/postscript/postscript.h"
#include "runenv/runenv.h"

namespace qov {

constinit PsParams90 psparams_90;

void intplreset() { reload(psparams_90); }

namespace {

constexpr RoutineIdent kIntplinit{"intplinit", " 9.1", "2024-05-29"};
constexpr RoutineIdent kPsmoveto{"psmoveto", " 9.0", "2024-05-26"};
constexpr RoutineIdent kPslineto{"pslineto", " 9.0", "2024-05-26"};
constexpr RoutineIdent kIntplend{"intplend", "10.0", "2024-05-28"};

constexpr std::string_view kSettingsFile = "tavlib9_ini.txt";
constexpr float kMaxPoints = 9.9e7f;
constexpr float kMetresPerPoint = 0.00035278f;

constexpr std::string_view kPageNames[4] = {"Portrait A4", "Portrait US Letter", "Landscape A4",
                                            "Landscape US Letter"};
constexpr int kSizeMin[4] = {595, 612, 595, 612};
constexpr int kSizeMax[4] = {842, 792, 842, 792};
constexpr std::string_view kFontNames[16] = {
    "/Helvetica",   "/Helvetica-Bold",   "/Helvetica-Oblique",   "/Helvetica-BoldOblique",
    "/Times-Roman", "/Times-Bold",       "/Times-Italic",        "/Times-BoldItalic",
    "/Courier",     "/Courier-Bold",     "/Courier-Oblique",     "/Courier-BoldOblique",
    "/Symbol",      "/Symbol-Bold",      "/Symbol-Oblique",      "/Symbol-BoldOblique"};

// The records of a file that failed to open go nowhere.
void record(std::string_view rec) {
  if (psparams_90.lpsfile) fio::write_record(psparams_90.ipsunit, rec);
}
void record_fmt(std::string_view fmt, std::initializer_list<fio::Item> items) {
  if (psparams_90.lpsfile) fio::write(psparams_90.ipsunit, fmt, items);
}

// The number of decimal digits of v, 0 <= v < 10^9, by comparisons alone.
int digits_of(long long v) {
  return 1 + (v >= 10) + (v >= 100) + (v >= 1000) + (v >= 10000) + (v >= 100000) + (v >= 1000000) +
         (v >= 10000000) + (v >= 100000000);
}

// "00" to "99", two characters each.
constexpr char kPairs[201] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// A value whose integer digits may change within its rounding goes through
// the general number text, the others through the direct conversion.
bool near_decade(float a) {
  const float slack = 0.02f + a * 1.0e-6f;
  const float lo = a - slack < 0.0f ? 0.0f : a - slack;
  return digits_of(static_cast<long long>(lo)) != digits_of(static_cast<long long>(a + slack));
}

// The warning and the value put in place of one beyond the page's reach.
[[gnu::noinline]] void clamp_out(float& v, char axis, const RoutineIdent& who) {
  std::string_view bound;
  float nv = v;
  if (v > kMaxPoints) {
    nv = kMaxPoints;
    bound = axis == 'x' ? "==> reset to xmax =" : "==> reset to ymax =";
  } else if (v < -kMaxPoints) {
    nv = -kMaxPoints;
    bound = axis == 'x' ? "==> reset to xmin =" : "==> reset to ymin =";
  } else if (std::isnan(v)) {
    // Not a number has no place on a page: it is drawn at 0.
    nv = 0.0f;
    bound = axis == 'x' ? "==> reset to x    =" : "==> reset to y    =";
  } else {
    return;
  }
  who.warning();
  fio::write(iocom.iunstdout, "(5(1x,a,1x,g10.3))",
             {axis == 'x' ? "x in meters =" : "y in meters =", v * kMetresPerPoint});
  fio::write(iocom.iunstdout, "(5(1x,a,1x,g10.3))", {bound, nv * kMetresPerPoint});
  warningtail00();
  v = nv;
}

// Coordinates within reach (the case of nearly every point) pass at once.
inline void clamp(float& v, char axis, const RoutineIdent& who) {
  if (!(std::fabs(v) <= kMaxPoints)) clamp_out(v, axis, who);
}

void write_colour(int k) {
  if (k < 0 || k > kMaxColor) k = 1;
  record_fmt("(3(f6.3,1x),a)", {plt2blk.red(k) / 100.0f, plt2blk.green(k) / 100.0f, plt2blk.blue(k) / 100.0f,
                                "setrgbcolor"});
}

void trailer() {
  record("showpage");
  record("%%End Page");
  record("%%Trailer");
  record_fmt("(a,1x,i3)", {"%%Pages:", psparams_90.npage});
  record("%%EOF");
}

// The line that tells a plot file that did not open.
constexpr std::string_view kNotOpened = "COULD NOT OPEN PostScript plot FILE";

// The lines that tell a plot file whose write failed.
void failure_lines(std::string_view file_name) {
  line("ERROR WHILE WRITING PostScript plot FILE");
  line("File name =", file_name);
  line("===> THE FILE IS INCOMPLETE");
}

// Ends the last page, writes the trailer and closes the plot file. A write
// that failed on the way (a full disk, a file-size limit) is told, not closed
// as done: the unit wrote nothing after it, so the file ends where it failed.
void close_plot_file() {
  auto& ps = psparams_90;
  psstrokepath();
  trailer();
  const std::string file_name = fio::inquire_name(ps.ipsunit);
  const bool written = !ps.lpsfile || fio::close(ps.ipsunit) == fio::kOk;
  ps.lpsfile = false;
  if (!written) {
    kIntplend.error();
    failure_lines(file_name);
    errortail00();
  }
}

// A stop of the program while a plot file is open (the end of the input, a
// stop after an error) finishes the file first, and tells a failed one.
void finish_at_stop() {
  if (!psparams_90.lpsfile) return;
  close_plot_file();
  iocom.lplotopen = false;
}

void read_settings(bool& rewrite) {
  auto& ps = psparams_90;
  FText<80> fname(kSettingsFile);
  int ier = 0;
  opef1(fname, "plot init", ps.ipsunit, "old", "read", 7, -1, ier);
  bool valid = false;
  if (ier == 0) {
    int choice = 0;
    const int ios = fio::read_list(ps.ipsunit, {choice});
    fio::close(ps.ipsunit);
    if (ios == fio::kOk && choice >= 1 && choice <= 4) {
      ps.ipage = choice;
      valid = true;
    }
  }
  if (!valid) {
    ps.ipage = 1;
    rewrite = true;
  }
}

void write_settings() {
  auto& ps = psparams_90;
  line(dashes(43));
  line("updating or creating", kSettingsFile);
  FText<80> fname(kSettingsFile);
  int ier = 0;
  opef1(fname, "plot init", ps.ipsunit, "unknown", "write", 7, 0, ier);
  if (ier == 0) {
    std::string quoted = "'";
    quoted.append(ps.namsize(ps.ipage).trimmed());
    quoted += '\'';
    bool written = fio::write(ps.ipsunit, "(1x,i2,1x,a)", {ps.ipage, quoted}) == fio::kOk;
    written = fio::write_record(ps.ipsunit, "  ") == fio::kOk && written;
    closeplsettings(ps.ipsunit, written, kIntplinit, kSettingsFile);
    line(dashes(43));
  } else {
    line("Could not update or create", kSettingsFile);
    line("=> altered defaults are not saved for next run");
    line("=> Proceeding");
    line(dashes(43));
  }
}

}  // namespace

int psnumber(char* buf, float v) {
  v = v + 0.0f;  // no negative zero
  const float a = std::fabs(v);
  if (std::isfinite(v) && a < 1.0e5f) {
    // |v| * 100 is exact in double and below 2^51, so adding and taking away
    // 1.5 * 2^52 rounds it to an integer, ties to even, as the edit descriptor
    // does (and without a call for the rounding).
    constexpr double kRound = 6755399441055744.0;
    const double d = static_cast<double>(a) * 100.0;
    const auto q = static_cast<unsigned>((d + kRound) - kRound);
    const unsigned ip = q / 100, fp = q % 100;
    // Only an integer part at the first or last of its number of digits can
    // lie within the slack of near_decade from a power of ten.
    const auto edge = [a](bool at_edge) { return at_edge && near_decade(a); };
    char* o = buf;
    *o = '-';
    o += v < 0.0f;
    if (ip >= 10000) {
      if (edge(ip == 10000 || ip >= 99999)) goto general;
      *o = static_cast<char>('0' + ip / 10000);
      std::memcpy(o + 1, kPairs + 2 * (ip / 100 % 100), 2);
      std::memcpy(o + 3, kPairs + 2 * (ip % 100), 2);
      o += 5;
    } else if (ip >= 1000) {
      if (edge(ip == 1000 || ip == 9999)) goto general;
      std::memcpy(o, kPairs + 2 * (ip / 100), 2);
      std::memcpy(o + 2, kPairs + 2 * (ip % 100), 2);
      o += 4;
    } else if (ip >= 100) {
      if (edge(ip == 100 || ip == 999)) goto general;
      *o = static_cast<char>('0' + ip / 100);
      std::memcpy(o + 1, kPairs + 2 * (ip % 100), 2);
      o += 3;
    } else if (ip >= 10) {
      if (edge(ip == 10 || ip == 99)) goto general;
      std::memcpy(o, kPairs + 2 * ip, 2);
      o += 2;
    } else {
      if (edge(ip == 9)) goto general;
      *o++ = static_cast<char>('0' + ip);
    }
    o[0] = '.';
    std::memcpy(o + 1, kPairs + 2 * fp, 2);
    return static_cast<int>(o + 3 - buf);
  }
general:
  int nchar = 0;
  real2charf1(buf, 16, nchar, 2, 10, v);
  return nchar;
}

void psstrokepath() {
  psparams_90.lpoly = false;  // a stroke ends a polygon under construction
  if (!psparams_90.lpath) return;
  psrgbcolor(1);
  record("stroke");
  psparams_90.lpath = false;
}

// The colour in force when black and white is: black (PostScript's own
// start colour, or "0 setgray" written when colours are switched off).
constexpr int kBlackInForce = -2;

void psrgbcolor(int which) {
  if (!plt2blk.lcolor) {
    // Lines and texts are black from the moment colours are switched off.
    if (which != 1 && which != 3 && which != -1) return;
    if (plt2blk.ipscolor != kBlackInForce) record_fmt("(f6.3,1x,a)", {0.0f, "setgray"});
    plt2blk.ipscolor = kBlackInForce;
    return;
  }
  if (which == -1) {
    plt2blk.ipscolor = 1;
    write_colour(1);
    return;
  }
  const int k = which == 3 ? plt2blk.textcolor : plt2blk.linecolor;
  if (which != 1 && which != 3) return;
  if (plt2blk.ipscolor != k) {
    write_colour(k);
    plt2blk.ipscolor = k;
  }
}

void psmoveto(float& x, float& y, int kind) {
  clamp(x, 'x', kPsmoveto);
  clamp(y, 'y', kPsmoveto);
  char rec[48];
  int n = psnumber(rec, x);
  rec[n++] = ' ';
  n += psnumber(rec + n, y);
  std::memcpy(rec + n, " moveto", 7);
  n += 7;
  psstrokepath();
  if (kind == 1) {
    record("newpath");
    record(std::string_view(rec, static_cast<std::size_t>(n)));
    psparams_90.lpath = true;
  } else if (kind == 0) {
    record(std::string_view(rec, static_cast<std::size_t>(n)));
  }
}

void pslineto(float* x, float* y, int n) {
  auto& ps = psparams_90;
  if (!ps.lpath && n >= 1) {
    kPslineto.warning();
    line("Path begins with Draw instead of Move");
    warningtail00();
    psmoveto(x[0], y[0], 1);
  }
  if (!ps.lpsfile) {
    for (int i = 0; i < n; ++i) {
      clamp(x[i], 'x', kPslineto);
      clamp(y[i], 'y', kPslineto);
    }
    return;
  }
  // The records go out in chunks of many lines, the same bytes as one by one.
  constexpr int kChunk = 8192, kLongest = 40;
  char chunk[kChunk];
  int m = 0;
  for (int i = 0; i < n; ++i) {
    clamp(x[i], 'x', kPslineto);
    clamp(y[i], 'y', kPslineto);
    if (m > 0) chunk[m++] = '\n';
    m += psnumber(chunk + m, x[i]);
    chunk[m++] = ' ';
    m += psnumber(chunk + m, y[i]);
    std::memcpy(chunk + m, " lineto", 7);
    m += 7;
    if (m > kChunk - kLongest) {
      fio::write_record(ps.ipsunit, std::string_view(chunk, static_cast<std::size_t>(m)));
      m = 0;
    }
  }
  if (m > 0) fio::write_record(ps.ipsunit, std::string_view(chunk, static_cast<std::size_t>(m)));
}

void intplinit(char* name, int len, int imode) {
  auto& ps = psparams_90;
  static bool hook = false;
  if (!hook) {
    on_program_stop(finish_at_stop);
    hook = true;
  }
  ps.ipsunit = 50;
  for (int k = 1; k <= 4; ++k) {
    ps.namsize(k) = kPageNames[k - 1];
    ps.isizemin(k) = kSizeMin[k - 1];
    ps.isizemax(k) = kSizeMax[k - 1];
  }
  bool rewrite = false;
  read_settings(rewrite);
  kIntplinit.head();
  if (iocom.lwito(2)) {
    line(dashes(43));
    line("             Default Settings:");
    line(dashes(43));
    line("Orientation and size =", ps.namsize(ps.ipage).sv());
    line(dashes(43));
  }
  bool keep = true;
  int ierr = 0;
  inlogicdef(keep, "Use default settings", true, ierr);
  if (!keep) {
    line(dashes(43));
    line("        Updating Default Settings:");
    line(dashes(43));
    line("Page orientation and size ....... Command");
    for (int k = 1; k <= 4; ++k)
      fio::write(iocom.iunstdout, "(1x,a20,1x,18('.'),1x,i1)", {ps.namsize(k), k});
    inintegvindef(ps.ipage, "command", ps.ipage, 1, 4, ierr);
    rewrite = true;
  }
  if (rewrite) write_settings();
  int ier = 0;
  opef1(name, len, "PostScript plot", ps.ipsunit, "unknown", "write", imode % 2, 1, ier);
  ps.lpsfile = ier == 0;
  ps.npage = 1;
  ps.lpath = false;
  ps.lpoly = false;
  for (int k = 1; k <= 16; ++k) ps.fonts(k) = kFontNames[k - 1];
  record("%!");
  record("% Initialize coordinate system and scales");
  record("%%Pages: (atend)");
  record_fmt("(a,4(1x,i4))", {"%%BoundingBox:", 0, 0, ps.isizemin(ps.ipage), ps.isizemax(ps.ipage)});
  if (ps.ipage == 3 || ps.ipage == 4) record_fmt("(2(i4,1x),a)", {ps.isizemin(ps.ipage), 0, "translate 90 rotate"});
  // A black-and-white plot starts in PostScript's own black; no colour index
  // stands for it, so the first colour after a switch is always written.
  if (plt2blk.lcolor) psrgbcolor(-1);
  else plt2blk.ipscolor = kBlackInForce;
  record("% Ready to go");
  record_fmt("(a,4(1x,i4))", {"%%Page:", 1, 1});
}

// A plot whose file did not open takes nothing. What an open file has been
// given so far is pushed out to it: a write that fails there, or failed
// before, shows.
PlotFailure intplfailed() {
  const auto& ps = psparams_90;
  if (!ps.lpsfile) return PlotFailure::Open;
  return fio::flush(ps.ipsunit) == fio::kOk ? PlotFailure::None : PlotFailure::Write;
}

void intplfailure() {
  if (psparams_90.lpsfile) failure_lines(fio::inquire_name(psparams_90.ipsunit));
  else line(kNotOpened);
}

void intnewpage() {
  auto& ps = psparams_90;
  psstrokepath();
  record("gsave showpage");
  record("%%End Page");
  record("grestore");
  ++ps.npage;
  record_fmt("(a,2(1x,i3))", {"%%Page:", ps.npage, ps.npage});
}

void intplend() {
  kIntplend.head();
  FText<1> answer;
  int ierr = 0;
  if (!psparams_90.lpsfile) {
    // A plot whose file did not open has no file to close: the closing takes
    // its line of input all the same, and tells that nothing was written.
    inchar1(answer, "CR = Return to end the plot", ierr);
    kIntplend.warning();
    line(kNotOpened);
    line("===> NO PLOT FILE WRITTEN");
    warningtail00();
    menutail();
    return;
  }
  if (iocom.lwito(2)) line("Ready to close the PostScript plot file");
  inchar1(answer, "CR = Return to close the PostScript file", ierr);
  close_plot_file();
  line("The PostScript plot file is closed");
  menutail();
}

void scm2de() {
  plt1blk.cmtodel = 28.35f;
  plt1blk.cmtode(1, 1) = 28.35f;
  plt1blk.cmtode(2, 1) = 0.0f;
  plt1blk.cmtode(1, 2) = 0.0f;
  plt1blk.cmtode(2, 2) = 28.35f;
  for (int n = 1; n <= kNSubplot; ++n) {
    plt1blk.cm0tode(1, n) = 0.0f;
    plt1blk.cm0tode(2, n) = 0.0f;
  }
}

}  // namespace qov
