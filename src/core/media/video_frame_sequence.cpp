// Frame numbering of a real player; see the header for the rules.
#include "core/media/video_frame_sequence.h"

#include <algorithm>
#include <cassert>

#include "core/basics/rounding.h"

namespace orvane {

std::optional<double> PlaybackSpeed(int16_t thousandths) {
  if (thousandths <= 0) return std::nullopt;
  return std::max(thousandths / 1000.0, 0.01);
}

bool VideoFrameSequence::Open(int64_t frameCount, double framesPerSecond) {
  constexpr int64_t kNumbers = int64_t{INT16_MAX} + 1;
  *this = VideoFrameSequence{};
  if (frameCount < 1 || frameCount > kNumbers || !(framesPerSecond > 0)) return false;
  frameCount_ = static_cast<int32_t>(frameCount);
  framesPerSecond_ = framesPerSecond;
  jump_ = PendingJump{0, 0, true};
  return true;
}

void VideoFrameSequence::Close() { *this = VideoFrameSequence{}; }

VideoFrameSequence::Jump VideoFrameSequence::JumpTo(int32_t frame) {
  assert(frameCount_ > 0 && "jumps need an open clip");
  const int32_t target = std::clamp(frame, 0, LastFrame());
  jump_ = PendingJump{target, nextTicket_++, false};
  wrapPending_ = false;
  atEnd_ = false;
  ended_ = false;
  // A quarter frame early: the frame is still the first one at or after that
  // time, rounding in the clip's time stamps never makes the seek land a
  // frame late, and a seek to the last frame still lets mpv see the end.
  const double seconds = std::max(0.0, (target - 0.25) / framesPerSecond_);
  return {static_cast<int16_t>(target), seconds, jump_->ticket};
}

void VideoFrameSequence::JumpAccepted(uint64_t ticket) {
  if (jump_ && jump_->ticket == ticket) jump_->accepted = true;
}

void VideoFrameSequence::Restarted() {
  if (frameCount_ == 0) return;
  if (jump_) {
    if (!jump_->accepted) return;  // an earlier seek, overtaken by the pending one
    const int32_t target = jump_->frame;
    jump_.reset();
    wrapPending_ = false;
    if (last_ != target) last_ = target - 1;
    goal_ = target;
    return;
  }
  wrapPending_ = last_ >= 0;
  goal_ = 0;
  ended_ = false;
}

void VideoFrameSequence::PositionChanged(double seconds) {
  if (frameCount_ == 0 || jump_) return;
  const int32_t frame = std::clamp(RoundHalfEven(seconds * framesPerSecond_), 0, LastFrame());
  goal_ = std::max(goal_, frame);
}

void VideoFrameSequence::SetPlaying(bool playing) { playing_ = playing; }

void VideoFrameSequence::SetAtEnd(bool atEnd) { atEnd_ = atEnd; }

void VideoFrameSequence::PlayerPaused() {
  if (playing_) atEnd_ = true;
}

std::optional<VideoFrameSequence::Event> VideoFrameSequence::Next() {
  if (frameCount_ == 0 || jump_) return std::nullopt;
  if (wrapPending_) {
    if (last_ < LastFrame()) return Frame(last_ + 1);
    wrapPending_ = false;
    last_ = -1;
  }
  if (last_ < goal_) return Frame(last_ + 1);
  if (atEnd_ && playing_ && !ended_) {
    if (last_ < LastFrame()) return Frame(last_ + 1);
    ended_ = true;
    return Event{EventKind::PlaybackEnded};
  }
  return std::nullopt;
}

std::optional<VideoFrameSequence::Event> VideoFrameSequence::Frame(int32_t frame) {
  last_ = frame;
  return Event{EventKind::FrameChanged, static_cast<int16_t>(frame)};
}

}  // namespace orvane
