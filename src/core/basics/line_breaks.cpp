#include "core/basics/line_breaks.h"

#include <algorithm>

namespace orvane {

std::string ToolkitLineBreaks(std::string_view text) {
  std::string lines;
  lines.reserve(text.size());
  std::copy_if(text.begin(), text.end(), std::back_inserter(lines), [](char c) { return c != '\r'; });
  return lines;
}

}  // namespace orvane
