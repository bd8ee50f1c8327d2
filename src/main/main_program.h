// Main program and command loop: the start-up sequence and the main menu,
// both held as tables, and the loop that reads and dispatches command codes.
#pragma once

#include <span>
#include <string_view>

#include "platform/ftext.h"

namespace qov {

// The main program's own variables, alive for the whole run.
struct MainLocals {
  FText<4> plotprefix;   // shown in the menu, rebuilt after code 100
  FText<50> plotfile;    // default name of the plot opened by code 10
  FText<80> cmdfile;     // command file name (code 5000)
  int ichoice = 0;       // answer to the main question
  bool quit = false;     // set by the quit command: the loop ends
};

// One step of the start-up, in its order: the I/O state, the run
// information, the start banner, the angle constants, the locals, then one
// mode-5 call per subsystem in the order of the subsystems.
struct StartupStep {
  std::string_view routine;       // the routine the step calls
  void (*call)(MainLocals& m);
};

// One line of the main menu, in the order shown. A line with a code is a
// command: `run` is called with `mode` when that code is answered, whether
// the line is shown or not. A code with no line acts as an unknown code.
struct MainMenuLine {
  int code;                             // 0: a line without a command
  std::string_view text;                // the line (unused when `show` writes it)
  void (*run)(MainLocals& m, int mode); // the command's routine
  int mode;                             // its mode argument
  bool (*shown)();                      // nullptr: always shown
  void (*show)(const MainLocals& m);    // writes a line that carries values
};

// Adapters for the common forms of routines in the tables.
template <void (*F)(int), int Mode>
void startup_call(MainLocals&) { F(Mode); }
template <void (*F)(int)>
void menu_call(MainLocals&, int mode) { F(mode); }

std::span<const StartupStep> startup_table();
std::span<const MainMenuLine> main_menu_table();

// Runs the start-up table.
void qovstartup(MainLocals& m);
// For a driver that runs the program's parts many times in one process (the
// tests): every named block of the program back to its state at program load,
// the plot device's included (a window left open is taken away), then the
// start-up table without the start banner, which waits for RETURN.
// The I/O state is the start-up's (units 5 and 6, pauses on); the units
// themselves stay as the caller left them: an output collected on unit 6
// goes on, with the steps' lines. Not touched: the misfit results of
// fsxsttblk, which the start-up leaves alone as well (their pages are taken
// from the system only when written), and what files keep to themselves
// between calls outside the named blocks (the random generators, the
// writers' open files, the readers' saved sets, the engine's work arrays),
// but for what a start-up step stores again.
void qovreset();
// The main menu: its header always, its lines while output level 2 is on.
void qovmenu(const MainLocals& m);
// Calls the routine of a code; false (and nothing done) for an unknown code.
bool qovdispatch(MainLocals& m, int code);
// Rebuilds the plot prefix and plot file name from the fault file name:
// its first four characters, blank-padded, followed by ".qov.ps".
void qovplotname(MainLocals& m, std::string_view filfs);

// The whole program: start-up, then the command loop until quit. Returns
// the exit status (0).
int qovmain();

}  // namespace qov
