// The stress tensor data set: the one instance of each of its two blocks,
// zero (and blank) until the start-up resets them and builds the type table.
#include "stress/stress.h"

namespace qov {

SttBlk1 sttblk1;
constinit SttBlk2 sttblk2;

void sttreset() {
  static const SttBlk1 initial1{};
  static const SttBlk2 initial2{};
  sttblk1 = initial1;
  sttblk2 = initial2;
}

}  // namespace qov
