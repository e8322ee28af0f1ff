// The two places where the guide uses the system's registry: the dial-up
// connection entries and the command to run once at the next logon.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/basics/letter_case.h"

namespace orvane {

// A program and its arguments, each argument one word whatever it holds.
struct RunOnceCommand {
  std::string program;
  std::vector<std::string> arguments;
  bool operator==(const RunOnceCommand&) const = default;
};

// Only the current user's part of the registry is used.
enum class RegistryHive { CurrentUser };

// The key whose value names are the dial-up connection entries.
inline constexpr const char* kDialUpEntriesKey = "RemoteAccess\\Addresses";

// Whether two names stand for the same key: the registry names its keys
// without regard to letter case, so every registry compares them this way.
inline bool SameRegistryKey(std::string_view a, std::string_view b) { return SameIgnoringCase(a, b); }

class Registry {
 public:
  virtual ~Registry() = default;
  // The value names of the key in enumeration order; no value when the key
  // cannot be opened or read.
  virtual std::optional<std::vector<std::string>> ValueNames(RegistryHive hive,
                                                             const std::string& subKey) = 0;
  // Writes the run-once command named name, replacing an earlier one of that
  // name; true when it was written. It starts exactly command's program with
  // exactly its arguments, whatever characters they hold.
  virtual bool WriteRunOnce(const std::string& name, const RunOnceCommand& command) = 0;
};

}  // namespace orvane
