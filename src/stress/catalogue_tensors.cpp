// Stress tensors from Global CMT catalogue records (ndk and dek layouts: P, N,
// T axes as S1, S2, S3) and from free-format tables of S1 and S3 directions.
#include <span>
#include <string>
#include <string_view>

#include "columnfile/columnfile.h"
#include "dialog/dialog.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov {

namespace {

constexpr int kUnit = 12;
constexpr std::string_view kDashed43 = "- - - - - - - - - - - - - - - - - - - - - -";

enum class Kind { None, Ndk, Dek, Axes2, Axes2cc };

Kind kind_of(int id, int ifmt) {
  if (id == 253 && ifmt == 2) return Kind::Ndk;
  if (id == 253 && ifmt == 3) return Kind::Dek;
  if (id == 253 && ifmt == 4) return Kind::Axes2cc;
  if (id == 250 && ifmt == 2) return Kind::Axes2;
  return Kind::None;
}

void cline(std::initializer_list<fio::Item> items) { fio::write(iocom.iunstdout, "(3(1x,a,1x,i6))", items); }

// Coordinate k (1 longitude, 2 latitude, 3 depth) of tensor i.
float& coord(int i, int k) { return sttblk1.rstt(i, sttcol(sttblk1.ivccstt(k))); }

// The column names of the data set, before the first record.
void name_columns() {
  SttBlk1& b = sttblk1;
  SttBlk2& t = sttblk2;
  static constexpr const char* kAz[3] = {"s1_azm", "s2_azm", "s3_azm"};
  static constexpr const char* kPl[3] = {"s1_plg", "s2_plg", "s3_plg"};
  static constexpr const char* kCc[3] = {"Longitude", "Latitude", "Depth (km)"};
  int last = 0;
  auto name = [&](int v, const char* text) {
    const int c = sttcol(v);
    t.rsttcolnam(c) = text;
    if (c > last) last = c;
  };
  for (int k = 1; k <= 3; ++k) {
    name(b.ivazstt(k), kAz[k - 1]);
    name(b.ivplstt(k), kPl[k - 1]);
  }
  name(b.ivr0stt, "r0_set");
  for (int k = 1; k <= b.nccstt && k <= 3; ++k) name(b.ivccstt(k), kCc[k - 1]);
  t.csttcolnam(sttcol(b.ivlabstt)) = b.idtypstt(b.itypstt) == 253 ? "CMT_ID" : "label_generated";
  b.nrcolstt = last;
}

// Result of reading one event or record: NotEvent, a line that is not one of
// a catalogue event.
enum class Got { Done, End, Bad, NotEvent };

Got status_of(int st) {
  if (st == fio::kOk) return Got::Done;
  return st == fio::kEnd ? Got::End : Got::Bad;
}

// The three axes of an event: T, N, P plunges and azimuths as S3, S2, S1.
void store_axes(int i, const float (&tnp)[6]) {
  SttBlk1& b = sttblk1;
  for (int a = 0; a < 3; ++a) {
    const int k = 3 - a;  // T -> S3, N -> S2, P -> S1
    b.rstt(i, sttcol(b.ivplstt(k))) = tnp[2 * a];
    b.rstt(i, sttcol(b.ivazstt(k))) = tnp[2 * a + 1];
  }
}

// The lines of the event layouts.
constexpr CmtLine kNdkLines[] = {CmtLine::NdkFirst, CmtLine::NdkName, CmtLine::Any, CmtLine::Any, CmtLine::NdkLast};
constexpr CmtLine kDekLines[] = {CmtLine::DekFirst, CmtLine::Any, CmtLine::Any, CmtLine::DekLast};

// Parses one line of event i into row i.
bool parse_line(CmtLine kind, std::string_view rec, int i, bool& padded) {
  const int jlab = sttcol(sttblk1.ivlabstt);
  FText<35> scratch;
  float lat = 0, lon = 0, depth = 0;
  float ev[3] = {0, 0, 0};
  float tnp[6] = {0, 0, 0, 0, 0, 0};
  switch (kind) {
    case CmtLine::Any: return true;
    case CmtLine::NdkFirst:
      if (fio::read_fmt_text(rec, "(a26,f7.2,f8.2,f6.1)", {scratch, lat, lon, depth}, &padded) != fio::kOk)
        return false;
      break;
    case CmtLine::DekFirst: {
      FText<8> name;
      if (fio::read_fmt_text(rec, "(a8,a21,f6.2,1x,f7.2,1x,f5.1)", {name, scratch, lat, lon, depth}, &padded) !=
          fio::kOk)
        return false;
      sttblk2.cstt(i, jlab) = name;
      break;
    }
    case CmtLine::NdkName: {
      FText<16> name;
      if (fio::read_fmt_text(rec, "(a16)", {name}, &padded) != fio::kOk) return false;
      sttblk2.cstt(i, jlab) = name;
      return true;
    }
    case CmtLine::NdkLast: {
      FText<3> head;
      if (fio::read_fmt_text(rec, "(a3,3(f8.3,f3.0,f4.0))",
                             {head, ev[0], tnp[0], tnp[1], ev[1], tnp[2], tnp[3], ev[2], tnp[4], tnp[5]},
                             &padded) != fio::kOk)
        return false;
      store_axes(i, tnp);
      return true;
    }
    case CmtLine::DekLast:
      if (fio::read_fmt_text(rec, "(3(f7.2,f3.0,f4.0))",
                             {ev[0], tnp[0], tnp[1], ev[1], tnp[2], tnp[3], ev[2], tnp[4], tnp[5]},
                             &padded) != fio::kOk)
        return false;
      store_axes(i, tnp);
      return true;
  }
  coord(i, 1) = lon;
  coord(i, 2) = lat;
  coord(i, 3) = depth;
  return true;
}

// How the reading of a catalogue event ended beyond its status: whether it
// had begun (a non-blank line read) and the line of the file that refused it.
struct EventEnd {
  bool started = false;
  int iline = 0;
};

Got cmt_event(std::span<const CmtLine> layout, int i, EventEnd& e) {
  const int st = cmtevent(kUnit, layout, i, e.started, e.iline, parse_line);
  return st == kNotCatalogue ? Got::NotEvent : status_of(st);
}
Got ndk_event(int i, EventEnd& e) { return cmt_event(kNdkLines, i, e); }
Got dek_event(int i, EventEnd& e) { return cmt_event(kDekLines, i, e); }

// One free-format record of an axis table: S1 azimuth and plunge, S3
// azimuth and plunge, then x, y, z when the type has coordinates.
Got axis_record(int i, EventEnd& e) {
  SttBlk1& b = sttblk1;
  const int n = b.nccstt >= 3 ? 7 : 4;
  float v[7] = {0, 0, 0, 0, 0, 0, 0};
  int ntaken = 0;
  const int st = list_read_reals(kUnit, v, n, &ntaken);
  e.started = ntaken > 0;
  if (st != fio::kOk) return status_of(st);
  b.rstt(i, sttcol(b.ivazstt(1))) = v[0];
  b.rstt(i, sttcol(b.ivplstt(1))) = v[1];
  b.rstt(i, sttcol(b.ivazstt(3))) = v[2];
  b.rstt(i, sttcol(b.ivplstt(3))) = v[3];
  if (n == 7) {
    for (int k = 1; k <= 3; ++k) coord(i, k) = v[3 + k];
  }
  return Got::Done;
}

// Title and column-name lines of an axis table.
Got axis_header() {
  int st = list_read_text(kUnit, sttblk2.titstt.c, 80);
  if (st != fio::kOk) return status_of(st);
  FText<10> names;
  st = list_read_text(kUnit, names.c, 10);
  return status_of(st);
}

// The reading loop; i ends as the number of the tensor being read when the
// reading stopped (0 in the header of an axis table). Bad: a record that
// cannot be read; NotEvent: line iline is not one of a catalogue event.
Got read_all(Kind kind, int& i, int& iline) {
  SttBlk2& t = sttblk2;
  Got (*one)(int, EventEnd&) = kind == Kind::Ndk ? ndk_event : kind == Kind::Dek ? dek_event : axis_record;
  if (kind == Kind::Ndk || kind == Kind::Dek) {
    t.titstt = t.filstt;
  } else {
    i = 0;
    const Got g = axis_header();
    if (g == Got::Bad) return g;
    if (g == Got::End) return Got::Done;
  }
  for (i = 1; i <= kSttMax; ++i) {
    EventEnd e;
    const Got g = one(i, e);
    if (g == Got::NotEvent) iline = e.iline;
    if (g == Got::Bad || g == Got::NotEvent) return g;
    if (g == Got::End) {
      // The values of an event or record that the end of the file cuts short
      // are not kept: told as the catalogue readers and the table reader tell it.
      if (e.started) {
        kSttRead.warning();
        if (one == axis_record) {
          fio::write(iocom.iunstdout, "(1x,a,1x,i5)", {"Reached end of file inside datum", i});
          line("==> incomplete last datum not stored");
        } else {
          fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {"end of file inside event number", i});
          line("=> incomplete event not stored");
        }
        warningtail00();
      }
      return Got::Done;
    }
  }
  // Capacity: the 3000 tensors are kept; a warning only when more follows.
  if (readmoredata(kUnit)) {
    kSttRead.warning();
    line("reached array size");
    line("=> data may not have been fully read");
    warningtail00();
  }
  return Got::Done;
}

}  // namespace

void sttreadfix(const DataReader& reader, int& ier) {
  SttBlk1& b = sttblk1;
  SttBlk2& t = sttblk2;
  ier = 2;
  const Kind kind = kind_of(b.idtypstt(b.itypstt), b.ifmtinstt);
  if (kind == Kind::None) return;
  const FText<35> purpose(std::string(trimmed(t.typsttnam(b.itypstt).sv())) + " data input");
  int ierr = 0;
  opef2(t.filstt, purpose.sv(), kUnit, "old", 0, ierr);
  if (ierr != 0) return;
  if (readempty(reader, kUnit, t.filstt.sv())) {
    ier = 3;
    return;
  }
  // No datum: the file ends before the first. The title and column-name
  // lines of an axis table alone hold none, whatever they hold.
  auto no_datum = [&]() {
    readnodataclose(reader, kUnit, t.filstt.sv());
    ier = 3;
  };
  const bool twoaxes = kind == Kind::Axes2 || kind == Kind::Axes2cc;
  if (twoaxes && !readanydata(kUnit, 2)) {
    no_datum();
    return;
  }

  name_columns();
  int i = 0, iline = 0;
  if (const Got g = read_all(kind, i, iline); g != Got::Done) {
    FText<21> number;
    int nchar = 0;
    intg2char(number, nchar, 21, i);
    kSttRead.error();
    line(std::string("WHILE READING DATA NUMBER ") +
         std::string(number.sv().substr(0, static_cast<std::size_t>(nchar))));
    if (g == Got::NotEvent) cmtnotevent(iline);
    fio::close(kUnit);
    line("Input file", trimmed(t.filstt.sv()), "has been closed");
    errortail00();
    ier = 1;
    return;
  }
  if (i <= 1) {  // the end of the file inside the first event, record or header
    no_datum();
    return;
  }
  b.nstt = i - 1;

  sttcompfixhead(twoaxes);
  fio::close(kUnit);
  line("Input file", trimmed(t.filstt.sv()), "is closed");
  line("Title =", trimmed(t.titstt.sv()));
  cline({"Could read up to:", kSttMax, "DATA"});
  cline({"Actually read   :", b.nstt, "DATA"});
  line(kDashed43);
  sttcomptail();
  ier = 0;
}

}  // namespace qov
