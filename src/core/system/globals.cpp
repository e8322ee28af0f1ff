/*
 * Thin helpers over SystemServices for the program folder, file deletion, the dial-up networking
 * library and CD drive roots.
 */
#include "core/system/globals.h"

#include "core/basics/path.h"

namespace orvane {

std::string AppFolder(SystemServices& services, FolderForm form) {
  const std::string folder = services.ProgramFolder();
  return form == FolderForm::Raw ? folder : WithTrailingSeparator(folder);
}

std::string FirstElement(const std::vector<std::string>& array) {
  return array.empty() ? std::string() : array.front();
}

void DeleteFile(SystemServices& services, const std::string& path) { services.RemoveFile(path); }

bool DunInstalled(SystemServices& services) {
  const std::string library = services.DialUpLibraryName();
  // Here the Windows folder is checked first, while DunLibraryPath prefers the system folder; a
  // copy in either one counts as installed.
  return services.FileExists(JoinPath(services.WindowsFolder(), library)) ||
         services.FileExists(JoinPath(services.SystemFolder(), library));
}

std::string DunLibraryPath(SystemServices& services) {
  const std::string library = services.DialUpLibraryName();
  const std::string inSystemFolder = JoinPath(services.SystemFolder(), library);
  if (services.FileExists(inSystemFolder)) return inSystemFolder;
  return JoinPath(services.WindowsFolder(), library);
}

bool FindCdDrives(SystemServices& services, OneBasedList<std::string>& list) {
  const auto roots = services.CdDriveRoots();
  // A failed enumeration returns false without touching list. An empty enumeration still returns
  // true when list already held roots.
  if (!roots) return false;
  for (const std::string& root : *roots) list.Add(root);
  return !list.Empty();
}

}  // namespace orvane
