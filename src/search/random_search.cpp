// Random tensor search (main menu 250): random reduced tensors rated by the
// misfit engine against the fault data, the best kept as the stress set.
#include <algorithm>
#include <string>

#include "diagrams/diagrams.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "fault/fault.h"
#include "histogram/histogram.h"
#include "math/geometry.h"
#include "misfit/misfit.h"
#include "platform/fortio.h"
#include "platform/table_text.h"
#include "plot/plot.h"
#include "runenv/runenv.h"
#include "search/search.h"
#include "stress/stress.h"

namespace qov {

constinit RanSearchBlk ransearchblk;

namespace {

// The inversion set-up of one visit, copied at its entry.
struct Visit {
  // The percentage goes into the tensor labels, the title and the file name; ifp chooses the plane
  // that ranplotpage shows.
  float pct = 0.0f;
  int iftmg = 0, ifp = 0, iftm = 0;
};
Visit visit;

// An integer edit descriptor of at least `width` columns that holds v whole:
// counts up to 10^9 keep their narrow layouts below 10^6.
std::string iedit(int v, int width) {
  // The width grows when the number needs more columns: with width 6, 1000 gives i6 and 1234567
  // gives i7.
  int n = 0;
  integlen(n, v);
  std::string d = "i";
  d += std::to_string(std::max(n, width));
  return d;
}
void value(std::string_view t, int v, int width = 6) {
  std::string fmt = "(1x,a,1x,";
  fmt += iedit(v, width);
  fmt += ')';
  fio::write(iocom.iunstdout, fmt, {t, v});
}

// ---- the menu -----------------------------------------------------------------
enum class Row { Text, Value, WideValue, PlotFile, FaultStatus, StressStatus, Setup };
struct MenuRow {
  Row kind;
  TableText<43> text;
  // A pointer to member lets the constant table name a setting whose current value is read at each
  // printing. It stays null for the other kinds of row, so menu must follow it just for Value and
  // WideValue.
  int RanSearchBlk::*v = nullptr;
};

// The option numbers here are plain text. What a number does is decided in kCodes or, for 10, 20,
// 99 and 100, in the loop of sttransearch, so a changed code has to be changed in both places.
constexpr MenuRow kMenu[] = {
    {Row::Text, dashes(43)},
    {Row::Text, "RANDOM SEARCH OF STRESS TENSORS"},
    {Row::Text, "THAT BEST FIT THE FAULT SLIP DATA"},
    {Row::Text, dashes(43)},
    {Row::Text, "PLOT PARAMETERS"},
    {Row::PlotFile, "Plot file name :"},
    {Row::Text, "Open plot file ........................10"},
    {Row::Text, "Modify scaling and layout .............11"},
    {Row::Text, "Modify plot attributes ................12"},
    {Row::Value, "Plot during search ....................14", &RanSearchBlk::iplotran},
    {Row::Text, "Close file = end plot .................20"},
    {Row::Text, dashes(43)},
    {Row::Text, "REPRESENTATION:"},
    {Row::Text, "Modify stereo projection ..............31"},
    {Row::Text, "Modify histogram  .....................32"},
    {Row::Value, "Histogram at what steps ...............33", &RanSearchBlk::nstepran},
    {Row::FaultStatus, ""},
    {Row::Text, dashes(43)},
    {Row::Text, "FAULT DATA PARAMETERS"},
    {Row::WideValue, "Plot fault id .........................56", &RanSearchBlk::iplotidran},
    {Row::Text, "Fault & slip symbols ..................58"},
    {Row::StressStatus, ""},
    {Row::Text, dashes(43)},
    {Row::Text, "RANDOM TENSOR SEARCH PARAMETERS"},
    {Row::Value, "Nb of tensors to save .................62", &RanSearchBlk::nsaveran},
    {Row::Value, "Nb of tensors to try ..................63", &RanSearchBlk::ntryran},
    {Row::Text, dashes(43)},
    {Row::Text, "COMPUTATION PARAMETERS"},
    {Row::Setup, ""},
    {Row::Text, "Modify inversion parameters ...........70"},
    {Row::Text, "Initialise rand .......................71"},
    {Row::Text, dashes(43)},
    {Row::Text, "RUN ..................................100"},
    {Row::Text, dashes(43)},
    {Row::Text, "EXIT ..................................99"},
};

void print_setup() {
  sfsinv4(visit.pct, visit.iftmg, visit.ifp, visit.iftm, iocom.iunstdout, 10);
}

void menu() {
  kSttRanSearc.head();
  // The heading is printed in any case; this test can suppress the rows below it.
  if (!iocom.lwito(2)) return;
  const RanSearchBlk& r = ransearchblk;
  int ilist = 0;
  for (const MenuRow& row : kMenu) {
    switch (row.kind) {
      case Row::Text: line(row.text); break;
      case Row::Value: value(row.text, r.*row.v); break;
      case Row::WideValue: value(row.text, r.*row.v, 8); break;
      case Row::PlotFile:
        line(row.text.sv(), trimmed(r.filplotran.sv()));
        break;
      case Row::FaultStatus: fsstatus(ilist, iocom.iunstdout, 1); break;
      case Row::StressStatus: sttdatastatus(ilist, iocom.iunstdout, 1); break;
      case Row::Setup: print_setup(); break;
    }
  }
  menutail();
}

// ---- the option codes -------------------------------------------------------------
void ask_plot() {
  line("No plot .......0");
  line("Plot ..........1");
  int ier = 0;
  inintegvindef(ransearchblk.iplotran, "your choice", ransearchblk.iplotran, 0, 1, ier);
}
void ask_projection() {
  int iproj = 0;
  sspro(iproj, 2);
}
void ask_histograms() {
  int iswitch = 1;
  shstall(iswitch, 2);
}
void ask_step() {
  int ier = 0;
  // No range is given here, so zero and negative steps can be stored; count_rows tests for them
  // before dividing by the step.
  inintegdef(ransearchblk.nstepran, "How many steps ?", ransearchblk.nstepran, ier);
}
void ask_fault_ids() {
  int ier = 0;
  inintegvindef(ransearchblk.iplotidran, "whether to plot fault id number (0/1)", ransearchblk.iplotidran, 0, 1,
                ier);
}
// The kept tensors leave at least one row free whenever more than the
// capacity are tried.
void ask_save() {
  RanSearchBlk& r = ransearchblk;
  // With 500 to try at most 500 can be kept; with 5000 to try the limit is kSttMax - 1, which is
  // 2999 for 3000 rows.
  const int top = r.ntryran <= kSttMax ? r.ntryran : kSttMax - 1;
  int ier = 0;
  inintegvindef(r.nsaveran, "nb of tensors to save", r.nsaveran, 1, top, ier);
}
void ask_try() {
  RanSearchBlk& r = ransearchblk;
  // The number to save is the lower limit, so the two prompts together hold 1 <= nsaveran <=
  // ntryran. Once all kSttMax rows are to be kept, no larger number may be tried, as later passes
  // would have no row to fill.
  const int top = r.nsaveran >= kSttMax ? kSttMax : kRanTryMax;
  int ier = 0;
  inintegvindef(r.ntryran, "nb of tensors to try", r.ntryran, r.nsaveran, top, ier);
}
void ask_setup() {
  sfsinv4(visit.pct, visit.iftmg, visit.ifp, visit.iftm, iocom.iunstdout, 2);
}
void seed() { rand(1); }

struct CodeRow {
  int code;
  void (*act)();
};
// Lambdas without captures convert to plain function pointers, which lets the table be constant. A
// code not listed here simply does nothing in the loop that searches the table.
constexpr CodeRow kCodes[] = {
    {11, [] { sqovplot(0); }},
    {12, [] { splotattributes(0); }},
    {14, ask_plot},
    {31, ask_projection},
    {32, ask_histograms},
    {33, ask_step},
    {56, ask_fault_ids},
    {58, [] { sfs(2); }},
    {62, ask_save},
    {63, ask_try},
    {70, ask_setup},
    {71, seed},
};

// ---- the run ------------------------------------------------------------------------
// A run that would leave no row for new tensors.
void refuse_run(int ntry, int nsave) {
  // This is reached when ranpasscount returns 0, that is when more than kSttMax tensors are to be
  // tried and the kept ones would fill every row.
  kSttRanSearc.warning();
  value("Nb of tensors to try  =", ntry);
  value("Nb of tensors to save =", nsave);
  value("Max nb of tensors     =", kSttMax);
  line("NO ROW LEFT FOR NEW TENSORS");
  line("===> EXITING WITHOUT ACTION");
  warningtail00();
}

// Counts added to both histograms and, with plotting, the counts drawn each
// time the number tried reaches a multiple of the step.
void count_rows(int it1, int it2, int& nt1) {
  const RanSearchBlk& r = ransearchblk;
  const SttBlk1& b = sttblk1;
  // The pointers address row 1 of each column, so row k lies at offset k - 1.
  const float* r0 = sttrcol(sttcol(b.ivr0stt));
  const float* ftm = sttrcol(sttcol(b.ivftmstt));
  const int ihr0 = qovhisblk.ihstnum(4), iherr = qovhisblk.ihstnum(6);
  // The test on nstepran also guards the remainders below against a division by zero.
  const bool steps = r.iplotran == 1 && r.nstepran > 0;
  for (int k = it1; k <= it2;) {
    int last = it2;
    // The rows up to the next multiple of the step, counted wide: a step
    // near the largest integer reaches past every row.
    if (steps) {
      // With a step of 100, 250 tensors counted and k = 301, next is 301 + (100 - 50) - 1 = 350:
      // those 50 rows bring the count to 300 and trigger a drawing.
      const long long next = static_cast<long long>(k) + (r.nstepran - nt1 % r.nstepran) - 1;
      last = static_cast<int>(std::min<long long>(it2, next));
    }
    const int n = last - k + 1;
    hstadd(r0 + k - 1, n, ihr0);
    hstadd(ftm + k - 1, n, iherr);
    // nt1 is the caller's running total, so steps carry on across passes and the next pass is
    // sized from it.
    nt1 += n;
    // A last part that falls short of a multiple is not drawn here; run draws the final counts
    // after its loop.
    if (steps && nt1 % r.nstepran == 0) ranplothist();
    k = last + 1;
  }
}

void labels_and_names() {
  SttBlk1& b = sttblk1;
  SttBlk2& t = sttblk2;
  const int nsave = ransearchblk.nsaveran;
  FText<5> pct;
  int np = 0;
  // The conversion to int drops the decimals, so 66.7 appears as 66 in the label and the names.
  intg2char(pct, np, 5, static_cast<int>(visit.pct));
  const std::string_view ptext = pct.sv().substr(0, static_cast<std::size_t>(np));
  const std::string label = std::string(ptext) + "% random search";
  const int jlab = sttcol(b.ivlabstt), jid = sttcol(b.ividstt);
  // The rows are sorted by now, so the ids follow the ranking and id 1 is the best tensor.
  for (int k = 1; k <= nsave; ++k) {
    t.cstt(k, jlab) = label;
    b.istt(k, jid) = k;
  }
  ransearchnames(t.titstt, t.filstt, fsblk2.filfs.sv(), ptext, nsave);
}

void report(int nt1) {
  line(dashes(43));
  line("RANDOM TENSOR SEARCH DONE");
  line(dashes(43));
  value("NB OF TENSORS TRIED  :", nt1);
  value("NB OF TENSORS SAVED  :", ransearchblk.nsaveran);
  line("new tensor file name :", trimmed(sttblk2.filstt.sv()));
  line("new tensor file title:", trimmed(sttblk2.titstt.sv()));
  menutail();
}

void run(int ntir) {
  const RanSearchBlk& r = ransearchblk;
  SttBlk1& b = sttblk1;
  // The set gets its type before the column pointers are taken, so that they match the columns of
  // that type.
  int id = 200;
  stttype(id, 1);
  float* th = sttrcol(sttcol(b.ivthestt));
  float* ph = sttrcol(sttcol(b.ivphistt));
  float* ps = sttrcol(sttcol(b.ivpsistt));
  float* r0 = sttrcol(sttcol(b.ivr0stt));
  // Needed without plotting too, because it also clears the two histograms that count_rows adds
  // to.
  ranplotpage(visit.ifp);

  int nt1 = 0;
  kSttRanSearc.head();
  print_setup();
  value("Starting drawing loop ntir =", ntir);
  fio::write(iocom.iunstdout, "(5(1x,a6))", {"itir", "nt1", "it1", "it2"});
  for (int itir = 1; itir <= ntir; ++itir) {
    // From the second pass on, the rows up to nsaveran hold the best tensors so far and the pass
    // starts below them.
    const RanPass p = ranpass(itir, ntir, nt1, r.ntryran, r.nsaveran);
    std::string fmt = "(";
    for (int v : {p.itir, p.nt1, p.it1, p.it2}) {
      fmt += "1x,";
      fmt += iedit(v, 6);
      fmt += ',';
    }
    fmt.back() = ')';
    fio::write(iocom.iunstdout, fmt, {p.itir, p.nt1, p.it1, p.it2});
    const int n = p.it2 - p.it1 + 1;
    sttrand3(th, ph, ps, r0, kSttMax, p.it1, p.it2);
    // The last argument is the number of rows from it1 to the end of the storage: for it1 = 6 of
    // 3000 rows it is 2995.
    eu2se231(b.sgstt.slab(p.it1), th + p.it1 - 1, ph + p.it1 - 1, ps + p.it1 - 1, n, kSttMax + 1 - p.it1);
    sttonfs2(p.it1, p.it2, kMisfitAngles);
    // The axes of every trial are needed just for the nets, so a run without plotting skips this
    // work.
    if (r.iplotran == 1) {
      sg2ap2(p.it1, p.it2);
      ranplotaxes(p.it1, p.it2);
    }
    // Counting has to precede the sort, which mixes new rows with kept ones: afterwards it1..it2
    // would no longer be the tensors of this pass, and some would be counted twice or missed.
    count_rows(p.it1, p.it2, nt1);
    // Sorting down to it2 lets new tensors displace kept ones. The rows below nsaveran are then
    // free to be overwritten by the next pass.
    sttsort(r.nsaveran, p.it2);
  }
  // With plotting, each pass has already computed the axes of its rows; without it they are
  // computed once, for the kept tensors alone.
  if (r.iplotran == 1) ranplothist();
  else sg2ap2(1, r.nsaveran);
  labels_and_names();
  // The set is cut to the kept tensors here, so the other trials left in the rows below do not
  // belong to it.
  b.nstt = r.nsaveran;
  report(nt1);
}

// These defaults fit a single pass: 1000 tries need no more than the 3000 rows, and 5 of them are
// kept.
void initialise() {
  RanSearchBlk& r = ransearchblk;
  r.nstepran = 100;
  r.ntryran = 1000;
  r.nsaveran = 5;
  r.iplotran = 1;
  r.filplotran = "random.tensor.ps";
  r.iplotidran = 1;
  r.plotnam(1) = "S1";
  r.plotnam(2) = "S2";
  r.plotnam(3) = "S3";
  r.istyleran = 0;
  kSttRanSearc.head();
  line("INITIALIZING RANDOM TENSOR PARAMETERS");
}

}  // namespace

int ranpasscount(int ntry, int nsave) {
  if (ntry <= kSttMax) return 1;
  // The first pass fills every row and each later one just the rows below the kept tensors, so n
  // full passes try nsave + n * free tensors. The count is therefore (ntry - nsave) / free rounded
  // up: 10000 tries with 5 kept give 9995 / 2995, hence 4 passes.
  const int free = kSttMax - nsave;
  if (free < 1) return 0;
  const int rest = ntry - nsave;
  return rest / free + (rest % free != 0 ? 1 : 0);
}

RanPass ranpass(int itir, int ntir, int nt1, int ntry, int nsave) {
  RanPass p;
  p.itir = itir;
  p.nt1 = nt1;
  // Tested first because a single pass is both the first and the last, and it fills ntry rows
  // instead of the whole storage.
  if (ntir == 1) {
    p.it1 = 1;
    p.it2 = ntry;
  } else if (itir == 1) {
    p.it1 = 1;
    p.it2 = kSttMax;
  } else if (itir == ntir) {
    p.it1 = nsave + 1;
    // The last pass takes what remains: for 10000 tries with 5 kept, 8990 are done after three
    // passes, so rows 6..1015 receive the last 1010.
    p.it2 = nsave + ntry - nt1;
  } else {
    p.it1 = nsave + 1;
    p.it2 = kSttMax;
  }
  return p;
}

void ransearchnames(FText<80>& title, FText<80>& file, std::string_view filfs, std::string_view pcttext,
                    int nsave) {
  int i1 = 0, i2 = 0;
  // i1 and i2 are positions counted from 1, hence the i1 - 1 below; a length that would come out
  // negative is taken as 0.
  textlen(i1, i2, filfs);
  const std::string_view name = filfs.substr(static_cast<std::size_t>(i1 - 1),
                                             static_cast<std::size_t>(std::max(i2 - i1 + 1, 0)));
  FText<9> digits;
  int nq = 0;
  intg2char(digits, nq, 9, nsave);
  const auto p = static_cast<int>(pcttext.size());
  // Room for the fault file name is what the fixed text and the numbers leave; when nothing is
  // left the name is dropped.
  const auto part = [&](int room) { return std::string(name.substr(0, static_cast<std::size_t>(std::max(room, 0)))); };
  // The underscore and "% random search" take 16 characters, so a name cut to 64 - p makes at most
  // 80, the size of the field.
  title = part(64 - p) + "_" + std::string(pcttext) + "% random search";
  // Here "_st_" and "b" take 5 characters beside the p and nq digits, so 75 - p - nq again keeps
  // the whole within 80. Cutting the name rather than the end preserves the percentage and the
  // count.
  file = part(75 - p - nq) + "_st_" + std::string(pcttext) + "b" +
         std::string(digits.sv().substr(0, static_cast<std::size_t>(nq)));
}

void sttransearch(int inter) {
  if (inter == 4 || inter == 5) {
    initialise();
    return;
  }
  const FsBlk1& f = fsblk1;
  if (f.lslipfs == 0) {
    incorrecttype(kSttRanSearc, fsblk2.typfsnam(f.itypfs).sv(), f.idtypfs(f.itypfs), 6, "NEED FAULT + SLIP DATA");
    return;
  }
  // The inversion set-up is read at each entry, so the visit starts from the settings in force at
  // that time.
  sfsinv4(visit.pct, visit.iftmg, visit.ifp, visit.iftm, iocom.iunstdout, 3);
  // The histogram settings taken over here are given back by ranplotexit after the loop. The
  // refusal above returns before this point and so has nothing to restore.
  ranplotentry();
  RanSearchBlk& r = ransearchblk;
  for (;;) {
    menu();
    int choice = 0, ier = 0;
    ininteg1(choice, "your choice", ier);
    for (const CodeRow& c : kCodes) {
      if (c.code == choice) c.act();
    }
    // Other choices get 1, so the refusal below can arise for command 100 alone.
    const int ntir = choice == 100 ? ranpasscount(r.ntryran, r.nsaveran) : 1;
    if (ntir == 0) {
      refuse_run(r.ntryran, r.nsaveran);
      // Going back to the menu here, before the plot handling, means that a refused run neither
      // opens a plot file nor starts a page.
      continue;
    }
    const bool plot100 = choice == 100 && r.iplotran == 1;
    // The page must be ready before run draws on it. A plotted run takes a new page in an open
    // file or opens the file itself, so option 10 is not required first.
    if (choice == 20) plend();
    else if (plot100 && iocom.lplotopen) newpage();
    else if (choice == 10 || plot100) plinit(r.filplotran, 2);
    if (choice == 100) run(ntir);
    if (choice == 99) break;
  }
  ranplotexit();
}

}  // namespace qov
