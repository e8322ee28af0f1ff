// System services over a temporary folder: the fake's imaginary files, and
// the real files under the folder, which the guide reads and writes.
#pragma once

#include <filesystem>
#include <string>

#include "support/fake_system_services.h"

namespace orvane::test_support {

class FolderSystemServices : public FakeSystemServices {
 public:
  explicit FolderSystemServices(const std::filesystem::path& root);
  bool CopyItem(const std::string& source, const std::string& destination) override;
  bool FileExists(const std::string& path) override;
  bool CreateFolder(const std::string& path) override;
  // Names under the folder match in any letter case, as on the CD.
  std::string ActualPath(const std::string& path) override;

 private:
  std::filesystem::path root_;
};

}  // namespace orvane::test_support
