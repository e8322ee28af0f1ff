// The commentary of a clip: its speech file ("spe"), one line of text per
// line of the file, each with the video frame at which it is read.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvane {

struct ScriptLine {
  // The frame, numbered as the player reports frames, at which this line
  // becomes the current line.
  int32_t Frame = 0;
  std::string Text;
  bool operator==(const ScriptLine&) const = default;
};

// A speech file line that is not "frame:text"; what() names the file and the
// line, counted from 1.
class SpeechFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a speech file: Windows-1252 text, one ScriptLine per non-empty line, in
// file order. Each line is split at its first colon. The text after it is
// kept exactly, further colons included. The part before it is read by the
// forgiving number rule (blanks and tabs ignored anywhere, reading stops at
// the first character that cannot continue the number, nothing readable
// gives 0) and rounded halves to even.
// Throws TextFileError when the file cannot be read, SpeechFileError for a
// non-empty line without a colon or a frame beyond 32 bits.
std::vector<ScriptLine> ReadSpeechFile(const std::string& path);

}  // namespace orvane
