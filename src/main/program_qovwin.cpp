// Entry point of deliverable `qovwin` (plots in a window): the main program
// of qov.
#include "main/main_program.h"

int main() { return qov::qovmain(); }
