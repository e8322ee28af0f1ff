#include "core/media/commentary_text.h"

namespace orvane {

std::string CommentaryText(const OneBasedList<ScriptLine>& lines) {
  std::string wholeText;
  for (const ScriptLine& line : lines) wholeText += line.Text + std::string(kLineEnd);
  return wholeText;
}

std::vector<std::string> CommentaryLines(std::string_view wholeText) {
  std::vector<std::string> lines;
  for (size_t end = wholeText.find(kLineEnd); end != std::string_view::npos;
       end = wholeText.find(kLineEnd)) {
    lines.emplace_back(wholeText.substr(0, end));
    wholeText.remove_prefix(end + kLineEnd.size());
  }
  return lines;
}

}  // namespace orvane
