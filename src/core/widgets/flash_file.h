// The flash cues of a clip: its flash file ("fla") names the frames at which a
// menu button is flashed to draw the viewer's eye.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvane {

struct FlashCue {
  // Numbered as the player reports frames.
  int32_t Frame = 0;
  // Index of the menu button, sbOptions 0 to 15.
  int32_t Button = 0;
  bool operator==(const FlashCue&) const = default;
};

// A cue line that is not "frame:button"; what() names the file and the line,
// counted from 1.
class FlashFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a flash file: Windows-1252 text, one cue per line, in file order.
// Lines of fewer than three characters are ignored, and so are comments,
// lines whose first two characters are "//" (a blank before them makes the
// line a cue). A cue line is split at its first colon; each part must be a
// number, blanks around it allowed, rounded halves to even.
// A file without a cue line gives no cues. Throws TextFileError when the file
// cannot be read, FlashFileError when a cue line is malformed.
std::vector<FlashCue> ReadFlashFile(const std::string& path);

}  // namespace orvane
