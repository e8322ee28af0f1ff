#include "support/folder_system_services.h"

#include "core/basics/path.h"

namespace orvane::test_support {

namespace fs = std::filesystem;

FolderSystemServices::FolderSystemServices(const fs::path& root) : root_(root) {
  desktopFolder = (root / "desktop").string();
  programFilesFolder = (root / "share").string();
  programFolder = (root / "program").string();
  fs::create_directories(desktopFolder);
  fs::create_directories(programFilesFolder);
}

bool FolderSystemServices::CopyItem(const std::string& source, const std::string& destination) {
  copies.emplace_back(source, destination);
  if (copyFails) return false;
  std::error_code error;
  fs::copy(source, destination, fs::copy_options::recursive | fs::copy_options::overwrite_existing,
           error);
  return !error;
}

bool FolderSystemServices::FileExists(const std::string& path) {
  if (files.count(path) != 0) return true;
  std::error_code error;
  return fs::path(path).string().starts_with(root_.string()) && fs::exists(path, error);
}

std::string FolderSystemServices::ActualPath(const std::string& path) {
  return path.starts_with(root_.string()) ? CaseBlindPath(path) : path;
}

bool FolderSystemServices::CreateFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  return !error;
}

}  // namespace orvane::test_support
