// Optimal planes menu (main menu 155): its saved settings, the menu and its
// questions, the plot handling and the result page after a computation.
#include <cmath>
#include <string>

#include "diagrams/diagrams.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "fault/fault.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"
#include "search/conversion_common.h"
#include "search/menu_lines.h"
#include "search/search.h"
#include "stress/stress.h"

namespace qov {

// Runs the menu that turns stress tensors into conjugate or nodal planes. A call with inter 4 or 5
// only fills the settings and both sets of frames, and must come before any computation. Other
// calls need stress axes, start from the whole tensor set and pass the menu table with its
// callbacks to conv::stay. The range sits in file variables shared by the table, the commands, the
// computation and the result page.
constinit Stt2CpsPar stt2cpspar;

namespace {

// The tensor range of one stay in the menu.
int i1cps = 0, i2cps = 0, ncps = 0;

using menulines::Kind;
using menulines::Line;

// The table holds addresses, not values, so it can be constant and still show later changes. The
// number at the end of a text is display only; the codes are acted on elsewhere.
constexpr Line kMenu[] = {
    {Kind::Text, dashes(43)},
    {Kind::Text, "PLOT PARAMETERS"},
    {Kind::Name, "plot file name :", stt2cpspar.plotfilcps.c, 50},
    {Kind::Text, "open plot file ........................10"},
    {Kind::Text, "Modify scaling and layout .............11"},
    {Kind::Text, "Modify plot attributes ................12"},
    {Kind::I4, "Plot results ..........................14", &stt2cpspar.iplotcps},
    {Kind::Text, "Close file = end plot .................20"},
    {Kind::Text, dashes(43)},
    {Kind::Text, "REPRESENTATION:"},
    {Kind::Text, "Modify stereo projection ..............31"},
    {Kind::FaultStatus, ""},
    {Kind::Text, dashes(43)},
    {Kind::Text, "FAULT DATA PARAMETERS"},
    {Kind::I6, "nb that will be saved:", &ncps},
    {Kind::I4, "plot fault id .........................56", &stt2cpspar.iplotidcps},
    {Kind::Text, "Fault & slip symbols ..................58"},
    {Kind::StressStatus, ""},
    {Kind::Text, dashes(43)},
    {Kind::Text, "STRESS TENSORS PARAMETERS"},
    {Kind::I6, "Initial stress tensor to use ..........61", &i1cps},
    {Kind::I6, "Final   stress tensor to use ..........62", &i2cps},
    {Kind::I4, "plot stress id ........................66", &stt2cpspar.iplotidsttcps},
    {Kind::Text, "stress axis symbol ....................68"},
    {Kind::Text, dashes(43)},
    {Kind::Text, "COMPUTATION PARAMETERS"},
    {Kind::F63, "friction angle in deg .................81", &stt2cpspar.fricdegcps},
    {Kind::F63, "friction coefficient ..................82", &stt2cpspar.fricmucps},
    {Kind::Text, dashes(43)},
    {Kind::Text, "COMPUTE CONJUGATE PLANES .............100"},
    {Kind::Text, "COMPUTE NODAL PLANES .................110"},
    {Kind::Text, dashes(43)},
    {Kind::Text, "EXIT ..................................99"},
};

// The two frames of a rotation a about S2: R(a), and R(a) mirrored through
// the plane of S1 and S2 with its B axis reversed.
void plane_frames(Arr2<float, 9, 2>& e, float a) {
  m33yrot(e.col(1), a);
  m33yrot(e.col(2), a);
  // Negating row 3 alone would give a left-handed frame; reversing entry (2,2) as well brings the
  // determinant back to +1. Entry (3,2) is zero in a rotation about the second axis and needs no
  // change.
  for (int ij : {3, 5, 9}) e(ij, 2) = -e(ij, 2);  // entries (3,1), (2,2), (3,3)
}

// The angle is 45 degrees less half the friction angle: 30 degrees of friction gives 30, and no
// friction gives 45, where es0 equals eq0. It must run after each change of friction, or es0 stays
// at the old angle.
void friction_update() {
  Stt2CpsPar& p = stt2cpspar;
  p.rotangcps = anglerad.pio4 - 0.5f * p.fricphicps;
  plane_frames(p.es0, p.rotangcps);
}

void defaults() {
  Stt2CpsPar& p = stt2cpspar;
  conv::start_defaults(kStt2Cps, {p.fricmucps, p.fricphicps, p.fricdegcps});
  friction_update();
  // The nodal frames do not depend on friction, so they are built once here and left alone by
  // friction_update.
  plane_frames(p.eq0, anglerad.pio4);
  p.iplotcps = 1;
  p.iplotidcps = 1;
  p.iplotidsttcps = 1;
  conv::default_page(p.isubplt, p.plotnam);
}

void command(int code) {
  Stt2CpsPar& p = stt2cpspar;
  const int nstt = sttblk1.nstt;
  if (conv::shared_command(code, {p.fricmucps, p.fricphicps, p.fricdegcps}, friction_update,
                           {p.iplotcps, p.iplotidcps, p.iplotidsttcps}))
    return;
  if (code == 61) {
    conv::ask_first(kStt2Cps, i1cps, i2cps, nstt, "initial stress tensor to use", "Nb of stress tensors");
  } else if (code == 62) {
    conv::ask_last(kStt2Cps, i2cps, i1cps, nstt, "final stress tensor to use", "Nb of stress tensors");
  }
  // Keeps the count shown in the menu in step with the range: tensors 3 to 7 give 5.
  ncps = i2cps - i1cps + 1;
}

// The menu code goes through unchanged, since stt2cpscomp picks es0 for 100 and eq0 otherwise.
void compute(int code) { stt2cpscomp(code, i1cps, i2cps); }

void page(int code) {
  const Stt2CpsPar& p = stt2cpspar;
  // The faults are passed as rows 1 to nfs because the computation saves them from row 1, while
  // the tensors keep their own range.
  conv::result_page({code, p.iplotidcps, p.iplotidsttcps, 1, fsblk1.nfs, i1cps, i2cps, ncps, p.isubplt, p.plotnam});
}

}  // namespace

void stt2cps(int inter) {
  ssubinfo2(kStt2Cps.name, kStt2Cps.vers, kStt2Cps.date);
  if (inter == 4 || inter == 5) {
    defaults();
    ssubexitinfo(kStt2Cps.name, kStt2Cps.vers, kStt2Cps.date);
    return;
  }
  const SttBlk1& s = sttblk1;
  if (s.laxstt == 0) {
    incorrecttype(kStt2Cps, sttblk2.typsttnam(s.itypstt).sv(), s.idtypstt(s.itypstt), 6, "NEED STRESS AXIS DATA");
  } else {
    // The range is reset at each entry, since the tensor set may have changed size. An empty set
    // gives 1 to 0 and a count of 0.
    i1cps = 1;
    i2cps = s.nstt;
    ncps = s.nstt;
    conv::stay({kStt2Cps, kMenu, command, stt2cpspar.iplotcps, stt2cpspar.plotfilcps, compute, page});
  }
  ssubexitinfo(kStt2Cps.name, kStt2Cps.vers, kStt2Cps.date);
}

}  // namespace qov
