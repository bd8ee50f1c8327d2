// The paths of a PostScript plot file as the program writes them: the points
// of each newpath .. stroke (or fill), with its page and line colour, the
// texts shown on each page, the circle and the centre of a path, and the
// nets of a page with their symbols.
#pragma once

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "support/text.h"

namespace qov::support {

struct PsPath {
  int page = 0;                               // 1 for the first %%Page
  std::array<double, 3> rgb{};                // the colour in force when it is drawn
  bool filled = false;                        // ended by fill, not stroke
  std::vector<std::array<double, 2>> points;  // moveto and lineto points, in points
};

inline std::vector<PsPath> ps_paths(std::string_view ps) {
  std::vector<PsPath> out;
  PsPath cur;
  std::array<double, 3> rgb{};
  int page = 0;
  bool open = false;
  for (const std::string& l : lines_of(ps)) {
    double x = 0, y = 0, z = 0;
    char op[16] = {};
    if (l.rfind("%%Page:", 0) == 0) {
      ++page;
    } else if (std::sscanf(l.c_str(), "%lf %lf %lf %15s", &x, &y, &z, op) == 4 && std::string(op) == "setrgbcolor") {
      rgb = {x, y, z};
    } else if (l == "newpath") {
      cur = PsPath{page, {}, false, {}};
      open = true;
    } else if (open && std::sscanf(l.c_str(), "%lf %lf %15s", &x, &y, op) == 3 &&
               (std::string(op) == "moveto" || std::string(op) == "lineto")) {
      cur.points.push_back({x, y});
    } else if (l == "stroke" || l == "fill") {
      cur.filled = l == "fill";
      cur.rgb = rgb;  // the device may set the colour inside the path
      if (open && !cur.points.empty()) out.push_back(cur);
      open = false;
    }
  }
  return out;
}

// The texts shown on page `page` (1-based), in order: each "(...)" string of
// the file between its %%Page line and the next, without the parentheses
// (the escapes \( \) \\ undone).
inline std::vector<std::string> ps_page_texts(std::string_view ps, int page) {
  std::vector<std::string> out;
  int at = 0;
  for (const std::string& l : lines_of(ps)) {
    if (l.rfind("%%Page:", 0) == 0) ++at;
    if (at != page || l.empty() || l[0] != '(') continue;
    std::string t;
    std::size_t k = 1;
    for (; k < l.size() && l[k] != ')'; ++k) {
      if (l[k] == '\\' && k + 1 < l.size()) ++k;
      t += l[k];
    }
    if (k < l.size()) out.push_back(t);
  }
  return out;
}

// The centre and radius of a net's frame drawn as a path: the middle and half
// the width of the points' extent.
inline std::array<double, 3> circle_of(const PsPath& p) {
  double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
  for (const auto& q : p.points)
    x0 = std::min(x0, q[0]), x1 = std::max(x1, q[0]), y0 = std::min(y0, q[1]), y1 = std::max(y1, q[1]);
  return {(x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2};
}

// The mean of the points of a path, a closing point left out.
inline std::array<double, 2> centre_of(const PsPath& p) {
  std::size_t n = p.points.size();
  if (n > 1 && p.points.front() == p.points.back()) --n;
  double x = 0, y = 0;
  for (std::size_t k = 0; k < n; ++k) x += p.points[k][0], y += p.points[k][1];
  return {x / static_cast<double>(n), y / static_cast<double>(n)};
}

// The nets of a page: the indices of their frames, the paths of 200 points,
// in the order drawn.
inline std::vector<std::size_t> net_frames(const std::vector<PsPath>& paths) {
  std::vector<std::size_t> nets;
  for (std::size_t k = 0; k < paths.size(); ++k)
    if (paths[k].points.size() == 200) nets.push_back(k);
  return nets;
}

// The centres of the symbols of a net, drawn after its frame (path `frame`)
// and before path `end`: the closed outlines, where the frame's axes and
// ticks are open lines.
inline std::vector<std::array<double, 2>> symbol_centres(const std::vector<PsPath>& paths, std::size_t frame,
                                                         std::size_t end) {
  std::vector<std::array<double, 2>> out;
  for (std::size_t k = frame + 1; k < end; ++k)
    if (paths[k].points.size() >= 4 && paths[k].points.front() == paths[k].points.back())
      out.push_back(centre_of(paths[k]));
  return out;
}

}  // namespace qov::support
