// Name, version and date of a diagram routine, for its menu heads and frames.
#pragma once

#include <string_view>

#include "dialog/dialog.h"

namespace qov {

struct RoutineIdent {
  std::string_view name, vers, date;
  void head() const { submenuhead(name, vers, date); }
  void error() const { errorhead(name, vers, date); }
  void warning() const { warninghead(name, vers, date); }
};

}  // namespace qov
