// Header set-up of column data files: which first lines are header lines, the
// display of the first lines, and the reading of the title and of the column names.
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

// Settles which leading lines of a column data file are header, title and column names, and reads
// those two items. sfheader1 fixes the line numbers, from the caller, from the shared
// readrealsetup or from defaults, and can let the user adjust them while showfhead1 displays the
// file. getftitle1 and getfnamcol then take a line number, skip the lines before it and read from
// there. They count from the unit's current position, so it must stand at the first line on entry;
// each rewinds it after reading, which lets them be called in any order.
constexpr RoutineIdent kHead{"sfheader1", " 3.0", "2024-06-08"};
constexpr RoutineIdent kShow{"showfhead1", " 4.0", "2024-06-08"};
constexpr RoutineIdent kTit{"getftitle1", " 2.0", "2024-06-08"};
constexpr RoutineIdent kNam{"getfnamcol", " 2.0", "2024-06-08"};

// A label-number line: labels and numbers alternate, numbers in 3 columns.
void nline(int u, std::initializer_list<fio::Item> items) { fio::write(u, "(3(1x,a,1x,i3))", items); }

bool is_even(int inter) { return inter % 2 == 0; }

// Default name of file column k: "File.col." and k without leading zeros.
FText<11> default_fcol_name(int k) {
  // Two digits are the room left: "File.col." has 9 characters, so k = 12 gives "File.col.12",
  // exactly the 11 of the result, and k = 7 gives "File.col.7".
  FText<2> digits;
  int nchar = 0;
  intg2char(digits, nchar, 2, k);
  return FText<11>(std::string("File.col.") + std::string(digits.sv().substr(0, static_cast<std::size_t>(nchar))));
}

// The one help box of the header dialog.
void header_help() {
  const int u = iocom.iunstdout;
  kHead.head();
  line(u, "          ACCEPTABLE FILE FORMAT           ");
  line(u, dashes(43));
  line(u, "Default file header");
  line(u, "line nb", "content");
  line(u, dashes(43));
  line(u, "1", "  'Title of the data set'");
  line(u, "2", "  'header1'   'header2'   'header3'");
  line(u, "3", "      65.3           5         6.3");
  line(u, dashes(43));
  line(u, "line nb for title  = 0 => do not read title");
  line(u, "line nb for header = 0 => do not read header");
  line(u, dashes(43));
  line(u, "numerical data are read in");
  line(u, "  list-directed free format");
  line(u, "  => they can be separated by tabs or spaces");
  line(u, " ");
  line(u, "character strings are read in");
  line(u, "  list-directed free format");
  line(u, "  => they must be enclosed within quotes");
  line(u, "     as above. If not, do not read them.");
  menutail();
}

// Questions 120 and 130 take a line number in [0, iskip]; below zero header
// lines that range admits no answer: said, not asked.
void ask_header_line(int& number, std::string_view question, int iskip) {
  if (iskip < 0) {
    const int ue = iocom.iunerrout;
    kHead.warning();
    nline(ue, {"nb of header lines without data =", iskip});
    line(ue, "NO LINE NUMBER TO CHOOSE FROM");
    line(ue, "==> NO ACTION");
    warningtail00();
    return;
  }
  int ierr = 0;
  // The present number is the default answer. Zero is allowed and means that the item is not read.
  inintegvindef(number, question, number, 0, iskip, ierr);
}

}  // namespace

// The four settings go in and out. inter 0 or 1 uses the caller's values, 2 or 3 those kept in
// readrealsetup, 4 or 5 the defaults; even values then open the dialog. ier comes from the last
// display of the file, since showfhead1 clears it at each call, and stays 0 when nothing is
// displayed.
void sfheader1(int& ier, int& ndisplay, int& iskip, int& ititle, int& iheader, std::string_view fname, int iunit,
               int inter) {
  const int uo = iocom.iunstdout;
  const int ue = iocom.iunerrout;
  ier = 0;
  ReadRealSetup& rs = readrealsetup;
  if (inter == 2 || inter == 3) {
    ndisplay = rs.ndisplay;
    iskip = rs.iskip;
    ititle = rs.ititle;
    iheader = rs.iheader;
  } else if (inter == 4 || inter == 5) {
    kHead.head();
    line(uo, "INITIALIZING INPUT FILE HEADER");
    ndisplay = 3;
    iskip = 2;
    ititle = 1;
    iheader = 2;
  } else if (inter != 0 && inter != 1) {
    // Any other inter is not refused: the caller's values are used and the parity alone decides
    // about the dialog.
    kHead.warning();
    nline(ue, {"inter =", inter, "outside [0,5]"});
    line(ue, is_even(inter) ? "==> same as inter = 0" : "==> same as inter = 1");
    warningtail00();
  }

  // The title has to lie within the skipped lines, or a data line would be read as text. With
  // iskip = 2, ititle = 3 is reset to 0, which turns the title off; the column names get the same
  // test below.
  if (iskip < ititle) {
    kHead.warning();
    nline(ue, {"ititle =", ititle, "> iskip =", iskip});
    ititle = 0;
    nline(ue, {"===> RESET ititle =", ititle});
    warningtail00();
  }
  if (iskip < iheader) {
    kHead.warning();
    nline(ue, {"iheader =", iheader, "> iskip =", iskip});
    iheader = 0;
    nline(ue, {"===> RESET iheader =", iheader});
    warningtail00();
  }

  if (is_even(inter)) {
    while (true) {
      // The file is shown again on each round, so the user sees the line labels under the settings
      // just changed. Without an open unit the settings can still be edited, only unseen.
      if (fio::is_open(iunit)) {
        showfhead1(ier, fname, iunit, ndisplay, iskip, ititle, iheader);
      } else {
        kHead.warning();
        line(ue, "Input file", trimmed(fname), "is not opened");
        line(ue, "======> cannot display header");
        warningtail00();
      }
      kHead.head();
      line(uo, "            FILE HEADER SET UP             ");
      line(uo, dashes(43));
      nline(uo, {"nb of lines to display in dialog.100", ndisplay});
      nline(uo, {"nb of header lines without data .110", iskip});
      nline(uo, {"line nb to read title ...........120", ititle});
      nline(uo, {"line nb to read column header....130", iheader});
      line(uo, "HELP ............................900");
      line(uo, "SET UP IS OK, EXIT AND PROCEED ...99");
      menutail();
      int ichoice = 99, ierr = 0;
      inintegdef(ichoice, "your choice", 99, ierr);
      // 99 is the only way out of the loop; a number that is not on the menu simply brings the
      // display and the menu back.
      if (ichoice == 99) break;
      switch (ichoice) {
        case 100: inintegdef(ndisplay, "Number of header lines to display", ndisplay, ierr); break;
        case 110: inintegdef(iskip, "Number of dataless lines to skip", iskip, ierr); break;
        case 120: ask_header_line(ititle, "line number to read title from", iskip); break;
        case 130: ask_header_line(iheader, "line number to read column headers from", iskip); break;
        case 900: header_help(); break;
        default: break;
      }
    }
  }

  // Kept for every inter, odd ones and the defaults included, so that a later call with inter 2 or
  // 3 finds the values last in force.
  rs.ndisplay = ndisplay;
  rs.iskip = iskip;
  rs.ititle = ititle;
  rs.iheader = iheader;
}

// Shows ndisplay records from the unit's current position, each under a label telling how the
// settings treat it. Every way out rewinds the unit; ier is 1 both when the file ends early and on
// a read error.
void showfhead1(int& ier, std::string_view fname, int iunit, int ndisplay, int iskip, int ititle, int iheader) {
  const int u = iocom.iunstdout;
  const std::string_view name = trimmed(fname);
  ier = 0;
  kShow.head();
  line(u, "         DISPLAYING FILE HEADER            ");
  line(u, "OF FILE:", name);
  line(u, dashes(43));
  std::string rec;
  for (int i = 1; i <= ndisplay; ++i) {
    if (i <= iskip) {
      if (i != ititle && i != iheader) nline(u, {"==>Line nb:", i, "= Header to skip =========="});
      if (i == ititle) nline(u, {"==>Line nb:", i, "= Header: Title ==========="});
      if (i == iheader) nline(u, {"==>Line nb:", i, "= Header: Column names ===="});
    } else {
      nline(u, {"==>Line nb:", i, "= Data ===================="});
    }
    const int st = fio::read_record(iunit, rec);
    // A file shorter than ndisplay ends here: with two lines and ndisplay = 3 both lines have been
    // shown, then the warning comes at i = 3.
    if (st == fio::kEnd) {
      kShow.warning();
      line(u, "REACHED END OF FILE");
      line(u, "IN FILE:", name);
      nline(u, {"WHILE READING", i, "th LINE"});
      fio::rewind(iunit);
      line(u, "==> FILE", name, "IS REWOUND");
      ier = 1;
      warningtail00();
      return;
    }
    if (st != fio::kOk) {
      kShow.error();
      nline(u, {"WHILE READING", i, "th LINE"});
      line(u, "IN FILE:", name);
      fio::rewind(iunit);
      line(u, "==> FILE", name, "IS REWOUND");
      ier = 1;
      errortail00();
      return;
    }
    // The line as a 400-character text: shown up to its last non-blank
    // character (all 400 when blank), 100 characters to a line. A longer
    // line is shown whole rather than cut.
    std::string text = rec;
    if (text.size() < 400) text.resize(400, ' ');
    int i1 = 0, i2 = 0;
    textlen(i1, i2, text);
    const std::size_t len = static_cast<std::size_t>(i2);
    // A last non-blank character at 250 gives pieces of 100, 100 and 50; the minimum stops the
    // last piece at len.
    for (std::size_t p = 0; p < len; p += 100) {
      line(u, std::string_view(text).substr(p, std::min<std::size_t>(100, len - p)));
    }
  }
  line(u, "===========================================");
  fio::rewind(iunit);
  line(u, "==> FILE", name, "IS REWOUND");
  menutail();
}

// title is a field of ltitle characters, blank-filled and without a terminating null. ier is 2
// when a line before the title cannot be read, 1 when the title itself cannot, and 0 otherwise,
// also when no title is asked for.
void getftitle1(int& ier, char* title, int ltitle, std::string_view fname, int iunit, int ititle, int inter) {
  const int u = iocom.iunstdout;
  const std::string_view name = trimmed(fname);
  // Cuts or pads to the field: with ltitle = 5 "Untitled" becomes "Untit", with 10 it gets two
  // blanks.
  auto set_title = [&](std::string_view t) {
    for (int k = 0; k < ltitle; ++k) title[k] = k < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(k)] : ' ';
  };
  // A view of the caller's field, not a copy, so the messages below print whatever set_title last
  // put there.
  const std::string_view tview(title, static_cast<std::size_t>(ltitle > 0 ? ltitle : 0));
  ier = 0;
  // Set before any test, so that each early return leaves a usable title.
  set_title("Untitled");
  if (ititle < 1) {
    kTit.warning();
    line(u, "Input file name  :", name);
    nline(u, {"Title line nb =", ititle});
    line(u, "==> NOT ATTEMPTING TO READ TITLE");
    line(u, "Title set to default:", trimmed(tview));
    line(u, "INPUT FILE", name, "UNTOUCHED");
    warningtail00();
    return;
  }
  bool failed = false;
  std::string rec;
  // Reads past the lines before the title: two for ititle = 3, none for ititle = 1.
  for (int i = 1; i <= ititle - 1; ++i) {
    if (fio::read_record(iunit, rec) != fio::kOk) {
      kTit.error();
      nline(u, {"READING ERROR WHILE SKIPPING", i, "th LINE"});
      ier = 2;
      failed = true;
      break;
    }
  }
  if (!failed) {
    // The title item is read into a scratch copy so that a failed read leaves "Untitled".
    std::string buf(static_cast<std::size_t>(ltitle > 0 ? ltitle : 1), ' ');
    // A record that supplies no item does not end this read; list_read_text goes on to the next
    // one, so the title may come from a line after ititle.
    if (list_read_text(iunit, buf.data(), static_cast<int>(buf.size())) != fio::kOk) {
      kTit.error();
      nline(u, {"WHILE TRYING TO READ TITLE IN", ititle, "th LINE"});
      ier = 1;
      failed = true;
    } else {
      set_title(std::string_view(buf).substr(0, static_cast<std::size_t>(ltitle > 0 ? ltitle : 0)));
    }
  }
  // Done after success and failure alike, because the next reader counts its lines from the top.
  fio::rewind(iunit);
  if (failed) {
    line(u, "==> COULD NOT READ TITLE");
    line(u, "IN INPUT FILE:", name);
    line(u, "==> SETTING title =", trimmed(tview));
    line(u, "INPUT FILE", name, "IS REWOUND");
    errortail00();
    return;
  }
  // Only the report of success depends on inter; warnings and errors are printed in every mode.
  if (is_even(inter)) {
    kTit.head();
    line(u, "Input file name:", name);
    line(u, "Read title from header:", trimmed(tview));
    line(u, "INPUT FILE", name, "IS REWOUND");
    menutail();
  }
}

// Fills namfcol[0] to namfcol[nfcol - 1], either all from the file or all with default names. ier
// is 2 for a failure while skipping lines and 1 for a failed read of the names or a refused nfcol.
void getfnamcol(int& ier, FText<11>* namfcol, int maxfcol, int nfcol, std::string_view fname, int iunit, int iheader,
                int inter) {
  const int u = iocom.iunstdout;
  const std::string_view name = trimmed(fname);
  ier = 0;
  // Two limits apply: the caller's array and the local array of kMaxRrFCol names used below. This
  // return comes before the defaults are set, so namfcol keeps its old contents.
  if (nfcol > maxfcol || nfcol > kMaxRrFCol) {
    // More columns than names the caller can hold: refused, nothing read.
    kNam.error();
    nline(u, {"nb of columns to name =", nfcol});
    nline(u, {"max nb of names       =", maxfcol < kMaxRrFCol ? maxfcol : kMaxRrFCol});
    line(u, "==> NO ACTION");
    errortail00();
    ier = 1;
    return;
  }
  for (int k = 1; k <= nfcol; ++k) namfcol[k - 1] = default_fcol_name(k);
  // Not an error: ier stays 0, the defaults stand and the unit is not moved.
  if (iheader < 1) {
    kNam.warning();
    line(u, "Input file name  :", name);
    nline(u, {"Column headers line nb =", iheader});
    line(u, "==> NOT ATTEMPTING TO READ HEADERS");
    line(u, "==> Headers set to defaults:");
    if (inter == 0) {
      for (int k = 1; k <= nfcol; ++k) nline(u, {"Name of column", k, trimmed(namfcol[k - 1].sv())});
    }
    warningtail00();
    return;
  }
  bool failed = false;
  std::string rec;
  for (int i = 1; i <= iheader - 1; ++i) {
    if (fio::read_record(iunit, rec) != fio::kOk) {
      kNam.error();
      nline(u, {"WHILE SKIPPING", i, "th LINE"});
      ier = 2;
      failed = true;
      break;
    }
  }
  if (!failed) {
    Arr<FText<11>, kMaxRrFCol> names;
    // The read works on a copy, so a list that breaks off after two of three names does not leave
    // namfcol half replaced. Starting from the defaults, an item the read leaves untouched keeps
    // its default name.
    for (int k = 1; k <= nfcol; ++k) names(k) = namfcol[k - 1];
    // When line iheader holds fewer than nfcol names the read continues into the following
    // records, so nfcol must match the names really present.
    if (list_read_texts(iunit, names.data(), nfcol) != fio::kOk) {
      kNam.error();
      nline(u, {"WHILE TRYING TO READ HEADERS IN", iheader, "th LINE"});
      ier = 1;
      failed = true;
    } else {
      for (int k = 1; k <= nfcol; ++k) namfcol[k - 1] = names(k);
    }
  }
  fio::rewind(iunit);
  if (failed) {
    line(u, "IN FILE:", name);
    line(u, "INPUT FILE", name, "IS REWOUND");
    errortail00();
    return;
  }
  kNam.head();
  // The list of names is printed for inter = 0 alone, while the note about the rewind appears for
  // every inter.
  if (inter == 0) {
    line(u, "Input file name  :", name);
    for (int k = 1; k <= nfcol; ++k) nline(u, {"Name of column", k, trimmed(namfcol[k - 1].sv())});
  }
  line(u, "INPUT FILE", name, "IS REWOUND");
  menutail();
}

}  // namespace qov
