// FPFIT and HASH focal-mechanism summary lines (one nodal plane, hypocentre and
// origin time per line) and GF-CDA depth-dip lists, read into the fault data set.
#include <string>

#include "columnfile/columnfile.h"
#include "dialog/dialog.h"
#include "fault/fault.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

constexpr std::string_view kFullyRead = "=> data may not have been fully read";

// The next non-blank record of unit 12 (blank lines are no data); `started`
// once there is one.
int next_line(std::string& rec, bool& started) {
  // On any status but kOk the loop stops at once and leaves `started` as it was. It is set only
  // here, so leading blank lines do not count as a beginning of the data.
  for (;;) {
    const int st = fio::read_record(12, rec);
    if (st != fio::kOk) return st;
    if (!readblankrec(rec)) {
      started = true;
      return st;
    }
  }
}

// The status of the read of a line into its fields: the line cut off at the
// end of the file (readcutrecord) ends it there, whatever its fields read as.
int line_status(int st, bool padded) {
  // The cut-off test has to come first, because a shortened last line may still read into its
  // fields without an error and would then be stored as a datum.
  if (readcutrecord(12, padded)) return fio::kEnd;
  // Every other failure, an end status of the text read included, becomes kError, so kEnd from
  // here stands only for a line cut off by the end of the file.
  return st == fio::kOk ? fio::kOk : fio::kError;
}

// The 21-character label of an origin time.
int write_label(int i, int year, int month, int day, int hour, int minute, float sec) {
  // The widths add up to 21: 4 for the year, 6 for "-mm-dd", 1 blank, 6 for "hh:mm:" and 4 for the
  // seconds, as in "1994-01-17 12:30:55.4". The seconds are rounded to one decimal, so 59.97 shows
  // as 60.0.
  return fio::write_text(fsblk2.cfs(i), "(i4,2('-',i2.2),1x,2(i2.2,':'),f4.1)",
                         {year, month, day, hour, minute, sec});
}

// Needs a current type with three coordinates, since the columns are found through ivccfs(1..3).
// In the schema of type 313 these are variables 1 to 3, and strike_1, dip_1 and rake_1 are 4 to 6.
// Angles go in as given, in degrees and not yet wrapped, and the second plane is left alone;
// fsreadnorm can derive it from this one.
void store_plane1_coords(int i, float strike, float dip, float rake, float lon, float lat, float depth) {
  FsBlk1& b = fsblk1;
  b.rfs(i, fscol(b.ivazi(1))) = strike;
  b.rfs(i, fscol(b.ivdip(1))) = dip;
  b.rfs(i, fscol(b.ivrak(1))) = rake;
  b.rfs(i, fscol(b.ivccfs(1))) = lon;
  b.rfs(i, fscol(b.ivccfs(2))) = lat;
  b.rfs(i, fscol(b.ivccfs(3))) = depth;
}

// Warning on a hemisphere or direction letter that the reader does not know.
void letter_warning(std::string_view t1, float v1, std::string_view t2, float v2, std::string_view t3, float v3,
                    std::string_view t4, float v4, std::string_view what, char letter, std::string_view should,
                    std::string_view fix, std::string_view assume) {
  // The format has room for two pairs on a line, but each call passes one, so the four values come
  // out on four lines.
  const int out = iocom.iunstdout;
  kFsRead.warning();
  fio::write(out, "(2(1x,a,1x,g9.3))", {t1, v1});
  fio::write(out, "(2(1x,a,1x,g9.3))", {t2, v2});
  fio::write(out, "(2(1x,a,1x,g9.3))", {t3, v3});
  fio::write(out, "(2(1x,a,1x,g9.3))", {t4, v4});
  // The letter is a single character, so it is wrapped in a view of length 1 to be printed as
  // text.
  const char l[2] = {letter, 0};
  line(out, what, std::string_view(l, 1));
  line(out, should);
  line(out, fix);
  line(out, assume);
  warningtail00();
}

// Reads one fixed-column line into datum i. The fields depend on their column positions, so the
// widths and skips of the format must stay in step with the argument list. Values are converted
// only after the line has passed its status check.
int fpfit_line(int i, bool& started, int& /*iline*/) {
  std::string rec;
  const int st = next_line(rec, started);
  if (st != fio::kOk) return st;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  float sec = 0, latd = 0, latm = 0, lond = 0, lonm = 0, depth = 0, dipdir = 0, dip = 0, rake = 0;
  FText<1> hemi, dirl;
  bool padded = false;
  const int rs = fio::read_fmt_text(
      rec, "(i4,2i2,1x,2i2,f6.2,f3.0,a1,f5.2,f4.0,a1,f5.2,f7.2,38x,f3.0,1x,f2.0,f4.0)",
      {year, month, day, hour, minute, sec, latd, hemi, latm, lond, dirl, lonm, depth, dipdir, dip, rake}, &padded);
  // Returning here, before anything is stored, leaves the row of datum i and its label untouched
  // when the line is bad or cut off.
  if (const int ls = line_status(rs, padded); ls != fio::kOk) return ls;
  // Degrees and minutes are added before the sign is applied, so that the minutes take it too: 34
  // degrees 30.00 minutes south gives -34.5, not -33.5.
  float lat = latd + latm / 60.0f;
  const char h = hemi.c[0];
  if (h == 'S' || h == 's') {
    lat = -lat;
  } else if (h != ' ' && h != 'N') {
    // An unknown letter only warns: the latitude stays positive and the datum is still stored.
    letter_warning("longitude degrees   =", lond, "longitude minutes   =", lonm, "latitude  degrees   =", latd,
                   "latitude  minutes   =", latm, "latitude hemisphere =", h, "should be S or blank",
                   "=> LATITUDE NEEDS TO BE CORRECTED", "=> Assuming = North");
  }
  float lon = lond + lonm / 60.0f;
  const char e = dirl.c[0];
  // Longitudes count positive to the east, and a blank stands for west: 118 degrees 15.00 minutes
  // with a blank or W becomes -118.25.
  if (e == ' ' || e == 'W' || e == 'w') {
    lon = -lon;
  } else if (e != 'E') {
    letter_warning("latitude  degrees   =", latd, "latitude  minutes   =", latm, "longitude degrees   =", lond,
                   "longitude minutes   =", lonm, "longitude direction =", e, "should be E or blank",
                   "=> LONGITUDE NEEDS TO BE CORRECTED", "=> Assuming = East");
  }
  // The line gives the dip direction, which lies 90 degrees clockwise of the strike. A dip
  // direction of 30 gives a strike of -60, which the wrapping in fsreadnorm turns into 300.
  store_plane1_coords(i, dipdir - 90.0f, dip, rake, lon, lat, depth);
  write_label(i, year, month, day, hour, minute, sec);
  return fio::kOk;
}

// Unlike fpfit_line, this takes the strike directly and the coordinates as signed decimal degrees,
// so neither a 90 degree shift nor hemisphere letters come in. `inum` and `x` are read only to get
// past their columns.
int hash_line(int i, bool& started, int& /*iline*/) {
  std::string rec;
  const int st = next_line(rec, started);
  if (st != fio::kOk) return st;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, inum = 0, istrike = 0, idip = 0, irake = 0;
  float sec = 0, lat = 0, lon = 0, depth = 0, x = 0;
  bool padded = false;
  const int rs = fio::read_fmt_text(
      rec, "(i4,1x,4(i2,1x),f6.3,1x,i8,1x,f9.5,1x,f10.5,1x,f7.3,1x,f6.3,1x,i4,1x,i3,1x,i4)",
      {year, month, day, hour, minute, sec, inum, lat, lon, depth, x, istrike, idip, irake}, &padded);
  if (const int ls = line_status(rs, padded); ls != fio::kOk) return ls;
  store_plane1_coords(i, static_cast<float>(istrike), static_cast<float>(idip), static_cast<float>(irake), lon, lat,
                      depth);
  write_label(i, year, month, day, hour, minute, sec);
  return fio::kOk;
}

// Stores no rake and no label. For a type with lplanefs set, such as 411, fsreadnorm fills the
// rake column with 0.
int gfcda_line(int i, bool& started, int& /*iline*/) {
  std::string rec;
  const int st = next_line(rec, started);
  if (st != fio::kOk) return st;
  float z = 0, dip = 0;
  int dipdir = 0;
  bool padded = false;
  const int rs = fio::read_fmt_text(rec, "(f9.2,f4.1,2x,i3)", {z, dip, dipdir}, &padded);
  if (const int ls = line_status(rs, padded); ls != fio::kOk) return ls;
  FsBlk1& b = fsblk1;
  // The plane is chosen by iactfs, not fixed at 1 as in store_plane1_coords. A dip direction of 45
  // is stored as strike -45 and wrapped later.
  b.rfs(i, fscol(b.ivazi(b.iactfs))) = static_cast<float>(dipdir) - 90.0f;
  b.rfs(i, fscol(b.ivdip(b.iactfs))) = dip;
  // The depth takes the first coordinate slot, so the current type must have at least one; in type
  // 411 that is variable 1.
  b.rfs(i, fscol(b.ivccfs(1))) = z;
  return fio::kOk;
}

}  // namespace

void fsreadfpfit(int& ier, int& idatum) {
  fsreadcatsetup();
  int iline = 0;
  ier = fscatloop(fpfit_line, kFullyRead, idatum, iline);
}

void fsreadhash(int& ier, int& idatum) {
  fsreadcatsetup();
  int iline = 0;
  ier = fscatloop(hash_line, kFullyRead, idatum, iline);
}

// Empties the data set but, unlike the two readers above, does not call fsreadcatsetup. The
// variable indices used by gfcda_line are those of the type that is current at the call.
void fsreadgfcda(int& ier, int& idatum) {
  fsblk1.nfs = 0;
  int iline = 0;
  ier = fscatloop(gfcda_line, "=>data may not have been fully read", idatum, iline);
}

}  // namespace qov
