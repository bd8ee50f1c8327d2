// Completion of a read stress tensor set: r0, labels and ids where the file
// gave none, radians, Euler angles from the axes, normalisation, frames, axes.
#include <string_view>

#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov {

namespace {

constexpr std::string_view kDashed43 = "- - - - - - - - - - - - - - - - - - - - - -";
constexpr std::string_view kDashes33 = dashes(33);

// The note on axes read that are not orthogonal, as stored.
constexpr std::string_view kNote[] = {
    " Found non orthogonal Si axis",   "=> these errors in data are not ",
    "   taken into account because",   "   only S1 azimuth and plunge",
    "   and  either S2 azimuth",       "        or     S2 plunge",
    "   are used to build the S frame", "=> To evaluate this correction",
    "   output the current stress axis", "   azimuth and plunge in a file",
    "   and compare them",             "   with the input file values",
};

bool axis_type() {
  const int id = sttblk1.idtypstt(sttblk1.itypstt);
  return id == 250 || id == 252 || id == 253;
}

// The formats that give S1 and S3 only.
bool two_axis_format() {
  const int id = sttblk1.idtypstt(sttblk1.itypstt);
  return (id == 250 && sttblk1.ifmtinstt == 2) || (id == 253 && sttblk1.ifmtinstt == 4);
}

// S2 of the provisional frames from S1 and S3. The S1 directions read stay
// as read, also for a tensor whose S1 and S3 are parallel (its frame is the
// identity): only S2 is taken from the frame.
void frames_from_s1_s3(int n) {
  SttBlk1& b = sttblk1;
  static Arr2<float, kSttMax, 2> s1;  // S1 azimuth and plunge as read
  for (int i = 1; i <= n; ++i) {
    s1(i, 1) = sttrcol(sttcol(b.ivazstt(1)))[i - 1];
    s1(i, 2) = sttrcol(sttcol(b.ivplstt(1)))[i - 1];
  }
  ap132sg(1, n);
  for (int i = 1; i <= n; ++i) {
    sttrcol(sttcol(b.ivazstt(1)))[i - 1] = s1(i, 1);
    sttrcol(sttcol(b.ivplstt(1)))[i - 1] = s1(i, 2);
  }
  line("    S2 coords -> (azimuth,plunge)");
  for (int i = 1; i <= n; ++i) {
    const float* s2 = &b.sgstt(1, 2, i);
    cc2lln(&sttrcol(sttcol(b.ivazstt(2)))[i - 1], &sttrcol(sttcol(b.ivplstt(2)))[i - 1], s2, s2 + 1, s2 + 2, 1);
  }
}

void orthogonality_check(int n) {
  int ier = 0;
  m33corth2(sttblk1.sgstt.data(), 1, n, sttreadpar.tolorth1, sttreadpar.tolorth2, ier);
  if (ier == 1) {
    line(kDashes33);
    for (std::string_view t : kNote) line(t);
    line(kDashes33);
  } else if (ier >= 2) {
    kSttRead.warning();
    for (std::string_view t : kNote) line(t);
    warningtail00();
  }
}

// Axis types: the Euler angles th, ph, ps from the axes read.
void euler_from_axes(int n, float* th, float* ph, float* ps) {
  SttBlk1& b = sttblk1;
  const bool two = two_axis_format();
  float* az[3];
  float* pl[3];
  for (int k = 0; k < 3; ++k) {
    az[k] = sttrcol(sttcol(b.ivazstt(k + 1)));
    pl[k] = sttrcol(sttcol(b.ivplstt(k + 1)));
  }
  line("Converting azimuth, plunge to radians");
  for (int k = 0; k < 3; ++k) {
    if (two && k == 1) continue;  // S2 comes from the frame below
    deg2rad(az[k], az[k], n);
    deg2rad(pl[k], pl[k], n);
  }
  line("Building SG:");
  if (two) {
    line("    S1,S3 (azimuth,plunge) -> Coords");
    line("    S2 = S3 x S1");
    frames_from_s1_s3(n);
  } else {
    line("    S1,S2,S3 (azimuth,plunge) -> SG");
    ap2sg2(1, n);
  }
  orthogonality_check(n);
  line("Computing: (azimuth,plunge) -> Euler");
  if (two) {
    ap2eu231(th, ph, ps, az[0], pl[0], az[1], pl[1], n, kSttMax);
    return;
  }
  // Three axes that the table writer wrote with three decimals are
  // perpendicular only to that rounding: S1 kept as read pushes the whole
  // rounding of the six values onto S2 and S3, a unit of their last digit
  // off in about half the tables read back. What we write, we read back:
  // axes perpendicular within that rounding keep S1 as read where it gives
  // every digit back, else take the frame fitted to all six values; others
  // keep S1 as read and S2 made perpendicular to it.
  for (int i = 0; i < n; ++i) {
    const float a[3] = {az[0][i], az[1][i], az[2][i]}, p[3] = {pl[0][i], pl[1][i], pl[2][i]};
    if (!ap2eu231fit(th + i, ph + i, ps + i, a, p))
      ap2eu231(th + i, ph + i, ps + i, az[0] + i, pl[0] + i, az[1] + i, pl[1] + i, 1, 1);
  }
}

}  // namespace

void sttcompcolhead() {
  SttBlk1& b = sttblk1;
  kSttRead.head();
  line("Generating labels");
  const int c = sttcol(b.ivlabstt);
  sttblk2.csttcolnam(c) = "label_generated";
  for (int i = 1; i <= b.nstt; ++i) sttblk2.cstt(i, c) = "label unread => generated";
}

void sttcompfixhead(bool twoaxes) {
  SttBlk1& b = sttblk1;
  kSttRead.head();
  line("Generating r0");
  float* r0 = sttrcol(sttcol(b.ivr0stt));
  for (int i = 1; i <= b.nstt; ++i) r0[i - 1] = sttreadpar.r0arb;
  if (twoaxes) {
    line("Generating labels");
    const int c = sttcol(b.ivlabstt);
    for (int i = 1; i <= b.nstt; ++i) sttblk2.cstt(i, c) = "Generated label";
  }
  line(kDashed43);
}

void sttcomptail() {
  SttBlk1& b = sttblk1;
  const int n = b.nstt;
  line("Generating ID#");
  const int cid = sttcol(b.ividstt);
  sttblk2.isttcolnam(cid) = "ID_generated";
  for (int i = 1; i <= n; ++i) b.istt(i, cid) = i;

  float* th = sttrcol(sttcol(b.ivthestt));
  float* ph = sttrcol(sttcol(b.ivphistt));
  float* ps = sttrcol(sttcol(b.ivpsistt));
  if (axis_type()) {
    euler_from_axes(n, th, ph, ps);
  } else {
    line("Converting Euler angles to radians");
    deg2rad(th, th, n);
    deg2rad(ph, ph, n);
    deg2rad(ps, ps, n);
  }
  sttnormeuler(th, ph, ps, n);
  line("Building SG: Euler -> SG");
  eu2se231(b.sgstt.data(), th, ph, ps, n, kSttMax);
  line("Computing: SG -> (azimuth,plunge)");
  line("Normalizing in [0,360[, [-90,+90]");
  sg2ap2(1, n);
  menutail();
}

}  // namespace qov
