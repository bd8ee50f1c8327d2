// Severity decision after a serious error, range checks of integer and real
// values with a chosen gravity, and region codes of points against a box.
#include <string>

#include "dialog/dialog.h"
#include "platform/fortio.h"
#include "platform/process.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// Checks one integer or real value against a closed range, settles whether the program goes on
// after an error, and classifies points around a rectangle. Both typed checks run through one
// template, which reports the violation, resets the value if the gravity asks for it, and hands
// the graver cases to errortailstop. That routine either returns to its caller or ends the
// program. The point classifier stands apart from this chain and only warns.
constexpr RoutineIdent kIdent{"locate2dbox", " 1.1", "2024-02-10"};

// Exit status of a stop after a serious error.
constexpr int kErrorStatus = 1;

void lines(std::initializer_list<std::string_view> texts) {
  for (std::string_view t : texts) line(iocom.iunerrout, t);
}

// Closes the open error frame first, because nothing can be printed once the program has stopped.
[[noreturn]] void stop_after_error() {
  errortail00();
  stop_program(kErrorStatus);
}

// What a range check does with a gravity: reset or not, and how the frame closes.
struct Gravity {
  bool reset;
  int base;  // 0..4: the gravity without its reset part
};

// The shared body of cinvin3 and crevin3; T is the value's type.
template <typename T>
void range_check(T& val, T vmin, T vmax, std::string_view vname, std::string_view rname, int igrav, int& ier,
                 const RoutineIdent& who, std::string_view gfmt, std::string_view vfmt) {
  const int ue = iocom.iunerrout;
  // Gravity 3 stays in force when igrav fits neither interval, so a bad gravity still gets the
  // value checked.
  Gravity g{false, 3};
  if (igrav >= 0 && igrav <= 4) {
    g = {false, igrav};
  } else if (igrav >= 10 && igrav <= 14) {
    // Codes 10 to 14 mean 0 to 4 plus a reset: 12 gives base 2 with the value moved to the nearest
    // bound.
    g = {true, igrav - 10};
  } else {
    who.warning();
    fio::write(ue, gfmt, {"gravity =", igrav, "not in [0,4]U[10,14]"});
    line(ue, "==> Do as if gravity = 3");
    warningtail00();
  }
  ier = 0;
  const bool below = !(val >= vmin);  // a value that is not a number counts as below
  const bool above = !below && val > vmax;
  if (!below && !above) return;

  if (g.base == 0) {
    who.warning();
  } else {
    who.error();
  }
  const std::string vn(trimmed(vname));
  line(ue, "Problem in subroutine:", trimmed(rname));
  fio::write(ue, gfmt, {"Gravity level [0-4]U[10,14] =", igrav});
  // Seven items fill three text-and-value pairs and the text of a fourth, hence the repeat count
  // of 4 in the formats.
  fio::write(ue, vfmt, {vn + " =", val, "outside [", vmin, ",", vmax, "]"});
  if (below) {
    fio::write(ue, vfmt, {vn + " =", val, "<", vmin});
    // The reset comes after the lines that show the offending value; done earlier, they would
    // print the bound instead.
    if (g.reset) val = vmin;
    ier = 1;
  } else {
    fio::write(ue, vfmt, {vn + " =", val, ">", vmax});
    if (g.reset) val = vmax;
    ier = 2;
  }
  if (g.reset) {
    fio::write(ue, vfmt, {"==> RESET " + vn + " =", val});
  } else {
    fio::write(ue, vfmt, {"==> UNALTERED " + vn + " =", val});
  }
  if (g.base == 0) {
    warningtail00();
  } else if (g.base == 1) {
    errortail00();
  } else {
    // Bases 2, 3 and 4 become levels 0, 1 and 2; with base 4 the caller never gets control back.
    errortailstop(g.base - 2);
  }
}

}  // namespace

// Expects an error frame already opened by the caller, and closes it on each path of levels 0 to
// 2.
void errortailstop(int level) {
  const int ue = iocom.iunerrout;
  bool answer = true;
  int ierr = 0;
  switch (level) {
    case 0:
      lines({"RECOVERABLE ERROR ==> RESUMING EXECUTION ADVISED"});
      inlogicdef2(answer, "RESUME", true, iocom.iunerrin, ue, ierr);
      if (answer) {
        lines({"RESUMING EXECUTION"});
        errortail00();
        return;
      }
      lines({"EXECUTION STOPPED BY USER", "AFTER RECOVERABLE ERROR"});
      // Does not return, so control cannot fall into the next case.
      stop_after_error();
    case 1:
      sorryface();
      lines({"UNRECOVERABLE ERROR ==> QUITTING ADVISED"});
      inlogicdef2(answer, "STOP", true, iocom.iunerrin, ue, ierr);
      if (answer) {
        lines({"EXECUTION STOPPED BY USER", "AFTER UNRECOVERABLE ERROR", "Copying the above information",
               "and sending it to the program author", "might be helpful"});
        stop_after_error();
      }
      lines({"ENTERING THE TWILIGHT ZONE OF COMPUTING !", "THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE",
             "RESUMING EXECUTION"});
      errortail00();
      return;
    case 2:
      sorryface();
      lines({"UNRECOVERABLE ERROR", "EXECUTION STOPPED BY PROGRAM", "Copying the above information",
             "and sending it to the program author", "might be helpful"});
      stop_after_error();
    default: return;
  }
}

void cinvin3(int& ival, int imin, int imax, std::string_view vname, std::string_view rname, int igrav, int& ier) {
  range_check(ival, imin, imax, vname, rname, igrav, ier, {"cinvin3    ", " 5.0", "2024-02-13"}, "(4(1x,a,1x,i8))",
              "(4(1x,a,1x,i8))");
}

// Needs two formats, since the gravity is an integer while the value and its bounds are real.
void crevin3(float& v, float vmin, float vmax, std::string_view vname, std::string_view rname, int igrav, int& ier) {
  range_check(v, vmin, vmax, vname, rname, igrav, ier, {"crevin3    ", " 4.0", "2024-02-13"}, "(4(1x,a,1x,i3))",
              "(4(1x,a,1x,g14.4))");
}

// Codes run clockwise from 1 at the upper left to 8 at the left, with 0 inside, edges included. In
// a box from 0 to 10 both ways, the point (12, -3) takes row 2 and column 2, hence code 5.
void locate2dbox(int* iloc, float xmin, float xmax, float ymin, float ymax, const float* x, const float* y, int n) {
  // Region codes by row (above, inside, below) and column (left, inside, right).
  static constexpr int kCode[3][3] = {{1, 2, 3}, {8, 0, 4}, {7, 6, 5}};
  const int uo = iocom.iunstdout;
  auto range_warning = [uo](std::string_view axis, std::string_view vlab, float v, std::string_view lolab, float lo,
                            std::string_view hilab, float hi, int code) {
    kIdent.warning();
    line(uo, std::string(axis) + " RANGE TEST FAILED FOR:");
    fio::write(uo, "(1x,a,1x,g12.5)", {vlab, v});
    fio::write(uo, "(1x,a,1x,g12.5)", {lolab, lo});
    fio::write(uo, "(1x,a,1x,g12.5)", {hilab, hi});
    fio::write(uo, "(1x,a,1x,i3)", {"=> SET LOCATION =", code});
    warningtail00();
  };
  for (int k = 0; k < n; ++k) {
    const float xk = x[k], yk = y[k];
    int row = 0;
    if (yk > ymax) {
      row = 0;
    } else if (yk >= ymin) {
      row = 1;
    } else if (yk < ymin) {
      row = 2;
    } else {
      // A yk that is not a number fails all three comparisons and ends here; x is then not tested,
      // so -2 prevails over -1.
      iloc[k] = -2;
      range_warning("Y", "Y    =", yk, "Ymin =", ymin, "Ymax =", ymax, -2);
      continue;
    }
    int col = 0;
    if (xmin > xk) {
      col = 0;
    } else if (xmax >= xk) {
      col = 1;
    } else if (xk > xmax) {
      col = 2;
    } else {
      iloc[k] = -1;
      range_warning("X", "X    =", xk, "Xmin =", xmin, "Xmax =", xmax, -1);
      continue;
    }
    iloc[k] = kCode[row][col];
  }
}

}  // namespace qov
