// Full data status of a data set: type, counts, file and title, and on request
// the variable table and the array-column lists, with the dialog that changes the level.
#include <string>
#include <string_view>

#include "columnfile/columnfile.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// Prints a report on a data set to unit iunit, from the basic counts and names up to tables of
// variables and array columns, as far as level ilist asks. datastatus4 first settles ilist from
// inter, then prints, then either returns or asks on the standard output unit whether to change
// the level and print again. The level in force at exit goes into ilist_stored, so that a later
// call can take it up again; that one value is shared by all calls, whatever data set they show.
constexpr RoutineIdent kIdent{"datastatus ", " 4.2", "2013-02-26"};

// Display level kept from call to call.
int ilist_stored = 0;

// Writes a label and an integer, with room in the format for a text after them.
void iline(int u, std::initializer_list<fio::Item> items) { fio::write(u, "(1x,a,1x,i6,1x,a)", items); }

// Name of column c of an array of maxcol names, blank when outside it.
std::string_view colname(const FText<10>* names, int maxcol, int c) {
  // Columns count from 1, so c = 1 is names[0]. A null list or a column outside [1, maxcol] gives
  // an empty view, and the calling table still prints its row, with a blank name.
  if (names == nullptr || c < 1 || c > maxcol) return std::string_view();
  return names[c - 1].sv();
}

}  // namespace

// ilist goes in and out: inter 0 or 1 takes the caller's level, 2 or 3 the stored one, and 4 or 5
// sets both to 0 and returns without a report. The report goes to iunit, while warnings and the
// dialog go to the standard output unit.
void datastatus4(std::string_view kind, std::string_view typnam, int id, std::string_view fname,
                 std::string_view title, int ndata, int maxdata, const FText<10>* namvar, int nvar, int maxvar,
                 const int* jtype, const int* jcol, const FText<10>* namcol1, int /*ncol1*/, int maxcol1,
                 const FText<10>* namcol2, int /*ncol2*/, int maxcol2, const FText<10>* namcol3, int /*ncol3*/,
                 int maxcol3, int& ilist, int iunit, int inter) {
  const int uo = iocom.iunstdout;
  if (inter == 0 || inter == 1) {
    // Levels run from 0 to 3. A caller's 7 with 2 stored is reported and replaced by 2, also in
    // the caller's variable.
    if (ilist < 0 || ilist > 3) {
      kIdent.warning();
      iline(uo, {"Wrong values of ilist", ilist});
      ilist = ilist_stored;
      iline(uo, {"===> RESET to last value: ilist =", ilist});
      warningtail00();
    }
  } else if (inter == 2 || inter == 3) {
    ilist = ilist_stored;
  } else if (inter == 4 || inter == 5) {
    kIdent.head();
    line(uo, "INITIALIZING DATA STATUS DISPLAY");
    ilist = 0;
    iline(uo, {"ilist =", ilist});
    menutail();
    ilist_stored = 0;
    return;
  }
  // Odd inter prints once and returns; even inter stays in the change dialog until 99 is chosen.
  const bool odd = inter % 2 != 0;
  const int nv = nvar < maxvar ? nvar : maxvar;  // the variable arrays hold maxvar entries

  while (true) {
    // A single basic report (odd inter, level 0) goes without the head, and the exit below leaves
    // out the tail for the same level, so the two must change together.
    if (!(odd && ilist < 1)) kIdent.head();
    line(iunit, dashes(43));
    line(iunit, std::string(trimmed(kind)) + " DATA STATUS");
    line(iunit, dashes(43));
    line(iunit, "type name      :", trimmed(typnam));
    iline(iunit, {"type index     :", id});
    iline(iunit, {"nb of variables:", nvar});
    iline(iunit, {"nb of data     :", ndata});
    iline(iunit, {"max nb of data :", maxdata});
    line(iunit, "input file name:", trimmed(fname));
    line(iunit, "title          :", trimmed(title));

    if (ilist == 1 || ilist == 3) {
      line(iunit, "|-----------------------------------------|");
      line(iunit, "|              DATA <-> ARRAY LINE        |");
      line(iunit, "|-----------------------------------------|");
      fio::write(iunit, "(1x,a32,i9,1x,'|')", {"|Number of data = nb of lines = ", ndata});
      line(iunit, "|-----------------------------------------|");
      line(iunit, "|          VARIABLE <-> ARRAY NB + COLUMN |");
      line(iunit, "|--------------------|--------------------|");
      line(iunit, "|nb|      name       |n|co|    name       |");
      line(iunit, "|--|-----------------|-|--|---------------|");
      for (int i = 1; i <= nv; ++i) {
        const int jt = jtype[i - 1];
        // A variable with no place in arrays 1 to 3 gets no row. The rows keep their variable
        // number i, so the printed numbers can have gaps.
        if (jt < 1 || jt > 3) continue;
        const int jc = jcol[i - 1];
        // jt picks the array and jc the column in it: jt = 2, jc = 5 shows namcol2[4].
        const std::string_view cn = jt == 1   ? colname(namcol1, maxcol1, jc)
                                    : jt == 2 ? colname(namcol2, maxcol2, jc)
                                              : colname(namcol3, maxcol3, jc);
        fio::write(iunit, "(1x,'|',i2,'|',a17,'|',i1,'|',i2,'|',a15,'|')", {i, namvar[i - 1], jt, jc, cn});
      }
    }
    if (ilist == 2 || ilist == 3) {
      const FText<10>* names[3] = {namcol1, namcol2, namcol3};
      const int maxcol[3] = {maxcol1, maxcol2, maxcol3};
      const std::string_view titles[3] = {"|              ARRAY 1 COLUMNS            |",
                                          "|              ARRAY 2 COLUMNS            |",
                                          "|              ARRAY 3 COLUMNS            |"};
      for (int k = 0; k < 3; ++k) {
        line(iunit, "|-----------------------------------------|");
        line(iunit, titles[k]);
        line(iunit, "|-----------------------------------------|");
        line(iunit, "|co|      name       |co|      name       |");
        line(iunit, "|--|-----------------|--|-----------------|");
        // Two columns go on each row. With maxcol = 5 the rows hold 1 and 2, 3 and 4, then 5 alone
        // through the else branch; with maxcol = 0 just the table heading is printed.
        for (int c = 1; c <= maxcol[k]; c += 2) {
          if (c < maxcol[k]) {
            fio::write(iunit, "(1x,2('|',i2,'|',a17),'|')",
                       {c, colname(names[k], maxcol[k], c), c + 1, colname(names[k], maxcol[k], c + 1)});
          } else {
            fio::write(iunit, "(1x,2('|',i2,'|',a17),'|')", {c, colname(names[k], maxcol[k], c)});
          }
        }
      }
    }

    if (odd) {
      if (ilist != 0) menutail();
      ilist_stored = ilist;
      return;
    }
    line(uo, dashes(43));
    line(uo, "Change display and show again....100");
    line(uo, "EXIT AND PROCEED .................99");
    menutail();
    int ichoice = 99, ierr = 0;
    inintegvindef(ichoice, "your choice", 99, 99, 100, ierr);
    if (ichoice == 99) {
      ilist_stored = ilist;
      return;
    }
    line(uo, dashes(43));
    line(uo, "           DISPLAY SET UP");
    iline(uo, {"current =", ilist});
    line(uo, dashes(43));
    line(uo, "Format......................Command");
    line(uo, "Basic.............................0");
    line(uo, "Basic + Variables list ...........1");
    line(uo, "Basic + Array list ...............2");
    line(uo, "Basic + Variables + Array list ...3");
    line(uo, dashes(43));
    // The current level is offered as the default, and the loop then prints the report again at
    // the new level. ilist_stored is not touched until the dialog is left.
    inintegvindef(ilist, "your choice", ilist, 0, 3, ierr);
  }
}

}  // namespace qov
