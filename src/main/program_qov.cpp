// Entry point of deliverable `qov` (plots to PostScript files): the main
// program of qov.
#include "main/main_program.h"

int main() { return qov::qovmain(); }
