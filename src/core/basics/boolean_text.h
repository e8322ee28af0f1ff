// Settings hold Booleans as text; this is the one rule for reading and writing them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// "true"/"false" in any letter case, or a number (0 is false, any other is
// true), blanks around either allowed. Anything else gives no value.
std::optional<bool> BooleanFromText(std::string_view text);

// "True" or "False".
std::string BooleanText(bool value);

}  // namespace orvane
