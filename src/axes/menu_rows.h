// Set-up menus of the axes and grids as data: the answers that ask one value
// (a real or an integer, the current value as default), and the menu ends.
#pragma once

#include <initializer_list>
#include <string_view>

namespace qov::axmenu {

struct AskRow {
  int code;
  std::string_view question;
  float* real = nullptr;   // the value asked: a real ...
  int* integer = nullptr;  // ... or an integer
};

// Asks the question of the row whose code is `choice`; false when no row has it.
bool ask_row(std::initializer_list<AskRow> rows, int choice);

// Three reals in free format from the answer unit, over as many lines as
// they take, after the prompt lines (each written with a leading blank); a
// line that does not read as finite numbers shows the prompt and starts them again.
void read_three(std::initializer_list<std::string_view> prompt, float& a, float& b, float& c);

// The question "your choice" with default 99.
int your_choice();
// The end of a curve menu: a line of 43 dashes, "EXIT ...99" and the closing
// line, then the question "your choice" with default 99.
int curve_menu_end();
// The end of an axis menu: 43 dashes, "EXIT....99" and the closing line.
void axis_menu_exit();

}  // namespace qov::axmenu
