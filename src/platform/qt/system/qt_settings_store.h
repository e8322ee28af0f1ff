// The settings store as an INI file, one per application, in the shape
// SettingsFile reads and writes: users may edit it by hand.
#pragma once

#include <QString>
#include <chrono>
#include <functional>

#include "core/system/settings_file.h"
#include "core/system/settings_store.h"

namespace orvane::qt {

class QtSettingsStore : public SettingsStore {
 public:
  // folder holds one "<application>.ini" per application; by default the
  // user's configuration folder followed by "ORVANE". A file that is not a
  // plain file of its own (a link, a pipe, a device, a folder) reads as no
  // settings and is left alone by writes. lockWait: how long a save waits for
  // another writer to let go of the settings' lock file before it locks the
  // folder instead (waiting as long again, and at least kLockWait).
  explicit QtSettingsStore(QString folder = DefaultFolder(), std::chrono::milliseconds lockWait = kLockWait);
  static constexpr std::chrono::milliseconds kLockWait{2000};
  static QString DefaultFolder();
  // The file that holds an application's settings.
  QString FileOf(const std::string& application) const;

  std::string GetSetting(const std::string& application, const std::string& section,
                         const std::string& key, const std::string& defaultValue) override;
  void SaveSetting(const std::string& application, const std::string& section,
                   const std::string& key, const std::string& value) override;
  void DeleteSetting(const std::string& application, const std::string& section,
                     const std::string& key) override;

 private:
  // Reads the file, changes it and writes it back when anything changed.
  void Edit(const std::string& application, const std::function<void(SettingsFile&)>& change);

  QString folder_;
  std::chrono::milliseconds lockWait_;
};

}  // namespace orvane::qt
