// Variable-to-column map of a column data file read: which file column feeds
// each variable and which array column receives it, with its dialog.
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

// Builds the map that ties each variable to a column of the file and a column of the caller's
// array, and lets the user edit it in the even modes of inter. The map starts from the caller's
// arrays, from readrealsetup or from numbered defaults. Each pass of the main loop then brings it
// within bounds, derives the column counts, refreshes the column names and, in even modes, shows
// the table and takes one command. On leaving the loop the map is copied into readrealsetup, where
// the data reader finds it.
constexpr RoutineIdent kIdent{"scol2var2", " 4.0", "2024-06-08"};
// The last i2 takes the command number of an editable row; the other rows pass no item for it.
constexpr std::string_view kRowFmt = "(1x,3('|',i2,'|',a10),'|',i2)";

void nline(int u, std::initializer_list<fio::Item> items) { fio::write(u, "(3(1x,a,1x,i3))", items); }

// Holds for a negative inter as well: -3 % 2 is -1, so -3 counts as odd.
bool is_even(int inter) { return inter % 2 == 0; }

// prefix followed by k without leading zeros (1 or 2 digits).
std::string numbered(std::string_view prefix, int k) {
  FText<2> digits;
  int nchar = 0;
  intg2char(digits, nchar, 2, k);
  return std::string(prefix) + std::string(digits.sv().substr(0, static_cast<std::size_t>(nchar)));
}

}  // namespace

// inter chooses where the map comes from and, by its parity, whether the dialog runs (even) or a
// single pass is made without it (odd). imodif widens what the dialog may change: 1 the file
// column, 2 also the array column, 3 also the name, 4 also the number of variables; other values
// only show the map. ier becomes 1 when maxcola is below 1 or when the title or the column names
// cannot be read; in the latter case the map is still completed and stored.
void scol2var2(int& ier, int* jcola, int* jfcola, FText<10>* namvara, int& nvara, int maxvara, FText<10>* namrcol,
               int& ncola, int maxcola, std::string_view fname, int iunit, int imodif, int inter) {
  const int uo = iocom.iunstdout;
  const int ue = iocom.iunerrout;
  ReadRealSetup& rs = readrealsetup;
  const std::string_view name = trimmed(fname);
  ier = 0;
  if (maxcola < 1) {
    // No array column to receive anything: refused.
    kIdent.error();
    nline(ue, {"max array col nb available =", maxcola});
    line(ue, "==> NO ACTION");
    errortail00();
    ier = 1;
    return;
  }
  // Both the caller's arrays and the store must hold the map, so the smaller size rules: maxvara
  // 120 gives 99, and a negative maxvara gives 0.
  const int nvarmax = std::max(0, std::min(maxvara, kMaxRrVar));
  int ilist = 0;

  // The variable map of the mode: the caller's (0, 1), the stored one (2, 3),
  // the defaults (4, 5).
  auto cap_caller_count = [&]() {
    if (nvara > nvarmax) {
      kIdent.warning();
      nline(ue, {"Trying to set nvar =", nvara, "variables"});
      nline(ue, {"Max nb of variables =", nvarmax});
      nvara = nvarmax;
      nline(ue, {"===> RESET nvar =", nvara});
      warningtail00();
    }
    if (nvara < 0) nvara = 0;
  };
  if (inter == 0 || inter == 1) {
    cap_caller_count();
  } else if (inter == 2 || inter == 3) {
    // The stored map may be longer than this caller's arrays; it is shortened before the copy
    // below, which would otherwise write past their ends.
    if (rs.nvar > nvarmax) {
      kIdent.error();
      nline(ue, {"Currently set nvar =", rs.nvar, "variables"});
      nline(ue, {"Max nb of variables =", nvarmax});
      rs.nvar = nvarmax;
      nline(ue, {"===> RESET nvar =", rs.nvar});
      errortail00();
    }
    nvara = std::max(0, rs.nvar);
    for (int i = 1; i <= nvara; ++i) {
      jcola[i - 1] = rs.jcol(i);
      jfcola[i - 1] = rs.jfcol(i);
      namvara[i - 1] = rs.namvar(i);
    }
  } else if (inter == 4 || inter == 5) {
    kIdent.head();
    line(uo, "INITIALIZING VARIABLES<->COLUMNS");
    nvara = 0;
    // Variables past the last column share it: with maxcola 3, variables 1 to 3 get array columns
    // 1 to 3, and variables 4 and up get 3. The arrays are filled although nvara is 0, so the
    // entries are valid before any variable is counted.
    for (int i = 1; i <= maxvara; ++i) {
      jfcola[i - 1] = std::min(i, kMaxRrFCol);
      jcola[i - 1] = std::min(i, maxcola);
      namvara[i - 1] = numbered("Variable.", i);
    }
    rs.nvar = 0;
    for (int i = 1; i <= kMaxRrVar; ++i) {
      rs.jfcol(i) = i;
      rs.jcol(i) = std::min(i, maxcola);
      rs.namvar(i) = numbered("Variable.", i);
    }
    ncola = 0;
    for (int k = 1; k <= maxcola; ++k) namrcol[k - 1] = numbered("Nodata.", k);
  } else {
    // Any other inter keeps the caller's map, and its parity still decides on the dialog: 7 runs
    // as 1, 8 as 0.
    kIdent.warning();
    nline(ue, {"inter =", inter, "outside [0,5]"});
    line(ue, is_even(inter) ? "==> same as inter = 0" : "==> same as inter = 1");
    warningtail00();
    // The caller's arrays cannot hold more than maxvara variables.
    cap_caller_count();
  }

  const bool lopen = fio::is_open(iunit);

  // Title, for the dialog display.
  FText<50> title("Untitled");
  // The title only serves the display, so odd modes skip it.
  if (is_even(inter)) {
    if (lopen) {
      int ierr = 0;
      getftitle1(ierr, title, fname, iunit, rs.ititle, 1);
      if (ierr != 0) ier = 1;
    } else if (inter == 4) {
      kIdent.head();
      line(uo, "Input file not yet open");
      line(uo, "===> initializing title =", trimmed(title.sv()));
    } else {
      kIdent.warning();
      line(ue, "Input file is not opened");
      line(ue, "===> cannot read title");
      line(ue, "setting title =", trimmed(title.sv()));
      warningtail00();
    }
  }

  // An edit made at the bottom of one pass is checked, counted and given its column names at the
  // top of the next, so the table shown matches the map.
  while (true) {
    // File columns.
    int nfcol = 0;
    for (int i = 1; i <= nvara; ++i) {
      if (jfcola[i - 1] > kMaxRrFCol || jfcola[i - 1] < 1) {
        kIdent.warning();
        nline(ue, {"            variable nb =", i});
        nline(ue, {"    file col nb to read =", jfcola[i - 1]});
        nline(ue, {"max file col nb to read =", kMaxRrFCol});
        jfcola[i - 1] = 1;
        nline(ue, {"====> RESET file col nb =", 1});
        warningtail00();
      }
      // The highest file column used, not the number of variables: file columns 2 and 7 give 7,
      // because a data line is read from column 1 onwards.
      nfcol = std::max(nfcol, jfcola[i - 1]);
    }
    rs.nfcol = nfcol;
    // Array columns.
    ncola = 0;
    for (int i = 1; i <= nvara; ++i) {
      if (jcola[i - 1] > maxcola || jcola[i - 1] < 1) {
        kIdent.warning();
        nline(ue, {"               variable nb =", i});
        nline(ue, {"    array col nb to store  =", jcola[i - 1]});
        nline(ue, {"max array col nb available =", maxcola});
        // Moved to the nearest valid column: with maxcola 5, 0 becomes 1 and 9 becomes 5. The
        // names below index namrcol with this value, so it must be in range first.
        jcola[i - 1] = jcola[i - 1] < 1 ? 1 : maxcola;
        warningtail00();
      }
      ncola = std::max(ncola, jcola[i - 1]);
    }
    // File column names.
    bool defaults = false;
    if (lopen) {
      int ierr = 0;
      getfnamcol(ierr, rs.namfcol.data(), kMaxRrFCol, nfcol, fname, iunit, rs.iheader, 0);
      if (ierr != 0) {
        kIdent.error();
        line(ue, "COULD NOT READ COLUMN HEADERS");
        line(ue, "IN FILE:", name);
        line(ue, "===> setting default header");
        errortail00();
        ier = 1;
        defaults = true;
      }
    } else {
      if (inter == 4 || inter == 5) {
        kIdent.head();
        line(uo, "Input file not yet open");
        line(uo, "===> initializing header");
      } else {
        kIdent.warning();
        line(ue, "Input file is not opened");
        line(ue, "===> cannot read header");
        line(ue, "===> setting default header");
        warningtail00();
      }
      defaults = true;
    }
    if (defaults) {
      // Names up to nfcol suffice, as no variable points at a higher file column.
      for (int k = 1; k <= nfcol; ++k) rs.namfcol(k) = numbered("File.col.", k);
    }
    // Array column names.
    for (int k = 1; k <= maxcola; ++k) namrcol[k - 1] = numbered("Nodata.", k);
    // The entries were just set back to Nodata, so a column that an edit has freed loses its old
    // name. When two variables share an array column, the later one names it.
    for (int i = 1; i <= nvara; ++i) namrcol[jcola[i - 1] - 1] = rs.namfcol(jfcola[i - 1]);

    if (!is_even(inter)) break;

    // Dialog display.
    kIdent.head();
    line(uo, "        PROGRAM            <-->  INPUT FILE");
    line(uo, dashes(43));
    line(uo, "VARIABLE <--> ARRAY COLUMN <--> FILE COLUMN");
    line(uo, "RECORD   <--> ARRAY LINE   <--> FILE LINE");
    line(uo, " CAN ALTER THE COLUMN CORRESPONDANCE ONLY");
    line(uo, dashes(43));
    line(uo, "    Input file status");
    line(uo, "Input file name:", name);
    line(uo, "Title:", trimmed(title.sv()));
    line(uo, "    Number of variable status");
    nline(uo, {"Could read up to     :", nvarmax});
    nline(uo, {"Planning to read     :", nvara});
    line(uo, "    Number of array columns status");
    nline(uo, {"Can use up to        :", maxcola});
    nline(uo, {"Planning to use up to:", ncola});
    line(uo, "    Number of input file columns status");
    nline(uo, {"Can read up to       :", kMaxRrFCol});
    nline(uo, {"Planning to read     :", nfcol});
    line(uo, "    Listing type");
    nline(uo, {"ilist                :", ilist});
    if (ilist == 1) {
      line(uo, "|-----------------------------------------|");
      line(uo, "|               ARRAY STATUS              |");
      line(uo, "|-----------------------------------------|");
      line(uo, "|  ARRAY col  |                           |");
      line(uo, "|-------------|---------------------------|");
      line(uo, "|nb|   name   |                           |");
      line(uo, "|--|----------|---------------------------|");
      for (int k = 1; k <= maxcola; ++k) fio::write(uo, kRowFmt, {k, namrcol[k - 1]});
    }
    line(uo, "|-----------------------------------------|");
    line(uo, "|          CORRESPONDANCE STATUS          |");
    line(uo, "|-----------------------------------------|");
    line(uo, "|   VARIABLE  |  ARRAY col  |  FILE col   |");
    line(uo, "|-------------|-------------|-------------|");
    line(uo, "|nb|   name   |nb|   name   |nb|   name   |");
    line(uo, "|--|----------|--|----------|--|----------|");
    const bool editable = imodif >= 1 && imodif <= 4;
    for (int i = 1; i <= nvara; ++i) {
      const int jc = jcola[i - 1], jf = jfcola[i - 1];
      if (editable) {
        fio::write(uo, kRowFmt, {i, namvara[i - 1], jc, namrcol[jc - 1], jf, rs.namfcol(jf), i});
      } else {
        fio::write(uo, kRowFmt, {i, namvara[i - 1], jc, namrcol[jc - 1], jf, rs.namfcol(jf)});
      }
    }
    if (editable) {
      line(uo, "------------------------------------------- |");
      line(uo, "Command to modify correspondance <----------+");
    } else {
      line(uo, dashes(43));
    }
    if (imodif == 4) line(uo, "Change nb of variables to read...200");
    line(uo, "Change listing type .............300");
    line(uo, "SET UP IS OK, EXIT AND PROCEED ...99");
    menutail();
    int ichoice = 99, ierr = 0;
    inintegdef(ichoice, "your choice", 99, ierr);

    // Commands. 99 leaves first, so the exit stays reachable with 99 variables.
    if (ichoice == 99) break;
    if (imodif == 4 && ichoice == 200) {
      const int former = nvara;
      inintegvindef(nvara, "total nb of variables to store", nvara, 0, nvarmax, ierr);
      for (int i = std::max(former, 1); i <= nvara; ++i) {
        jfcola[i - 1] = std::min(i, kMaxRrFCol);
        jcola[i - 1] = std::min(i, maxcola);
        namvara[i - 1] = numbered("Variable.", i);
      }
    } else if (editable && ichoice >= 1 && ichoice <= nvara) {
      const int i = ichoice;
      line(uo, "Modifying correspondance");
      line(uo, " Variable name  =", namvara[i - 1]);
      nline(uo, {" Array col nb   =", jcola[i - 1]});
      line(uo, " Array col name =", namrcol[jcola[i - 1] - 1]);
      nline(uo, {" File col nb    =", jfcola[i - 1]});
      line(uo, " File col name  =", rs.namfcol(jfcola[i - 1]));
      if (imodif >= 3) {
        // The default is passed as a copy because inchardef gets the name itself as its target.
        const FText<10> current = namvara[i - 1];
        inchardef(namvara[i - 1], "New variable name", current.sv(), ierr);
      }
      if (imodif >= 2) inintegvindef(jcola[i - 1], "New array column nb", jcola[i - 1], 1, maxcola, ierr);
      inintegvindef(jfcola[i - 1], "New file column nb", jfcola[i - 1], 1, kMaxRrFCol, ierr);
    } else if (ichoice == 300) {
      inintegvindef(ilist, "Show array status ? (0/1)", ilist, 0, 1, ierr);
    }
  }

  // Store.
  rs.nvar = nvara;
  // getfreal takes its map from this store and not from the caller's arrays, so edits reach the
  // reading only through this copy.
  for (int i = 1; i <= nvara; ++i) {
    rs.jcol(i) = jcola[i - 1];
    rs.jfcol(i) = jfcola[i - 1];
    rs.namvar(i) = namvara[i - 1];
  }
}

}  // namespace qov
