// The platform's 16-bit pseudo-random generator and its seeding call, as a
// self-contained generator: signed draws in -32767..32767, steered by the seed.
#pragma once

#include <cstddef>

namespace qov {

// Next draw: a signed value in -32767..32767 (never -32768), every value
// equally likely. Before any seeding the sequence is that of seed 1.
int Random();

// Seeds the generator: the same seed gives the same sequence of draws. The
// state buffer of the caller (at least 8 bytes) keeps the seed; the previous
// buffer is returned (none at first), or nullptr when the buffer is too small
// and nothing changed.
char* initstate(unsigned int seed, char* state, std::size_t size);

// For tests: draws come from fn instead of the generator (nullptr restores it).
// Returns the previous source.
using RandomSource = int (*)();
RandomSource set_random_source(RandomSource fn);

}  // namespace qov
