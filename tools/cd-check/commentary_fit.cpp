#include "commentary_fit.h"

namespace orvane::cdcheck {

std::vector<std::string> WrapToWidth(const std::string& sentence, int32_t width,
                                     const LineWidth& lineWidth) {
  std::vector<std::string> lines;
  std::string line;
  size_t start = 0;
  while (start <= sentence.size()) {
    size_t end = sentence.find(' ', start);
    if (end == std::string::npos) end = sentence.size();
    const std::string word = sentence.substr(start, end - start);
    if (line.empty()) {
      line = word;
    } else if (const std::string longer = line + " " + word; lineWidth(longer) <= width) {
      line = longer;
    } else {
      lines.push_back(line);
      line = word;
    }
    start = end + 1;
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

}  // namespace orvane::cdcheck
