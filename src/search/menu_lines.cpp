// Writing the menu tables of the search menus, each line in the edit format
// of its kind.
#include "search/menu_lines.h"

#include "dialog/dialog.h"
#include "fault/fault.h"
#include "misfit/misfit.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov::menulines {

// Prints a table of menu lines in order, taking from each line's kind the Fortran edit format and
// the type through which the untyped pointer v is read. Values are fetched at the moment of
// printing, so a constant table still shows the current settings. The last four kinds use neither
// text nor v and hand over to a listing routine that writes its own lines.
void write(std::span<const Line> lines) {
  const int out = iocom.iunstdout;
  for (const Line& l : lines) {
    switch (l.kind) {
      case Kind::Text: fio::write(out, "(3(1x,a))", {l.text}); break;
      case Kind::Name: {
        // The name is a fixed field of len characters, so len must not exceed the array behind v.
        const std::string_view name(static_cast<const char*>(l.v), static_cast<std::size_t>(l.len));
        line(out, l.text, trimmed(name));
        break;
      }
      case Kind::I4: fio::write(out, "(1x,a,1x,i4)", {l.text, *static_cast<const int*>(l.v)}); break;
      case Kind::I6: fio::write(out, "(1x,a,1x,i6)", {l.text, *static_cast<const int*>(l.v)}); break;
      case Kind::F63: fio::write(out, "(1x,a,1x,f6.3)", {l.text, *static_cast<const float*>(l.v)}); break;
      case Kind::L1: fio::write(out, "(1x,a,1x,l1)", {l.text, *static_cast<const bool*>(l.v)}); break;
      case Kind::FaultStatus: {
        int ilist = 0;
        fsstatus(ilist, out, 1);
        break;
      }
      case Kind::StressStatus: {
        int ilist = 0;
        sttdatastatus(ilist, out, 1);
        break;
      }
      case Kind::PlaneTable: {
        int iplane = 0;
        simultfs(iplane, 10);
        break;
      }
      case Kind::InvSetup: {
        float pct = 0;
        int g = 0, p = 0, t = 0;
        sfsinv4(pct, g, p, t, out, 10);
        break;
      }
    }
  }
}

}  // namespace qov::menulines
