// The one instance of the fault display menu's settings; the menu's start-up
// mode stores their defaults.
#include "display/fault_display.h"

namespace qov {

constinit FsDisplaySet fsdisplayset;

}  // namespace qov
