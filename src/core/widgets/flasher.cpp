#include "core/widgets/flasher.h"

#include <filesystem>

namespace orvane {

void Flasher::FlashFile(const std::string& strFile) {
  noFile_ = !std::filesystem::exists(strFile);
  if (noFile_) return;
  cues_ = ReadFlashFile(strFile);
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
