// Registry access as the guide uses it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/system/registry.h"

namespace orvane {

// Lists the key's value names into names: -1 when the key cannot be opened
// (names untouched), 0 when it holds no value (names untouched), otherwise
// the count, names then holding exactly those names in order.
int32_t EnumerateValueNames(Registry& registry, RegistryHive hive, const std::string& subKey,
                            std::vector<std::string>& names);

// Makes program run once with arguments at the next logon, under the guide's
// name, so at most one such command of the guide stands at a time.
bool AddRunOnceCommand(Registry& registry, const std::string& program, const std::vector<std::string>& arguments);

}  // namespace orvane
