// A point of the sphere seen from the oblique centre: its unit vector turned
// by gloc into the components toward the local south, east and up.
#pragma once

#include "math/geometry.h"

namespace qov {

struct Turned {
  float south, east, up;
};

inline Turned turned_vector(float lam, float phi, const float* gloc) {
  float c1 = 0.0f, c2 = 0.0f, c3 = 0.0f;
  ll2ccn(&c1, &c2, &c3, &lam, &phi, 1);
  cca2ccbm(&c1, &c2, &c3, &c1, &c2, &c3, 1, gloc);
  return {c1, c2, c3};
}

}  // namespace qov
