// A settings store in a map that tests read and edit directly.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "core/system/settings_store.h"

namespace orvane::test_support {

class InMemorySettingsStore : public SettingsStore {
 public:
  using Key = std::tuple<std::string, std::string, std::string>;  // application, section, key

  std::string GetSetting(const std::string& application, const std::string& section,
                         const std::string& key, const std::string& defaultValue) override {
    const auto found = values.find({application, section, key});
    return found == values.end() ? defaultValue : found->second;
  }
  void SaveSetting(const std::string& application, const std::string& section,
                   const std::string& key, const std::string& value) override {
    values[{application, section, key}] = value;
  }
  void DeleteSetting(const std::string& application, const std::string& section,
                     const std::string& key) override {
    values.erase({application, section, key});
  }

  // Shortcuts for the guide's own application name.
  void Set(const std::string& section, const std::string& key, const std::string& value) {
    values[{kSettingsApplication, section, key}] = value;
  }
  bool Has(const std::string& section, const std::string& key) const {
    return values.count({kSettingsApplication, section, key}) != 0;
  }

  std::map<Key, std::string> values;
};

}  // namespace orvane::test_support
