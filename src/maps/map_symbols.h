// What the site symbols share: the user length of one page centimetre, the
// location symbols at the sites that lie on the map, and the plot library's
// symbol size and type kept for the time of a drawing.
#pragma once

namespace qov {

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
