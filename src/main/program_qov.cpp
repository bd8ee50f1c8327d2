// Entry point of deliverable `qov` (plots to PostScript files): the main
// program of qov.
#include "main/main_program.h"
#include "platform/process.h"

int main() {
  qov::initprocess();
  return qov::qovmain();
}
