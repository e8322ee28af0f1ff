#include "core/basics/path.h"

#include "core/basics/letter_case.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::string WithTrailingSeparator(std::string_view folder) {
  std::string result(folder);
  if (!result.empty() && result.back() != kPathSeparator) result += kPathSeparator;
  return result;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string result(folder);
  if (result.empty() || result.back() != kPathSeparator) result += kPathSeparator;
  result += name;
  return result;
}

std::string CaseBlindPath(const std::string& path) {
  std::error_code error;
  if (path.empty() || fs::exists(path, error)) return path;
  const fs::path wanted(path);
  fs::path found = wanted.root_path();
  for (const fs::path& part : wanted.relative_path()) {
    if (part.empty()) continue;  // the end of a path written with a separator at its end
    if (fs::exists(found / part, error)) {
      found /= part;
      continue;
    }
    const std::string lower = LowerCase(part.string());
    fs::path match;
    for (fs::directory_iterator entry(found.empty() ? "." : found, error), end; !error && entry != end;
         entry.increment(error)) {
      const fs::path name = entry->path().filename();
      if (LowerCase(name.string()) == lower && (match.empty() || name < match)) match = name;
    }
    if (match.empty()) return path;
    found /= match;
  }
  std::string spelled = found.string();
  if (path.back() == kPathSeparator && spelled.back() != kPathSeparator) spelled += kPathSeparator;
  return spelled;
}

std::string FileUrl(std::string_view path) {
  constexpr char kHexDigits[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (const char c : path) {
    if (IsUnreserved(c) || c == kPathSeparator) {
      url += c;
    } else {
      const auto byte = static_cast<unsigned char>(c);
      url += '%';
      url += kHexDigits[byte >> 4];
      url += kHexDigits[byte & 0xF];
    }
  }
  return url;
}

}  // namespace orvane
