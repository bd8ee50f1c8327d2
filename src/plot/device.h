// The plot device: the eleven operations through which the plot library draws,
// the word on a plot that takes nothing and the reset of its blocks, which each
// program's one device defines; and the end of a device's settings file, which
// both devices share.
#pragma once

#include <string_view>

namespace qov {

// Opens the plot (file or window). name (len characters) is the file name offered
// and, for a file device, receives the base name of the file opened; an even imode
// allows the device's name dialogue.
void intplinit(char* name, int len, int imode);
// Strokes a pending path, lets the user look, closes the plot.
void intplend();
// Strokes a pending path, ends the page and begins a new, empty one.
void intnewpage();
// Writes the cm -> device map into plt1blk (cmtodel, cmtode, cm0tode of every subplot).
void scm2de();
// The device's blocks back to their state at program load (a step of
// qovreset); a window left open is taken away first, a file stays as it is.
void intplreset();
// Why the open plot takes nothing of what is drawn, when it takes nothing: a
// write to it has failed (a file device's file then stays cut where the write
// failed and takes nothing more), or its file or window could not be opened
// (what is drawn goes nowhere until the plot is closed, and nothing is written).
enum class PlotFailure { None, Write, Open };
// Whether the open plot takes what is drawn, and why not. A file device first
// pushes out what the file has been given, so that a write failing there
// shows. A window that opened cannot fail.
PlotFailure intplfailed();
// The lines that tell why the open plot takes nothing (its file and that the
// file is incomplete, or that the file or window could not be opened), inside
// the caller's frame.
void intplfailure();

// Drawing, in device units. The point arrays hold n values (x[0] is point 1),
// 1 <= n <= 501; the device may change them (clamping) during the call.
// deline: one polyline, stroked at once in the line width and line colour; one
// point (or points that all coincide) draws a visible dot.
void deline(float* x, float* y, int n);
// deplot: ipen 0 strokes a pending path and begins a new one at the point;
// 1 adds a segment to the pending path (beginning one there when none is
// pending); any other ipen draws nothing. The path stays pending.
void deplot(float& x, float& y, int ipen);
// depolygon: a closed polygon, filled when the fill style is not 0, outlined
// in the line colour. A polygon of more than 501 vertices comes in consecutive
// chunks that share their end vertex: every chunk but the last has lmore true,
// and the device adds it to the polygon's path (from its second point on, for
// a chunk after the first) without drawing; the chunk with lmore false closes,
// fills and outlines the whole polygon as one shape.
void depolygon(float* x, float* y, int n, bool lmore = false);
// detext2: the text at the point, with the font and height last handed over and
// the alignment, angle and text colour of plt2blk.
void detext2(float& x, float& y, std::string_view text);

// Device-held attributes.
void intslinewidth(float width);  // device units
void intstextfont(int font);      // 1..16
void intstextsize(float height);  // centimetres

// Shared by the devices (settings_file.cpp): ends the writing of the
// settings file open on unit, whose records were written when written is
// true. Tells that file was updated or created; when a write or the close
// failed, removes a file the failed write cut and tells, in an error frame
// of who, that the altered defaults are not saved for the next run.
struct RoutineIdent;
void closeplsettings(int unit, bool written, const RoutineIdent& who, std::string_view file);

}  // namespace qov
