// The fake player's clock and event rules.
#include "support/fake_video_player.h"

#include <algorithm>
#include <cassert>

#include "core/media/video_frame_sequence.h"

namespace orvane::testing {

void FakeVideoPlayer::AddClip(const std::string& path, int32_t frame_count) {
  clips_[path] = frame_count;
}

void FakeVideoPlayer::AdvanceFrames(int32_t steps) {
  for (int32_t i = 0; i < steps; ++i) Step();
}

void FakeVideoPlayer::AdvanceToEnd() {
  while (Moving() && (report_pending_ || current_ < frame_count_ - 1)) Step();
  if (Moving() && !looping_) Step();
}

void FakeVideoPlayer::ShowFrameForTest(int16_t frame) {
  assert(frame_count_ > 0 && "open a clip before showing one of its frames");
  JumpTo(frame);
  Step();
}

void FakeVideoPlayer::Open(const std::string& path) {
  calls_.opened.push_back(path);
  playing_ = false;
  ended_ = false;
  frame_count_ = 0;
  current_ = 0;
  last_reported_ = -1;
  report_pending_ = false;
  const auto clip = clips_.find(path);
  if (clip == clips_.end()) throw MediaError("Cannot play the clip \"" + path + "\": no such file");
  frame_count_ = clip->second;
  report_pending_ = true;
}

void FakeVideoPlayer::SetLooping(bool looping) {
  calls_.looping.push_back(looping);
  looping_ = looping;
}

void FakeVideoPlayer::Play() {
  ++calls_.play;
  playing_ = frame_count_ > 0 && PlaybackSpeed(rate_).has_value();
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
  if (frame_count_ == 0) return;
  current_ = std::clamp(frame, 0, frame_count_ - 1);
  ended_ = false;
  report_pending_ = true;
}

void FakeVideoPlayer::Step() {
  const auto speed = PlaybackSpeed(rate_);
  clock_seconds_ += 1 / kFramesPerSecond / (Moving() ? *speed : 1.0);
  if (report_pending_) {
    report_pending_ = false;
    if (current_ != last_reported_) Show(current_);
    return;
  }
  if (!Moving()) return;
  if (current_ < frame_count_ - 1) return Show(current_ + 1);
  if (looping_) return Show(0);
  ended_ = true;
  playing_ = false;
  NotifyPlaybackEnded();
}

void FakeVideoPlayer::Show(int32_t frame) {
  current_ = frame;
  last_reported_ = frame;
  NotifyFrameChanged(static_cast<int16_t>(frame));
}

bool FakeVideoPlayer::Moving() const { return playing_ && !ended_ && frame_count_ > 0; }

}  // namespace orvane::testing
