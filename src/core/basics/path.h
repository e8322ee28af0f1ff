// Paths are texts joined with the platform's separator, through these helpers only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orvane {

inline constexpr char kPathSeparator = static_cast<char>(std::filesystem::path::preferred_separator);

// The folder with a separator at its end, added only when missing.
// An empty folder stays empty.
std::string WithTrailingSeparator(std::string_view folder);

// folder, one separator, name. An empty folder gives a path from the root,
// as the guide's joins of a failed folder query always did.
std::string JoinPath(std::string_view folder, std::string_view name);

}  // namespace orvane
