// The column data file reader: the dialog that opens, sets up and reads a
// column data file with its retry menu, and the reading of its data lines.
#include <algorithm>
#include <string>
#include <string_view>

#include "columnfile/columnfile.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// Takes a column data file from its opening to the caller's array, asking the user what to do when
// a step fails. readreal6 opens the file, has the header lines, the title and the variable map
// handled in that order, then calls getfreal, which reads the values. The two share readrealsetup:
// getfreal reads by the header length and the map held there, and reports back through ldataread
// and inodata. A failed step leads to the retry menu, which repeats the steps on the rewound file,
// opens another file or gives up.
constexpr RoutineIdent kIdent{"readreal6", " 4.0", "2024-06-06"};
constexpr RoutineIdent kG{"getfreal", " 6.0", "2024-06-08"};

void nline(int u, std::initializer_list<fio::Item> items) { fio::write(u, "(3(1x,a,1x,i3))", items); }

bool is_even(int inter) { return inter % 2 == 0; }

}  // namespace

// Only reports: ier is set by the callers, which then return without reading.
void readrealcapacity(std::string_view what, int value, long capacity) {
  const int u = iocom.iunstdout;
  kIdent.error();
  fio::write(u, "(1x,a,a,1x,i6)", {what, " =", value});
  fio::write(u, "(1x,a,1x,i6)", {"array capacity =", static_cast<int>(capacity)});
  line(u, "==> NO ACTION");
  errortail00();
}

// The outer loop runs once per file and the inner one once per attempt on it. Success returns from
// inside the inner loop with the ier of 0 set at the start; refused sizes, or giving up at the
// opening, the read menu or the retry menu, return 1. Modes 4 and 5 only initialise the set-up and
// return 0 without going on to the opening or the data.
void readreal6(int& ier, char* title, int ltitle, char* fname, int lfname, std::string_view purpose, int iunit,
               int& ndisplay, int& iskip, int& ititle, int& iheader, int* jcola, int* jfcola, FText<10>* namvara,
               int& nvara, int maxvara, float* rdat, FText<10>* namrcol, int& ndata, int& ncola, int maxdata,
               int maxcola, int imodif, int inter) {
  const int uo = iocom.iunstdout;
  const int ue = iocom.iunerrout;
  // Evaluated at each use, because opef2 gets fname as a writable buffer and another file may be
  // chosen on a later pass. A negative lfname gives an empty name.
  auto name = [&]() { return trimmed(std::string_view(fname, static_cast<std::size_t>(std::max(lfname, 0)))); };
  ier = 0;
  // Cleared before the argument check, so that a refused call does not show the marks of an
  // earlier read.
  readrealsetup.ldataread = 0;
  readrealsetup.inodata = 0;
  int ierr = 0;

  if (maxdata < 1 || maxcola < 1) {
    readrealcapacity(maxdata < 1 ? "maxdata" : "maxcola", maxdata < 1 ? maxdata : maxcola, 0);
    ier = 1;
    return;
  }

  if (inter == 4 || inter == 5) {
    kIdent.head();
    line(uo, "INITIALIZING INPUT FILE TYPE");
    sfheader1(ierr, ndisplay, iskip, ititle, iheader, name(), iunit, inter);
    scol2var2(ierr, jcola, jfcola, namvara, nvara, maxvara, namrcol, ncola, maxcola, name(), iunit, 1, inter);
    return;
  }
  if (inter < 0 || inter > 5) {
    kIdent.warning();
    nline(uo, {"inter =", inter, "outside [0,5]"});
    line(uo, is_even(inter) ? "==> same as inter = 0" : "==> same as inter = 1");
    warningtail00();
  }
  const bool even = is_even(inter);

  while (true) {  // one pass per file opened
    opef2(fname, lfname, purpose, iunit, "old", even ? 0 : 1, ierr);
    if (ierr != 0) {  // the opening was given up
      ier = 1;
      return;
    }
    bool new_file = false;
    while (!new_file) {  // one pass per attempt on this file
      // Empty as long as no step has failed; each later step runs only then, and the text tells
      // the user which step stopped the attempt.
      std::string_view failure;
      bool message = true;
      sfheader1(ierr, ndisplay, iskip, ititle, iheader, name(), iunit, inter);
      if (ierr == 1) failure = "WHILE READING HEADER LINES";
      if (failure.empty()) {
        getftitle1(ierr, title, ltitle, name(), iunit, readrealsetup.ititle, 0);
        if (ierr == 1) failure = "WHILE READING TITLE";
      }
      if (failure.empty()) {
        scol2var2(ierr, jcola, jfcola, namvara, nvara, maxvara, namrcol, ncola, maxcola, name(), iunit, imodif,
                  inter);
        if (ierr == 1) failure = "WHILE READING COLUMN HEADERS";
      }
      if (failure.empty()) {
        // Stays 1000 in odd modes, which read at once without the menu.
        int ichoice = 1000;
        if (even) {
          kIdent.head();
          line(uo, "READ AND EXIT ..................1000");
          line(uo, "EXIT WITHOUT READING .............99");
          menutail();
          inintegdef(ichoice, "your choice", 1000, ierr);
        }
        if (ichoice == 1000) {
          getfreal(ierr, ndata, ncola, rdat, maxdata, maxcola, name(), iunit, inter);
          // Status 2, an array column brought back within range, still means that the data were
          // read, so only 1 leads to the retry menu.
          if (ierr != 1) return;
          failure = "WHILE READING DATA";
        } else if (ichoice == 99) {
          fio::close(iunit);
          kIdent.head();
          line(uo, "EXITING WITHOUT READING DATA FILE");
          line(uo, "input file", name(), "closed");
          menutail();
          ier = 1;
          return;
        } else {
          message = false;  // straight to the retry menu
        }
      }
      // Retry menu.
      if (message) {
        kIdent.error();
        line(ue, failure);
      }
      line(ue, "IN FILE:", name());
      line(ue, dashes(30));
      line(ue, "Try again on same file ......1");
      line(ue, "New file ....................0");
      line(ue, "Exit .......................99");
      errortail00();
      int iretry = 0;
      inintegdef(iretry, "your choice", 0, ierr);
      if (iretry == 1) {
        // A new attempt starts again at the header, so the file must be back at its first line.
        fio::rewind(iunit);
        line(uo, "input file", name(), "rewound");
      } else {
        fio::close(iunit);
        line(uo, "input file", name(), "closed");
        if (iretry != 0) {
          ier = 1;
          return;
        }
        new_file = true;
      }
    }
  }
}

void getfreal(int& ier, int& ndata, int& ncola, float* rdat, int maxdata, int maxcola, std::string_view fname,
              int iunit, int inter) {
  const int u = iocom.iunstdout;
  ReadRealSetup& rs = readrealsetup;
  const std::string_view name = trimmed(fname);
  ier = 0;
  ncola = 0;
  rs.inodata = 0;
  const int nvar = std::clamp(rs.nvar, 0, kMaxRrVar);
  for (int i = 1; i <= nvar; ++i) {
    if (maxcola < rs.jcol(i) || rs.jcol(i) < 1) {
      kG.error();
      fio::write(u, "(1x,a,1x,i3)", {"         variable nb   =", i});
      fio::write(u, "(1x,a,1x,i3)", {"array col nb to fill   =", rs.jcol(i)});
      fio::write(u, "(1x,a,1x,i3)", {"max array col nb       =", maxcola});
      // Reading goes on with the corrected column; ier 2 tells the caller of it, unless a later
      // failure sets 1.
      rs.jcol(i) = rs.jcol(i) < 1 ? 1 : maxcola;
      fio::write(u, "(1x,a,1x,i3)", {"==> RESET array col nb =", rs.jcol(i)});
      line(u, "==> NEED TO GO BACK TO SETTINGS");
      line(u, "==> AND READ THE FILE AGAIN");
      errortail00();
      ier = 2;
    }
    ncola = std::max(ncola, rs.jcol(i));
  }
  // Every variable's file column is among those read per datum.
  int nfcol = std::clamp(rs.nfcol, 0, kMaxRrFCol);
  for (int i = 1; i <= nvar; ++i) {
    rs.jfcol(i) = std::clamp(rs.jfcol(i), 1, kMaxRrFCol);
    // With nfcol 4 and a variable on file column 6, six values are read per datum; otherwise rr(6)
    // would not come from this datum.
    nfcol = std::max(nfcol, rs.jfcol(i));
  }

  FText<50> title;
  int ierr = 0;
  getftitle1(ierr, title, fname, iunit, rs.ititle, 0);

  // Leaves the file open and rewound for the retry menu. wide gives the number five digits, since
  // a datum number can pass 999, which the i3 of nline cannot show.
  auto fail = [&](std::string_view label, int number, std::string_view what, bool wide) {
    kG.error();
    if (wide) {
      fio::write(u, "(1x,a,1x,i5,1x,a)", {label, number, what});
    } else {
      nline(u, {label, number, what});
    }
    line(u, "IN FILE:", name);
    ier = 1;
    fio::rewind(iunit);
    line(u, "input file", name, "rewound");
    errortail00();
  };

  std::string rec;
  for (int i = 1; i <= rs.iskip; ++i) {
    if (fio::read_record(iunit, rec) != fio::kOk) {
      fail("WHILE READING", i, "th HEADER LINE", false);
      return;
    }
  }

  rs.ldataread = 1;
  int n = 0;            // data stored
  bool full = true;     // every row was filled before the end of the file
  int ntaken = 0;
  for (int idat = 1; idat <= maxdata; ++idat) {
    // One datum may span several lines, so idat counts data and not file lines.
    const int st = list_read_reals(iunit, rs.rr.data(), nfcol, &ntaken);
    if (st == fio::kEnd) {
      full = false;
      if (ntaken > 0) {
        kG.warning();
        fio::write(u, "(1x,a,1x,i5)", {"Reached end of file inside datum", idat});
        line(u, "==> incomplete last datum not stored");
        warningtail00();
      }
      // Also set when the file stops inside its first datum, as nothing was stored then either.
      if (n == 0) rs.inodata = readendline(iunit);
      break;
    }
    if (st != fio::kOk) {
      // The rows stored so far overwrote the caller's data: its count must
      // not claim them while the retry is asked (nor if the run ends there).
      if (n > 0) ndata = 0;
      fail("WHILE READING", idat, "th DATA LINE", true);
      return;
    }
    for (int i = 1; i <= nvar; ++i) {
      // Column-major with maxdata rows: for maxdata 1000, datum 5 of array column 3 goes to 2 *
      // 1000 + 4 = 2004.
      rdat[static_cast<long>(rs.jcol(i) - 1) * maxdata + (idat - 1)] = rs.rr(rs.jfcol(i));
    }
    n = idat;
  }
  if (full) {
    // The capacity is reached: warn only when a further datum is really there.
    Arr<float, kMaxRrFCol> extra;
    // Read into a local buffer, so rr keeps the last stored datum. An unreadable datum also counts
    // as more data and gives the warning.
    const int st = list_read_reals(iunit, extra.data(), nfcol, &ntaken);
    if (st != fio::kEnd || ntaken > 0) {
      kG.warning();
      line(u, "The array size has been reached");
      line(u, "==> the data may not have been fully read");
      warningtail00();
    }
  }

  ndata = n;
  fio::close(iunit);
  kG.head();
  if (is_even(inter)) {
    line(u, "Input file name:", name);
    line(u, "Title:", trimmed(title.sv()));
    line(u, "    Number of variable status");
    nline(u, {"Could read up to:", kMaxRrVar});
    nline(u, {"Actually read   :", nvar});
    line(u, "        Array status             ");
    fio::write(u, "(1x,a,1x,i5,1x,a)", {"Could read up to:", maxdata, "lines"});
    fio::write(u, "(1x,a,1x,i5,1x,a)", {"Actually read   :", ndata, "lines"});
    nline(u, {"Can use up to   :", maxcola, "columns"});
    nline(u, {"Actually used   :", ncola, "columns"});
  } else {
    fio::write(u, "(1x,a,1x,i3,1x,a,1x,i5,1x,a)", {"Stored", nvar, "variables and", ndata, "lines"});
  }
  line(u, "input file", name, "closed");
  menutail();
}

}  // namespace qov
