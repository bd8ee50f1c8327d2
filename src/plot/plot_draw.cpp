// Lines, polygons, pen moves and texts in user units or centimetres: lists
// pass to the device in chunks of the 501-point device buffer.
#include "dialog/dialog.h"
#include "platform/fortio.h"
#include "plot/device.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

constexpr RoutineIdent kIdent{"buffer2             ", " 2.4", "2019-10-02"};

using Convert = void (*)(float*, float*, const float*, const float*, int);

// One list through the device buffer: chunks of 501 points sharing their end
// points. A polygon's chunks are handed on as one shape: every chunk but the
// last says that more vertices follow.
void draw_list(const float* x, const float* y, int n, Convert conv, bool polygon) {
  float* xb = pltbuff1.xdevbuff.data();
  float* yb = pltbuff1.ydevbuff.data();
  int is = 1;
  do {
    int nout = 0;
    const int before = is;
    buffer2(xb, yb, kNDevBuff, nout, x, y, n, is);
    if (is == before && nout == 0) return;  // nothing copied: the list was empty
    conv(xb, yb, xb, yb, nout);
    if (polygon) depolygon(xb, yb, nout, is < n);
    else deline(xb, yb, nout);
  } while (is < n);
}

}  // namespace

void buffer2(float* xbuf, float* ybuf, int nbuf, int& nout, const float* x, const float* y, int nx, int& is) {
  if (nx < is) {
    kIdent.error();
    fio::write(iocom.iunstdout, "(2(1x,a,1x,i6))", {"is =", is, "> nx =", nx});
    line("attempt to read past array");
    errortail00();
    return;
  }
  int last = is + nbuf - 1;
  nout = nbuf;
  if (last > nx) {
    last = nx;
    nout = nx - is + 1;
  }
  for (int k = 0; k < nout; ++k) {
    xbuf[k] = x[is - 1 + k];
    ybuf[k] = y[is - 1 + k];
  }
  is = last;
}

void usline(const float* x, const float* y, int n) { draw_list(x, y, n, us2de, false); }
void cmline(const float* x, const float* y, int n) { draw_list(x, y, n, cm2de, false); }
void uspolygon(const float* x, const float* y, int n) { draw_list(x, y, n, us2de, true); }
void cmpolygon(const float* x, const float* y, int n) { draw_list(x, y, n, cm2de, true); }

void usplot(float x, float y, int ipen) {
  float xd = x, yd = y;
  us2de(&xd, &yd, &xd, &yd, 1);
  deplot(xd, yd, ipen);
}

void ustext2(float x, float y, std::string_view text) {
  float xd = x, yd = y;
  us2de(&xd, &yd, &xd, &yd, 1);
  detext2(xd, yd, text);
}

void cmtext2(float x, float y, std::string_view text) {
  float xd = x, yd = y;
  cm2de(&xd, &yd, &xd, &yd, 1);
  detext2(xd, yd, text);
}

}  // namespace qov
