// Trend-plunge fault files (ADTP2I, DAPT2I): reading, validation, sense of slip,
// plunge and slip checks, rakes, and the tables of rejected and doubtful data.
#include <cmath>
#include <string>
#include <string_view>

#include "columnfile/columnfile.h"
#include "dialog/dialog.h"
#include "fault/fault.h"
#include "math/geometry.h"
#include "platform/checked_array.h"
#include "platform/fortio.h"
#include "platform/ftext.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

constexpr RoutineIdent kIdent{"rtpfs2ak", " 4.0", "2018-05-30"};

// Class limits of the plunge excess and of the slip-plane angle: 3 and 10 degrees.
constexpr float kLimit1 = 0.05235988f, kLimit2 = 0.17453292f;

constexpr std::string_view kVerify = "VERIFY", kFix = "FIX ERROR";

// Comments of the rejection codes 1 to 4.
constexpr std::string_view kRejected[4] = {
    "Movement type out of [1,4]",
    "Dip out of [0,90]",
    "Plunge out of [0,90]",
    "Trend - strike out of [0,180]",
};

// Comments and to-do texts are left-aligned in their fields, as the column heads are.
struct Remark {
  std::string_view comment, todo;
};
// Plunge classes 1 to 3 (plunge steeper than the dip by up to 3, 10, more degrees).
constexpr Remark kPlungeRemark[3] = {
    {"Plunge slightly out of [0,dip]", kFix},
    {"Plunge moderately out of [0,dip]", kFix},
    {"Plunge severely out of [0,dip]", kFix},
};
// Slip classes 1 (moderate) and 2 (severe); class 0 (slight) has no remark.
constexpr Remark kSlipRemark[2] = {
    {"Slip moderately out of plane", kVerify},
    {"Slip severely out of plane", kFix},
};
// Status 1 and 2 of the rake conversion.
constexpr Remark kStatusRemark[2] = {
    {"Plunge out of [0,dip]", kFix},
    {"Conflicting movement and strike/trend", kFix},
};

// Work arrays of one call: index i the data read, k the data stored.
struct TpWork {
  Arr<float, kMaxFs> azmd1, dipd1, sltrnd1, slplnd1;  // dip direction, dip, trend, plunge as read (degrees)
  Arr<int, kMaxFs> imvt1, inpid1;                     // movement type and id as read
  Arr<int, kMaxFs> itag1;                             // accepted (1) / rejected (0), then plunge class
  Arr<int, kMaxFs> itag3;                             // rejection code, then rake status
  Arr<int, kMaxFs> ilinefile;                         // datum number of stored datum k
  Arr<float, kMaxFs> dazim2, slplnd2, errangle;       // Dazim, signed plunge, slip-plane angle
  Arr<int, kMaxFs> itag2;                             // slip class 0 slight, 1 moderate, 2 severe
};
TpWork w;

void text_int(std::string_view t, int v) { fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {t, v}); }

// Dip direction to trend minus strike, reduced into (-180, 180].
float dazim_of(float trend, float dipdir) {
  float d = trend - dipdir + 90.0f;
  moducr(&d, &d, 360.0f, 1);
  return d;
}

// Trend minus strike of datum i. A slip line vertical up to the rounding of
// its plunge has no trend: the file may give any (a table that qov writes
// gives trend 0), and the line is taken along the dip direction (90), the
// trend that neither the side of the strike line, nor the sense of a
// strike-slip movement type, nor the rake of a gentle plane can take for a
// horizontal direction it does not have. Every other line keeps its trend.
float line_dazim(int i) {
  if (std::fabs(std::cos(rad(w.slplnd1(i)))) <= kVerticalSlipCos) return 90.0f;
  return dazim_of(w.sltrnd1(i), w.azmd1(i));
}

void rejected_table(int nread) {
  const int out = iocom.iunstdout;
  kIdent.error();
  fio::write(out, "(1x,79('-'))", {});
  line("         REJECTED ERRONEOUS INPUT DATA");
  line("    SHOULD CORRECT THE INPUT FILE MANUALLY");
  fio::write(out, "(1x,79('-'))", {});
  fio::write(out, "(1x,a4,2(1x,a6,1x,a5),a3,a5,1x,a7,24x,a5)",
             {"#inp", "dipaz", "dip", "trend", "plunge", "mvt", "id", "comment", "to do"});
  fio::write(out, "(1x,79('-'))", {});
  for (int i = 1; i <= nread; ++i) {
    if (w.itag1(i) != 0) continue;
    // A value as the file gave it widens its field rather than show asterisks.
    fio::write(out, "(1x,i4,2(1x,f6.1,1x,f5.1),1x,i1,1x,i5,1x,a30,1x,a9)",
               {i, w.azmd1(i), w.dipd1(i), w.sltrnd1(i), w.slplnd1(i), w.imvt1(i),
                w.inpid1(i), FText<30>(kRejected[w.itag3(i) - 1]), FText<9>(kFix)});
  }
  fio::write(out, "(1x,79('-'))", {});
  errortail00();
}

void summary_table(int severity, int n, const int* id) {
  const int out = iocom.iunstdout;
  if (severity == 2) kIdent.error();
  if (severity == 1) kIdent.warning();
  fio::write(out, "(1x,105('-'))", {});
  line("   ACCEPTED INPUT DATA: SUMMARY OF PROBLEMS");
  line("  ERRONEOUS DATA ARE AUTOMATICALLY CORRECTED");
  line("  YET SHOULD CORRECT THE INPUT FILE MANUALLY");
  fio::write(out, "(1x,105('-'))", {});
  line("#inp = input file data #   #sto = stored index #");
  line("Asp = (slip,plane) angle   Dazim = trend - strike");
  fio::write(out, "(1x,a,1x,f10.3)", {"Asp threshold 1 =", deg(kLimit1)});
  fio::write(out, "(1x,a,1x,f10.3)", {"Asp threshold 2 =", deg(kLimit2)});
  line("Calculations rely on plunge for dip > 60 deg");
  line("                     trend  for dip < 60 deg");
  fio::write(out, "(1x,105('-'))", {});
  fio::write(out, "(2(1x,a4),2(1x,a5,1x,a4),a3,a5,1x,a6,1x,a5,1x,a4,1x,a7,        31x,a5)",
             {"#sto", "#inp", "dipdir", "dip", "trend", "plunge", "mvt", "id", "Dazim", "plunge", "Asp", "comment",
              "to do"});
  for (int k = 1; k <= n; ++k) {
    Remark rem[3];
    int nrem = 0;
    if (w.itag1(k) > 0) rem[nrem++] = kPlungeRemark[w.itag1(k) - 1];
    if (w.itag2(k) > 0) rem[nrem++] = kSlipRemark[w.itag2(k) - 1];
    if (w.itag3(k) > 0) rem[nrem++] = kStatusRemark[w.itag3(k) - 1];
    if (nrem == 0) continue;
    const int i = w.ilinefile(k);
    fio::write(out, "(2(1x,i4),2(1x,f5.1,1x,f4.1),1x,i1,1x,i5,1x,f6.1,        1x,f5.1,1x,f4.1,1x,a37,1x,a9)",
               {k, i, w.azmd1(i), w.dipd1(i), w.sltrnd1(i), w.slplnd1(i), w.imvt1(i),
                id[k - 1], deg(w.dazim2(k)), deg(w.slplnd2(k)), deg(w.errangle(k)), FText<37>(rem[0].comment),
                FText<9>(rem[0].todo)});
    for (int j = 1; j < nrem; ++j) {
      fio::write(out, "(59x,a37,1x,a9)", {FText<37>(rem[j].comment), FText<9>(rem[j].todo)});
    }
  }
  fio::write(out, "(1x,105('-'))", {});
  if (severity == 2) errortail00();
  if (severity == 1) warningtail00();
}

// Class 0, 1 or 2 of an angle against the two limits.
int grade(float a) { return a <= kLimit1 ? 0 : (a <= kLimit2 ? 1 : 2); }

}  // namespace

void rtpfs2ak(float* strr, float* dipr, float* rake, int* id, int& n, int& ierr, int ndim, int iunit, int iformat) {
  const int out = iocom.iunstdout;
  ierr = 0;
  if (iformat != 1 && iformat != 2) {
    kIdent.error();
    line("incorrect format type");
    text_int("iformat", iformat);
    line("==> NO ACTION");
    errortail00();
    ierr = 2;
    n = 0;
    return;
  }
  // The work arrays hold kMaxFs data: a larger capacity is cut to it.
  const int cap = ndim < 0 ? 0 : (ndim > kMaxFs ? kMaxFs : ndim);

  line("Reading input file begins");
  int nread = 0;
  bool ended = false, failed = false;
  for (int i = 1; i <= cap; ++i) {
    float v1 = 0, v2 = 0, v3 = 0, v4 = 0;
    int mvt = 0, idv = 0;
    const fio::Target t[] = {v1, v2, v3, v4, mvt, idv};
    const int st = fsreaddatum(iunit, t, i, kIdent);
    if (st == fio::kEnd) {
      ended = true;
      break;
    }
    if (st != fio::kOk) {
      kIdent.error();
      text_int("Last read line = ", i - 1);
      fio::write(out, "(1x,a,1x,i6,1x,a)", {"Error when trying to read the", i, "th data line"});
      line("Unrecoverable error");
      line("===> ABORTING FILE READING");
      line("===> INPUT IS INCOMPLETE");
      errortail00();
      ierr = 1;
      failed = true;
      break;
    }
    // The tables and the checks take dip direction, dip, trend, plunge in this order.
    if (iformat == 1) {
      w.azmd1(i) = v1;
      w.dipd1(i) = v2;
      w.sltrnd1(i) = v3;
      w.slplnd1(i) = v4;
    } else {
      w.dipd1(i) = v1;
      w.azmd1(i) = v2;
      w.slplnd1(i) = v3;
      w.sltrnd1(i) = v4;
    }
    w.imvt1(i) = mvt;
    w.inpid1(i) = idv;
    nread = i;
  }
  // At the capacity only a further datum means that the file was cut; blank
  // lines up to the end of the file are no data.
  if (!ended && !failed && !readmoredata(iunit)) ended = true;
  if (ended) {
    line("Reading from input file is complete");
    text_int("Last read line = ", nread);
  } else if (!failed) {
    kIdent.warning();
    text_int("Last read line = ", cap);
    text_int("Stopped at max nb of data =", cap);
    line("===> DATA ARE MOST PROBABLY NOT FULLY READ");
    warningtail00();
    ierr = 1;
  }
  if (nread == 0) {
    kIdent.warning();
    line("END OF INPUT:");
    line("NO DATA HAVE BEEN READ");
    warningtail00();
    ierr = ended ? 3 : 2;
    return;
  }

  // Validation: the first failing check gives the rejection code (the read
  // refuses a value that is not finite, so the checks see numbers).
  for (int i = 1; i <= nread; ++i) {
    const float dip = w.dipd1(i), pl = w.slplnd1(i);
    const float dz = line_dazim(i);
    int code = 0;
    if (w.imvt1(i) < 1 || w.imvt1(i) > 4) {
      code = 1;
    } else if (!std::isfinite(dip) || dip < 0.0f || dip > 90.0f) {
      code = 2;
    } else if (!std::isfinite(pl) || pl < 0.0f || pl > 90.0f) {
      code = 3;
    } else if (!std::isfinite(dz) || dz < 0.0f) {
      code = 4;
    }
    w.itag1(i) = code == 0 ? 1 : 0;
    w.itag3(i) = code;
    if (code != 0) ierr = 1;
  }
  if (ierr == 1) rejected_table(nread);

  // Storing the accepted data in file order.
  int nk = 0;
  for (int i = 1; i <= nread; ++i) {
    if (w.itag1(i) == 0) continue;
    ++nk;
    strr[nk - 1] = w.azmd1(i) - 90.0f;
    dipr[nk - 1] = w.dipd1(i);
    id[nk - 1] = w.inpid1(i);
    w.dazim2(nk) = line_dazim(i);
    w.slplnd2(nk) = w.slplnd1(i);
    w.ilinefile(nk) = i;
  }
  n = nk;

  // Sense of slip: the movement type tells which end of the line is the
  // slip vector; reversing turns the trend by 180 and negates the plunge.
  for (int k = 1; k <= nk; ++k) {
    const float dz = w.dazim2(k);
    bool reverse = false;
    switch (w.imvt1(w.ilinefile(k))) {
      case 1: reverse = true; break;            // reverse: slip rises
      case 2: reverse = false; break;           // normal: slip descends
      case 3: reverse = dz < 90.0f; break;      // dextral: backward along the strike
      default: reverse = dz > 90.0f; break;     // 4, sinistral: forward along the strike
    }
    if (reverse) {
      w.dazim2(k) = dz == 0.0f ? 180.0f : dz - 180.0f;
      w.slplnd2(k) = w.slplnd2(k) == 0.0f ? 0.0f : -w.slplnd2(k);
    }
  }

  modulr(strr, strr, 360.0f, nk);
  for (int k = 0; k < nk; ++k) {
    if (strr[k] >= 360.0f) strr[k] = 0.0f;  // a remainder just below 0 rounded up to the period
  }
  deg2rad(strr, strr, nk);
  deg2rad(dipr, dipr, nk);
  deg2rad(w.dazim2.data(), w.dazim2.data(), nk);
  deg2rad(w.slplnd2.data(), w.slplnd2.data(), nk);

  // Plunge against dip: a plunge steeper than the dip is graded and cut to the dip.
  for (int k = 1; k <= nk; ++k) {
    const float d = std::fabs(w.slplnd2(k)) - dipr[k - 1];
    if (d > 0.0f) {
      w.itag1(k) = d <= kLimit1 ? 1 : (d <= kLimit2 ? 2 : 3);
      w.slplnd2(k) = w.slplnd2(k) < 0.0f ? -dipr[k - 1] : dipr[k - 1];
    } else {
      w.itag1(k) = 0;
    }
  }
  // Slip line against plane.
  tpd2ang(w.errangle.data(), w.dazim2.data(), w.slplnd2.data(), dipr, nk);
  for (int k = 1; k <= nk; ++k) w.itag2(k) = grade(w.errangle(k));
  // Rakes, with the status of each datum.
  dap2r2(rake, w.itag3.data(), w.dazim2.data(), w.slplnd2.data(), dipr, nk);

  int severity = 0;
  for (int k = 1; k <= nk; ++k) {
    if (w.itag1(k) > 0 || w.itag2(k) == 2 || w.itag3(k) > 0) {
      severity = 2;
      break;
    }
    if (w.itag2(k) == 1) severity = 1;
  }
  if (severity == 2 && ierr == 0) ierr = 1;
  summary_table(severity, nk, id);
}

}  // namespace qov
