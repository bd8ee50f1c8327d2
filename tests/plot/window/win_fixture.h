// Test support for the window device: each test runs in a fresh working
// directory (the settings file lives there), from program-start plot blocks,
// with a connection of its own to the X display to look at the windows.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/window2d.h"
#include "plot/device.h"
#include "plot/quartz/quartz.h"
#include "support/plot_fixture.h"
#include "support/text.h"

// Last: Xlib defines macros (Status, Bool, None, ...) that the program's headers must not see.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace qov::wintest {

using plottest::contains;
using plottest::count_of;

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};
inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};

// A picture read back from the X server: rows from the top, as on the screen.
struct Picture {
  int width = 0, height = 0;
  std::vector<Rgb> px;
  Rgb at(int col, int row) const {
    if (col < 0 || row < 0 || col >= width || row >= height) return kWhite;
    return px[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(col)];
  }
  // The box of the pixels that are not white: false when there is none.
  bool ink_box(int& c0, int& r0, int& c1, int& r1) const {
    c0 = width, r0 = height, c1 = -1, r1 = -1;
    for (int r = 0; r < height; ++r)
      for (int c = 0; c < width; ++c)
        if (!(at(c, r) == kWhite)) {
          c0 = std::min(c0, c), c1 = std::max(c1, c);
          r0 = std::min(r0, r), r1 = std::max(r1, r);
        }
    return c1 >= 0;
  }
  int count(const Rgb& colour) const {
    int n = 0;
    for (const Rgb& p : px) n += p == colour;
    return n;
  }
};

inline int component(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1UL) == 0) ++shift;
  const unsigned long bits = mask >> shift;
  return static_cast<int>(((pixel & mask) >> shift) * 255UL / bits);
}

// The whole of a drawable (the window's picture or the window on the screen).
inline Picture read_drawable(Display* xd, unsigned long drawable) {
  Picture p;
  if (drawable == 0) return p;
  ::Window root = 0;
  int x = 0, y = 0;
  unsigned w = 0, h = 0, bw = 0, depth = 0;
  if (!XGetGeometry(xd, drawable, &root, &x, &y, &w, &h, &bw, &depth)) return p;
  XImage* img = XGetImage(xd, drawable, 0, 0, w, h, AllPlanes, ZPixmap);
  if (img == nullptr) return p;
  Visual* vis = DefaultVisual(xd, DefaultScreen(xd));
  p.width = static_cast<int>(w);
  p.height = static_cast<int>(h);
  p.px.resize(static_cast<std::size_t>(w) * h);
  for (unsigned r = 0; r < h; ++r)
    for (unsigned c = 0; c < w; ++c) {
      const unsigned long v = XGetPixel(img, static_cast<int>(c), static_cast<int>(r));
      p.px[r * w + c] = Rgb{component(v, vis->red_mask), component(v, vis->green_mask), component(v, vis->blue_mask)};
    }
  XDestroyImage(img);
  return p;
}

// Place and size of a window's content on the screen, from the server.
struct Geometry {
  int x = 0, y = 0, width = 0, height = 0;
};
inline Geometry geometry_of(Display* xd, unsigned long win) {
  Geometry g;
  ::Window root = 0, child = 0;
  int x = 0, y = 0;
  unsigned w = 0, h = 0, bw = 0, depth = 0;
  if (win == 0 || !XGetGeometry(xd, win, &root, &x, &y, &w, &h, &bw, &depth)) return g;
  XTranslateCoordinates(xd, win, root, 0, 0, &g.x, &g.y, &child);
  g.width = static_cast<int>(w);
  g.height = static_cast<int>(h);
  return g;
}

inline std::string wm_name(Display* xd, unsigned long win) {
  char* name = nullptr;
  std::string s;
  if (win != 0 && XFetchName(xd, win, &name) && name != nullptr) {
    s = name;
    XFree(name);
  }
  return s;
}

// The first window below the root (at any depth) with that WM_NAME, 0 if none.
inline unsigned long find_window(Display* xd, const std::string& name, unsigned long from = 0) {
  const ::Window start = from != 0 ? from : DefaultRootWindow(xd);
  ::Window rt = 0, parent = 0, *children = nullptr;
  unsigned n = 0;
  if (!XQueryTree(xd, start, &rt, &parent, &children, &n)) return 0;
  unsigned long found = 0;
  for (unsigned i = 0; i < n && found == 0; ++i) {
    if (wm_name(xd, children[i]) == name) found = children[i];
    else found = find_window(xd, name, children[i]);
  }
  if (children != nullptr) XFree(children);
  return found;
}

inline std::string display_problem() {
  const char* d = std::getenv("DISPLAY");
  return std::string("no X display (DISPLAY=") + (d != nullptr ? d : "unset") +
         "): the window tests draw on a screen; run them through tools/test.sh (make test), "
         "which starts Xvfb -screen 0 1280x800x24";
}

class WinTest : public plottest::DeviceTest {
 protected:
  WinTest() : DeviceTest("qovwin") {}
  Display* xd = nullptr;

  void SetUp() override {
    xd = XOpenDisplay(nullptr);
    ASSERT_NE(xd, nullptr) << display_problem();
    DeviceTest::SetUp();
  }
  void TearDown() override {
    DeviceTest::TearDown();
    if (xd != nullptr) XCloseDisplay(xd);
  }
  void settings(const std::string& content) { std::ofstream(dir + "/menhal1_ini.txt") << content; }
  std::string settings_file() { return support::file_text(dir + "/menhal1_ini.txt"); }
  // Opens the plot through the plot library: the settings answer, then the title answer.
  void open(const std::string& settings_answers = "\n", const std::string& title = "") {
    answers(settings_answers + title + "\n");
    FText<50> name("qov.ps");
    plinit(name, 2);
  }
  unsigned long xwindow() const { return w2d::native_window(view.iwindow); }
  // What the window holds (its picture) and what the screen shows of it.
  Picture picture() {
    w2d::sync();
    XSync(xd, False);
    return read_drawable(xd, w2d::native_pixmap(view.iwindow));
  }
  Picture shown() {
    w2d::sync();
    XSync(xd, False);
    return read_drawable(xd, xwindow());
  }
  // Device y (upward, pixels) to the picture's row.
  int row_of(float ydev) const { return static_cast<int>(std::floor(static_cast<float>(content_height()) - ydev)); }
  int content_height() const { return windevsize.ibottom - windevsize.itop; }
};

}  // namespace qov::wintest
