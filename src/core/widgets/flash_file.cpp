#include "core/widgets/flash_file.h"

#include <algorithm>
#include <optional>

#include "core/basics/number_text.h"
#include "core/basics/text_file.h"

namespace orvane {
namespace {

// Lines hold UTF-8; the rule counts the characters of the file, one per byte
// there, so count code points rather than bytes.
size_t CharacterCount(const std::string& line) {
  return static_cast<size_t>(std::count_if(line.begin(), line.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

bool IsCueLine(const std::string& line) {
  return CharacterCount(line) >= 3 && !line.starts_with("//");
}

int32_t CuePart(const std::string& text, const std::string& where) {
  const std::optional<double> number = WholeTextNumber(text);
  if (!number) throw FlashFileError("\"" + text + "\" is not a number in " + where);
  const std::optional<int32_t> whole = RoundedToInt32(*number);
  if (!whole) throw FlashFileError("\"" + text + "\" is out of range in " + where);
  return *whole;
}

}  // namespace

std::vector<FlashCue> ReadFlashFile(const std::string& path) {
  const std::vector<std::string> lines = ReadTextLines(path);
  const auto cueCount = std::count_if(lines.begin(), lines.end(), IsCueLine);
  std::vector<FlashCue> cues;
  cues.reserve(static_cast<size_t>(cueCount));
  for (size_t index = 0; index < lines.size(); ++index) {
    const std::string& line = lines[index];
    if (!IsCueLine(line)) continue;
    const std::string where = path + ", line " + std::to_string(index + 1);
    const size_t colon = line.find(':');
    if (colon == std::string::npos) throw FlashFileError("No colon in the cue in " + where);
    cues.push_back({CuePart(line.substr(0, colon), where), CuePart(line.substr(colon + 1), where)});
  }
  return cues;
}

}  // namespace orvane
