// System services over an imaginary machine that tests set up field by field.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/system/system_services.h"

namespace orvane::test_support {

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
  bool CreateFolder(const std::string& path) override {
    files.insert(path);
    return true;
  }
  void RemoveFile(const std::string& path) override {
    removed.push_back(path);
    files.erase(path);
  }
  std::optional<std::vector<std::string>> CdDriveRoots() override { return cdDriveRoots; }
  int32_t ShellOpen(const std::string& file, WindowShow show) override {
    opened.push_back({file, show});
    return 42;
  }
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override {
    started.push_back({program, arguments});
    if (onStart) onStart();
    return !startFails;
  }
  std::optional<int32_t> LastModifiedYear(const std::string& path) override {
    const auto found = modifiedYears.find(path);
    if (found == modifiedYears.end()) return std::nullopt;
    return found->second;
  }
  std::string ProgramFolder() override { return programFolder; }
  std::string ExecutableBaseName() override { return executableBaseName; }

  std::string desktopFolder = "/home/user/Desktop";
  std::string programFilesFolder = "/home/user/.local/share";
  std::string systemFolder = "/usr/sbin";
  std::string windowsFolder = "/sbin";
  std::string dialUpLibraryName = "pppd";
  std::string programFolder = "/opt/guide";
  std::string executableBaseName = "orvane-guide";
  std::map<std::string, int32_t> modifiedYears;  // by exact path
  bool startFails = false;
  // Called as each program starts.
  std::function<void()> onStart;
  std::set<std::string> files;  // existing files and folders, by exact path
  std::optional<std::vector<std::string>> cdDriveRoots = std::vector<std::string>{};
  bool copyFails = false;

  std::vector<std::pair<std::string, std::string>> copies;
  std::vector<std::pair<std::string, WindowShow>> opened;
  std::vector<std::string> removed;
  struct Started {
    std::string program;
    std::vector<std::string> arguments;
    bool operator==(const Started&) const = default;
  };
  std::vector<Started> started;
};

}  // namespace orvane::test_support
