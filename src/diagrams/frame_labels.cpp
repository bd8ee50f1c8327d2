// Frame labels: the set-up of one label of a diagram frame, its checks and
// its dialog.
#include "diagrams/frame_labels.h"

#include <string>

#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// Sets up one label of a diagram frame, reaching the frame's own storage and defaults through the
// functions in the set it is given. The label number and draw flag are checked first, then the
// label is loaded as the mode asks, edited in even modes and finally written back. The caller's
// text, flag and number serve as the working copy throughout.
void ivalue(std::string_view t, int v) { fio::write(iocom.iunstdout, "(1x,a,1x,i4)", {t, v}); }

}  // namespace

void frame_label(const FrameLabels& set, char* text, int len, int& idraw, int& k, int inter) {
  // Fills exactly len characters, blank-padded or cut, with no terminating null: "N" with len 15
  // becomes N and 14 blanks.
  const auto assign = [&](std::string_view v) {
    for (int i = 0; i < len; ++i) text[i] = i < static_cast<int>(v.size()) ? v[i] : ' ';
  };
  int mode = inter;
  // Must come first, since k selects the label in each later step. After a correction mode 2 loads
  // the stored label and opens the dialog, even if the caller asked for an odd mode.
  if (k < 1 || k > set.count) {
    set.who.error();
    ivalue("label number =", k);
    line(set.range_text);
    k = set.count;
    ivalue("==> label number reset to =", k);
    errortail00();
    mode = 2;
  } else if ((mode < 2 || mode > 5) && (idraw < 0 || idraw > 1)) {
    set.who.error();
    ivalue("draw or not (0/1) =", idraw);
    line("should be in [0,1]");
    idraw = 0;
    ivalue("==>reset to =", idraw);
    errortail00();
    mode = 2;
  }
  if (mode == 2 || mode == 3) {
    assign(set.text(k).sv());
    idraw = set.draw(k) ? 1 : 0;
  } else if (mode == 4 || mode == 5) {
    set.who.head();
    line(set.init_text);
    idraw = set.default_draw(k) ? 1 : 0;
    assign(set.default_text(k));
  }
  if (mode % 2 == 0) {
    for (;;) {
      set.who.head();
      line(dashes(43));
      line("STEREO FRAME LABELS");
      line(dashes(43));
      fio::write(iocom.iunstdout, "(1x,a,1x,a)", {"label position        :", set.positions[k - 1]});
      ivalue("label index...........1", k);
      fio::write(iocom.iunstdout, "(1x,a,1x,a)", {"label text............2", std::string_view(text, len)});
      ivalue("draw label (0/1)......3", idraw);
      line(dashes(43));
      line("EXIT ................99");
      menutail();
      int answer = 99, ierr = 0;
      inintegdef(answer, "your choice", 99, ierr);
      if (answer == 99) break;
      if (answer == 1) {
        // Only the number changes: the text and flag on screen stay and are stored under the new
        // label on exit.
        inintegvindef(k, "label index", k, 1, set.count, ierr);
      } else if (answer == 2) {
        // The default is a copy because the answer is written into text itself.
        const std::string current(text, len);
        inchardef(text, len, "text to draw", current, ierr);
      } else if (answer == 3) {
        inintegvindef(idraw, "whether to draw label (0=no/1=yes)", idraw, 0, 1, ierr);
      }
    }
  }
  set.text(k) = std::string_view(text, len);
  set.draw(k) = idraw == 1;
}

}  // namespace qov
