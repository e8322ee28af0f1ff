// The settings store as an INI file: one group per section, one file per application.
#pragma once

#include <QString>

#include "core/system/settings_store.h"

namespace orvane::qt {

class QtSettingsStore : public SettingsStore {
 public:
  // folder holds one "<application>.ini" per application; by default the
  // user's configuration folder followed by "ORVANE".
  explicit QtSettingsStore(QString folder = DefaultFolder());
  static QString DefaultFolder();

  std::string GetSetting(const std::string& application, const std::string& section,
                         const std::string& key, const std::string& defaultValue) override;
  void SaveSetting(const std::string& application, const std::string& section,
                   const std::string& key, const std::string& value) override;
  void DeleteSetting(const std::string& application, const std::string& section,
                     const std::string& key) override;

 private:
  QString FileOf(const std::string& application) const;

  QString folder_;
};

}  // namespace orvane::qt
