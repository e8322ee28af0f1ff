#include "core/basics/path.h"

namespace orvane {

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

}  // namespace orvane
