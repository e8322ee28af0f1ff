// The system services on a Linux desktop: XDG folders, files found without
// regard to letter case, optical drives from the mount table, the desktop's
// default handler for opening files.
#pragma once

#include <QString>

#include "core/system/system_services.h"

namespace orvane::qt {

// Every root the services read, so tests can point them at temporary folders.
struct SystemPaths {
  QString desktop;
  QString programFiles;
  QString systemFolder;
  QString windowsFolder;
  QString mountTable;
  QString programFolder;
  // The user's XDG folders, /usr/sbin and /sbin where pppd lives, the
  // process's mount table and the running program's folder.
  static SystemPaths Default();
};

class QtSystemServices : public SystemServices {
 public:
  explicit QtSystemServices(SystemPaths paths = SystemPaths::Default());

  std::string DesktopFolder() override;
  std::string ProgramFilesFolder() override;
  std::string SystemFolder() override;
  std::string WindowsFolder() override;
  std::string DialUpLibraryName() override;
  bool CopyItem(const std::string& source, const std::string& destination) override;
  bool FileExists(const std::string& path) override;
  std::string ActualPath(const std::string& path) override;
  bool CreateFolder(const std::string& path) override;
  void RemoveFile(const std::string& path) override;
  std::optional<std::vector<std::string>> CdDriveRoots() override;
  int32_t ShellOpen(const std::string& file, WindowShow show) override;
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override;
  std::optional<int32_t> LastModifiedYear(const std::string& path) override;
  std::string ProgramFolder() override;
  std::string ExecutableBaseName() override;

 private:
  SystemPaths paths_;
};

}  // namespace orvane::qt
