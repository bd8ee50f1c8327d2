// Helpers of the search tests that run the real program: parts of a
// transcript and texts shown on the rendered pages of a plot file.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "support/gs_render.h"
#include "support/qov_run.h"

namespace qov::searchtest {

inline bool has(const std::string& t, const std::string& part) { return t.find(part) != std::string::npos; }

// Every text is shown on the rendered pages of the file.
inline ::testing::AssertionResult shows(const std::string& ps, std::initializer_list<const char*> texts) {
  std::string all;
  for (const gsrender::Span& s : gsrender::spans(gsrender::text(ps).out)) all += s.chars + "\n";
  for (const char* t : texts)
    if (!has(all, t)) return ::testing::AssertionFailure() << "no \"" << t << "\" in\n" << all;
  return ::testing::AssertionSuccess();
}

// The page count of a plot file rendered by Ghostscript, -1 when it fails.
inline int rendered_pages(const std::string& ps) {
  const gsrender::Boxes b = gsrender::bbox(ps);
  return b.status == 0 ? static_cast<int>(b.pages.size()) : -1;
}

}  // namespace qov::searchtest
