// The events of a Global CMT catalogue, shared by the fault and the stress
// readers of ndk and dek files: their lines, the marks that each must carry.
#include <string>

#include "columnfile/columnfile.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// The columns (from 1) of the decimal points of the fixed-point fields of a
// line, as the catalogue layouts write them.
struct Marks {
  CmtLine kind;
  int points[4];
  int n;
};

constexpr Marks kMarks[] = {
    // A line that no reader takes a value from, and the ndk event name: no marks.
    {CmtLine::Any, {0, 0, 0, 0}, 0},
    {CmtLine::NdkName, {0, 0, 0, 0}, 0},
    // ndk line 1: latitude f7.2 (27-33), longitude f8.2 (34-41), depth f6.1 (42-47).
    {CmtLine::NdkFirst, {31, 39, 46, 0}, 3},
    // ndk line 5: T, N, P eigenvalues f8.3 (4-11, 19-26, 34-41), scalar moment f8.3 (49-56).
    {CmtLine::NdkLast, {8, 23, 38, 53}, 4},
    // dek line 1: latitude f6.2 (30-35), longitude f7.2 (37-43), depth f5.1 (45-49).
    {CmtLine::DekFirst, {33, 41, 48, 0}, 3},
    // dek line 4: T, N, P eigenvalues f7.2 (1-7, 15-21, 29-35), scalar moment f7.2 (43-49).
    {CmtLine::DekLast, {5, 19, 33, 47}, 4},
};

}  // namespace

bool cmtrecord(CmtLine kind, std::string_view rec) {
  for (const Marks& m : kMarks) {
    if (m.kind != kind) continue;
    for (int k = 0; k < m.n; ++k) {
      const auto at = static_cast<std::size_t>(m.points[k] - 1);
      if (at >= rec.size() || rec[at] != '.') return false;
    }
    return true;
  }
  return false;
}

int cmtevent(int iunit, std::span<const CmtLine> layout, int i, bool& started, int& iline,
             bool (*parse)(CmtLine kind, std::string_view rec, int i, bool& padded)) {
  const int n = static_cast<int>(layout.size());
  std::string rec;
  int blank_at = 0;  // a blank line where the event needs one of the catalogue
  for (int k = 0; k < n; ++k) {
    const CmtLine kind = layout[static_cast<std::size_t>(k)];
    const int st = fio::read_record(iunit, rec);
    if (st != fio::kOk) return st;
    const bool blank = readblankrec(rec);
    if (!blank) started = true;
    const int at = (i - 1) * n + k + 1;
    if (blank_at != 0 && !blank) {
      iline = blank_at;
      return kNotCatalogue;
    }
    if (!cmtrecord(kind, rec)) {
      if (!blank) {
        // Where the file stops, the line is cut before its marks.
        if (!readmoredata(iunit)) return fio::kEnd;
        iline = at;
        return kNotCatalogue;
      }
      if (blank_at == 0) blank_at = at;
      continue;
    }
    if (blank_at != 0) continue;
    bool padded = false;
    const bool read = parse(kind, rec, i, padded);
    if (readcutrecord(iunit, padded)) return fio::kEnd;
    if (!read) return fio::kError;
  }
  if (blank_at != 0) {
    if (!readmoredata(iunit)) return fio::kEnd;
    iline = blank_at;
    return kNotCatalogue;
  }
  return fio::kOk;
}

void cmtnotevent(int iline) { fio::write(iocom.iunstdout, "(1x,a,1x,i0)", {"NOT A GLOBAL CMT EVENT AT LINE", iline}); }

}  // namespace qov
