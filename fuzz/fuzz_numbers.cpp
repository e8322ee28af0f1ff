// Numbers and Booleans as the CD's files and the settings write them, for
// each line of the input and each part of it around the first colon.
#include <cmath>
#include <string_view>

#include "core/basics/boolean_text.h"
#include "core/basics/number_text.h"
#include "core/basics/text_file.h"

namespace {

void Read(std::string_view text) {
  const double forgiving = orvane::LeadingNumber(text);
  if (std::isnan(forgiving)) __builtin_trap();
  orvane::RoundedToInt32(forgiving);
  if (const std::optional<double> strict = orvane::WholeTextNumber(text)) {
    if (std::isnan(*strict)) __builtin_trap();
    // A number by the strict rule reads the same by the forgiving one.
    if (*strict != forgiving) __builtin_trap();
    orvane::RoundedToInt32(*strict);
    if (orvane::BooleanFromText(text) != (*strict != 0.0)) __builtin_trap();
  }
  orvane::BooleanFromText(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const std::string& line : orvane::SplitLines(bytes)) {
    Read(line);
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    Read(std::string_view(line).substr(0, colon));
    Read(std::string_view(line).substr(colon + 1));
  }
  return 0;
}
