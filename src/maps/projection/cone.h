// What the two Lambert conformal conics share: when their standard
// parallels count as one (the tangent cone), and which constants make a cone.
#pragma once

#include <cmath>

#include "maps/projection/projection.h"

namespace qov {

// Parallels closer than this (radians) are one: the cone constant is then
// the limit sin(latp1) instead of a ratio of two vanishing logarithms.
inline constexpr float kTangentConeTol = 1.0e-5f;

inline bool tangent_cone(float phi1, float phi2) { return std::fabs(phi1 - phi2) < kTangentConeTol; }

// A cone constant of 0 (parallels symmetric about the equator) or a constant
// that is not finite (a parallel at a pole) defines no conic projection.
inline bool cone_usable(float cone, float f) {
  return cone != 0.0f && std::isfinite(cone) && std::isfinite(f) && f != 0.0f;
}

// Stores the cone constant n in cstp1 and F in cstp2 when they make a cone.
inline void set_cone(float cone, float f, int& ier) {
  ier = cone_usable(cone, f) ? 0 : 1;
  if (ier != 0) return;
  llpparam.cstp1 = cone;
  llpparam.cstp2 = f;
}

// The point at radius F r on the cone unrolled by the angle theta = n dlam,
// the apex at (0, F).
inline void cone_point(float f, float r, float theta, float& xp, float& yp) {
  xp = f * r * std::sin(theta);
  yp = f * (1.0f - r * std::cos(theta));
}

}  // namespace qov
