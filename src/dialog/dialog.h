// Console dialog and messages: message and menu frames, questions with
// defaults and ranges, severity, number-to-text conversion, text helpers, pictures.
#pragma once

#include <string_view>

#include "platform/checked_array.h"
#include "platform/ftext.h"

namespace qov {

// ---- message and menu frames ---------------------------------------------
void errorhead(std::string_view name, std::string_view version, std::string_view date);
void errortail00();
void warninghead(std::string_view name, std::string_view version, std::string_view date);
void warningtail00();
// The warning frame of a menu answer that is no menu code.
void unknownanswer(std::string_view name, std::string_view version, std::string_view date);
void mainmenuhead(std::string_view name, std::string_view version, std::string_view date);
void submenuhead(std::string_view name, std::string_view version, std::string_view date);
void menutail();

// One record of one to three texts, each after one blank (" a b c", the
// texts as they are, blanks included): the lines of frames, menus and
// reports, on the screen (iocom.iunstdout) or on the given unit.
void line(std::string_view a);
void line(std::string_view a, std::string_view b);
void line(std::string_view a, std::string_view b, std::string_view c);
void line(int unit, std::string_view a);
void line(int unit, std::string_view a, std::string_view b);
void line(int unit, std::string_view a, std::string_view b, std::string_view c);

// The name, version and date a routine shows in its menu heads and frames
// (the blanks that pad a name or a version are part of what is shown).
struct RoutineIdent {
  std::string_view name, vers, date;
  void head() const { submenuhead(name, vers, date); }
  void error() const { errorhead(name, vers, date); }
  void warning() const { warninghead(name, vers, date); }
  void unknown_answer() const { unknownanswer(name, vers, date); }
};

// The refusal of a data set of the wrong type: the warning frame of `who`
// with the type's name and id (the id in an i field of idwidth columns),
// "INCORRECT DATA TYPE", what is needed and "===> EXITING WITHOUT ACTION".
void incorrecttype(const RoutineIdent& who, std::string_view name, int id, int idwidth, std::string_view need);

// ---- questions with defaults ---------------------------------------------
// A text answer is cut to its variable (the line consumed after a plot takes
// one line whatever it holds); only innamedef refuses a name too long.
// Every question reads its answer from iocom.iunstdin (inlogicdef2: from the
// unit its caller gives) and returns only with a valid value; ierr is always 0.
// At the end of the answer input a question calls the registered handler with
// the unit that ended; when the handler returns true (the run environment left
// the command file and iocom.iunstdin changed) the question is asked again from
// the new unit; otherwise the question reports the end of input and stops the
// program with status 3.
using AnswerEofHandler = bool (*)(int unit);
void set_answer_eof_handler(AnswerEofHandler h);

void ininteg1(int& answer, std::string_view question, int& ierr);
void inintegdef(int& answer, std::string_view question, int def, int& ierr);
void inrealdef(float& answer, std::string_view question, float def, int& ierr);
void inchar1(char* answer, int len, std::string_view question, int& ierr);
void inchardef(char* answer, int len, std::string_view question, std::string_view def, int& ierr);
// As inchardef for a name used as a name (a file, a path): an answer longer
// than the variable (or than 80 characters) is refused and asked again, never cut.
void innamedef(char* answer, int len, std::string_view question, std::string_view def, int& ierr);
void inlogicdef(bool& answer, std::string_view question, bool def, int& ierr);
void inlogicdef2(bool& answer, std::string_view question, bool def, int iunit, int ounit, int& ierr);

template <int N>
void inchar1(FText<N>& answer, std::string_view question, int& ierr) {
  inchar1(answer.c, N, question, ierr);
}
// The default may be the answer variable itself: it is copied before the answer is written.
template <int N>
void inchardef(FText<N>& answer, std::string_view question, std::string_view def, int& ierr) {
  inchardef(answer.c, N, question, def, ierr);
}
template <int N>
void innamedef(FText<N>& answer, std::string_view question, std::string_view def, int& ierr) {
  innamedef(answer.c, N, question, def, ierr);
}

// ---- questions with ranges -----------------------------------------------
void inintegvindef(int& iv, std::string_view question, int ivdef, int ivmin, int ivmax, int& ierr);
void inrealvindef(float& v, std::string_view question, float vdef, float vmin, float vmax, int& ierr);
void inintegvin1(int& iv, std::string_view question, int ivmin, int ivmax, int& ierr);

// ---- severity decision and range checks ----------------------------------
// Levels 0 and 1 ask RESUME / STOP on the keyboard; a stop ends the program
// with status 1. Any other level returns at once.
void errortailstop(int level);
// ier: 0 inside [min,max], 1 below, 2 above (a NaN counts as below the minimum).
void cinvin3(int& ival, int imin, int imax, std::string_view vname, std::string_view rname, int igrav, int& ier);
void crevin3(float& v, float vmin, float vmax, std::string_view vname, std::string_view rname, int igrav, int& ier);
// Region code of each point (x(k), y(k)), k = 1..n, against the box; the
// arrays are plain arrays of n values (x[0] is the first point).
void locate2dbox(int* iloc, float xmin, float xmax, float ymin, float ymax, const float* x, const float* y, int n);

// ---- number-to-text conversion -------------------------------------------
// The text variable is char* text of length len; a successful conversion
// rewrites it whole (the number at its start, blanks after it).
void intg2char(char* text, int len, int& nchar, int nmax, int iv);
void real2charf1(char* text, int len, int& nchar, int ndec, int nmax, float v);
void real2charfe(char* text, int len, int nchar, float v);
void careafmpn(char* text, int len, int m, int n, float v);
void careaempn(char* text, int len, int m, int n, float v);

template <int N>
void intg2char(FText<N>& text, int& nchar, int nmax, int iv) { intg2char(text.c, N, nchar, nmax, iv); }
template <int N>
void real2charf1(FText<N>& text, int& nchar, int ndec, int nmax, float v) {
  real2charf1(text.c, N, nchar, ndec, nmax, v);
}
template <int N>
void real2charfe(FText<N>& text, int nchar, float v) { real2charfe(text.c, N, nchar, v); }
template <int N>
void careafmpn(FText<N>& text, int m, int n, float v) { careafmpn(text.c, N, m, n, v); }
template <int N>
void careaempn(FText<N>& text, int m, int n, float v) { careaempn(text.c, N, m, n, v); }

// ---- text and array helpers ----------------------------------------------
// First and last non-blank positions (1-based); a blank text of length L
// gives L, L; an empty text 1, 0.
void textlen(int& ifirst, int& ilast, std::string_view text);
// The text between the first and last non-blank characters (one blank for a
// blank text), as textlen gives it.
std::string_view trimmed(std::string_view text);
// Characters of the decimal form of ival, minus sign included.
void integlen(int& n, int ival);
// The text after the last '/' of the trimmed path (a final '/' stays);
// nbase counts the whole base name even when base is shorter.
void path2basename(int& nbase, char* base, int len, std::string_view path);
template <int N>
void path2basename(int& nbase, FText<N>& base, std::string_view path) { path2basename(nbase, base.c, N, path); }
// Index k in kmin..kmax of the first iarray(k) == ival (ier 0), else ind 1,
// ier 1. The plain-array form takes a pointer to the element of index kmin.
void ival2ind1(int& ind, int ival, const int* iarray, int kmin, int kmax, int& ier);
template <long Hi, long Lo>
void ival2ind1(int& ind, int ival, const Arr<int, Hi, Lo>& iarray, int kmin, int kmax, int& ier) {
  for (int k = kmin; k <= kmax; ++k) {
    if (iarray(k) == ival) { ind = k; ier = 0; return; }
  }
  ind = 1;
  ier = 1;
}
// Reorder the columns (ordercol: column j takes old column ind(j), wtab holds
// ndim2 values) or the lines (orderline: line i takes old line ind(i), wtab
// holds ndim1 values) of the first nrow x ncol part of a table stored column
// by column with leading dimension ndim1. ind is a plain array (ind[0] is
// ind(1)); every index is checked against its dimension.
void ordercol(float* tab, float* wtab, const int* ind, int ndim1, int ndim2, int nrow, int ncol);
void orderline(float* tab, float* wtab, const int* ind, int ndim1, int ndim2, int nrow, int ncol);

// ---- ASCII pictures (on iocom.iunstdout) ---------------------------------
void carmag33();
void endfun1();
void graben();
void happyface();
void horst();
void sator();
void sorryface();
void tetrakis();
void tetratemple1();
void tetratemple2();

}  // namespace qov
