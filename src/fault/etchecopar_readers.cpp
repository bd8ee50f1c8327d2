// Readers of the Etchecopar fault files: EF and EFP in fixed columns with the
// end record 450, EM, EMP and EMB in free records, into strikes, dips and rakes.
#include <span>
#include <string>
#include <string_view>

#include "columnfile/columnfile.h"
#include "dialog/dialog.h"
#include "fault/fault.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

constexpr RoutineIdent kRetfs{"retfs2ak", " 8.4", "2012-05-04"};
constexpr RoutineIdent kRetfp{"retfp2ak", " 8.5", "2012-05-04"};
constexpr RoutineIdent kRemfss{"remfss02ak", " 1.2", "2012-05-04"};

constexpr std::string_view kEfFormat = "(t3,i3,t10,i2,t17,a1,t21,i2,t26,a1,t29,i3,t35,a1,t70,i3)";
constexpr std::string_view kEfpFormat = "(t3,i3,t10,i2,t17,a1,t70,i3)";
constexpr int kEndMark = 450;

void count_line(std::initializer_list<fio::Item> items) { fio::write(iocom.iunstdout, "(1x,a,1x,i6,1x,a)", items); }

// The raw fields of one datum as the layouts give them (EF and EFP integers
// are turned into reals).
struct Raw {
  float strike = 0, dip = 0, slip = 0, slipaz = 0, bstrike = 0, bdip = 0;
  char dd = ' ', sd = ' ', typ = ' ', bdd = ' ';
  int nb = 0;
};

// Layouts as the readers know them.
enum class Layout { EF, EFP, EM, EMP, EMB };

bool fixed(Layout l) { return l == Layout::EF || l == Layout::EFP; }
bool has_slip(Layout l) { return l != Layout::EFP && l != Layout::EMP; }

// The columns of the strike field: an end record needs no other.
constexpr std::size_t kStrikeEnd = 5;

// One fixed-column record (blank letter columns read as blanks). `cut`: the
// last line of the file, cut off inside a datum (readcutrecord; an end
// record cut after its strike is whole): no datum, the end of the file.
int read_fixed(int iunit, Layout l, Raw& r, bool& cut) {
  std::string rec;
  cut = false;
  const int st = fio::read_record(iunit, rec);
  if (st != fio::kOk) return st;
  int strike = 0, dip = 0, slip = 0, slipaz = 0, nb = 0;
  FText<1> dd, sd, typ;
  bool padded = false;
  const int rs = l == Layout::EF
                     ? fio::read_fmt_text(rec, kEfFormat, {strike, dip, dd, slip, sd, slipaz, typ, nb}, &padded)
                     : fio::read_fmt_text(rec, kEfpFormat, {strike, dip, dd, nb}, &padded);
  const bool end_record = rs == fio::kOk && strike == kEndMark && rec.size() >= kStrikeEnd;
  if (readcutrecord(iunit, padded) && !end_record) {
    cut = !readblankrec(rec);
    return fio::kEnd;
  }
  if (rs != fio::kOk) return fio::kError;
  r.strike = static_cast<float>(strike);
  r.dip = static_cast<float>(dip);
  r.slip = static_cast<float>(slip);
  r.slipaz = static_cast<float>(slipaz);
  r.dd = dd.c[0];
  r.sd = sd.c[0];
  r.typ = typ.c[0];
  r.nb = nb;
  return fio::kOk;
}

int read_free(int iunit, Layout l, Raw& r, int i, const RoutineIdent& who) {
  FText<1> dd, sd, typ, bdd;
  int st;
  switch (l) {
    case Layout::EMP: {
      const fio::Target t[] = {r.strike, r.dip, dd, r.nb};
      st = fsreaddatum(iunit, t, i, who);
      break;
    }
    case Layout::EMB: {
      const fio::Target t[] = {r.strike, r.dip, dd, r.slip, sd, typ, r.nb, r.bstrike, r.bdip, bdd};
      st = fsreaddatum(iunit, t, i, who);
      break;
    }
    default: {
      const fio::Target t[] = {r.strike, r.dip, dd, r.slip, sd, typ, r.nb};
      st = fsreaddatum(iunit, t, i, who);
      break;
    }
  }
  if (st != fio::kOk) return st;
  r.dd = dd.c[0];
  r.sd = sd.c[0];
  r.typ = typ.c[0];
  r.bdd = bdd.c[0];
  r.slipaz = r.slip;
  return fio::kOk;
}

// Where the converted angles of datum i go.
struct Columns {
  float* azi;
  float* dip;
  float* rake;      // null for planes only
  float* azistrat;  // null without bedding
  float* dipstrat;
  int* id;
};

// Converts datum i into its columns; returns the message naming the first
// conversion that altered it, or an empty text.
std::string_view convert(const Raw& r, Layout l, const Columns& c, int i) {
  const std::size_t k = static_cast<std::size_t>(i - 1);
  int iplane = 0, irake = 0, istrat = 0;
  addh2ad(c.azi[k], c.dip[k], iplane, r.strike, r.dip, r.dd);
  if (l == Layout::EMB) addh2ad(c.azistrat[k], c.dipstrat[k], istrat, r.bstrike, r.bdip, r.bdd);
  if (has_slip(l)) {
    const bool by_azimuth = l == Layout::EF ? (r.slip == 0.0f && r.sd == ' ') : (r.sd == 'A' || r.sd == 'a');
    if (by_azimuth) {
      adaft2r(c.rake[k], c.dip[k], irake, c.azi[k], r.slipaz, r.typ);
    } else {
      arrhft2r(c.rake[k], irake, c.azi[k], r.slip, r.sd, r.typ);
    }
  }
  if (iplane != 0) {
    return l == Layout::EMB ? "==> ERROR in fault azimuth conversion" : "==> ERROR in azimuth conversion";
  }
  if (irake != 0) return "==> ERROR in rake conversion";
  if (istrat != 0) return "==> ERROR in strat azimuth conversion";
  return {};
}

// The end of an EF or EFP file met before its end record.
void no_end_record(const RoutineIdent& who, int& ierr) {
  who.warning();
  line("Reached end of file without 450");
  warningtail00();
  ierr = 1;
}

// The loop shared by the three readers.
void read_datums(const Columns& c, Layout l, int ndim, int iunit, int& ierr, int& n, const RoutineIdent& who) {
  ierr = 0;
  for (int i = 1; i <= ndim; ++i) {
    Raw r;
    bool cut = false;
    const int st = fixed(l) ? read_fixed(iunit, l, r, cut) : read_free(iunit, l, r, i, who);
    if (cut) fsreadcut(who, i);
    if (st == fio::kError) {
      who.error();
      count_line({"when trying to read", i, "th data"});
      line("Unrecoverable error");
      line("==> ABORT FILE READING");
      errortail00();
      ierr = 2;
      n = i - 1;
      return;
    }
    if (st == fio::kEnd) {
      if (fixed(l)) no_end_record(who, ierr);
      n = i - 1;
      return;
    }
    if (fixed(l) && r.strike == static_cast<float>(kEndMark)) {
      n = i - 1;
      return;
    }
    c.id[i - 1] = r.nb;
    const std::string_view cause = convert(r, l, c, i);
    if (!cause.empty()) {
      who.error();
      count_line({"in data number", i});
      line(cause);
      line("==> ERROR has been recovered");
      line("==> by modifying the data");
      line("==> INPUT FILE NEEDS CORRECTIONS");
      errortail00();
      ierr = 1;
    }
  }
  n = ndim;
  // The capacity is reached: a warning only when the file holds more data.
  bool more;
  if (fixed(l)) {
    Raw r;
    bool cut = false;
    const int st = read_fixed(iunit, l, r, cut);
    if (st == fio::kEnd) {
      no_end_record(who, ierr);
      return;
    }
    more = !(st == fio::kOk && r.strike == static_cast<float>(kEndMark));
  } else {
    more = readmoredata(iunit);
  }
  if (more) {
    who.warning();
    line("data have not have been fully read");
    count_line({"Stopped at max nb of data =", ndim});
    warningtail00();
  }
}

bool format_refused(int iformat, const RoutineIdent& who, int& ierr, int& n) {
  if (iformat == 1 || iformat == 2) return false;
  who.error();
  line("incorrect format type");
  count_line({"iformat", iformat});
  line("==> NO ACTION");
  errortail00();
  ierr = 2;
  n = 0;
  return true;
}

}  // namespace

void retfs2ak(float* azi, float* dip, float* rake, int* id, int ndim, int iunit, int& ierr, int& n, int iformat) {
  if (format_refused(iformat, kRetfs, ierr, n)) return;
  read_datums({azi, dip, rake, nullptr, nullptr, id}, iformat == 1 ? Layout::EF : Layout::EM, ndim, iunit, ierr, n,
              kRetfs);
}

void retfp2ak(float* azi, float* dip, int* id, int ndim, int iunit, int& ierr, int& n, int iformat) {
  if (format_refused(iformat, kRetfp, ierr, n)) return;
  read_datums({azi, dip, nullptr, nullptr, nullptr, id}, iformat == 1 ? Layout::EFP : Layout::EMP, ndim, iunit,
              ierr, n, kRetfp);
}

void remfss02ak(float* azi, float* dip, float* rake, float* azistrat, float* dipstrat, int* id, int ndim, int iunit,
                int& ierr, int& n) {
  read_datums({azi, dip, rake, azistrat, dipstrat, id}, Layout::EMB, ndim, iunit, ierr, n, kRemfss);
}

}  // namespace qov
