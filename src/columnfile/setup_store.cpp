// The set-up store of the column data file reader: header lines, variable map,
// names and the record being read, shared by the reader, its header set-up and its map.
#include "columnfile/columnfile.h"
#include "platform/block_reload.h"

namespace qov {

constinit ReadRealSetup readrealsetup;

void readrealreset() { reload(readrealsetup); }

}  // namespace qov
