// The lines the projection set-ups print on the standard output unit besides
// their texts: texts with angles in degrees, texts with integers, the 43-dash rule.
#pragma once

#include <string_view>

#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov::projlines {

inline void rule() { line(dashes(43)); }
inline void degrees(std::string_view t, float v) { fio::write(iocom.iunstdout, "(1x,a,3(1x,f8.3))", {t, v}); }
inline void number4(std::string_view t, int v) { fio::write(iocom.iunstdout, "(1x,a,1x,i4)", {t, v}); }
inline void number3(std::string_view t, int v) { fio::write(iocom.iunstdout, "(1x,a,1x,i3,1x,a)", {t, v}); }

// Even and odd modes, by the remainder of the division by 2 (-1 is odd).
inline bool even(int inter) { return inter % 2 == 0; }

}  // namespace qov::projlines
