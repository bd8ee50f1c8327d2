// The single report for an array index outside its bounds: a program fault,
// never user input, so it aborts at once.
#include "platform/checked_array.h"

#include <cstdio>
#include <cstdlib>

namespace qov {

void index_fault(long index, long lo, long hi, const char* where) {
  std::fflush(stdout);
  std::fprintf(stderr, "qov: index %ld outside [%ld,%ld] in %s\n", index, lo, hi, where);
  std::abort();
}

}  // namespace qov
