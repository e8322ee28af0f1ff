#include "core/guide/playback.h"

#include <exception>

#include "core/guide/menu_buttons.h"

namespace orvane {

void Playback::Load() {
  playbackRate_ = kNormalRate;
  sectionActive_ = false;
}

void Playback::CueClip(const std::string& flashFile, FlasherUse flasherUse) {
  if (flasherUse == FlasherUse::New) flasher_ = Flasher();
  try {
    flasher_.FlashFile(flashFile);
  } catch (const std::exception&) {
    // A flash file that cannot be read: the clip plays without flashes.
  }
  nextCueFrame_ = flasher_.NextFlash(0);
  isPlaying_ = false;
  sectionActive_ = true;
}

void Playback::FireCue(int16_t frame, const std::function<void(int32_t button)>& flash) {
  if (frame != nextCueFrame_) return;
  const int32_t button = flasher_.ButtonToFlash();
  if (button < 0 || button >= kMenuButtonCount) return;
  flash(button);
  nextCueFrame_ = flasher_.NextFlash(frame);
}

}  // namespace orvane
