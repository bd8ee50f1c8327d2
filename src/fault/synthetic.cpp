// Synthetic fault generation (main menu 120): random fault planes with slip,
// focal mechanisms or planes alone, replacing the fault data set.
#include <algorithm>
#include <cmath>

#include "columnfile/columnfile.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "fault/fault.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

constexpr RoutineIdent kIdent{"fsrangene", "1.5", "2016-05-26"};
constexpr std::string_view kRule35 = dashes(35);

// Settings of the generator, kept for the whole run.
struct GenSettings {
  int ifirst = 1;                   // index of the first datum
  // Serves both as the count and as the last index, which agree because ifirst is 1.
  int nlast = 100;                  // number of data (last index)
  int idtype[3] = {100, 300, 400};  // generable types, in menu order
  // They stay 0, the index of the empty type, until fsrangene runs in mode 4 or 5.
  int idxtype[3] = {0, 0, 0};       // their indices in the type table
  int idgen = 100;                  // type to generate
  int idxgen = 0;                   // its index
};
GenSettings gen;

// Searches the ids that fstype enters in modes 4 and 5, so that initialisation must have run
// before. Id 300, for example, gives index 5 and id 400 gives index 9.
int type_index(int id) {
  int ind = 0, ier = 0;
  ival2ind1(ind, id, fsblk1.idtypfs, 0, fsblk1.ntypfs, ier);
  return ind;
}

void warn(std::string_view l1, std::string_view l2 = {}) {
  kIdent.warning();
  line(l1);
  if (!l2.empty()) line(l2);
  warningtail00();
}

void show_menu() {
  const FsBlk1& b = fsblk1;
  const int out = iocom.iunstdout;
  kIdent.head();
  // The head and tail are printed in any case; only the body depends on this output switch.
  if (iocom.lwito(2)) {
    line(out, dashes(43));
    line(out, "SYNTHETIC FAULT DATA GENERATION");
    line(out, dashes(43));
    int ilist = 0;
    fsstatus(ilist, out, 1);
    typestatus1("NEW GENERATED", "FAULT", fsblk2.typfsnam(gen.idxgen).sv(), gen.idgen, gen.idxgen, b.ntypfs, out, 3);
    line(out, kRule35);
    fio::write(out, "(1x,a,1x,i6,1x,a)", {"Can generate at most", kMaxFs, "data"});
    fio::write(out, "(1x,a,1x,i6,1x,a)", {"Initial index =", gen.ifirst});
    fio::write(out, "(1x,a,1x,i6,1x,a)", {"Final   index =", gen.nlast});
    line(out, kRule35);
    fio::write(out, "(1x,a,1x,i6,1x,a)", {"Number of data to generate ......10", gen.nlast});
    line(out, "Set data type to generate .......20");
    line(out, dashes(43));
    line(out, "GENERATE SYNTHETIC DATA ........100");
    line(out, "EXIT.............................99");
  }
  menutail();
}

void choose_type() {
  const int out = iocom.iunstdout;
  line(out, dashes(43));
  line(out, "TYPE OF DATA TO GENERATE");
  line(out, dashes(43));
  line(out, "Data type...................Command");
  for (int k : gen.idxtype) {
    fio::write(out, "(1x,a25,'.......',i3)", {fsblk2.typfsnam(k), fsblk1.idtypfs(k)});
  }
  line(out, dashes(43));
  // Starts at 0, which is not among the generable types, so an answer that was never set is turned
  // down as a wrong type.
  int ians = 0, ier = 0;
  ininteg1(ians, "your choice", ier);
  if (std::find(std::begin(gen.idtype), std::end(gen.idtype), ians) == std::end(gen.idtype)) {
    warn("WRONG TYPE ==> NO ACTION");
    return;
  }
  // The id and its index are changed together and only after the check, so a wrong answer leaves
  // the former choice in force.
  gen.idgen = ians;
  gen.idxgen = type_index(ians);
}

void generate() {
  FsBlk1& b = fsblk1;
  FsBlk2& t = fsblk2;
  const int out = iocom.iunstdout;
  const int n = gen.nlast;

  // A copy, because fstype writes the resulting id back into its argument.
  int id = gen.idgen;
  fstype(id, 1);
  // Set after fstype, which resets both names to "none" when the type changes.
  t.filfs = "None_Generated";
  t.titfs = "Synthetic";

  // Indexed by plane number, so slot 0 is unused. The columns can be looked up only now that
  // fstype has made the schema of the new type current.
  int js[3], jd[3], jr[3];
  for (int p = 1; p <= b.nmultfs; ++p) {
    js[p] = fscol(b.ivazi(p));
    jd[p] = fscol(b.ivdip(p));
    jr[p] = fscol(b.ivrak(p));
  }
  const int jid = fscol(b.ividfs);
  t.ifscolnam(jid) = "ID";
  if (b.nmultfs == 1) {
    t.rfscolnam(js[1]) = "Strike";
    t.rfscolnam(jd[1]) = "Dip";
    t.rfscolnam(jr[1]) = b.lplanefs ? "Added Rake" : "Rake";
  } else {
    static constexpr const char* kNames[2][3] = {{"Strike_1", "Dip_1", "Rake_1"}, {"Strike_2", "Dip_2", "Rake_2"}};
    for (int p = 1; p <= 2; ++p) {
      t.rfscolnam(js[p]) = kNames[p - 1][0];
      t.rfscolnam(jd[p]) = kNames[p - 1][1];
      t.rfscolnam(jr[p]) = kNames[p - 1][2];
    }
  }

  line(out, "Generating data");
  // The angles are drawn in radians, the unit of the stored data, so no conversion follows.
  fsrand3(fsrcol(js[1]), fsrcol(jd[1]), fsrcol(jr[1]), kMaxFs, gen.ifirst, n);
  b.nfs = n;
  for (int i = 1; i <= n; ++i) {
    b.ifs(i, jid) = i;
    // Clears labels that an earlier data set may have left in these rows.
    t.cfs(i) = "";  // no label is generated
  }
  // fsrand3 draws a rake for every type. For planes alone it is replaced by 0 before column 10 is
  // filled, so that the frames agree with the stored rake.
  if (b.lplanefs) {
    for (int i = 1; i <= n; ++i) b.rfs(i, jr[1]) = 0.0f;
  }
  // Column 10 is the work column for the negated rake, the form from which the frames are built.
  for (int i = 1; i <= n; ++i) b.rfs(i, 10) = -b.rfs(i, jr[1]);

  line(out, "Building EG p1: strike,dip,-rake -> EG");
  eu2se123(fseg(1), fsrcol(js[1]), fsrcol(jd[1]), fsrcol(10), n, kMaxFs);

  if (b.nmultfs >= 2) {
    line(out, "Computing 2nd nodal plane");
    line(out, "Building EG p2: strike,dip,-rake -> EG");
    p1eg2p2(fseg(2), fseg(1), n, kMaxFs);
    float* s2 = fsrcol(js[2]);
    float* r2 = fsrcol(jr[2]);
    se1232eu(s2, fsrcol(jd[2]), r2, fseg(2), n, kMaxFs);
    // The angles taken from the frame carry the negated rake, so the sign is turned back before
    // wrapping.
    for (int i = 0; i < n; ++i) r2[i] = -r2[i];
    // Gives 2 pi, the period in radians for the two calls below.
    float period = 360.0f;
    deg2rad(&period, &period, 1);
    modulr(s2, s2, period, n);
    moducr(r2, r2, period, n);
  }
}

}  // namespace

// Fills places i1..i2, cut to 1..ndim, with random planes in radians; an empty range draws nothing
// and leaves the arrays as they are. The three draws of a datum are taken together and in a fixed
// order, so from the same generator state a larger count begins with the same data.
void fsrand3(float* aza, float* dipa, float* rakea, int ndim, int i1, int i2) {
  const int last = std::min(i2, ndim);
  const float pi = anglerad.pi, pi2 = anglerad.pi2;
  for (int i = std::max(i1, 1); i <= last; ++i) {
    const float u1 = rand(0);
    const float u2 = rand(0);
    const float u3 = rand(0);
    aza[i - 1] = pi2 * u1;
    // Taking the cosine of the dip as uniform spreads the plane normals evenly over the half
    // sphere, where a uniform dip would crowd them near the vertical. A draw of 0 gives a dip of
    // 0, 0.5 gives 60 degrees and 1 gives 90. The clamp keeps the argument inside the domain of
    // acos.
    dipa[i - 1] = std::acos(std::clamp(1.0f - u2, -1.0f, 1.0f));
    rakea[i - 1] = pi2 * u3 - pi;
  }
  // Brings the end points into the ranges used for stored angles, strikes in [0, 2 pi) and rakes
  // in (-pi, pi]: a draw of 0 for the rake gives -pi, which becomes +pi.
  for (int i = std::max(i1, 1); i <= last; ++i) {
    if (aza[i - 1] >= pi2) aza[i - 1] -= pi2;
    if (rakea[i - 1] <= -pi) rakea[i - 1] += pi2;
  }
}

// Modes 4 and 5 only reset the settings and return; any other value runs the menu until 99 is
// answered. The fault types must be initialised first, because the indices are looked up in their
// table.
void fsrangene(int inter) {
  if (inter == 4 || inter == 5) {
    kIdent.head();
    line("INITIALIZING FAULT RANDOM GENERATION");
    gen = GenSettings{};
    for (int k = 0; k < 3; ++k) gen.idxtype[k] = type_index(gen.idtype[k]);
    gen.idgen = gen.idtype[0];
    gen.idxgen = gen.idxtype[0];
    return;
  }
  for (;;) {
    show_menu();
    int ichoice = 0, ier = 0;
    ininteg1(ichoice, "your choice", ier);
    switch (ichoice) {
      case 10:
        // The present count is offered as the default, and the upper limit is the capacity of the
        // data set.
        inintegvindef(gen.nlast, "nb of data to generate", gen.nlast, 1, kMaxFs, ier);
        break;
      case 20:
        choose_type();
        break;
      case 99:
        return;
      case 100:
        // The menu comes back afterwards, so answering 100 again replaces the data with newly
        // drawn ones.
        generate();
        break;
      default:
        warn("UNKNOWN ANSWER !", "==> BACK TO MENU WITHOUT ACTION");
        break;
    }
  }
}

}  // namespace qov
