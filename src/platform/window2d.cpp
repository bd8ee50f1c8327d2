// On-screen drawing windows on Cairo and Xlib: the display connection, the
// windows with their background pictures, and the drawing contexts on them.
#include "platform/window2d.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cairo-xlib.h>
#include <cairo.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "platform/checked_array.h"

#if defined(__SANITIZE_ADDRESS__)
// The font library that the text drawing loads keeps some of its caches to
// the end of the process; the leak checker is told so.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
#endif

namespace qov::w2d {

namespace {

// Handles run from 1 to this number, so it is both the size of the slot table and the largest
// valid handle.
constexpr int kMaxWindows = 8;
// Coordinates beyond this many pixels are held at it: the drawing library's
// fixed-point range ends not far above.
constexpr double kMaxCoord = 1.0e6;
// A dot (a stroke that never leaves its point) is at least this wide.
constexpr double kMinDot = 2.0;

// Components are kept within 0..1 by the setters. The default is opaque black, which is the fresh
// state of a context.
struct Colour {
  double r = 0, g = 0, b = 0, a = 1;
};

// One window with its picture and at most one drawing context. The window handle and the context
// handle are the same number, the index of the slot, and a default-constructed Slot is a free one.
struct Slot {
  bool used = false;
  ::Window win = 0;
  // Server-side picture that the surface draws into and the window uses as its background. The
  // surface does not own it, so dispose_window frees it separately.
  Pixmap pixmap = 0;
  int width = 0, height = 0;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;  // the drawing context, once begun
  Colour stroke, fill;
  double line_width = 1;
  bool antialias = true;
  // The current path: whether it holds a point, a segment, and its extent.
  bool path_point = false, path_segment = false;
  // Extent of the path points in user space (y up), before any line width is added. It means
  // something only while path_point is true.
  double px0 = 0, py0 = 0, px1 = 0, py1 = 0;
  // The part of the picture drawn but not yet shown (window pixels, y down).
  bool dirty = false;
  // Box in device space, with the margin already added. It may reach outside the window, and flush
  // cuts it to size.
  double dx0 = 0, dy0 = 0, dx1 = 0, dy1 = 0;
};

struct DisplayState {
  Display* dpy = nullptr;
  // Set from inside Xlib's error handlers, so it can turn true during an Xlib call. Code that goes
  // on after such a call tests alive() again.
  bool lost = false;  // the connection broke: nothing more goes to it
  std::string why;
  Atom wm_protocols = 0, wm_delete = 0, net_wm_name = 0, utf8_string = 0;
};

DisplayState ds;
// Indexed from 1 with slots(k), so a handle is used as the index without any shift.
Arr<Slot, kMaxWindows> slots;

// A request the server refuses changes nothing the layer relies on.
int on_x_error(Display*, XErrorEvent*) { return 0; }
// A broken connection leaves the program running without its windows.
int on_io_error(Display*) {
  // Xlib ends the process once this handler returns, unless the display has its own exit handler.
  // That is why connect() also registers on_io_exit.
  ds.lost = true;
  return 0;
}
// Returning from here, instead of exiting, lets the Xlib call that failed go back to its caller.
void on_io_exit(Display*, void*) { ds.lost = true; }

// After a loss dpy stays non-null until the next connect(), so both conditions are needed.
bool alive() { return ds.dpy != nullptr && !ds.lost; }

// Returns at once while the connection lives, otherwise tries to open one. A failed try leaves the
// reason in ds.why and can be repeated by a later call.
bool connect() {
  if (alive()) return true;
  // Starting again after a loss: the slots are emptied, so handles from the old connection name no
  // window until create_window gives them out again.
  if (ds.lost) {
    // The old connection cannot be used, not even to free what it held.
    for (long k = 1; k <= kMaxWindows; ++k) slots(k) = Slot{};
    ds.dpy = nullptr;
    ds.lost = false;
  }
  const char* name = std::getenv("DISPLAY");
  if (name == nullptr || *name == '\0') {
    ds.why = "DISPLAY is not set";
    return false;
  }
  // These two handlers hold for the whole process and go in before the display is opened, so they
  // are in place for its first requests. The exit handler belongs to one display and has to wait
  // until there is one.
  XSetErrorHandler(on_x_error);
  XSetIOErrorHandler(on_io_error);
  Display* d = XOpenDisplay(nullptr);
  if (d == nullptr) {
    ds.why = std::string("cannot connect to display ") + name;
    return false;
  }
  XSetIOErrorExitHandler(d, on_io_exit, nullptr);
  ds.dpy = d;
  ds.why.clear();
  ds.wm_protocols = XInternAtom(d, "WM_PROTOCOLS", False);
  ds.wm_delete = XInternAtom(d, "WM_DELETE_WINDOW", False);
  ds.net_wm_name = XInternAtom(d, "_NET_WM_NAME", False);
  ds.utf8_string = XInternAtom(d, "UTF8_STRING", False);
  return true;
}

// The gate for window handles: null for a number out of range, a free slot or a dead connection.
// Callers that get a slot may therefore use ds.dpy.
Slot* window_slot(int w) {
  if (w < 1 || w > kMaxWindows || !alive()) return nullptr;
  Slot& s = slots(w);
  return s.used ? &s : nullptr;
}

// Stricter than window_slot: the window must also have had begin_context called on it. After
// end_context or dispose_window the same number yields null.
Slot* context_slot(int c) {
  Slot* s = window_slot(c);
  return (s != nullptr && s->cr != nullptr) ? s : nullptr;
}

// Events are not handled: the window repaints itself from its background.
void drop_events() {
  XEvent ev;
  while (XEventsQueued(ds.dpy, QueuedAlready) > 0) XNextEvent(ds.dpy, &ev);
}

// Makes any float usable as a coordinate: 2.5e6 and +infinity both become 1.0e6, -infinity becomes
// -1.0e6, and NaN, which fails both comparisons, becomes 0.
double coord(float v) {
  if (!std::isfinite(v)) return v > 0 ? kMaxCoord : (v < 0 ? -kMaxCoord : 0.0);
  return std::clamp(static_cast<double>(v), -kMaxCoord, kMaxCoord);
}

// Like coord, but for sizes with a lower limit: NaN and -infinity give the smallest value,
// +infinity the largest.
double positive(float v, double smallest, double largest) {
  if (!std::isfinite(v)) return v > 0 ? largest : smallest;
  return std::clamp(static_cast<double>(v), smallest, largest);
}

void set_source(cairo_t* cr, const Colour& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Clamps a colour component, so 1.5 becomes 1 and -0.2 becomes 0. Infinities and NaN all become 0,
// unlike in positive().
double unit_interval(float v) { return std::isfinite(v) ? std::clamp(static_cast<double>(v), 0.0, 1.0) : 0.0; }

// Marks the user-space box (x0, y0)-(x1, y1), widened by margin pixels, as
// drawn and not yet shown.
void mark_dirty(Slot& s, double x0, double y0, double x1, double y1, double margin) {
  // All four corners are transformed and the extremes taken afterwards, because the context flips
  // y and so swaps top and bottom. In a window 300 high, the box (10, 20)-(50, 60) with margin 2.5
  // becomes x 7.5..52.5 and y 237.5..282.5.
  double xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
  for (int i = 0; i < 4; ++i) cairo_user_to_device(s.cr, &xs[i], &ys[i]);
  const double a0 = std::min({xs[0], xs[1], xs[2], xs[3]}) - margin;
  const double a1 = std::max({xs[0], xs[1], xs[2], xs[3]}) + margin;
  const double b0 = std::min({ys[0], ys[1], ys[2], ys[3]}) - margin;
  const double b1 = std::max({ys[0], ys[1], ys[2], ys[3]}) + margin;
  // The first mark sets the box and later ones only widen it. Two small drawings far apart thus
  // give one large box that covers both.
  if (!s.dirty) {
    s.dx0 = a0, s.dx1 = a1, s.dy0 = b0, s.dy1 = b1;
    s.dirty = true;
  } else {
    s.dx0 = std::min(s.dx0, a0), s.dx1 = std::max(s.dx1, a1);
    s.dy0 = std::min(s.dy0, b0), s.dy1 = std::max(s.dy1, b1);
  }
}

// Writes device coordinates directly, so it needs no transformation, and it replaces whatever box
// was there, since nothing larger can be shown.
void mark_all_dirty(Slot& s) {
  s.dirty = true;
  s.dx0 = 0, s.dy0 = 0, s.dx1 = s.width, s.dy1 = s.height;
}

// Cairo's path and the slot's record of it must be emptied together, or draw_path would judge a
// path that no longer exists.
void reset_path(Slot& s) {
  cairo_new_path(s.cr);
  s.path_point = false;
  s.path_segment = false;
}

// The first point sets the extent instead of widening it, so values left from an earlier path do
// not count.
void add_point(Slot& s, double x, double y) {
  if (!s.path_point) {
    s.px0 = s.px1 = x;
    s.py0 = s.py1 = y;
    s.path_point = true;
  } else {
    s.px0 = std::min(s.px0, x), s.px1 = std::max(s.px1, x);
    s.py0 = std::min(s.py0, y), s.py1 = std::max(s.py1, y);
  }
}

void set_font_matrix(cairo_t* cr, double size) {
  // y is upward in the context: the glyphs are turned upright again.
  cairo_matrix_t m;
  cairo_matrix_init_scale(&m, size, -size);
  cairo_set_font_matrix(cr, &m);
}

void apply_antialias(Slot& s) {
  // Shapes and glyphs have separate settings in Cairo, so both are changed to keep lines and text
  // alike.
  cairo_set_antialias(s.cr, s.antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
  cairo_font_options_t* fo = cairo_font_options_create();
  cairo_font_options_set_antialias(fo, s.antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
  cairo_set_font_options(s.cr, fo);
  // The context keeps its own copy of the options, so this one can go at once.
  cairo_font_options_destroy(fo);
}

// Whether the text is well-formed UTF-8 (no overlong forms, no surrogates).
bool valid_utf8(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size()) {
    const auto c = static_cast<unsigned char>(t[i]);
    int extra = 0;
    // cp gathers the code point, and least is the smallest value that needs a sequence of this
    // length. The bytes C3 A9 start with cp = 3 and end with (3 << 6) | 0x29 = 0xE9, which is
    // above 0x80 and accepted.
    unsigned long cp = c, least = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xe0) == 0xc0) {
      extra = 1, cp = c & 0x1f, least = 0x80;
    } else if ((c & 0xf0) == 0xe0) {
      extra = 2, cp = c & 0x0f, least = 0x800;
    } else if ((c & 0xf8) == 0xf0) {
      extra = 3, cp = c & 0x07, least = 0x10000;
    } else {
      // A continuation byte in first place, or a byte from 0xf8 up, cannot start a character.
      return false;
    }
    // The lead byte counts among the bytes left, so there must be more than extra of them: a
    // three-byte lead with only 2 bytes left fails here, before the loop could read past the end.
    if (t.size() - i <= static_cast<std::size_t>(extra)) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(t[i + static_cast<std::size_t>(k)]);
      if ((cc & 0xc0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3f);
    }
    // Overlong forms fail the first test: C0 80 decodes to 0, below 0x80. The others turn away
    // values beyond Unicode and the surrogate range.
    if (cp < least || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

// A text as the drawing library takes it: UTF-8 as it comes, other bytes as
// Latin-1 characters, no NUL inside.
std::string utf8_of(std::string_view text) {
  // Decided once for the whole text: a single malformed sequence makes every byte from 0x80 up
  // count as Latin-1, even those that would form good UTF-8 elsewhere in it.
  const bool valid = valid_utf8(text);
  std::string out;
  out.reserve(text.size() + 8);
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == 0) {
      // The result is handed on through c_str(), where a NUL would cut off the rest.
      out.push_back(' ');
    } else if (c < 0x80 || valid) {
      out.push_back(ch);
    } else {
      // A Latin-1 byte becomes two UTF-8 bytes: 0xE9 gives 0xC0 | 3 = C3 and 0x80 | 0x29 = A9.
      out.push_back(static_cast<char>(0xc0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
    }
  }
  return out;
}

// Keeps the current path of a context aside while a rectangle or a text is drawn.
struct PathAside {
  cairo_t* cr;
  cairo_path_t* path;
  // The copy is taken before the context's path is emptied; the order of the members makes sure of
  // that. The slot's path flags and extent stay untouched, as they describe the path that comes
  // back.
  explicit PathAside(cairo_t* c) : cr(c), path(cairo_copy_path(c)) { cairo_new_path(c); }
  // Runs at the end of the drawing function, after its cairo_restore. Cairo's save and restore do
  // not cover the path, hence this class.
  ~PathAside() {
    cairo_new_path(cr);
    if (path != nullptr && path->status == CAIRO_STATUS_SUCCESS) cairo_append_path(cr, path);
    cairo_path_destroy(path);
  }
  PathAside(const PathAside&) = delete;
  PathAside& operator=(const PathAside&) = delete;
};

}  // namespace

bool display_available(std::string* why) {
  const bool ok = connect();
  if (why != nullptr) *why = ok ? std::string() : ds.why;
  return ok;
}

bool screen_bounds(Rect& r) {
  r = Rect{};
  if (!connect()) return false;
  const int scr = DefaultScreen(ds.dpy);
  r.bottom = DisplayHeight(ds.dpy, scr);
  r.right = DisplayWidth(ds.dpy, scr);
  return true;
}

int create_window(const Rect& content) {
  if (!connect()) return 0;
  int w = 0;
  // Takes the lowest free slot, so the number of a disposed window is given out again.
  for (int k = 1; k <= kMaxWindows && w == 0; ++k)
    if (!slots(k).used) w = k;
  if (w == 0) return 0;
  Display* d = ds.dpy;
  const int scr = DefaultScreen(d);
  // An empty or inverted rectangle still gives a window one pixel wide, since X refuses a size of
  // zero. The upper limit is the largest signed 16-bit value, the range of X coordinates.
  const int width = std::clamp(content.right - content.left, 1, 32767);
  const int height = std::clamp(content.bottom - content.top, 1, 32767);
  XSetWindowAttributes at{};
  at.background_pixel = WhitePixel(d, scr);
  at.border_pixel = 0;
  const ::Window win = XCreateWindow(d, RootWindow(d, scr), content.left, content.top, static_cast<unsigned>(width),
                                     static_cast<unsigned>(height), 0, CopyFromParent, InputOutput, CopyFromParent,
                                     CWBackPixel | CWBorderPixel, &at);
  if (win == 0) return 0;
  // The depth must equal that of the window, which copies it from the root, or the server would
  // refuse the pixmap as its background.
  const Pixmap pm = XCreatePixmap(d, win, static_cast<unsigned>(width), static_cast<unsigned>(height),
                                  static_cast<unsigned>(DefaultDepth(d, scr)));
  cairo_surface_t* surface = cairo_xlib_surface_create(d, pm, DefaultVisual(d, scr), width, height);
  cairo_t* cr = cairo_create(surface);
  // A new pixmap has undefined contents, so it is painted white before it can be seen. This
  // context is temporary; begin_context makes the lasting one.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  XSetWindowBackgroundPixmap(d, win, pm);

  // The place and size are the program's own, the size is fixed, and the
  // place is that of the content (not of a frame around it).
  XSizeHints* hints = XAllocSizeHints();
  if (hints != nullptr) {
    hints->flags = USPosition | USSize | PPosition | PSize | PMinSize | PMaxSize | PWinGravity;
    hints->x = content.left;
    hints->y = content.top;
    hints->width = hints->min_width = hints->max_width = width;
    hints->height = hints->min_height = hints->max_height = height;
    hints->win_gravity = StaticGravity;
    XSetWMNormalHints(d, win, hints);
    XFree(hints);
  }
  XClassHint* cls = XAllocClassHint();
  if (cls != nullptr) {
    char res_name[] = "qovwin", res_class[] = "Qovwin";
    cls->res_name = res_name;
    cls->res_class = res_class;
    XSetClassHint(d, win, cls);
    XFree(cls);
  }
  // The close box asks the program, which does not answer: the window stays
  // until the program disposes of it.
  XSetWMProtocols(d, win, &ds.wm_delete, 1);

  Slot& s = slots(w);
  // The slot is filled only here, so the earlier returns leave it free.
  s = Slot{};
  s.used = true;
  s.win = win;
  s.pixmap = pm;
  s.width = width;
  s.height = height;
  s.surface = surface;
  XFlush(d);
  return w;
}

void set_window_title(int w, std::string_view title) {
  Slot* s = window_slot(w);
  if (s == nullptr) return;
  std::string t(title);
  for (char& ch : t)
    if (ch == '\0') ch = ' ';
  XStoreName(ds.dpy, s->win, t.c_str());
  XSetIconName(ds.dpy, s->win, t.c_str());
  // The older properties above get the bytes as they came, while _NET_WM_NAME is declared as UTF-8
  // and needs the converted text. Its length is given in bytes.
  const std::string u = utf8_of(t);
  XChangeProperty(ds.dpy, s->win, ds.net_wm_name, ds.utf8_string, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(u.data()), static_cast<int>(u.size()));
  XFlush(ds.dpy);
}

void show_window(int w) {
  Slot* s = window_slot(w);
  if (s == nullptr) return;
  Display* d = ds.dpy;
  // Must come before the mapping: X reports MapNotify only to clients that have already asked for
  // it.
  XSelectInput(d, s->win, StructureNotifyMask);
  XMapRaised(d, s->win);
  XFlush(d);
  // Wait until the window is on the screen (a window manager may take a moment).
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  XEvent ev;
  // The check does not block, so each round sleeps in poll until data arrives or 50 ms pass, then
  // looks again. After two seconds the wait is given up and the function carries on as if the
  // window were there.
  while (alive()) {
    if (XCheckTypedWindowEvent(d, s->win, MapNotify, &ev)) break;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd pfd{ConnectionNumber(d), POLLIN, 0};
    poll(&pfd, 1, static_cast<int>(std::min<long long>(left.count(), 50)));
  }
  if (!alive()) return;
  // Once events are switched off, the round trip of XSync brings in those still on their way, so
  // drop_events, which looks only at the local queue, finds them.
  XSelectInput(d, s->win, NoEventMask);
  XSync(d, False);
  drop_events();
}

bool window_bounds(int w, Region region, Rect& r) {
  r = Rect{};
  Slot* s = window_slot(w);
  if (s == nullptr) return false;
  Display* d = ds.dpy;
  ::Window root = 0, child = 0;
  int x = 0, y = 0, gx = 0, gy = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  if (!XGetGeometry(d, s->win, &root, &x, &y, &width, &height, &border, &depth)) return false;
  // XGetGeometry gives the position relative to the parent, which may be a window manager's frame.
  // Translating the window's own corner (0, 0) gives the place on the screen.
  if (!XTranslateCoordinates(d, s->win, root, 0, 0, &gx, &gy, &child)) return false;
  const Rect content{gy, gx, gy + static_cast<int>(height), gx + static_cast<int>(width)};
  if (region == Region::Content || region == Region::Port) {
    r = content;
    return true;
  }
  // The frame: the window's ancestor just below the root.
  ::Window top = s->win;
  for (;;) {
    ::Window rt = 0, parent = 0, *children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(d, top, &rt, &parent, &children, &n)) return false;
    if (children != nullptr) XFree(children);
    // Without a window manager's frame the loop ends in its first round with top still the window
    // itself. The frame then equals the content, and the title bar has no height.
    if (parent == 0 || parent == rt) break;
    top = parent;
  }
  if (!XGetGeometry(d, top, &root, &x, &y, &width, &height, &border, &depth)) return false;
  // The top window's parent is the root, so x and y are already global. X leaves the border out of
  // width and height, so it is added for both sides.
  const Rect frame{y, x, y + static_cast<int>(height + 2 * border), x + static_cast<int>(width + 2 * border)};
  if (region == Region::Structure) {
    r = frame;
  } else {
    // With the frame's top at 80 and the content's at 104, the title bar is 80..104. The max keeps
    // the bottom from lying above the top.
    r = Rect{frame.top, frame.left, std::max(frame.top, content.top), frame.right};
  }
  return true;
}

void dispose_window(int w) {
  Slot* s = window_slot(w);
  if (s == nullptr) return;
  // Cairo's objects go first, while the pixmap they draw on still exists. A context that was never
  // ended is closed here too.
  if (s->cr != nullptr) cairo_destroy(s->cr);
  cairo_surface_destroy(s->surface);
  XDestroyWindow(ds.dpy, s->win);
  XFreePixmap(ds.dpy, s->pixmap);
  XSync(ds.dpy, False);
  drop_events();
  *s = Slot{};
}

int begin_context(int w) {
  Slot* s = window_slot(w);
  if (s == nullptr) return 0;
  // A second call on the same window returns the same handle and leaves colours, font and path as
  // they are.
  if (s->cr == nullptr) {
    s->cr = cairo_create(s->surface);
    // The translation comes first, so user y = 0 lands on the lower edge and y then counts upward:
    // in a window 300 high, y = 20 is device row 280.
    cairo_translate(s->cr, 0, s->height);
    cairo_scale(s->cr, 1, -1);
    s->stroke = Colour{};
    s->fill = Colour{};
    s->line_width = 1;
    cairo_set_line_width(s->cr, 1);
    set_font_matrix(s->cr, 10);
    s->antialias = true;
    apply_antialias(*s);
    reset_path(*s);
  }
  return w;
}

void end_context(int c) {
  Slot* s = context_slot(c);
  if (s == nullptr) return;
  // Needs the context still in place, since flush looks it up through context_slot and would
  // otherwise do nothing.
  flush(c);
  cairo_destroy(s->cr);
  s->cr = nullptr;
}

void set_antialias(int c, bool on) {
  Slot* s = context_slot(c);
  if (s == nullptr) return;
  s->antialias = on;
  apply_antialias(*s);
}

void set_stroke_rgb(int c, float r, float g, float b, float a) {
  Slot* s = context_slot(c);
  if (s == nullptr) return;
  // Only stored here. It reaches Cairo when something is drawn, because Cairo has one source for
  // strokes and fills alike.
  s->stroke = Colour{unit_interval(r), unit_interval(g), unit_interval(b), unit_interval(a)};
}

void set_fill_rgb(int c, float r, float g, float b, float a) {
  Slot* s = context_slot(c);
  if (s == nullptr) return;
  s->fill = Colour{unit_interval(r), unit_interval(g), unit_interval(b), unit_interval(a)};
}

void set_line_width(int c, float width) {
  Slot* s = context_slot(c);
  if (s == nullptr) return;
  s->line_width = positive(width, 0.0, kMaxCoord);
  cairo_set_line_width(s->cr, s->line_width);
}

void begin_path(int c) {
  Slot* s = context_slot(c);
  if (s != nullptr) reset_path(*s);
}

void move_to(int c, float x, float y) {
  Slot* s = context_slot(c);
  if (s == nullptr) return;
  const double dx = coord(x), dy = coord(y);
  cairo_move_to(s->cr, dx, dy);
  add_point(*s, dx, dy);
}

void line_to(int c, float x, float y) {
  Slot* s = context_slot(c);
  if (s == nullptr) return;
  const double dx = coord(x), dy = coord(y);
  cairo_line_to(s->cr, dx, dy);
  add_point(*s, dx, dy);
  // Set even when the line has no length, which is how draw_path tells a dot from a lone move_to.
  s->path_segment = true;
}

void close_path(int c) {
  Slot* s = context_slot(c);
  // Closing returns to a point already in the extent, so the extent stays as it is.
  if (s != nullptr) cairo_close_path(s->cr);
}

void draw_path(int c, PathMode mode) {
  Slot* s = context_slot(c);
  if (s == nullptr) return;
  if (!s->path_point) {
    reset_path(*s);
    return;
  }
  // move_to(5, 5) followed by line_to(5, 5) is a dot: there is a segment, but the extent is a
  // single point. With line width 1 it is drawn 2 wide.
  const bool dot = s->path_segment && s->px0 == s->px1 && s->py0 == s->py1;
  const double width = dot ? std::max(s->line_width, kMinDot) : s->line_width;
  // Half the line width reaches outside the path's points, and 2 more pixels are added. Width 1
  // gives a margin of 2.5.
  mark_dirty(*s, s->px0, s->py0, s->px1, s->py1, 0.5 * width + 2.0);
  if (mode == PathMode::Fill || mode == PathMode::FillStroke) {
    set_source(s->cr, s->fill);
    // The preserving call keeps the path for the stroke that may follow; reset_path empties it at
    // the end.
    cairo_fill_preserve(s->cr);
  }
  if (mode == PathMode::Stroke || mode == PathMode::FillStroke) {
    set_source(s->cr, s->stroke);
    if (dot) {
      cairo_save(s->cr);
      // A segment of no length shows nothing with Cairo's default flat cap; a round cap turns it
      // into a disc. The save and restore bring back the cap and the caller's line width.
      cairo_set_line_cap(s->cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_width(s->cr, width);
      cairo_stroke_preserve(s->cr);
      cairo_restore(s->cr);
    } else {
      cairo_stroke_preserve(s->cr);
    }
  }
  reset_path(*s);
}

void clear_rect(int c, float x, float y, float width, float height) {
  Slot* s = context_slot(c);
  if (s == nullptr) return;
  PathAside aside(s->cr);
  cairo_save(s->cr);
  cairo_set_operator(s->cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgb(s->cr, 1, 1, 1);
  cairo_rectangle(s->cr, coord(x), coord(y), coord(width), coord(height));
  cairo_fill(s->cr);
  cairo_restore(s->cr);
  // Marks the whole window, not just the rectangle, so the next flush repaints all of it.
  mark_all_dirty(*s);
}

void fill_rect(int c, float x, float y, float width, float height) {
  Slot* s = context_slot(c);
  if (s == nullptr) return;
  PathAside aside(s->cr);
  // No save is needed around this, as the drawing functions set their own source each time.
  set_source(s->cr, s->fill);
  cairo_rectangle(s->cr, coord(x), coord(y), coord(width), coord(height));
  cairo_fill(s->cr);
  mark_all_dirty(*s);
}

void select_font(int c, std::string_view name, float size) {
  Slot* s = context_slot(c);
  if (s == nullptr) return;
  // "Helvetica-BoldOblique" splits into the family "Helvetica" and the style "BoldOblique", which
  // matches both searches below. Without a dash the whole name is the family, and the style is
  // empty and so plain.
  const std::size_t dash = name.find('-');
  const std::string family(name.substr(0, dash));
  const std::string_view style = dash == std::string_view::npos ? std::string_view() : name.substr(dash + 1);
  const auto weight = style.find("Bold") != std::string_view::npos ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL;
  const auto slant = style.find("Oblique") != std::string_view::npos  ? CAIRO_FONT_SLANT_OBLIQUE
                     : style.find("Italic") != std::string_view::npos ? CAIRO_FONT_SLANT_ITALIC
                                                                      : CAIRO_FONT_SLANT_NORMAL;
  cairo_select_font_face(s->cr, family.empty() ? "sans-serif" : family.c_str(), slant, weight);
  set_font_size(c, size);
}

// A size of 0 would make a matrix without an inverse, and Cairo then puts the context in an error
// state that stops all later drawing. Sizes are held to 0.01..10000.
void set_font_size(int c, float size) {
  Slot* s = context_slot(c);
  if (s == nullptr) return;
  // A font of no size cannot be scaled: the smallest size stands for it.
  set_font_matrix(s->cr, positive(size, 0.01, 1.0e4));
}

void text_advance(int c, std::string_view text, float& dx, float& dy) {
  dx = 0;
  dy = 0;
  Slot* s = context_slot(c);
  // An empty text or a dead handle leaves both advances at 0, as set above.
  if (s == nullptr || text.empty()) return;
  const std::string u = utf8_of(text);
  cairo_text_extents_t e;
  cairo_text_extents(s->cr, u.c_str(), &e);
  dx = static_cast<float>(e.x_advance);
  dy = static_cast<float>(e.y_advance);
}

void show_text_at(int c, float x, float y, std::string_view text) {
  Slot* s = context_slot(c);
  if (s == nullptr || text.empty()) return;
  const std::string u = utf8_of(text);
  const double px = coord(x), py = coord(y);
  cairo_text_extents_t e;
  cairo_text_extents(s->cr, u.c_str(), &e);
  // Needed because cairo_move_to and cairo_show_text both change the current point, which would
  // otherwise disturb a path being built.
  PathAside aside(s->cr);
  set_source(s->cr, s->fill);
  cairo_move_to(s->cr, px, py);
  cairo_show_text(s->cr, u.c_str());
  cairo_font_extents_t fe;
  cairo_font_extents(s->cr, &fe);
  // The ink lies within the advance and the font's height around the baseline.
  const double h = std::fabs(fe.ascent) + std::fabs(fe.descent);
  // The box starts further left when the first glyph reaches back before x, and ends further right
  // when the last one leans past its advance. With ascent 9 and descent 3, h is 12 and the margin
  // 5, so it spans 17 pixels above and below the baseline.
  mark_dirty(*s, px + std::min(0.0, e.x_bearing), py - h, px + std::max(e.x_advance, e.x_bearing + e.width), py + h,
             2.0 + 0.25 * h);
}

void flush(int c) {
  Slot* s = context_slot(c);
  if (s == nullptr) return;
  // Drawing that Cairo still holds back must reach the pixmap before the window is repainted from
  // it.
  cairo_surface_flush(s->surface);
  if (s->dirty) {
    // Rounded outward and cut to the window: x 7.5..52.5 becomes 7..53. The test below also
    // matters because XClearArea takes a width or height of 0 to mean everything up to the
    // window's edge.
    const int x0 = std::max(0, static_cast<int>(std::floor(s->dx0)));
    const int y0 = std::max(0, static_cast<int>(std::floor(s->dy0)));
    const int x1 = std::min(s->width, static_cast<int>(std::ceil(s->dx1)));
    const int y1 = std::min(s->height, static_cast<int>(std::ceil(s->dy1)));
    // The window shows its background again where the picture changed.
    if (x1 > x0 && y1 > y0)
      XClearArea(ds.dpy, s->win, x0, y0, static_cast<unsigned>(x1 - x0), static_cast<unsigned>(y1 - y0), False);
    s->dirty = false;
  }
  XFlush(ds.dpy);
  // XFlush may be the call that finds the connection broken, and drop_events does not check for
  // that itself.
  if (alive()) drop_events();
}

void synchronize(int c) { flush(c); }

unsigned long native_window(int w) {
  Slot* s = window_slot(w);
  return s == nullptr ? 0 : s->win;
}

unsigned long native_pixmap(int w) {
  Slot* s = window_slot(w);
  return s == nullptr ? 0 : s->pixmap;
}

void sync() {
  // The False keeps events that are waiting in the queue.
  if (alive()) XSync(ds.dpy, False);
}

}  // namespace qov::w2d
