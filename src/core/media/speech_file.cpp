/*
 * Reads a text file and turns each non-empty line into a frame-and-text pair. It stops with an
 * error at the first line that has no colon or has an unusable frame.
 */
#include "core/media/speech_file.h"

#include <optional>

#include "core/basics/number_text.h"
#include "core/basics/text_file.h"

namespace orvane {

std::vector<ScriptLine> ReadSpeechFile(const std::string& path) {
  const std::vector<std::string> fileLines = ReadTextLines(path);
  std::vector<ScriptLine> lines;
  for (size_t index = 0; index < fileLines.size(); ++index) {
    const std::string& line = fileLines[index];
    if (line.empty()) continue;
    const std::string where = path + ", line " + std::to_string(index + 1);
    const size_t colon = line.find(':');
    if (colon == std::string::npos) {
      throw SpeechFileError("No colon after the frame in " + where);
    }
    // A prefix with nothing readable gives 0, so ":hello" yields frame 0; only a number beyond 32
    // bits fails here.
    const std::optional<int32_t> frame = RoundedToInt32(LeadingNumber(line.substr(0, colon)));
    if (!frame) throw SpeechFileError("Frame out of range in " + where);
    lines.push_back({*frame, line.substr(colon + 1)});
  }
  return lines;
}

}  // namespace orvane
