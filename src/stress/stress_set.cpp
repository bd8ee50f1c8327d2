// The stress tensor data set: the one instance of each of its two blocks,
// zero (and blank) until the start-up builds the type table.
#include "stress/stress.h"

namespace qov {

SttBlk1 sttblk1;
constinit SttBlk2 sttblk2;

}  // namespace qov
