// A registry in maps that tests read and edit directly.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/system/registry.h"

namespace orvane::test_support {

class InMemoryRegistry : public Registry {
 public:
  std::optional<std::vector<std::string>> ValueNames(RegistryHive,
                                                     const std::string& subKey) override {
    for (const auto& [key, names] : keys) {
      if (SameRegistryKey(key, subKey)) return names;
    }
    return std::nullopt;
  }
  bool WriteRunOnce(const std::string& name, const RunOnceCommand& command) override {
    if (runOnceFails) return false;
    runOnce[name] = command;
    return true;
  }

  std::map<std::string, std::vector<std::string>> keys;  // sub-key -> value names
  std::map<std::string, RunOnceCommand> runOnce;         // value name -> command
  bool runOnceFails = false;
};

}  // namespace orvane::test_support
