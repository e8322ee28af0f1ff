#include "core/guide/media_root.h"

#include "core/basics/path.h"
#include "core/system/globals.h"
#include "core/system/message_boxes.h"
#include "core/system/settings_names.h"
#include "core/system/settings_store.h"
#include "core/system/system_services.h"

namespace orvane {

bool MediaRoot::FixCdRoots() {
  cdRootList_.Clear();
  std::string forcedRoot =
      ports_.settings.GetSetting(kSettingsApplication, kForceSection, kCdRootKey, "");
  if (forcedRoot.empty()) {
    forcedRoot = ports_.settings.GetSetting(kSettingsApplication, kForceSection, kCdDriveKey, "");
    if (!forcedRoot.empty()) forcedRoot += std::string(":") + kPathSeparator;
  }
  if (!forcedRoot.empty()) {
    cdRootList_.Add(forcedRoot);
    return true;
  }
  if (FindCdDrives(ports_.services, cdRootList_)) return true;
  cdRootList_.Clear();
  return false;
}

std::optional<std::string> MediaRoot::Find() {
  for (int32_t i = 1; i <= cdRootList_.Count(); ++i) {
    std::string root = cdRootList_.Item(i);
    if (!ports_.services.FileExists(root + "ORVANE")) continue;
    if (i > 1) cdRootList_.MoveToFront(i);
    return root;
  }
  return std::nullopt;
}

std::string MediaRoot::Locate() {
  for (;;) {
    if (std::optional<std::string> root = Find()) return *std::move(root);
    ports_.boxes.Show("Please replace the ORVANE CD and click OK.", MessageBoxIcon::Information,
                      MessageBoxButtons::Ok, kGuideMessageTitle);
  }
}

std::string MediaRoot::CdPath(const std::string& root,
                              std::initializer_list<std::string_view> parts) const {
  std::string path = root;
  for (const std::string_view part : parts) path = JoinPath(path, part);
  return ports_.services.ActualPath(path);
}

}  // namespace orvane
