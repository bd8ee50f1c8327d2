// Global CMT focal mechanism records: the "dek" (four lines per event) and "ndk"
// (five lines per event) catalogue layouts, read into the two nodal planes.
#include <string_view>

#include "columnfile/columnfile.h"
#include "dialog/dialog.h"
#include "fault/fault.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// The lines of the event layouts.
constexpr CmtLine kDek313[] = {CmtLine::DekFirst, CmtLine::Any, CmtLine::Any, CmtLine::DekLast};
// The first line is not parsed here, so this layout yields the two planes but no label or
// coordinates.
constexpr CmtLine kDek300[] = {CmtLine::Any, CmtLine::Any, CmtLine::Any, CmtLine::DekLast};
// The array length sets the number of lines per event, so the unparsed lines must stay listed.
constexpr CmtLine kNdk[] = {CmtLine::NdkFirst, CmtLine::Any, CmtLine::Any, CmtLine::Any, CmtLine::NdkLast};

// Takes longitude first, whereas the records give latitude first; parse_line swaps them in its
// calls. The order must match the headings set in fsreadcatsetup.
void store_coordinates(int i, float lon, float lat, float depth) {
  const FsBlk1& b = fsblk1;
  fsblk1.rfs(i, fscol(b.ivccfs(1))) = lon;
  fsblk1.rfs(i, fscol(b.ivccfs(2))) = lat;
  fsblk1.rfs(i, fscol(b.ivccfs(3))) = depth;
}

// Parses one line of event i into row i.
bool parse_line(CmtLine kind, std::string_view rec, int i, bool& padded) {
  FsBlk1& b = fsblk1;
  int st = fio::kOk;
  float lat = 0, lon = 0, depth = 0;
  // Holds strike, dip and rake of plane 1 in p[0] to p[2] and of plane 2 in p[3] to p[5].
  float p[6] = {0, 0, 0, 0, 0, 0};
  switch (kind) {
    case CmtLine::Any:
    case CmtLine::NdkName: return true;
    case CmtLine::DekFirst: {
      FText<19> text;
      // By this format the label takes columns 10 to 28, latitude 30 to 35, longitude 37 to 43 and
      // depth 45 to 49.
      st = fio::read_fmt_text(rec, "(9x,a19,1x,f6.2,1x,f7.2,1x,f5.1)", {text, lat, lon, depth}, &padded);
      if (st != fio::kOk) return false;
      fsblk2.cfs(i) = text;
      store_coordinates(i, lon, lat, depth);
      return true;
    }
    case CmtLine::NdkFirst: {
      FText<21> text;
      st = fio::read_fmt_text(rec, "(5x,a21,f7.2,f8.2,f6.1)", {text, lat, lon, depth}, &padded);
      if (st != fio::kOk) return false;
      fsblk2.cfs(i) = text;
      store_coordinates(i, lon, lat, depth);
      return true;
    }
    case CmtLine::DekLast:
      st = fio::read_fmt_text(rec, "(49x,2(f4.0,f3.0,1x,f4.0))", {p[0], p[1], p[2], p[3], p[4], p[5]}, &padded);
      break;
    case CmtLine::NdkLast:
      // The group repeats without a gap: plane 1 takes columns 57 to 68 and plane 2 columns 69 to
      // 80.
      st = fio::read_fmt_text(rec, "(56x,2(f4.0,f3.0,f5.0))", {p[0], p[1], p[2], p[3], p[4], p[5]}, &padded);
      break;
  }
  // A failed line may leave row i partly filled; that does no harm to the count, as fscatloop
  // raises nfs after a complete event.
  if (st != fio::kOk) return false;
  for (int j = 1; j <= 2; ++j) {
    b.rfs(i, fscol(b.ivazi(j))) = p[3 * (j - 1)];
    b.rfs(i, fscol(b.ivdip(j))) = p[3 * (j - 1) + 1];
    b.rfs(i, fscol(b.ivrak(j))) = p[3 * (j - 1) + 2];
  }
  return true;
}

void reader_warning(std::initializer_list<fio::Item> line1, std::string_view line2) {
  kFsRead.warning();
  // The format follows the number of items: one is a text alone, otherwise a text and an integer.
  fio::write(iocom.iunstdout, line1.size() == 1 ? "(3(1x,a))" : "(1x,a,1x,i6)", line1);
  line(line2);
  warningtail00();
}

int dek313_event(int i, bool& started, int& iline) { return cmtevent(12, kDek313, i, started, iline, parse_line); }
int dek300_event(int i, bool& started, int& iline) {
  // Cleared first, so that the row does not keep a label from an earlier reading.
  fsblk2.cfs(i) = "";  // the planes-only layout gives no label
  return cmtevent(12, kDek300, i, started, iline, parse_line);
}
int ndk_event(int i, bool& started, int& iline) { return cmtevent(12, kNdk, i, started, iline, parse_line); }

}  // namespace

void fsreadcut(const RoutineIdent& who, int idatum) {
  who.warning();
  fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {"Reached end of file inside datum", idatum});
  line("==> INCOMPLETE DATUM IGNORED");
  warningtail00();
}

int fsreaddatum(int iunit, std::span<const fio::Target> targets, int idatum, const RoutineIdent& who) {
  int got = 0;
  const int st = list_read_datum(iunit, targets, &got);
  // An end of file with nothing read is the normal end between two data; with values already read,
  // the datum was cut short. Both return the same status.
  if (st == fio::kEnd && got > 0) fsreadcut(who, idatum);  // the values read are not kept
  return st;
}

// Returns 0 at the end of the file or when the array is full, 2 for kNotCatalogue and 1 for
// another failure. If event 5 fails, idatum is 5 and nfs stays 4, so the complete events remain
// stored.
int fscatloop(int (*read_one)(int i, bool& started, int& iline), std::string_view capmsg, int& idatum, int& iline) {
  FsBlk1& b = fsblk1;
  b.nfs = 0;
  idatum = 0;
  iline = 0;
  for (int i = 1; i <= kMaxFs; ++i) {
    bool started = false;
    const int st = read_one(i, started, iline);
    if (st == fio::kEnd) {
      if (started) reader_warning({"end of file inside event number", i}, "=> incomplete event not stored");
      return 0;
    }
    if (st != fio::kOk) {
      idatum = i;
      return st == kNotCatalogue ? 2 : 1;
    }
    b.nfs = i;
  }
  // Reached once kMaxFs events are stored; a file holding exactly that many gives no warning.
  if (readmoredata(12)) reader_warning({"reached array size"}, capmsg);
  return 0;
}

void fsreadcatsetup() {
  FsBlk1& b = fsblk1;
  FsBlk2& t = fsblk2;
  static constexpr const char* kStrike[2] = {"strike.1", "strike.2"};
  static constexpr const char* kDip[2] = {"dip.1", "dip.2"};
  static constexpr const char* kRake[2] = {"rak.1", "rak.2"};
  // The second limit protects the two-entry name tables.
  for (int j = 1; j <= b.nmultfs && j <= 2; ++j) {
    t.rfscolnam(fscol(b.ivazi(j))) = kStrike[j - 1];
    t.rfscolnam(fscol(b.ivdip(j))) = kDip[j - 1];
    t.rfscolnam(fscol(b.ivrak(j))) = kRake[j - 1];
  }
  if (b.idtypfs(b.itypfs) == 313) {
    static constexpr const char* kCoord[3] = {"longitude", "latitude", "depth"};
    for (int k = 1; k <= b.nccfs && k <= 3; ++k) t.rfscolnam(fscol(b.ivccfs(k))) = kCoord[k - 1];
  }
  if (b.ncvarfs >= 1) t.cfscolnam(fscol(b.ivlabfs)) = "added label";
  b.nfs = 0;
}

void fsreaddek(int& ier, int& idatum, int& iline) {
  fsreadcatsetup();
  // Type 313 is the one stored with coordinates; other types read the planes alone.
  const bool coords = fsblk1.idtypfs(fsblk1.itypfs) == 313;
  ier = fscatloop(coords ? dek313_event : dek300_event, "=> data may not have been fully read", idatum, iline);
}

void fsreadndk(int& ier, int& idatum, int& iline) {
  fsreadcatsetup();
  ier = fscatloop(ndk_event, "=> data may not have been fully read", idatum, iline);
}

}  // namespace qov
