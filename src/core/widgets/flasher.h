// The flash cues of the playing clip: which frame flashes a menu button next,
// and which button that is.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/widgets/flash_file.h"

namespace orvane {

class Flasher {
 public:
  // Loads a flash file. A missing file, or one without a cue, is no error:
  // the clip has no flashes (NextFlash gives -1, ButtonToFlash 0). Throws
  // TextFileError or FlashFileError when the file exists but cannot be
  // loaded; the clip then has no flashes either.
  void FlashFile(const std::string& strFile);

  // The frame of the first cue, in file order, beyond lFrame, and makes it
  // the current cue; 0 when no cue lies beyond (a cue at frame 0 never
  // flashes); -1 when the file did not exist.
  int32_t NextFlash(int32_t lFrame);

  // The button of the current cue; -1 after the last cue; 0 when the file
  // did not exist.
  int32_t ButtonToFlash() const;

 private:
  std::vector<FlashCue> cues_;
  // Position of the cue found by the latest NextFlash; cues_.size() when none.
  size_t current_ = 0;
  bool noFile_ = false;
};

}  // namespace orvane
