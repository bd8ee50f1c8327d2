// Result table file: the fault and stress tensor sections with their status
// blocks and ranges, and the listings of the analysed faults and tensors.
#include <array>
#include <string>
#include <string_view>

#include "analysis/result_table.h"
#include "dialog/rules.h"
#include "fault/fault.h"
#include "math/geometry.h"
#include "stress/stress.h"

namespace qov::rtab {

namespace {

// A label as it stands in a field: a TAB inside it would split the field.
std::string field_text(std::string_view t) {
  std::string s(t);
  for (char& c : s)
    if (c == '\t') c = ' ';
  return s;
}

// Writes one row per fault, both indexes included; when ifs1 exceeds ifs2 only the rule and the
// header come out. Write failures do not stop it: they are remembered and read once, after the
// last section.
void fault_listing(const Layout& lay, int ifs1, int ifs2) {
  const FsBlk1& b = fsblk1;
  // A view of the character inside lay, not a copy, so lay must outlive every record that uses it.
  const std::string_view sep(&lay.csep, 1);
  // Only nmultfs = 2 gives a second plane; any other value lists one.
  const int np = b.nmultfs == 2 ? 2 : 1;
  rule('-');
  if (np == 2)
    record("(1x,a5,a1,a5,6(a1,a6))",
           {"index", sep, "id", sep, "strike", sep, "dip", sep, "rake", sep, "strike", sep, "dip", sep, "rake"});
  else
    record("(1x,a5,a1,a5,6(a1,a6))", {"index", sep, "id", sep, "strike", sep, "dip", sep, "rake"});
  const int last = ifs2;
  for (int i = ifs1; i <= last; ++i) {
    const int id = b.ifs(i, fscol(b.ividfs));
    std::array<float, 6> a{};
    for (int p = 1; p <= np; ++p) {
      // Plane p fills three places from 3(p-1): plane 2 goes to 3, 4 and 5. Stored angles are
      // radians, the listing is in degrees.
      a[3 * (p - 1)] = deg(b.rfs(i, fscol(b.ivazi(p))));
      a[3 * (p - 1) + 1] = deg(b.rfs(i, fscol(b.ivdip(p))));
      a[3 * (p - 1) + 2] = deg(b.rfs(i, fscol(b.ivrak(p))));
    }
    // Both branches share one format, and the short row simply ends after its third angle. A rake
    // of -180.0 fills the six places exactly.
    if (np == 2)
      record("(1x,i5,a1,i5,6(a1,f6.1))",
             {i, sep, id, sep, a[0], sep, a[1], sep, a[2], sep, a[3], sep, a[4], sep, a[5]});
    else
      record("(1x,i5,a1,i5,6(a1,f6.1))", {i, sep, id, sep, a[0], sep, a[1], sep, a[2]});
  }
}

// One tensor in listing units: angles in degrees, r0 as stored. Place 0 of az and pl belongs to
// S1.
struct TensorRow {
  int id = 0;
  float the = 0, phi = 0, psi = 0, r0 = 0;
  std::array<float, 3> az{}, pl{};
  std::string label;
};

// Both layouts take their rows from here, so unit conversion and label cleaning cannot differ
// between them.
TensorRow tensor_row(int i) {
  const SttBlk1& b = sttblk1;
  TensorRow r;
  r.id = b.istt(i, sttcol(b.ividstt));
  r.the = deg(b.rstt(i, sttcol(b.ivthestt)));
  r.phi = deg(b.rstt(i, sttcol(b.ivphistt)));
  r.psi = deg(b.rstt(i, sttcol(b.ivpsistt)));
  r.r0 = b.rstt(i, sttcol(b.ivr0stt));
  for (int k = 1; k <= 3; ++k) {
    r.az[k - 1] = deg(b.rstt(i, sttcol(b.ivazstt(k))));
    r.pl[k - 1] = deg(b.rstt(i, sttcol(b.ivplstt(k))));
  }
  r.label = field_text(sttblk2.cstt(i, sttcol(b.ivlabstt)).sv());
  return r;
}

// The tabulated form puts everything in one row, 123 characters wide by its format. The printed
// form splits it into tables of 69 and 75 characters, which stay within the 92 of a rule.
void tensor_listing(const Layout& lay, int istt1, int istt2) {
  const std::string_view sep(&lay.csep, 1);
  rule('-');
  const int last = istt2;
  if (lay.tab) {
    record("(1x,a5,a1,a5,10(a1,a8),a1,a20)",
           {"index", sep, "id", sep, "theta", sep, "phi", sep, "psi", sep, "r0", sep, "S1azimuth", sep,
            "S1plunge", sep, "S2azimuth", sep, "S2plunge", sep, "S3azimuth", sep, "S3plunge", sep, "label"});
    for (int i = istt1; i <= last; ++i) {
      const TensorRow r = tensor_row(i);
      record("(1x,i5,a1,i5,3(a1,f8.3),a1,f8.5,6(a1,f8.3),a1,a20)",
             {i, sep, r.id, sep, r.the, sep, r.phi, sep, r.psi, sep, r.r0, sep, r.az[0], sep, r.pl[0], sep,
              r.az[1], sep, r.pl[1], sep, r.az[2], sep, r.pl[2], sep, r.label});
    }
    return;
  }
  record("(1x,a5,a1,a5,4(a1,a8),a1,a20)",
         {"index", sep, "id", sep, "theta", sep, "phi", sep, "psi", sep, "r0", sep, "label"});
  for (int i = istt1; i <= last; ++i) {
    const TensorRow r = tensor_row(i);
    record("(1x,i5,a1,i5,3(a1,f8.3),a1,f8.5,a1,a20)",
           {i, sep, r.id, sep, r.the, sep, r.phi, sep, r.psi, sep, r.r0, sep, r.label});
  }
  rule('-');
  // Index and id are repeated so that the two tables can be matched row by row, and r0 so that the
  // axes can be read without the first table.
  record("(1x,a5,a1,a5,8(a1,a8))", {"index", sep, "id", sep, "S1azimuth", sep, "S1plunge", sep, "S2azimuth", sep,
                                    "S2plunge", sep, "S3azimuth", sep, "S3plunge", sep, "r0"});
  for (int i = istt1; i <= last; ++i) {
    const TensorRow r = tensor_row(i);
    record("(1x,i5,a1,i5,6(a1,f8.3),a1,f8.5)", {i, sep, r.id, sep, r.az[0], sep, r.pl[0], sep, r.az[1], sep,
                                                r.pl[1], sep, r.az[2], sep, r.pl[2], sep, r.r0});
  }
}

}  // namespace

// The heading has no rule above it because the information sections written just before end with
// one. The index range is recorded even when listing is false.
void fault_section(const Layout& lay, int ifs1, int ifs2, bool listing) {
  text({"FAULT & SLIP DATA"});
  rule('=');
  int ilist = 0;
  fsstatus(ilist, kUnit, 1);
  text({dashes(43)});
  text({"FAULT DATA PARAMETERS"});
  count("initial fault data    :", ifs1);
  count("final   fault data    :", ifs2);
  if (listing) fault_listing(lay, ifs1, ifs2);
}

// Follows the fault section and draws its own opening rule, since that section may end in a
// listing or a count line. The status block goes to the same unit as the records, so the calls
// must stay in this order.
void tensor_section(const Layout& lay, int istt1, int istt2, bool listing) {
  rule('=');
  text({"STRESS TENSOR"});
  rule('=');
  int ilist = 0;
  sttdatastatus(ilist, kUnit, 1);
  text({dashes(43)});
  text({"STRESS TENSORS PARAMETERS"});
  count("initial stress tensor :", istt1);
  count("final   stress tensor :", istt2);
  if (listing) tensor_listing(lay, istt1, istt2);
}

}  // namespace qov::rtab
