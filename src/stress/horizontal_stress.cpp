// Horizontal stress and vertical axis (main menu 230): the axis closest to
// vertical, the SHmax azimuth and the vertical quality of every tensor.
#include <cmath>
#include <string_view>

#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov {

// Projects each stress tensor onto the horizontal and vertical from the azimuths and plunges of
// its three axes, working in radians on the columns of the shared set sttblk1. The entry routine
// must first be called with inter 4 or 5 to set the parameters held here; other calls run a menu
// until 99. Choice 100 extends the data type with the result columns, then fills them through
// siap2sv2. The listing reads those stored columns through writepbsv2 and converts to degrees only
// on output.
Stt2ShvPar stt2shvpar;

namespace {

constexpr RoutineIdent kSiap2sv{"siap2sv", " 2.0", "2008-01-23"};

constexpr RoutineIdent kIdent{"stt2shv", " 1.4", "23-01-2008"};

// Writes each label and value pair with its own call, so every pair gets its own line under the
// message.
void siap2sv_error(std::initializer_list<std::pair<std::string_view, int>> values,
                   std::string_view text) {
  kSiap2sv.error();
  line(text);
  for (const auto& [label, v] : values)
    fio::write(iocom.iunstdout, "(5(1x,a,1x,i10))", {label, v});
  errortail00();
}

void type_warning(std::string_view what, std::string_view outcome) {
  kIdent.warning();
  fio::write(iocom.iunstdout, "(3(1x,a))",
             {"DATA TYPE =", sttblk2.typsttnam(sttblk1.itypstt)});
  line(what);
  line(outcome);
  warningtail00();
}

// Needs both the Sh results and the axes in the current type. own_dashes is false straight after a
// computation, which has just drawn the same rule.
void listing(bool own_dashes) {
  const SttBlk1& b1 = sttblk1;
  if (b1.lshstt == 0 || b1.laxstt == 0) {
    type_warning("NO Sv PLUNGE LISTING FOR THIS DATA TYPE", "===> NO ACTION");
    return;
  }
  if (own_dashes) line(dashes(43));
  fio::write(iocom.iunstdout, "(2(1x,a,1x,f10.3))",
             {"minimum Sv plunge required =", stt2shvpar.plsvmin});
  line("data with plunge lower than minimum:");
  // Rows are picked by the quality flags already stored, not by comparing plunges with plsvmin
  // here; a threshold changed by choice 50 affects the selection only once choice 100 has run
  // again.
  writepbsv2(sttrcol(sttcol(b1.ivazshstt)), b1.istt.col(sttcol(b1.ivisvstt)), b1.istt.col(sttcol(b1.ivvqstt)),
             sttrcol(sttcol(b1.ivazstt(1))), sttrcol(sttcol(b1.ivplstt(1))), sttrcol(sttcol(b1.ivazstt(2))),
             sttrcol(sttcol(b1.ivplstt(2))), sttrcol(sttcol(b1.ivazstt(3))), sttrcol(sttcol(b1.ivplstt(3))), b1.nstt,
             iocom.iunstdout);
}

// Command 100; true when the results were computed.
bool compute() {
  SttBlk1& b1 = sttblk1;
  int id = b1.idtypstt(b1.itypstt);
  switch (id) {
    case 200: case 202: case 203: case 250: case 252: case 253:
      // The type with Sh and Sv results is the plain one plus 10, for instance 253 becomes 263.
      // This comes before the column lookups below, which need the result columns to exist.
      id += 10;
      stttype(id, 11);
      break;
    case 210: case 212: case 213: case 260: case 262: case 263: {
      type_warning("Sh-Sv ALREADY COMPUTED", "=> CALCULATION WILL OVERWRITE THEM");
      bool yes = true;
      int ier = 0;
      inlogicdef(yes, "to overwrite current Sh, Sv data", true, ier);
      if (!yes) {
        line("==> NO ACTION");
        return false;
      }
      break;
    }
    default:
      type_warning("NO Sh-Sv COMPUTATION FROM THIS DATA TYPE", "===> NO ACTION");
      return false;
  }
  if (b1.lshstt == 0) return false;  // the extension was refused and has said so
  line(dashes(43));
  line("Projecting S1,S2,S3 -> Sh1,Sh2,Sv");
  siap2sv2(sttrcol(sttcol(b1.ivazshstt)), b1.istt.col(sttcol(b1.ivisvstt)), b1.istt.col(sttcol(b1.ivvqstt)),
           sttrcol(sttcol(b1.ivazstt(1))), sttrcol(sttcol(b1.ivplstt(1))), sttrcol(sttcol(b1.ivazstt(2))),
           sttrcol(sttcol(b1.ivplstt(2))), sttrcol(sttcol(b1.ivazstt(3))), sttrcol(sttcol(b1.ivplstt(3))),
           stt2shvpar.plsvminr, b1.nstt);
  fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {"nb of projected data =", b1.nstt});
  line(dashes(43));
  return true;
}

void menu() {
  const int out = iocom.iunstdout;
  line(dashes(43));
  line("PARAMS");
  fio::write(out, "(2(1x,a,1x,f10.3))", {"Minimum Sv plunge ..........50", stt2shvpar.plsvmin});
  fio::write(out, "(1x,a,1x,l1)", {"List low plunge ............51", stt2shvpar.llowpl});
  int ilist = 0;
  sttdatastatus(ilist, out, 1);
  line(dashes(43));
  line("COMPUTE Sv,Sh .............100");
  line("LIST LOW PLUNGE ...........110");
  line("EXIT .......................99");
  line(dashes(43));
  menutail();
}

}  // namespace

// Marker for a row without a result, in radians like the rest of the column, so deg() on output
// gives the degree constant back.
float azshnotcomputed() { return kAzShNotComputedDeg * anglerad.degtorad; }

void stt2shv(int inter) {
  Stt2ShvPar& p = stt2shvpar;
  if (inter == 4 || inter == 5) {
    kIdent.head();
    line("INITIALIZING S1,2,3 -> SH,h,v");
    p.plsvmin = 70.0f;
    fio::write(iocom.iunstdout, "(2(1x,a,1x,f10.3))", {"Sv plunge threshold =", p.plsvmin});
    // plsvminr is the radian copy that the computation uses, while plsvmin is the one shown and
    // edited. Both must change together, here and in choice 50.
    deg2rad(&p.plsvminr, &p.plsvmin, 1);
    p.llowpl = true;
    return;
  }
  if (sttblk1.nstt < 1) {
    kIdent.warning();
    fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {"Number of saved tensors =", sttblk1.nstt});
    line("==> CANNOT PROCEED");
    line("==> EXITING");
    warningtail00();
    return;
  }
  for (;;) {
    kIdent.head();
    if (iocom.lwito(2)) menu();
    int choice = 0, ier = 0;
    ininteg1(choice, "your choice", ier);
    switch (choice) {
      case 50:
        inrealvindef(p.plsvmin, "Minimum Sv plunge (deg)", p.plsvmin, 0.0f, 90.0f, ier);
        deg2rad(&p.plsvminr, &p.plsvmin, 1);
        break;
      case 51:
        inlogicdef(p.llowpl, "list low plunge", p.llowpl, ier);
        break;
      case 100:
        if (compute() && p.llowpl) listing(false);
        break;
      case 110:
        listing(true);
        break;
      case 99:
        return;
      default:
        break;
    }
  }
}

// Angles and plmin are in radians. The steepest axis is taken as vertical and the flattest one
// fixes the SHmax azimuth, directly or turned by 90 degrees. Plunge signs are ignored.
void siap2sv2(float* azsh, int* isv, int* ivq, const float* az1, const float* pl1,
              const float* az2, const float* pl2, const float* az3, const float* pl3,
              float plmin, int n) {
  const float pio2 = anglerad.pio2;
  const float pi = anglerad.pi;
  const float* const az[3] = {az1, az2, az3};
  const float* const pl[3] = {pl1, pl2, pl3};
  for (int i = 1; i <= n; ++i) {
    const int x = i - 1;
    isv[x] = 0;
    int ishmax = 0;
    float largest = 0.0f;
    // Starts above pi/2, about 1.571, so any plunge in range replaces it.
    float smallest = 2.0f;
    float plsr[3];
    bool finite = true;
    for (int k = 0; k < 3; ++k) {
      plsr[k] = std::fabs(pl[k][x]);
      finite = finite && std::isfinite(pl[k][x]) && std::isfinite(az[k][x]);
    }
    for (int k = 0; k < 3; ++k) {
      int ier = 0;
      // A plunge out of range is reported with its axis and row, but the row is still processed.
      crevin3(plsr[k], 0.0f, anglerads.pio2s, "plunge", "siap2sv", 11, ier);
      if (ier != 0)
        siap2sv_error({{"iSi     =", k + 1}, {"data nb =", i}}, "Out of range plunge for");
    }
    for (int k = 0; k < 3; ++k) {
      // Strict comparisons give ties to the lower-numbered axis, for the steepest and the flattest
      // alike.
      if (plsr[k] > largest) {
        isv[x] = k + 1;
        largest = plsr[k];
      }
      if (plsr[k] < smallest) {
        ishmax = k + 1;
        smallest = plsr[k];
      }
    }
    bool done = finite;
    if (done) {
      // S1 is the largest stress and S3 the smallest. A flat S1 gives SHmax itself, and so does a
      // flat S2 under a vertical S1. With S3 vertical, or S3 itself flattest, SHmax lies at right
      // angles to the flat axis. Plunges of 10, 5 and 79 degrees make S3 vertical and S2 flattest,
      // so an S2 azimuth of 120 gives 210, reduced below to 30.
      if (ishmax == 1) {
        azsh[x] = az1[x];
      } else if (ishmax == 2 && isv[x] == 1) {
        azsh[x] = az2[x];
      } else if (ishmax == 2 && isv[x] == 3) {
        azsh[x] = az2[x] + pio2;
      } else if (ishmax == 3) {
        azsh[x] = az3[x] + pio2;
      } else {
        done = false;
      }
    }
    if (!done) {
      // Not computable: marked, never left with what the row held before.
      siap2sv_error({{"iShmax  =", ishmax}, {"iSv     =", isv[x]}, {"data nb =", i}},
                    "Out of range value");
      // Axis 0 and quality 0 go with the marker, so the low plunge table also lists these rows.
      // The continue keeps the marker from being reduced modulo pi.
      azsh[x] = azshnotcomputed();
      isv[x] = 0;
      ivq[x] = 0;
      continue;
    }
    // A plunge equal to the threshold passes: with 70 degrees, 70 gives 1 and 65 gives 0.
    ivq[x] = plmin > largest ? 0 : 1;
    // SHmax is a line without a sense, so azimuths 180 degrees apart are the same and half a turn
    // is enough.
    modulr(&azsh[x], &azsh[x], pi, 1);
    // Rounding can leave exactly pi, which is stored as 0 to keep the range half open.
    if (azsh[x] >= pi) azsh[x] = 0.0f;
  }
}

void writepbsv2(const float* azsh, const int* isv, const int* ivq, const float* az1,
                const float* pl1, const float* az2, const float* pl2, const float* az3,
                const float* pl3, int n, int iunit) {
  // Unit 6 gets a boxed table with bars and rules, other units get tab-separated columns. Header
  // and rows are both 72 characters wide after the leading blank, matching the rules; a changed
  // field width must be carried through all of them.
  const std::string_view s = iunit == 6 ? "|" : "\t";
  if (iunit == 6) fio::write(iunit, "(1x,72('-'))", {});
  fio::write(iunit, "(1x,a1,a7,a1,a3,   a1,a7  ,3(a1,a7,  a1,a6),  a1,a5,      a1)",
             {s, "Data nb", s, "isv", s, "AzShmax", s, "S1_azim", s, "S1_plg", s, "S2_azim", s,
              "S2_plg", s, "S3_azim", s, "S3_plg", s, "vqual", s});
  if (iunit == 6) fio::write(iunit, "(1x,72('-'))", {});
  for (int i = 1; i <= n; ++i) {
    const int x = i - 1;
    // Only rows of quality 0 are printed, under their original data number, so the numbering can
    // have gaps.
    if (ivq[x] >= 1) continue;
    fio::write(iunit, "(1x,a1,i7,a1,i2,1x,a1,f7.1,3(a1,f7.1,a1,f6.1),a1,2x,i1,2x,a1)",
               {s, i, s, isv[x], s, deg(azsh[x]), s, deg(az1[x]), s, deg(pl1[x]), s,
                deg(az2[x]), s, deg(pl2[x]), s, deg(az3[x]), s, deg(pl3[x]), s, ivq[x], s});
  }
}

}  // namespace qov
