/*
 * Wraps two Registry calls: listing the value names under a key, and queuing a program with its
 * arguments to run once under kSettingsApplication.
 */
#include "core/system/mod_registry.h"

#include "core/system/settings_store.h"

namespace orvane {

int32_t EnumerateValueNames(Registry& registry, RegistryHive hive, const std::string& subKey,
                            std::vector<std::string>& names) {
  auto listed = registry.ValueNames(hive, subKey);
  if (!listed) return -1;
  // An empty listing leaves names untouched and returns 0, while -1 marks a listing that failed.
  if (listed->empty()) return 0;
  names = std::move(*listed);
  return static_cast<int32_t>(names.size());
}

bool AddRunOnceCommand(Registry& registry, const std::string& program, const std::vector<std::string>& arguments) {
  return registry.WriteRunOnce(kSettingsApplication, {program, arguments});
}

}  // namespace orvane
