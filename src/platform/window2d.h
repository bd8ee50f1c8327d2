// On-screen drawing windows: screen bounds, windows with an exact content
// rectangle and a title, and 2-D drawing on them (paths, fills, texts).
#pragma once

#include <string>
#include <string_view>

// The layer draws with Cairo into an X11 window through Xlib. Each window's
// picture lives in a server-side pixmap that is the window's background, so a
// window that was covered comes back whole without any event handling, and
// everything drawn is shown at once (flush, synchronize).
//
// Handles are small positive integers; 0 stands for no window or context, and
// every operation on handle 0 (or a closed one) does nothing. Without a
// display (DISPLAY unset, the server refusing or gone) windows cannot be made
// and every call is harmless.
namespace qov::w2d {

// A rectangle in global screen pixels, y growing downward (top < bottom).
struct Rect {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
};

// Connects to the display at the first need. false when there is none; why
// (when given) receives the reason, for example "DISPLAY is not set".
bool display_available(std::string* why = nullptr);
// The main screen in global pixels (top 0, left 0). false without a display.
bool screen_bounds(Rect& r);

// ---- windows -------------------------------------------------------------
// A document window whose content is exactly the rectangle, white, not shown
// yet, of fixed size. 0 when it cannot be made.
int create_window(const Rect& content);
void set_window_title(int w, std::string_view title);
// Maps the window and waits (briefly) until it is on the screen.
void show_window(int w);
enum class Region { TitleBar = 0, Structure = 32, Content = 33, Port = 40 };
// The region's rectangle in global pixels: the content, the port (the content,
// where drawing goes), the whole window with its frame, the title bar (the
// frame above the content; of no height without a window manager). false
// (and a zero rectangle) for no window.
bool window_bounds(int w, Region region, Rect& r);
void dispose_window(int w);

// ---- drawing contexts ------------------------------------------------------
// A context draws on a window: origin at the lower left corner of the content,
// x to the right, y upward, one unit per pixel. Fresh state: black stroke and
// fill, line width 1, anti-aliasing on, no font size.
int begin_context(int w);
void end_context(int c);
void set_antialias(int c, bool on);
// Colours persist until set again; components 0..1.
void set_stroke_rgb(int c, float r, float g, float b, float a);
void set_fill_rgb(int c, float r, float g, float b, float a);
void set_line_width(int c, float width);

void begin_path(int c);
void move_to(int c, float x, float y);
void line_to(int c, float x, float y);
void close_path(int c);
// Stroke: the path in the stroke colour and line width. A path that never
// leaves its first point (a dot) is drawn as a round dot of at least two
// pixels across, so it stays visible. Fill: the interior in the fill colour.
// FillStroke: fill, then stroke the outline. The path is then empty.
enum class PathMode { Fill = 0, Stroke = 2, FillStroke = 3 };
void draw_path(int c, PathMode mode);
inline void stroke_path(int c) { draw_path(c, PathMode::Stroke); }

// clear_rect paints the rectangle white (the page); fill_rect paints it in the
// fill colour.
void clear_rect(int c, float x, float y, float width, float height);
void fill_rect(int c, float x, float y, float width, float height);

// Fonts by their PostScript-style name ("Helvetica-BoldOblique",
// "Times-Roman", "Courier", "Geneva"): family, then weight and slant from the
// suffix. size is the font size in pixels.
void select_font(int c, std::string_view name, float size);
void set_font_size(int c, float size);
// Measures the text without drawing it: its advance (dx, dy) in context
// units, as a drawn text would move the text position.
void text_advance(int c, std::string_view text, float& dx, float& dy);
// Draws the text horizontally in the fill colour, its baseline starting at (x, y).
void show_text_at(int c, float x, float y, std::string_view text);

// Everything drawn so far is shown on the screen (flush waits for nothing;
// synchronize is the same here).
void flush(int c);
void synchronize(int c);

// ---- for checks of what a window shows ------------------------------------
// The X11 ids of a window and of its picture, 0 for no window; sync() makes
// the server carry out every request sent so far.
unsigned long native_window(int w);
unsigned long native_pixmap(int w);
void sync();

}  // namespace qov::w2d
