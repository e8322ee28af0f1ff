#include "core/basics/boolean_text.h"

#include <algorithm>
#include <cctype>

#include "core/basics/number_text.h"

namespace orvane {
namespace {

std::string_view TrimBlanks(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::optional<bool> BooleanFromText(std::string_view text) {
  const std::string_view word = TrimBlanks(text);
  if (EqualsIgnoringCase(word, "true")) return true;
  if (EqualsIgnoringCase(word, "false")) return false;
  // The CD's own number syntax: decimal only (no "nan", "inf" or hex), and
  // the same whatever the user's locale writes as a decimal point.
  const std::optional<double> number = WholeTextNumber(word);
  if (!number) return std::nullopt;
  return *number != 0.0;
}

std::string BooleanText(bool value) { return value ? "True" : "False"; }

}  // namespace orvane
