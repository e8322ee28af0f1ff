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

// The path as it is spelled on disk: each name matched without regard to
// letter case (A to Z, as the CD's names go): the exact spelling first, else
// the first match in byte order. The path unchanged when the whole of it
// cannot be found. Bytes pass through as they are.
std::string CaseBlindPath(const std::string& path);

// The file URL of an absolute path: every byte but letters, digits, "-._~"
// and the separators percent-encoded, so that any name (a blank, a line
// break, a byte that is no UTF-8) survives as plain ASCII.
std::string FileUrl(std::string_view path);

}  // namespace orvane
