// A scratch directory of the tests: made new in the temporary directory,
// removed with everything in it when the object goes, unless kept.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace qov::support {

class ScratchDir {
 public:
  // The directory <temporary directory>/<prefix>_XXXXXX; ok() is false when
  // it could not be made.
  explicit ScratchDir(std::string_view prefix = "qov_files") {
    std::string tmpl = (std::filesystem::temp_directory_path() / (std::string(prefix) + "_XXXXXX")).string();
    if (::mkdtemp(tmpl.data()) != nullptr) path_ = tmpl;
  }
  ~ScratchDir() {
    std::error_code ec;
    if (!path_.empty() && !kept_) std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  bool ok() const { return !path_.empty(); }
  const std::string& path() const { return path_; }
  // The path of a file in the directory.
  std::string operator()(const std::string& name) const { return path_ + "/" + name; }
  // Leaves the directory and its files in place, for a failed test to show.
  void keep() { kept_ = true; }

 private:
  std::string path_;
  bool kept_ = false;
};

}  // namespace qov::support
