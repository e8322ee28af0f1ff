#include "core/basics/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "core/basics/rounding.h"

namespace orvane {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest prefix of text that is a decimal number; 0 when none.
size_t NumberPrefixLength(std::string_view text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  // An exponent counts only when digits follow it: "1e" is the number 1.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  return i;
}

// Whether an unsigned number that a double cannot hold is too large rather
// than too small: the power of ten of its first significant digit decides,
// since doubles reach from about 1e-324 to 1e308.
bool IsBeyondLargest(std::string_view digits) {
  int64_t power = 0;
  bool significant = false;
  bool afterPoint = false;
  size_t i = 0;
  for (; i < digits.size() && digits[i] != 'e' && digits[i] != 'E'; ++i) {
    if (digits[i] == '.') {
      afterPoint = true;
    } else if (significant) {
      if (!afterPoint) ++power;
    } else if (digits[i] != '0') {
      significant = true;
    } else if (afterPoint) {
      --power;
    }
  }
  if (i < digits.size()) {
    ++i;
    const bool negativeExponent = i < digits.size() && digits[i] == '-';
    if (i < digits.size() && (digits[i] == '+' || digits[i] == '-')) ++i;
    int64_t exponent = 0;
    // Saturates far beyond any double's range, where only the sign matters.
    for (; i < digits.size(); ++i) exponent = std::min<int64_t>(exponent * 10 + (digits[i] - '0'), 1'000'000);
    power += negativeExponent ? -exponent : exponent;
  }
  return power > 0;
}

// text must be a whole number as NumberPrefixLength accepts it.
double ParseNumber(std::string_view text) {
  const bool negative = text.front() == '-';
  if (text.front() == '+' || text.front() == '-') text.remove_prefix(1);
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) value = IsBeyondLargest(text) ? HUGE_VAL : 0.0;
  return negative ? -value : value;
}

}  // namespace

double LeadingNumber(std::string_view text) {
  std::string packed;
  for (const char c : text) {
    if (!IsBlank(c)) packed += c;
  }
  const size_t length = NumberPrefixLength(packed);
  return length == 0 ? 0.0 : ParseNumber(std::string_view(packed).substr(0, length));
}

std::optional<double> WholeTextNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  const size_t length = NumberPrefixLength(text);
  if (length == 0 || length != text.size()) return std::nullopt;
  return ParseNumber(text);
}

std::optional<int32_t> RoundedToInt32(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double nearest = std::nearbyint(value);  // the default mode rounds halves to even
  if (nearest < INT32_MIN || nearest > INT32_MAX) return std::nullopt;
  return RoundHalfEven(value);
}

}  // namespace orvane
