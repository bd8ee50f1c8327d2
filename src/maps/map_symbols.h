// What the site symbols share: the user length of one page centimetre, the
// location symbols at the sites that lie on the map, the symbol size and type
// kept for the time of a drawing, and the pieces of the symbol set-up menus.
#pragma once

#include <initializer_list>
#include <string_view>

namespace qov {

// The head of a symbol set-up menu: the routine's head, then the title
// between two lines of 43 dashes.
void symbol_menu_head(const RoutineIdent& who, std::string_view title);
// The end of a symbol set-up menu: 43 dashes, "EXIT ...99" and the closing
// line, then the question "your choice" with default 99.
int symbol_menu_choice();
// The lines of a list of choices between two lines of 30 dashes.
void symbol_choices(std::initializer_list<std::string_view> lines);
// A setting the routine will not take: a warning with the value (written
// after `before`), "==> RESET TO:" and the value `reset` (after `after`).
void symbol_reset(const RoutineIdent& who, std::string_view before, std::string_view after, float& v, float reset);
void symbol_reset(const RoutineIdent& who, std::string_view before, std::string_view after, int& v, int reset);

// The user-unit length of one page centimetre along the page's x axis in
// the current subplot.
float cm_in_user_units();
// The current marker symbol at each of the n sites that is not far away.
void symbols_at_sites(const float* x, const float* y, int n);

// Keeps the symbol size and type from its construction to its end.
class SymbolKeeper {
 public:
  SymbolKeeper();
  ~SymbolKeeper();
  SymbolKeeper(const SymbolKeeper&) = delete;
  SymbolKeeper& operator=(const SymbolKeeper&) = delete;
  void use(float size, int type);

 private:
  float size = 0;
  int type = 0;
};

}  // namespace qov
