// Letter case of the guide's own texts: clip names, switches, placeholders and
// overrides compare without regard to case, in ASCII as the CD names them.
#pragma once

#include <string>
#include <string_view>

namespace orvane {

// Only A to Z and a to z change; every other byte stays as it is.
std::string LowerCase(std::string_view text);
std::string UpperCase(std::string_view text);

}  // namespace orvane
