// Letter case of the guide's own texts: clip names, switches, placeholders and
// overrides compare without regard to case, in ASCII as the CD names them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvane {

// Only A to Z and a to z change; every other byte stays as it is.
std::string LowerCase(std::string_view text);
std::string UpperCase(std::string_view text);

// Whether the two texts are the same but for the letter case of A to Z.
constexpr bool SameIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  if (a.size() != b.size()) return false;
  for (size_t k = 0; k < a.size(); ++k) {
    if (lower(a[k]) != lower(b[k])) return false;
  }
  return true;
}

}  // namespace orvane
