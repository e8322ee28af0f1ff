// Numbers written in the CD's text files: the two reading rules the guide's
// files use, one forgiving and one strict, over the same decimal syntax
// (optional sign, digits with an optional point and fraction, optional
// exponent "e" or "E").
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvane {

// The forgiving rule: blanks and tabs are ignored wherever they stand, reading
// stops at the first character that cannot continue the number, and nothing
// readable gives 0. "  1 2x" gives 12, "7.5.1" gives 7.5, "abc" gives 0.
double LeadingNumber(std::string_view text);

// The strict rule: blanks and tabs around the number are allowed, anything
// else that is not part of it makes the text no number. "" and "12x" give none.
std::optional<double> WholeTextNumber(std::string_view text);

// value rounded halves to even, or none when that is outside 32 bits.
std::optional<int32_t> RoundedToInt32(double value);

}  // namespace orvane
