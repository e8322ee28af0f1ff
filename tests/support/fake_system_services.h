// System services over an imaginary machine that tests set up field by field.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/system/system_services.h"

namespace orvane::testing {

class FakeSystemServices : public SystemServices {
 public:
  std::string DesktopFolder() override { return desktopFolder; }
  std::string ProgramFilesFolder() override { return programFilesFolder; }
  std::string SystemFolder() override { return systemFolder; }
  std::string WindowsFolder() override { return windowsFolder; }
  std::string DialUpLibraryName() override { return dialUpLibraryName; }

  // Records the copy; succeeds unless copyFails, and then the source's
  // files appear under the destination.
  bool CopyItem(const std::string& source, const std::string& destination) override;
  bool FileExists(const std::string& path) override { return files.count(path) != 0; }
  std::string ActualPath(const std::string& path) override { return path; }
  void RemoveFile(const std::string& path) override {
    removed.push_back(path);
    files.erase(path);
  }
  std::optional<std::vector<std::string>> CdDriveRoots() override { return cdDriveRoots; }
  int32_t ShellOpen(const std::string& file, WindowShow show) override {
    opened.push_back({file, show});
    return 42;
  }
  std::string ProgramFolder() override { return programFolder; }

  std::string desktopFolder = "/home/user/Desktop";
  std::string programFilesFolder = "/home/user/.local/share";
  std::string systemFolder = "/usr/sbin";
  std::string windowsFolder = "/sbin";
  std::string dialUpLibraryName = "pppd";
  std::string programFolder = "/opt/guide";
  std::set<std::string> files;  // existing files and folders, by exact path
  std::optional<std::vector<std::string>> cdDriveRoots = std::vector<std::string>{};
  bool copyFails = false;

  std::vector<std::pair<std::string, std::string>> copies;
  std::vector<std::pair<std::string, WindowShow>> opened;
  std::vector<std::string> removed;
};

}  // namespace orvane::testing
