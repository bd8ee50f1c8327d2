// The stress tensor data set: the one instance of each of its two blocks,
// zero- and blank-filled at program start and by sttreset (a step of qovreset).
#include "platform/block_reload.h"
#include "stress/stress.h"

namespace qov {

SttBlk1 sttblk1;
constinit SttBlk2 sttblk2;

void sttreset() {
  reload(sttblk1);
  reload(sttblk2);
}

}  // namespace qov
