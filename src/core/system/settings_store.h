// The per-user store of text settings by application, section and key.
#pragma once

#include <string>

namespace orvane {

// The application name under which the guide keeps its settings.
inline constexpr const char* kSettingsApplication = "Guide";

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  // The stored value, or defaultValue when the section or key is absent.
  // A stored empty value is returned as empty, never replaced by the default.
  virtual std::string GetSetting(const std::string& application, const std::string& section,
                                 const std::string& key, const std::string& defaultValue) = 0;
  // Creates the section and key as needed and replaces any earlier value.
  virtual void SaveSetting(const std::string& application, const std::string& section,
                           const std::string& key, const std::string& value) = 0;
  // Removes that one key; a missing key is no failure.
  virtual void DeleteSetting(const std::string& application, const std::string& section,
                             const std::string& key) = 0;
};

}  // namespace orvane
