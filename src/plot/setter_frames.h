// Frames shared by the plot attribute setters: the refusal of a mode, the
// warning for a push to a closed plot, and the dialog heading.
#pragma once

#include <string>
#include <string_view>

#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov::setter {

// A mode outside the accepted range: "inter =" in the setter's layout.
inline void refuse(const RoutineIdent& id, int inter, std::string_view fmt, std::string_view range) {
  id.warning();
  fio::write(iocom.iunstdout, fmt, {"inter =", inter});
  if (!range.empty()) line(range);
  line("===> NO ACTION");
  warningtail00();
}

inline void closed_plot(const RoutineIdent& id) {
  id.warning();
  line("TRYING TO PROPAGATE PLOT ATTRIBUTE");
  line(" WITH CLOSED PLOT FILE");
  line("===> NO ACTION");
  warningtail00();
}

// Sub-menu head, rule, title, rule: the start of a setter's dialog box.
inline void dialog_head(const RoutineIdent& id, std::string_view title) {
  id.head();
  line(dashes(43));
  line(title);
  line(dashes(43));
}

}  // namespace qov::setter
