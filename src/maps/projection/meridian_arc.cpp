// Meridian distance of the current ellipsoid from the equator, in units of
// its equatorial radius: the series truncated after the sixth power of e.
#include <cmath>

#include "maps/projection/projection.h"

namespace qov {

void lat2disel(float* d, const float* lat, int n) {
  const Ellipsoid& e = ellipsoid;
  for (int i = 0; i < n; ++i) {
    const float phi = lat[i];
    d[i] = e.cmer0 * phi + e.cmer2 * std::sin(2.0f * phi) + e.cmer4 * std::sin(4.0f * phi) +
           e.cmer6 * std::sin(6.0f * phi);
  }
}

}  // namespace qov
