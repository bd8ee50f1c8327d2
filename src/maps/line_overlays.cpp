// The line overlay command: its menu (clipping, points per degree, kind of
// file) and the readers of the six kinds of map line file, streamed record
// by record with the listing of what each draws.
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "axes/axes.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "maps/maps.h"
#include "maps/overlay_drawing.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace qov {

// Reads map line files and passes their points on to the overlay drawing code. contours1 runs the
// menu on the settings in contoursset; read_file opens the chosen file, builds a Reading for it
// and calls the reader of that kind. The readers take one record at a time and either stream
// points to a line object or gather a curve in the shared buffer cc2dbuff. A reader ends as Normal
// or Error, and read_file closes the file in both cases before control returns to the menu.
// Clipping needs the longitude window, which contours1 prepares beforehand.
constinit ContoursSet contoursset;

namespace {

using overlay::Bounds;
using overlay::Window;

// Every reader uses this one unit, so a file must be closed before the next is opened.
constexpr int kUnit = 2;
constexpr std::string_view kRule30 = dashes(30);

void rule65() { fio::write(iocom.iunstdout, "(1x,65('-'))", {}); }

// Texts of one kind of file. The position in kKinds is the menu number less one and must agree
// with the readers table in read_file. Kinds whose reader pays no attention to clipping carry the
// same title twice.
struct Kind {
  std::string_view line, purpose, clipped, unclipped;
};
constexpr Kind kKinds[6] = {
    {" UTIG coast file.............1", "UTIG coastline", "UTIG coastline with clipping",
     "UTIG coastline without clipping"},
    {" IGN  coast file.............2", "IGN line", "IGN line with clipping", "IGN line without clipping"},
    {" GEBCO file..................3", "GEBCO line", "GEBCO line (no clipping)", "GEBCO line (no clipping)"},
    {" USGS ascii dump file .......4", "USGS ASCII dump line", "USGS ASCII dump line (no clipping)",
     "USGS ASCII dump line (no clipping)"},
    {" Dravik gshhs ascii file ....5", "Dravik ASCII polygons", "Dravik ASCII polygons with clipping",
     "Dravik ASCII polygons without clipping"},
    {" Selection polygon file .....6", "Selection polygon", "Selection polygons (no clipping)",
     "Selection polygons (no clipping)"},
};

constexpr std::string_view kRowFmt = "(1x,'|',2(i6,1x,'|'),1(i7,'|'),1(i6,1x,'|'),4(f7.1,'|') )";
constexpr std::string_view kNamesFmt = "(1x,'|',8(a7,'|'))";

// How a reading ends.
enum class End { Normal, Error };

// The records of the open line file, counted.
struct Records {
  std::string rec;
  int nrec = 0;
  int next() {
    const int st = fio::read_record(kUnit, rec);
    // Failed reads are not counted, so after the end of the file nrec still names the last record
    // that was read.
    if (st == fio::kOk) ++nrec;
    return st;
  }
};

bool blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// List-directed values over as many records as they take (empty records
// supply nothing): kOk, kError, kEnd at the end of the file before any value,
// or kTruncated when it ends after some.
constexpr int kTruncated = -2;
// Each call starts on a fresh record, so values left over on the last record used are dropped.
// kTruncated shares the return value with the fio codes and must stay different from them.
int list_values(Records& r, std::span<const fio::Target> t) {
  std::size_t done = 0;
  for (;;) {
    const int st = r.next();
    if (st == fio::kEnd) return done == 0 ? fio::kEnd : kTruncated;
    if (st != fio::kOk) return fio::kError;
    if (blank(r.rec)) continue;
    int consumed = 0;
    const int rs = fio::read_list_text(r.rec, t.subspan(done), &consumed);
    if (rs == fio::kOk) return fio::kOk;
    if (rs != fio::kEnd) return fio::kError;
    // The record ran out first, so the next one goes on with the targets still unfilled. For a
    // latitude and longitude on two records, the first fills one target, done becomes 1 and the
    // second record starts at the longitude.
    done += static_cast<std::size_t>(consumed);
    if (done >= t.size()) return fio::kOk;
  }
}

// The file ended inside a curve or a vertex list, or a short record was
// followed by more records.
void truncated(std::string_view what, int nrec) {
  // This is a warning and not an error: the readers that call it end normally, and the lines
  // counted so far stand.
  kContours1.warning();
  line(what);
  fio::write(iocom.iunstdout, "(3(1x,a,1x,i6))", {"after record #", nrec});
  line("==> END OF READING");
  warningtail00();
}

// A negative count read from a header.
void bad_count(std::string_view what, int n, int nrec) {
  kContours1.warning();
  fio::write(iocom.iunstdout, "(3(1x,a,1x,i6))", {what, n});
  fio::write(iocom.iunstdout, "(3(1x,a,1x,i6))", {"in record #", nrec});
  warningtail00();
}

// One reading of a file: its listing and count.
struct Reading {
  // read_file fills these members by position, so their order matters. The bounds are those given
  // to contours1; the window is the prepared longitude range, which gshhs alone uses.
  const ContoursSet& set;
  Bounds bounds;
  Window window;
  Records r;
  int count = 0;
  bool listing = iocom.lwito(2);

  void names(std::initializer_list<fio::Item> n) const {
    if (!listing) return;
    fio::write(iocom.iunstdout, kNamesFmt, n);
    rule65();
  }
  void row(std::initializer_list<fio::Item> v) const {
    if (listing) fio::write(iocom.iunstdout, kRowFmt, v);
  }

  End utig();
  End ign();
  End gebco();
  End usgs();
  End gshhs();
  End selection();
};

// A curve is a header record with its first point and up to 16 steps, followed by records of up to
// 20 steps. It is drawn once complete, so a curve cut off by the end of the file is counted and
// listed but not drawn.
End Reading::utig() {
  names({"line #", "# points"});
  Arr<float, 40> codes;
  float lat1 = 0, lon1 = 0;
  int nval = 0;
  // The targets follow the format: the count, the first latitude and longitude, then 32 codes. The
  // continuation records reuse the same codes array, so the steps of the first record must be
  // worked out before the next is read.
  std::array<fio::Target, 35> first{nval, lat1, lon1, codes(1), codes(2), codes(3), codes(4), codes(5), codes(6),
                                    codes(7), codes(8), codes(9), codes(10), codes(11), codes(12), codes(13),
                                    codes(14), codes(15), codes(16), codes(17), codes(18), codes(19), codes(20),
                                    codes(21), codes(22), codes(23), codes(24), codes(25), codes(26), codes(27),
                                    codes(28), codes(29), codes(30), codes(31), codes(32)};
  std::array<fio::Target, 40> more{
      codes(1),  codes(2),  codes(3),  codes(4),  codes(5),  codes(6),  codes(7),  codes(8),  codes(9),  codes(10),
      codes(11), codes(12), codes(13), codes(14), codes(15), codes(16), codes(17), codes(18), codes(19), codes(20),
      codes(21), codes(22), codes(23), codes(24), codes(25), codes(26), codes(27), codes(28), codes(29), codes(30),
      codes(31), codes(32), codes(33), codes(34), codes(35), codes(36), codes(37), codes(38), codes(39), codes(40)};
  Arr<float, kCurveBuff>& xp = cc2dbuff.xp;
  Arr<float, kCurveBuff>& yp = cc2dbuff.yp;
  for (;;) {
    int st = r.next();
    if (st == fio::kEnd) return End::Normal;
    // The count is three characters wide, so it is at most 999 and gives at most 499 points. A
    // wider field would need a check against kCurveBuff before the buffers are filled.
    if (st != fio::kOk || fio::read_fmt_text(r.rec, "(i3,f6.1,f7.1,32f2.1)", first) != fio::kOk) return End::Error;
    if (nval < 0) {
      bad_count("number of coordinate values =", nval, r.nrec);
      return End::Error;
    }
    // nval counts single coordinates, two to a point; an odd one left over is ignored.
    const int npts = nval / 2;
    ++count;
    row({count, npts});
    if (npts < 1) continue;
    xp(1) = lon1, yp(1) = lat1;
    for (int i = 2; i <= npts && i <= 17; ++i) {
      // A code is two digits with one implied decimal and is offset by 5 to allow both signs: 47
      // reads as 4.7 and moves the point by +0.3, 53 by -0.3. Point 2 uses codes 1 and 2, point 17
      // codes 31 and 32.
      yp(i) = yp(i - 1) + 5.0f - codes(2 * i - 3);
      xp(i) = xp(i - 1) + 5.0f - codes(2 * i - 2);
    }
    // i0 is the first point of a continuation record. A curve of 40 points takes two of them, for
    // points 18 to 37 and 38 to 40.
    for (int i0 = 18; i0 <= npts; i0 += 20) {
      st = r.next();
      if (st == fio::kEnd) {
        truncated("END OF FILE INSIDE A CURVE", r.nrec);
        return End::Normal;
      }
      if (st != fio::kOk || fio::read_fmt_text(r.rec, "(40f2.1)", more) != fio::kOk) return End::Error;
      for (int i = i0; i <= npts && i < i0 + 20; ++i) {
        yp(i) = yp(i - 1) + 5.0f - codes(2 * (i - i0) + 1);
        xp(i) = xp(i - 1) + 5.0f - codes(2 * (i - i0) + 2);
      }
    }
    if (set.lclipcont) {
      // A new clipping line for each curve, so no segment joins it to the curve before.
      overlay::ClipLine line(bounds.longmin, bounds.longmax, bounds.latmin, bounds.latmax);
      for (int i = 1; i <= npts; ++i) line.point(xp(i), yp(i), i == 1);
    } else {
      overlay::buffered_curve(npts);
    }
  }
}

// The file has no headers or counts, so line breaks are found from the two code digits in front of
// each point. For the same reason the end of the file is a normal end wherever it comes.
End Reading::ign() {
  names({"line #"});
  overlay::ClipLine clip(bounds.longmin, bounds.longmax, bounds.latmin, bounds.latmax);
  overlay::StreamLine plain;
  int c1 = 0, c2 = 0, cur1 = 0, cur2 = 0;
  float lon = 0, lat = 0;
  for (bool first_record = true;; first_record = false) {
    const int st = r.next();
    if (st == fio::kEnd) return End::Normal;
    if (st != fio::kOk || fio::read_fmt_text(r.rec, "(i1,i1,2(1x,f9.4))", {c1, c2, lon, lat}) != fio::kOk) {
      return End::Error;
    }
    // A change in either digit starts a line, and a first digit of 3 or 4 does so on each record.
    // The pairs 1 1, 1 1, 1 2 make two lines. The first record needs its own test because a pair 0
    // 0 would equal the starting values.
    const bool starts = first_record || c1 != cur1 || c2 != cur2 || c1 == 3 || c1 == 4;
    if (starts) {
      ++count;
      row({count});
      cur1 = c1, cur2 = c2;
    }
    if (set.lclipcont) clip.point(lon, lat, starts);
    else plain.point(lon, lat, starts);
  }
}

// A header gives a code and a count, and that many points follow, latitude before longitude.
// Values may spread over several records. Points are passed on as they are read, so a line cut off
// by the end of the file has already handed over those before the cut.
End Reading::gebco() {
  names({"line #", "code", "# points"});
  overlay::StreamLine line;
  int code = 0, n = 0;
  float lat = 0, lon = 0;
  const std::array<fio::Target, 2> head{code, n}, point{lat, lon};
  for (;;) {
    int st = list_values(r, head);
    if (st == fio::kEnd) return End::Normal;
    if (st == kTruncated) {
      truncated("END OF FILE INSIDE A LINE HEADER", r.nrec);
      return End::Normal;
    }
    if (st != fio::kOk) return End::Error;
    // A negative count means the reading is out of step with the file, so it stops here. Zero is
    // accepted: the line is listed without points and the next header follows.
    if (n < 0) {
      bad_count("number of points =", n, r.nrec);
      return End::Error;
    }
    ++count;
    row({count, code, n});
    for (int i = 1; i <= n; ++i) {
      st = list_values(r, point);
      if (st == fio::kEnd || st == kTruncated) {
        truncated("END OF FILE INSIDE A LINE", r.nrec);
        return End::Normal;
      }
      if (st != fio::kOk) return End::Error;
      line.point(lon, lat, i == 1);
    }
  }
}

// Lines have no header. One ends at a blank record or at a latitude of -998 or less, and the next
// record that is not blank opens another. The outer loop finds the first point of a line and the
// inner loop passes its points on.
End Reading::usgs() {
  names({"line #"});
  overlay::StreamLine line;
  float lat = 0, lon = 0;
  // The values of the current record: kOk, kEnd for fewer than two, kError.
  const auto values = [&]() {
    // Just the first 25 columns are looked at, here and in the blank tests, so text further right
    // has no effect.
    const std::string_view rec = std::string_view(r.rec).substr(0, 25);
    return fio::read_list_text(rec, {lat, lon});
  };
  // A record of fewer than two values ends the reading; one with records
  // after it is reported.
  const auto short_record = [&]() {
    // The number is kept before reading on, because next() would move nrec past the short record
    // that the warning is about.
    const int at = r.nrec;
    if (r.next() != fio::kEnd) truncated("RECORD OF FEWER THAN TWO VALUES", at);
    return End::Normal;
  };
  for (;;) {
    int st = r.next();
    if (st == fio::kEnd) return End::Normal;
    if (st != fio::kOk) return End::Error;
    if (blank(std::string_view(r.rec).substr(0, 25))) continue;
    st = values();
    if (st == fio::kEnd) return short_record();
    if (st != fio::kOk) return End::Error;
    // Counted before the end mark is tested, so a line consisting of the mark alone still gets a
    // number and a row.
    ++count;
    row({count});
    for (bool first = true;; first = false) {
      // The mark is tested before drawing and never becomes a point. For 45 -30, 46 -31, -999 -999
      // the line gets two points.
      if (lat <= -998.0f) break;
      line.point(lon, lat, first);
      st = r.next();
      if (st == fio::kEnd) return End::Normal;
      if (st != fio::kOk) return End::Error;
      if (blank(std::string_view(r.rec).substr(0, 25))) break;
      st = values();
      if (st == fio::kEnd) return short_record();
      if (st != fio::kOk) return End::Error;
    }
  }
}

// Each polygon is a fixed-format header followed by n vertices. With clipping, the header limits
// decide whether it is drawn and vertices go straight to the clipper; without it, they are
// gathered and drawn in pieces from cc2dbuff.
End Reading::gshhs() {
  names({"line #", "code", "# points", "type", "west", "east", "south", "north"});
  int code = 0, n = 0, type = 0;
  float area = 0, west = 0, east = 0, south = 0, north = 0, lon = 0, lat = 0;
  const std::array<fio::Target, 2> vertex{lon, lat};
  Arr<float, kCurveBuff>& xp = cc2dbuff.xp;
  Arr<float, kCurveBuff>& yp = cc2dbuff.yp;
  // The next vertex into lon, lat: kOk; kEnd when the file ends inside the
  // polygon (reported); kError when its record does not read.
  const auto next_vertex = [&]() {
    const int st = list_values(r, vertex);
    // Both ways of meeting the end of the file are reported here and become kEnd, so the callers
    // have just three results to handle.
    if (st != fio::kEnd && st != kTruncated) return st == fio::kOk ? fio::kOk : fio::kError;
    truncated("END OF FILE INSIDE A POLYGON", r.nrec);
    return fio::kEnd;
  };
  const auto end_of = [](int st) { return st == fio::kEnd ? End::Normal : End::Error; };
  for (;;) {
    int st = r.next();
    if (st == fio::kEnd) return End::Normal;
    if (st != fio::kOk ||
        fio::read_fmt_text(r.rec, "(2x,i6,i8,i2,2x,f13.3,4(f10.5))",
                           {code, n, type, area, west, east, south, north}) != fio::kOk) {
      return End::Error;
    }
    if (n < 0) {
      bad_count("number of vertices =", n, r.nrec);
      return End::Error;
    }
    if (set.lclipcont) {
      // Reversed limits bring a warning and the polygon is still processed. The row shown here
      // carries the count of the polygons before it, since this one has not been counted yet.
      if (west > east) {
        kContours1.warning();
        line("PROBLEM IN INPUT FILE ?");
        rule65();
        fio::write(iocom.iunstdout, kNamesFmt, {"line #", "code", "# points", "type", "west", "east", "south", "north"});
        fio::write(iocom.iunstdout, kRowFmt, {count, code, n, type, west, east, south, north});
        rule65();
        line("longitude mini > maxi");
        line("=> No global longitude clipping for this polygon");
        warningtail00();
      }
      const bool selected = overlay::polygon_selected(west, east, south, north, window, bounds);
      if (selected) {
        ++count;
        row({count, code, n, type, west, east, south, north});
        if (listing) {
          // A second row under the first, with the west and east limits as brought into the
          // window; the other columns stay empty.
          fio::write(iocom.iunstdout, "(1x,'|',4(7x,'|'),2(f7.1,'|'),2(7x,'|') )",
                     {overlay::reduce(west, window), overlay::reduce(east, window)});
        }
      }
      // Clipping works on longitudes brought into the window, so the line is given the window
      // limits and not longmin and longmax.
      overlay::ClipLine clip(window.west, window.east, bounds.latmin, bounds.latmax);
      for (int i = 1; i <= n; ++i) {
        // The vertices are read even if the polygon is not selected; otherwise the next header
        // would be looked for among them.
        st = next_vertex();
        if (st != fio::kOk) return end_of(st);
        if (selected) clip.point(overlay::reduce(lon, window), lat, i == 1);
      }
      continue;
    }
    ++count;
    row({count, code, n, type, west, east, south, north});
    if (n < 1) continue;
    // Pieces of at most 1000 vertices, each starting on the last of the one before.
    st = next_vertex();
    if (st != fio::kOk) return end_of(st);
    xp(1) = lon, yp(1) = lat;
    // Neighbouring pieces share a vertex, so a piece adds kCurveBuff - 1 new segments. With 1000
    // places, n = 2500 gives last = 2 and pieces of 1000, 1000 and 502 vertices. For n = 1999 the
    // division is exact, and without the decrement a third piece of one vertex would follow. For n
    // = 1 last is -1 and nothing is drawn.
    int last = (n - 1) / (kCurveBuff - 1);
    if ((n - 1) % (kCurveBuff - 1) == 0) --last;
    for (int k = 0; k <= last; ++k) {
      const int m = k == last ? n - (kCurveBuff - 1) * k : kCurveBuff;
      for (int i = 2; i <= m; ++i) {
        st = next_vertex();
        // Here i counts within the piece, and entries 1 to i - 1 are filled.
        if (st == fio::kEnd) overlay::buffered_curve(i - 1);  // the vertices read so far
        if (st != fio::kOk) return end_of(st);
        xp(i) = lon, yp(i) = lat;
      }
      // Saved before the call, so the join to the next piece does not depend on what drawing
      // leaves in the buffer.
      const float lastx = xp(m), lasty = yp(m);
      overlay::buffered_curve(m);
      xp(1) = lastx, yp(1) = lasty;
    }
  }
}

// Reads a single polygon: a header with the count, kind, closing flag and points per degree, then
// the vertices. Unlike in the other readers, a file that ends too early is an error here, and
// nothing is drawn.
End Reading::selection() {
  int n = 0, kind = 0, closed = 0;
  float npdeg = 0;
  const std::array<fio::Target, 4> head{n, kind, closed, npdeg};
  int st = list_values(r, head);
  if (st != fio::kOk || n < 0) {
    kContours1.error();
    line("WHILE READING 1st LINE");
    errortail00();
    return End::Error;
  }
  // The value from the file replaces the menu setting and stays in force after the file is closed.
  contoursset.rnpdegcont = npdeg;
  // The count to plot in a wide integer: a closed polygon of the largest
  // count still has one vertex more.
  long nplot = closed == 1 ? static_cast<long>(n) + 1 : n;
  if (nplot > kCurveBuff) {
    kContours1.warning();
    const auto counts = [&]() {
      fio::write(iocom.iunstdout, "(3(1x,a,1x,i6))", {"Number of vertices to read     =", n});
      fio::write(iocom.iunstdout, "(3(1x,a,1x,i6))", {"Number of vertices to plot     =", nplot});
    };
    counts();
    fio::write(iocom.iunstdout, "(3(1x,a,1x,i6))", {"Max number of vertices to plot =", kCurveBuff});
    line("=> RESETTING TO:");
    nplot = kCurveBuff;
    // A closed polygon gives up one more vertex so that the closing point still fits. With 1000
    // places and n = 1000, 1001 points would be needed, so 999 are read and 1000 plotted. The
    // remaining vertices in the file are left unread.
    n = closed == 1 ? kCurveBuff - 1 : kCurveBuff;
    counts();
    warningtail00();
  }
  float lon = 0, lat = 0;
  const std::array<fio::Target, 2> vertex{lon, lat};
  for (int i = 1; i <= n; ++i) {
    st = list_values(r, vertex);
    if (st != fio::kOk) {
      kContours1.error();
      fio::write(iocom.iunstdout, "(3(1x,a,1x,i6))", {"WHILE READING DATA LINE #", i});
      errortail00();
      return End::Error;
    }
    cc2dbuff.xp(i) = lon, cc2dbuff.yp(i) = lat;
  }
  // The first vertex is repeated at n + 1, the place kept free by the limit above.
  if (closed == 1 && n >= 1) cc2dbuff.xp(n + 1) = cc2dbuff.xp(1), cc2dbuff.yp(n + 1) = cc2dbuff.yp(1);
  // A closed polygon without vertices would otherwise count its missing closing point as one to
  // plot.
  if (n < 1) nplot = 0;
  overlay::selection_polygon(static_cast<int>(nplot), kind, contoursset.rnpdegcont);
  count = 1;
  return End::Normal;
}

void closed_line() {
  line("input file", trimmed(contoursset.filcont.sv()), "closed");
}

// k must be 1 to 6, since it indexes both tables without a check; contours1 sees to that.
void read_file(int k, const Bounds& b, const Window& w) {
  ContoursSet& s = contoursset;
  const Kind& kind = kKinds[k - 1];
  const FText<35> purpose(kind.purpose);
  int ier = 0;
  // If the file does not open, nothing has been read and there is nothing to close, so control
  // goes straight back to the menu.
  opef1(s.filcont, trimmed(purpose.sv()), kUnit, "old", "read", 0, 0, ier);
  if (ier != 0) {
    kContours1.error();
    line("COULD NOT OPEN POLYGON INPUT FILE:", trimmed(s.filcont.sv()));
    line(" ==> READING ABORTED");
    line(" ==> BACK TO MENU");
    errortail00();
    return;
  }
  Reading rd{s, b, w, {}, 0, iocom.lwito(2)};
  if (rd.listing) {
    rule65();
    line(s.lclipcont ? kind.clipped : kind.unclipped);
    rule65();
  }
  // Same order as kKinds: a new kind needs an entry at the same place in both tables and a wider
  // range test in contours1.
  End (Reading::*readers[6])() = {&Reading::utig, &Reading::ign, &Reading::gebco,
                                  &Reading::usgs, &Reading::gshhs, &Reading::selection};
  const End end = (rd.*readers[k - 1])();
  if (end == End::Normal) {
    line(dashes(43));
    fio::write(iocom.iunstdout, "(3(1x,a,1x,i6))", {"total nb of plotted curves = ", rd.count});
    menutail();
    fio::close(kUnit);
    closed_line();
    return;
  }
  // Closed on this path as well, or the unit would still be taken when the next file is chosen.
  fio::close(kUnit);
  closed_line();
  kContours1.error();
  line("WHILE READING FILE", trimmed(s.filcont.sv()));
  errortail00();
}

// The heading is printed in any case, the table only when the listing is on.
void show_menu(const Bounds& b, const Window& w) {
  const ContoursSet& s = contoursset;
  kContours1.head();
  if (!iocom.lwito(2)) return;
  line(dashes(43));
  line(" MAPPING CONTOURS");
  line(dashes(43));
  fio::write(iocom.iunstdout, "(1x,a,1x,l1)", {"Clipping on ................10", s.lclipcont});
  // The window is prepared only while clipping is on, so its values are shown only then. Under the
  // sketch come the longitudes as given, then those of the window.
  if (s.lclipcont) {
    fio::write(iocom.iunstdout, "(2(1x,a,1x,f9.3))", {"  _|_________________|_ latmax =", b.latmax});
    line("   |                 |");
    line("   |                 |");
    fio::write(iocom.iunstdout, "(2(1x,a,1x,f9.3))", {"  _|_________________|_ latmin =", b.latmin});
    line("   |                 |");
    line("longmin           longmax");
    fio::write(iocom.iunstdout, "(1x,f9.3,7x,f9.3)", {b.longmin, b.longmax});
    fio::write(iocom.iunstdout, "(1x,f9.3,7x,f9.3)", {w.west, w.east});
    fio::write(iocom.iunstdout, "(2(1x,a,1x,f9.3))", {"Longitude origin =", w.orig});
  }
  fio::write(iocom.iunstdout, "(2(1x,a,1x,f9.3))", {"Nb of points for 1 deg .....11", s.rnpdegcont});
  line(kRule30);
  line("TYPE OF LINE FILE:");
  for (const Kind& k : kKinds) line(k.line);
  line(dashes(43));
  line("EXIT .......................99");
  menutail();
}

}  // namespace

// With inter 4 or 5 it just sets the defaults and returns, and the bounds are not used. Any other
// value runs the menu, which can read several files in turn until 99 is chosen.
void contours1(float longmin, float longmax, float latmin, float latmax, int inter) {
  ContoursSet& s = contoursset;
  if (inter == 4 || inter == 5) {
    kContours1.head();
    line("INITIALIZING MAP CONTOURS");
    s.rnpdegcont = 10.0f;
    s.lclipcont = true;
    s.filcont = "none";
    return;
  }
  const Bounds b{longmin, longmax, latmin, latmax};
  Window w;
  if (s.lclipcont) w = overlay::prepare_window(b, kContours1);
  for (;;) {
    show_menu(b, w);
    int choice = 99, ierr = 0;
    inintegvindef(choice, "type of line file", 99, 1, 99, ierr);
    if (choice == 99) return;
    // Other numbers from 1 to 98, apart from 10 and 11, are accepted but do nothing, and the menu
    // comes back.
    if (choice >= 1 && choice <= 6) {
      read_file(choice, b, w);
    } else if (choice == 10) {
      inlogicdef(s.lclipcont, "clip to grid bounds", s.lclipcont, ierr);
      // Needed when clipping was off at entry, since w then still has its starting values.
      if (s.lclipcont) w = overlay::prepare_window(b, kContours1);
    } else if (choice == 11) {
      inrealdef(s.rnpdegcont, "Nb of points for 1 deg (polygons)", s.rnpdegcont, ierr);
    }
  }
}

}  // namespace qov
