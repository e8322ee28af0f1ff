#include "core/widgets/flasher.h"

#include <filesystem>

namespace orvane {

void Flasher::FlashFile(const std::string& strFile) {
  noFile_ = !std::filesystem::exists(strFile);
  if (noFile_) return;
  try {
    cues_ = ReadFlashFile(strFile);
  } catch (...) {
    // A file that cannot be loaded leaves no cue behind to fire at the wrong frame.
    noFile_ = true;
    throw;
  }
  // Without a cue the clip has no flashes, as without a file.
  noFile_ = cues_.empty();
  current_ = 0;
}

int32_t Flasher::NextFlash(int32_t lFrame) {
  if (noFile_) return -1;
  for (current_ = 0; current_ < cues_.size(); ++current_) {
    if (cues_[current_].Frame > lFrame) return cues_[current_].Frame;
  }
  return 0;
}

int32_t Flasher::ButtonToFlash() const {
  if (noFile_) return 0;
  if (current_ >= cues_.size()) return -1;
  return cues_[current_].Button;
}

}  // namespace orvane
