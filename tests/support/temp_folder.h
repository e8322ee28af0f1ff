// A fresh folder under the system's temporary folder for one test, removed
// with everything in it when the test ends.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orvane::test_support {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Writes bytes exactly as given (no line-end or code-page change) to the
  // file name inside the folder, making the folders on its way, and gives
  // its full path.
  std::string WriteFile(std::string_view name, std::string_view bytes) const;
  // Full path of name inside the folder, existing or not.
  std::string PathOf(std::string_view name) const;

 private:
  std::filesystem::path path_;
};

}  // namespace orvane::test_support
