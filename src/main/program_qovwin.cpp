// Entry point of deliverable `qovwin` (plots in a window): the main program
// of qov.
#include "main/main_program.h"
#include "platform/process.h"

int main() {
  qov::initprocess();
  return qov::qovmain();
}
