// The operating-system services the guide uses: folders, files, CD drives and
// the shell. Each answers with a neutral value on failure and shows nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

enum class WindowShow { Normal, Maximized };

class SystemServices {
 public:
  virtual ~SystemServices() = default;

  // The user's desktop folder, without a trailing separator; empty on failure.
  virtual std::string DesktopFolder() = 0;
  // Where programs keep their shared files (the report folder goes there),
  // without a trailing separator; empty on failure.
  virtual std::string ProgramFilesFolder() = 0;
  // The two folders where the dial-up library may stand; empty on failure.
  virtual std::string SystemFolder() = 0;
  virtual std::string WindowsFolder() = 0;
  // The file name of the dial-up networking library in those folders.
  virtual std::string DialUpLibraryName() = 0;

  // Copies a file or a folder with its content, without a progress window.
  // true exactly when the copy succeeded.
  virtual bool CopyItem(const std::string& source, const std::string& destination) = 0;
  // true for an existing file or folder; names match without regard to case.
  virtual bool FileExists(const std::string& path) = 0;
  // The path as it is spelled on disk, found without regard to letter case
  // component by component; the path unchanged when it does not exist.
  virtual std::string ActualPath(const std::string& path) = 0;
  // Creates the folder and any missing parent; false when it could not.
  virtual bool CreateFolder(const std::string& path) = 0;
  // Deletes the file; every failure is ignored.
  virtual void RemoveFile(const std::string& path) = 0;

  // The root of every CD drive holding media, each ending with a separator,
  // in the system's order; no value when the drives cannot be listed.
  virtual std::optional<std::vector<std::string>> CdDriveRoots() = 0;

  // Opens a document or program through the desktop's default handler and
  // returns without waiting; the result is the shell's own and unexamined.
  virtual int32_t ShellOpen(const std::string& file, WindowShow show) = 0;

  // Starts the program with exactly these arguments, each passed as it is
  // (no shell reads them), in a normal, focused window, and returns without
  // waiting; false when it could not be started.
  virtual bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) = 0;

  // The year the file was last modified; no value when it cannot be read.
  virtual std::optional<int32_t> LastModifiedYear(const std::string& path) = 0;

  // The folder holding the running program, without a trailing separator.
  virtual std::string ProgramFolder() = 0;
  // The running program's file name without its folder or extension.
  virtual std::string ExecutableBaseName() = 0;
};

}  // namespace orvane
