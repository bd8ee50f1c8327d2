// The orientation of a rose diagram, shared by its frame and its values: a
// bound a (degrees) at radius r lies at (r cos a, r sin a), x negated for
// types 6 to 9, y for 3, 4, 6 and 9, and x and y exchanged for 4, 5, 8 and 9.
#pragma once

namespace qov::rose {

struct Orientation {
  bool negx = false, negy = false, swap = false;
};

inline bool is_rose(int itype) { return itype >= 2 && itype <= 9; }

inline Orientation of(int itype) {
  Orientation o;
  o.negx = itype >= 6 && itype <= 9;
  o.negy = itype == 3 || itype == 4 || itype == 6 || itype == 9;
  o.swap = itype == 4 || itype == 5 || itype == 8 || itype == 9;
  return o;
}

// The angle, in degrees, whose plain (cos, sin) point is the oriented point
// before the exchange: a + 180 for 6 and 9, 180 - a for 7 and 8, -a for 3
// and 4, a itself for 2 and 5.
inline float turned(float a, int itype) {
  if (itype == 6 || itype == 9) return a + 180.0f;
  if (itype == 7 || itype == 8) return 180.0f - a;
  if (itype == 3 || itype == 4) return -a;
  return a;
}

}  // namespace qov::rose
