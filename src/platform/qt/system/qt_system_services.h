// The system services on a Linux desktop: XDG folders, files found without
// regard to letter case, optical drives from the mount table, the desktop's
// default handler for opening files. Paths are the file system's own bytes,
// whatever they hold, never text that a conversion could change.
#pragma once

#include <string>

#include "core/system/system_services.h"

namespace orvane::qt {

// Every root the services read, so tests can point them at temporary folders.
struct SystemPaths {
  std::string desktop;
  std::string programFiles;
  std::string systemFolder;
  std::string windowsFolder;
  std::string mountTable;
  std::string programFolder;
  // The user's XDG folders, /usr/sbin and /sbin where pppd lives, the
  // process's mount table and the running program's folder.
  static SystemPaths Default();
};

class QtSystemServices : public SystemServices {
 public:
  explicit QtSystemServices(SystemPaths paths = SystemPaths::Default());

  std::string DesktopFolder() override { return paths_.desktop; }
  std::string ProgramFilesFolder() override { return paths_.programFiles; }
  std::string SystemFolder() override { return paths_.systemFolder; }
  std::string WindowsFolder() override { return paths_.windowsFolder; }
  std::string DialUpLibraryName() override { return "pppd"; }
  // A file is copied beside its destination and renamed over it; a folder is
  // copied whole into a new folder that is then renamed into place.
  bool CopyItem(const std::string& source, const std::string& destination) override;
  bool FileExists(const std::string& path) override;
  std::string ActualPath(const std::string& path) override;
  bool CreateFolder(const std::string& path) override;
  void RemoveFile(const std::string& path) override;
  std::optional<std::vector<std::string>> CdDriveRoots() override;
  int32_t ShellOpen(const std::string& file, WindowShow show) override;
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override;
  std::optional<int32_t> LastModifiedYear(const std::string& path) override;
  std::string ProgramFolder() override { return paths_.programFolder; }
  std::string ExecutableBaseName() override;

 private:
  SystemPaths paths_;
};

}  // namespace orvane::qt
