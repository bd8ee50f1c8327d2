// Reference projections from PROJ's command-line `proj`: points in degrees
// written to a scratch file, the projected pairs read back.
#pragma once

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace qov::projref {

struct Lonlat {
  double lon = 0, lat = 0;  // degrees
};

// `proj -f %.9f <definition>` on the points; an empty result when PROJ is
// missing, fails or refuses a point (tools/deps.sh test installs it).
inline std::vector<std::pair<double, double>> project(const std::string& definition, const std::vector<Lonlat>& pts) {
  char name[] = "/tmp/qov_projXXXXXX";
  const int fd = ::mkstemp(name);
  std::vector<std::pair<double, double>> out;
  if (fd < 0) return out;
  ::close(fd);
  {
    std::ofstream f(name);
    f.precision(12);
    for (const Lonlat& p : pts) f << p.lon << ' ' << p.lat << '\n';
  }
  const std::string cmd = "proj -f %.9f " + definition + " '" + name + "' 2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  std::string text;
  if (p != nullptr) {
    std::array<char, 4096> buf{};
    std::size_t n = 0;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) text.append(buf.data(), n);
    if (::pclose(p) != 0) text.clear();
  }
  std::remove(name);
  std::istringstream in(text);
  double x = 0, y = 0;
  while (in >> x >> y) out.emplace_back(x, y);
  if (out.size() != pts.size()) out.clear();
  return out;
}

}  // namespace qov::projref
