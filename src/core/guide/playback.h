// The clip playback's state: whether a clip plays, whether a section has
// started one (the transport refuses before), the playing clip's flash cues
// and the speed. DemoBar's clip playback starts and ends sections and fires
// the cues (demo_bar_playback.cpp); its transport plays, pauses, moves the
// cues and the speed (demo_bar_transport.cpp); the end of a clip stops the
// playing (demo_bar_steps.cpp); the window's load resets it (demo_bar.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/widgets/flasher.h"

namespace orvane {

// A section's clip gets a new flasher; the guided steps move on to the next
// queued clip with the same one.
enum class FlasherUse { New, Same };

class Playback {
 public:
  static constexpr int32_t kNormalRate = 1000;

  // The window's load: normal speed, and no section until a clip starts one.
  void Load();

  // A section's clip is about to play: the cues of its flash file (none when
  // the file cannot be read), the first of them next; the section is active
  // and the clip not yet playing.
  void CueClip(const std::string& flashFile, FlasherUse flasherUse);
  void EndSection() { sectionActive_ = false; }
  bool SectionActive() const { return sectionActive_; }

  // From play until pause or the clip's end.
  void SetPlaying(bool playing) { isPlaying_ = playing; }
  bool IsPlaying() const { return isPlaying_; }

  // The player shows frame: when it is the next cue's, flash is called with
  // the cue's button and the cue after becomes the next. A cue naming no
  // button is skipped and holds back the cues after it, until SeekCues.
  void FireCue(int16_t frame, const std::function<void(int32_t button)>& flash);
  // The player moved to frame (0: rewound): the next cue is the first beyond it.
  void SeekCues(int32_t frame) { nextCueFrame_ = flasher_.NextFlash(frame); }
  int32_t NextCueFrame() const { return nextCueFrame_; }

  // Speed in thousandths of normal, moved by step without bound.
  void ChangeRate(int32_t step) { playbackRate_ += step; }
  int32_t PlaybackRate() const { return playbackRate_; }

 private:
  bool isPlaying_ = false;
  bool sectionActive_ = false;
  // The playing clip's cues.
  Flasher flasher_;
  int32_t nextCueFrame_ = 0;
  int32_t playbackRate_ = kNormalRate;
};

}  // namespace orvane
