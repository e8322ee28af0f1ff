// The fake player's clock and event rules.
#include "support/fake_video_player.h"

#include <algorithm>
#include <cassert>

#include "core/media/video_frame_sequence.h"

namespace orvane::test_support {

void FakeVideoPlayer::AddClip(const std::string& path, int32_t frameCount) {
  clips_[path] = frameCount;
}

void FakeVideoPlayer::AdvanceFrames(int32_t steps) {
  for (int32_t i = 0; i < steps; ++i) Step();
}

void FakeVideoPlayer::AdvanceToEnd() {
  while (Moving() && (reportPending_ || current_ < frameCount_ - 1)) Step();
  if (Moving() && !looping_) Step();
}

void FakeVideoPlayer::ShowFrameForTest(int16_t frame) {
  assert(frameCount_ > 0 && "open a clip before showing one of its frames");
  JumpTo(frame);
  Step();
}

void FakeVideoPlayer::Open(const std::string& path) {
  calls_.opened.push_back(path);
  playing_ = false;
  ended_ = false;
  frameCount_ = 0;
  current_ = 0;
  lastReported_ = -1;
  reportPending_ = false;
  const auto clip = clips_.find(path);
  if (clip == clips_.end()) throw MediaError("Cannot play the clip \"" + path + "\": no such file");
  frameCount_ = clip->second;
  reportPending_ = true;
}

void FakeVideoPlayer::SetLooping(bool looping) {
  calls_.looping.push_back(looping);
  looping_ = looping;
}

void FakeVideoPlayer::Play() {
  ++calls_.play;
  playing_ = frameCount_ > 0 && PlaybackSpeed(rate_).has_value();
}

void FakeVideoPlayer::Pause() {
  ++calls_.pause;
  playing_ = false;
}

void FakeVideoPlayer::Rewind() {
  ++calls_.rewind;
  JumpTo(0);
}

void FakeVideoPlayer::Seek(int16_t frame, bool exact) {
  calls_.seeks.emplace_back(frame, exact);
  JumpTo(frame);
}

void FakeVideoPlayer::SetRate(int16_t thousandths) {
  calls_.rates.push_back(thousandths);
  rate_ = thousandths;
  if (!PlaybackSpeed(rate_)) playing_ = false;
}

void FakeVideoPlayer::SetPlacement(const TwipRect& placement) {
  calls_.placements.push_back(placement);
  placement_ = placement;
}

void FakeVideoPlayer::JumpTo(int32_t frame) {
  if (frameCount_ == 0) return;
  current_ = std::clamp(frame, 0, frameCount_ - 1);
  ended_ = false;
  reportPending_ = true;
}

void FakeVideoPlayer::Step() {
  const auto speed = PlaybackSpeed(rate_);
  clockSeconds_ += 1 / kFramesPerSecond / (Moving() ? *speed : 1.0);
  if (reportPending_) {
    reportPending_ = false;
    if (current_ != lastReported_) Show(current_);
    return;
  }
  if (!Moving()) return;
  if (current_ < frameCount_ - 1) return Show(current_ + 1);
  if (looping_) return Show(0);
  ended_ = true;
  playing_ = false;
  NotifyPlaybackEnded();
}

void FakeVideoPlayer::Show(int32_t frame) {
  current_ = frame;
  lastReported_ = frame;
  NotifyFrameChanged(static_cast<int16_t>(frame));
}

bool FakeVideoPlayer::Moving() const { return playing_ && !ended_ && frameCount_ > 0; }

}  // namespace orvane::test_support
