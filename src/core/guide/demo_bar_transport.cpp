// DemoBar's transport: play, pause and rewind under the video, the slider's
// jumps, the hidden speed keys, and the menu locked while a clip plays.
#include "core/guide/demo_bar.h"

#include <algorithm>
#include <limits>

#include "core/guide/keys.h"
#include "core/media/scrolly.h"
#include "core/media/slider.h"
#include "core/media/video_player.h"
#include "core/widgets/soft_button.h"

namespace orvane {
namespace {

constexpr int16_t kShiftMaskCtrlAlt = keys::kCtrl | keys::kAlt;
constexpr int32_t kRateStep = 100;

// The player takes 16 bits; the keys move the rate without bound.
int16_t RateForPlayer(int32_t rate) {
  return static_cast<int16_t>(std::clamp<int32_t>(rate, std::numeric_limits<int16_t>::min(),
                                                  std::numeric_limits<int16_t>::max()));
}

}  // namespace

void DemoBar::sbPlay_Click() { Play(); }

void DemoBar::Play() {
  if (!RequireSection()) return;
  if (!steps_.ClosingCredits) EnableMenu(false);
  playback_.SetPlaying(true);
  controls_.vid.Play();
  controls_.scrolly.Start();
  controls_.slider.Start();
}

void DemoBar::sbPause_Click() {
  if (!RequireSection()) return;
  if (!steps_.ClosingCredits) EnableMenu(true);
  playback_.SetPlaying(false);
  controls_.vid.Pause();
  controls_.scrolly.Finish();
  controls_.slider.Finish();
}

void DemoBar::sbRewind_Click() {
  if (!RequireSection()) return;
  controls_.vid.Rewind();
  playback_.SeekCues(0);
  controls_.scrolly.Reset();
  if (playback_.IsPlaying()) {
    controls_.vid.Play();
  } else {
    controls_.slider.Reset();
  }
}

void DemoBar::Slider_Repositioned(int32_t lFrameNumber) {
  playback_.SeekCues(lFrameNumber);
}

void DemoBar::FormKeyUp(int16_t KeyCode, int16_t Shift) {
  // Escape is the keyboard's pause.
  if (KeyCode == keys::kEscape && Shift == 0) {
    if (playback_.IsPlaying()) sbPause_Click();
    return;
  }
  if (Shift != kShiftMaskCtrlAlt) return;
  if (KeyCode == keys::kKeypadPlus) playback_.ChangeRate(kRateStep);
  if (KeyCode == keys::kKeypadMinus) playback_.ChangeRate(-kRateStep);
  controls_.vid.SetRate(RateForPlayer(playback_.PlaybackRate()));
  // A rate change may leave the player stopped.
  if (playback_.IsPlaying()) controls_.vid.Play();
}

void DemoBar::EnableMenu(bool flag) { menu_.Enable(flag); }

}  // namespace orvane
