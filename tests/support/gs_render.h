// Rendering plot files with Ghostscript for tests: exit status and page count,
// bounding boxes, the text a page shows and the colour of a pixel.
#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace qov::gsrender {

struct Result {
  int status = -1;
  std::string out;  // standard output and error
};

inline Result run(const std::string& command) {
  Result r;
  FILE* p = ::popen((command + " 2>&1").c_str(), "r");
  if (p == nullptr) return r;
  std::array<char, 4096> buf{};
  std::size_t n = 0;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  const int st = ::pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

inline std::string gs(const std::string& device, const std::string& file, const std::string& extra = "") {
  return "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=" + device + " " + extra + " '" + file + "'";
}

struct Box {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// One high-resolution bounding box per page.
struct Boxes {
  int status = -1;
  std::vector<Box> pages;
  std::string out;
};

inline Boxes bbox(const std::string& file) {
  Boxes b;
  const Result r = run(gs("bbox", file));
  b.status = r.status;
  b.out = r.out;
  std::istringstream in(r.out);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("%%HiResBoundingBox:", 0) != 0) continue;
    Box x;
    std::istringstream f(line.substr(19));
    f >> x.x1 >> x.y1 >> x.x2 >> x.y2;
    b.pages.push_back(x);
  }
  return b;
}

// The txtwrite listing with positions: one <span> per text, its bbox in
// points from the top left corner of the page.
inline Result text(const std::string& file) { return run(gs("txtwrite", file, "-dTextFormat=0 -sOutputFile=-")); }

inline int pages_in_text(const std::string& xml) {
  int n = 0;
  for (auto p = xml.find("<page"); p != std::string::npos; p = xml.find("<page", p + 1)) ++n;
  return n;
}

// The characters of each span, in order, with the span's bbox.
struct Span {
  std::string chars;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

inline std::vector<Span> spans(const std::string& xml) {
  std::vector<Span> out;
  std::size_t p = 0;
  while ((p = xml.find("<span bbox=\"", p)) != std::string::npos) {
    Span s;
    std::sscanf(xml.c_str() + p + 12, "%d %d %d %d", &s.x1, &s.y1, &s.x2, &s.y2);
    const std::size_t end = xml.find("</span>", p);
    std::size_t c = p;
    while ((c = xml.find(" c=\"", c)) != std::string::npos && c < end) {
      c += 4;
      const std::size_t q = xml.find("\"/>", c);
      std::string ch = xml.substr(c, q - c);
      // One character assigned (a literal assigned trips a false -Wrestrict of GCC 12).
      if (ch == "&quot;") ch.assign(1, '"');
      else if (ch == "&amp;") ch.assign(1, '&');
      else if (ch == "&lt;") ch.assign(1, '<');
      else if (ch == "&gt;") ch.assign(1, '>');
      s.chars += ch;
    }
    out.push_back(s);
    p = end;
  }
  return out;
}

// The colour of the page point (x, y) in points from the lower left corner,
// rendered at 72 dpi on an A4 portrait page (a raw 24-bit raster).
struct Rgb {
  int r = -1, g = -1, b = -1;
};

// The first page rendered once at 72 dpi, for looking at many pixels.
struct Raster {
  int w = 0, h = 0;
  std::string rgb;  // rows from the top, 3 bytes a pixel
  // The colour at (x, y) in points from the lower left corner.
  Rgb at(int x, int y) const {
    Rgb c;
    if (x < 0 || x >= w || y < 0 || y >= h) return c;
    const std::size_t k =
        (static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 3;
    if (k + 2 >= rgb.size()) return c;
    c.r = static_cast<unsigned char>(rgb[k]);
    c.g = static_cast<unsigned char>(rgb[k + 1]);
    c.b = static_cast<unsigned char>(rgb[k + 2]);
    return c;
  }
};

inline Raster raster(const std::string& file, int* status = nullptr) {
  const std::string name = file + ".ppm";
  const Result r = run(gs("ppmraw", file, "-r72 -dFirstPage=1 -dLastPage=1 -sOutputFile='" + name + "'"));
  if (status) *status = r.status;
  Raster out;
  std::ifstream in(name, std::ios::binary);
  // Header: magic, width, height, maximum, each possibly after comment lines.
  auto token = [&in]() {
    std::string t;
    while (in >> t) {
      if (t[0] != '#') return t;
      std::string rest;
      std::getline(in, rest);
    }
    return std::string();
  };
  const std::string magic = token();
  const int w = std::atoi(token().c_str()), h = std::atoi(token().c_str());
  token();
  in.get();
  if (magic == "P6" && w > 0 && h > 0) {
    out.w = w, out.h = h;
    out.rgb.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3, '\0');
    in.read(out.rgb.data(), static_cast<std::streamsize>(out.rgb.size()));
  }
  std::remove(name.c_str());
  return out;
}

inline Rgb pixel(const std::string& file, int x, int y, int* status = nullptr) { return raster(file, status).at(x, y); }

}  // namespace qov::gsrender
