// The marks of a Global CMT catalogue record, shared by the fault and the stress
// readers of ndk and dek files: decimal points where the catalogue writes them.
#include "columnfile/columnfile.h"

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

}  // namespace qov
