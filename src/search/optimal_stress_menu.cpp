// Optimal stress menu (main menu 255): its saved settings, the menu and its
// questions, the plot handling and the result page after a computation.
#include <cmath>
#include <string>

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
#include "diagrams/diagrams.h"

namespace qov {

// Runs the menu that turns fault and slip data into optimal stress tensors or P, B, T tensors. A
// call with inter 4 or 5 only fills the settings and the two rotation matrices, which the
// computation needs. Other calls require slip data, start from the whole fault set and leave the
// dialogue to conv::stay, which gets the table and the callbacks defined here. The callbacks share
// the fault range through file variables, and the tensors they produce replace the stress data
// set.
constinit Fs2SteffPar fs2steffpar;

namespace {

// The data range of one stay in the menu.
int i1steff = 0, i2steff = 0, nsteff = 0;

using menulines::Line;
using menulines::Kind;

// The rows point at the live settings and range variables, so these must have static storage and
// keep the type that their kind names. An I6 row, for example, reads its pointer as an int.
constexpr Line kMenu[] = {
    {Kind::Text, dashes(43)},
    {Kind::Text, "PLOT PARAMETERS"},
    {Kind::Name, "Plot file name :", fs2steffpar.plotfilsteff.c, 50},
    {Kind::Text, "Open plot file ........................10"},
    {Kind::Text, "Modify scaling and layout .............11"},
    {Kind::Text, "Modify plot attributes ................12"},
    {Kind::I4, "Plot results ..........................14", &fs2steffpar.iplotsteff},
    {Kind::Text, "Close file = end plot .................20"},
    {Kind::Text, dashes(43)},
    {Kind::Text, "REPRESENTATION:"},
    {Kind::Text, "Modify stereo projection ..............31"},
    {Kind::FaultStatus, ""},
    {Kind::Text, dashes(43)},
    {Kind::Text, "FAULT DATA PARAMETERS"},
    {Kind::I6, "initial fault data to use .............51", &i1steff},
    {Kind::I6, "final   fault data to use .............52", &i2steff},
    {Kind::I4, "plot fault id .........................56", &fs2steffpar.iplotidsteff},
    {Kind::Text, "Fault & slip symbols ..................58"},
    {Kind::PlaneTable, ""},
    {Kind::Text, "Set active fault plane ................59"},
    {Kind::StressStatus, ""},
    {Kind::Text, dashes(43)},
    {Kind::Text, "STRESS TENSORS PARAMETERS"},
    {Kind::I6, "nb that will be saved:", &nsteff},
    {Kind::I4, "plot stress id ........................66", &fs2steffpar.iplotidsttsteff},
    {Kind::Text, "stress axis symbol ....................68"},
    {Kind::Text, dashes(43)},
    {Kind::Text, "COMPUTATION PARAMETERS"},
    {Kind::F63, "friction angle in deg .................81", &fs2steffpar.fricdegsteff},
    {Kind::F63, "friction coefficient ..................82", &fs2steffpar.fricmusteff},
    {Kind::F63, "arbitrary r0 ..........................83", &fs2steffpar.r0steff},
    {Kind::Text, dashes(43)},
    {Kind::Text, "COMPUTE OPTIMAL STRESS ...............100"},
    {Kind::Text, "COMPUTE P, B, T ......................110"},
    {Kind::Text, dashes(43)},
    {Kind::Text, "EXIT ..................................99"},
};

void friction_update() {
  Fs2SteffPar& p = fs2steffpar;
  // This is the negative of the angle used for conjugate planes, because the conversion runs the
  // other way, from fault axes to stress axes. A friction angle of 30 degrees gives 15 - 45 = -30
  // degrees.
  p.rotangsteff = 0.5f * p.fricphisteff - anglerad.pio4;
  m33yrot(p.sesteff.data(), p.rotangsteff);
}

void defaults() {
  Fs2SteffPar& p = fs2steffpar;
  conv::start_defaults(kFs2StEff, {p.fricmusteff, p.fricphisteff, p.fricdegsteff});
  // The computation writes this single r0 into every tensor it makes. The default is the middle of
  // the range from 0 to 1 that command 83 accepts.
  p.r0steff = 0.5f;
  // Must follow start_defaults, which supplies the friction angle read here.
  friction_update();
  m33yrot(p.qesteff.data(), -anglerad.pio4);
  p.iplotsteff = 1;
  p.iplotidsteff = 1;
  p.iplotidsttsteff = 1;
  conv::default_page(p.isubplt, p.plotnam);
}

// One set-up command of the menu.
void command(int code) {
  Fs2SteffPar& p = fs2steffpar;
  const int nfs = fsblk1.nfs;
  // Shared codes end here; the codes below are the ones particular to this menu.
  if (conv::shared_command(code, {p.fricmusteff, p.fricphisteff, p.fricdegsteff}, friction_update,
                           {p.iplotsteff, p.iplotidsteff, p.iplotidsttsteff}))
    return;
  int ier = 0;
  switch (code) {
    case 51: conv::ask_first(kFs2StEff, i1steff, i2steff, nfs, "initial fault data to use", "Nb of fault data"); break;
    case 52: conv::ask_last(kFs2StEff, i2steff, i1steff, nfs, "final fault data to use", "Nb of fault data"); break;
    // The active plane decides which fault frames the computation reads, and its number becomes
    // part of the new file name and title.
    case 59: simultfs(fsblk1.iactfs, 2); break;
    case 83: inrealvindef(p.r0steff, "arbitrary r0 value", p.r0steff, 0.0f, 1.0f, ier); break;
    default: break;
  }
  // Recomputed after any code that gets this far, which does no harm when the range is unchanged:
  // data 4 to 10 give 7.
  nsteff = i2steff - i1steff + 1;
}

// Code 100 selects the friction-dependent matrix and 110 the fixed one at 45 degrees.
void compute(int code) { fs2steffcomp(code, i1steff, i2steff); }

void page(int code) {
  const Fs2SteffPar& p = fs2steffpar;
  // The faults keep their range, while the tensors run from 1 to nstt, which the computation has
  // just set to the number it saved. Calling this before the computation would show the old tensor
  // set.
  conv::result_page({code, p.iplotidsteff, p.iplotidsttsteff, i1steff, i2steff, 1, sttblk1.nstt, sttblk1.nstt,
                     p.isubplt, p.plotnam});
}

}  // namespace

void fs2steff(int inter) {
  ssubinfo2(kFs2StEff.name, kFs2StEff.vers, kFs2StEff.date);
  if (inter == 4 || inter == 5) {
    defaults();
    ssubexitinfo(kFs2StEff.name, kFs2StEff.vers, kFs2StEff.date);
    return;
  }
  const FsBlk1& f = fsblk1;
  // Without slip there are no complete fault axes to rotate, so the menu is refused before any
  // range is set.
  if (f.lslipfs == 0) {
    incorrecttype(kFs2StEff, fsblk2.typfsnam(f.itypfs).sv(), f.idtypfs(f.itypfs), 4, "NEED FAULT + SLIP DATA");
  } else {
    // The range of an earlier stay is dropped, as it could reach past the end of a newly loaded
    // fault set.
    i1steff = 1;
    i2steff = f.nfs;
    nsteff = f.nfs;
    conv::stay({kFs2StEff, kMenu, command, fs2steffpar.iplotsteff, fs2steffpar.plotfilsteff, compute, page});
  }
  ssubexitinfo(kFs2StEff.name, kFs2StEff.vers, kFs2StEff.date);
}

}  // namespace qov
