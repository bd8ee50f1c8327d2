// The histogram report: run information, the store's capacities, then per
// histogram its settings, statistics, labels and TAB-separated bin table.
#include <algorithm>
#include <string>

#include "dialog/rules.h"
#include "histogram/histogram.h"
#include "histogram/histogram_lines.h"

namespace qov {

namespace {

using namespace hstline;

// Writes histograms as text to an open unit, either at once or from a small menu. hstwrite first
// brings the requested range within the histograms in use; an odd inter then calls report
// directly, an even one lets the user look at the settings, change the range and write. report
// puts out the common head and calls section for each histogram, which reads everything from
// blkhst8 and changes nothing there. Numbers go through f3 and iw, which widen a field rather than
// lose a large value.
constexpr RoutineIdent kWrite{"hstwrite   ", " 3.0", "2012-04-27"};

// An fW.3 field as wide as the value needs, W at least w (no asterisks).
std::string f3(float v, int w) { return fio::format1("(f" + std::to_string(outfrealw(v, w, 3)) + ".3)", {v}); }
std::string iw(int v, int w) { return fio::format1("(i" + std::to_string(outfintw(v, w)) + ")", {v}); }

// Short form of fio::write that keeps the format and its items on one line in the many calls
// below.
void rec(int u, std::string_view fmt, std::initializer_list<fio::Item> items) { fio::write(u, fmt, items); }

void real_line(int u, std::string_view t, float v) { rec(u, "(5(1x,a))", {t, f3(v, 10)}); }
void count_line(int u, std::string_view t, int v) { rec(u, "(5(1x,a))", {t, iw(v, 7)}); }

void section(int u, int h) {
  const BlkHst8& s = blkhst8;
  // The bins are those of the axis a, which another histogram may share, while the counts belong
  // to h itself.
  const int a = s.ixhst0(h), n = s.nbinhst0(a);
  const int type = s.itypehst0(h);
  // Types 11 and 12 have a fourth column; the header line and the rows below both test this flag
  // and have to agree.
  const bool weighted = type == 11 || type == 12;
  rec(u, "(1x,30('='))", {});
  rec(u, "(4(1x,a,1x,i3))", {"Histogram number   =", h});
  rec(u, "(4(1x,a,1x,i3))", {"Histogram type     =", type});
  rec(u, "(5(1x,a))", {"X axis label       =", s.labelhst0(5, h)});
  rec(u, "(4(1x,a,1x,i3))", {"Number of Bins     =", n});
  rec(u, "(5(1x,a))", {"Y axis label       =", s.labelhst0(8, h)});
  real_line(u, "Y axis min         =", s.yminhst0(h));
  real_line(u, "Y axis max         =", s.ymaxhst0(h));
  count_line(u, "Number of data     =", s.ntothst0(h));
  count_line(u, "Rejected data      =", s.nrejhst0(h));
  count_line(u, "Mode               =", s.modehst0(h));
  count_line(u, "Minimum            =", s.minihst0(h));
  real_line(u, "Sum                =", s.sumhst0(h));
  real_line(u, "Average            =", s.avghst0(h));
  rec(u, "(1x,30('-'))", {});
  rec(u, "(1x,a7,1x,a25)", {"label #", "label"});
  for (int k = 1; k <= kNLabHst; ++k) rec(u, "(4x,i1,4x,a25)", {k, s.labelhst0(k, h)});
  rec(u, "(1x,30('-'))", {});
  rec(u, "(5(1x,a))", {type == 11 ? "N PLUNGE WEIGHTED" : type == 12 ? "N DIP WEIGHTED" : "N STANDARD (NO WEIGHTING)"});
  rec(u, "(1x,30('-'))", {});
  const std::string tab = "\t";
  if (weighted) rec(u, "(1x,2(a10,a1),a8,a1,a10)", {"Xmin", tab, "< Xmax", tab, "N", tab, "Weight"});
  else rec(u, "(1x,2(a10,a1),a8)", {"Xmin", tab, "< Xmax", tab, "N"});
  // Bin j runs from bound j to bound j + 1, so the upper value of one row is the lower value of
  // the next. With 18 bins from 0 to 90 the first row is 0 to 5 and the last 85 to 90.
  for (int j = 1; j <= n; ++j) {
    // The row is built as a string because its field widths depend on the values. The least
    // widths, 10, 10 and 8, are those of the header.
    std::string line = " ";
    for (const std::string& field : {f3(s.xbndhst0(j, a), 10), f3(s.xbndhst0(j + 1, a), 10), iw(s.nycthst0(j, h), 8)}) {
      // The line starts with one blank, so a length above 1 means that a field is already there
      // and a TAB has to come first.
      if (line.size() > 1) line.append(tab);
      line.append(field);
    }
    if (weighted) line.append(tab).append(f3(s.weight1(j), 10));
    fio::write_record(u, line);
  }
}

void report(int u, int ihst1, int ihst2) {
  rec(u, "(1x,30('='))", {});
  rec(u, "(5(1x,a))", {"SOFTWARE / HARDWARE"});
  scmndinfo(100);
  writeruninfo2(u);
  rec(u, "(1x,30('='))", {});
  rec(u, "(4(1x,a,1x,i3))", {"Maximum number of Histograms =", kNHst});
  rec(u, "(4(1x,a,1x,i3))", {"Current number of Histograms =", blkhst8.nhst});
  rec(u, "(4(1x,a,1x,i3))", {"Maximum number of Bins       =", kNBinHst});
  // The loop has its own limits, so a range changed in the menu or left empty is harmless. With 12
  // histograms in use, 0 to 20 gives sections 1 to 12, and 8 to 5 gives the head without a
  // section.
  for (int h = std::max(ihst1, 1); h <= ihst2 && h <= blkhst8.nhst; ++h) section(u, h);
  rec(u, "(1x,30('='))", {});
}

void check_range(int& ihst1, int& ihst2) {
  const int nhst = blkhst8.nhst;
  // The first number is put right before the second is compared with it: 15 to 10 with 12 in use
  // becomes 1 to 10, not an empty range.
  if (ihst1 < 1 || ihst1 > nhst) {
    kWrite.error();
    bad_number_mcn("histogram init nb            =", ihst1);
    ihst1 = 1;
    num("==> RESET init histogram nb =", ihst1);
    errortail00();
  }
  // A reversed range is only reported. Both numbers stay as they are, and report then finds
  // nothing to loop over.
  if (ihst2 < ihst1) {
    kWrite.warning();
    num("maximum number of histograms =", kNHst);
    num("current number of histograms =", nhst);
    num("histogram init nb            =", ihst1);
    num("histogram final nb           =", ihst2);
    line("Final < Initial ==> NO OUTPUT ");
    warningtail00();
  } else if (ihst2 > nhst) {
    kWrite.error();
    num("maximum number of histograms =", kNHst);
    num("current number of histograms =", nhst);
    num("histogram final nb           =", ihst2);
    range("nb is outside [", ihst1, nhst);
    // With no histogram in use this sets the final number to 0, below the initial 1, and again no
    // section is written.
    ihst2 = nhst;
    num("==> RESET final histogram nb =", ihst2);
    errortail00();
  }
}

}  // namespace

// Both range numbers are references: repairs and menu changes go back to the caller. The entry and
// exit messages enclose all the work, so the menu leaves by break to reach the exit message.
void hstwrite(int iunit, int& ihst1, int& ihst2, int inter) {
  ssubinfo2(kWrite.name, kWrite.vers, kWrite.date);
  check_range(ihst1, ihst2);
  if (inter % 2 != 0) {
    report(iunit, ihst1, ihst2);
  } else {
    // The answer also serves as the next default, so a plain RETURN at the first menu writes the
    // report.
    int choice = 100;
    for (;;) {
      kWrite.head();
      line(dashes(43));
      line("READY TO WRITE HISTOGRAMS TO FILE");
      line("Current histogram set up ..10");
      num("initial histogram .........11", ihst1);
      num("final   histogram .........12", ihst2);
      line(dashes(43));
      line("WRITE ....................100");
      line("EXIT ......................99");
      menutail();
      int ierr = 0;
      inintegdef(choice, "your choice", choice, ierr);
      if (choice == 99) break;
      const int nhst = blkhst8.nhst;
      if (choice == 10) {
        // At switch level 0 the set-up menus opened from here show the settings but accept no
        // change.
        int iswitch = 0;
        shstall(iswitch, 2);
      } else if (choice == 11 && nhst >= 1) {
        // std::clamp needs its lower limit not above the upper one, which is why 11 requires at
        // least one histogram and 12 requires nhst >= ihst1.
        inintegvindef(ihst1, "initial histogram to write", std::clamp(ihst1, 1, nhst), 1, nhst, ierr);
      } else if (choice == 12 && nhst >= ihst1) {
        // A final histogram below a new initial one is offered as the initial
        // one, so that RETURN takes a number the question accepts.
        inintegvindef(ihst2, "final histogram to write", std::clamp(ihst2, ihst1, nhst), ihst1, nhst, ierr);
      } else if (choice == 100) {
        report(iunit, ihst1, ihst2);
        // Once the report is written, RETURN leaves instead of writing it a second time.
        choice = 99;
      }
    }
  }
  ssubexitinfo(kWrite.name, kWrite.vers, kWrite.date);
}

}  // namespace qov
