#include "core/media/slider.h"

#include <algorithm>
#include <utility>

#include "core/basics/rounding.h"
#include "core/basics/twips.h"

namespace orvane {

Slider::Slider(SliderView& view, double twipsPerPixel, int32_t thumbWidth, int32_t thumbHeight)
    : view_(view),
      trackStart_(WholeTwipsFromPixels(kTrackStartPixels, twipsPerPixel)),
      trackEnd_(WholeTwipsFromPixels(kTrackEndPixels, twipsPerPixel)),
      thumbWidth_(thumbWidth),
      thumbHeight_(thumbHeight) {
  MoveThumb(trackStart_);
  view_.ShowLamp(Lamp::Red);
}

Slider::~Slider() { Video(nullptr); }

void Slider::Resize(int32_t controlHeight) {
  thumbTop_ = RoundHalfEven((controlHeight - thumbHeight_) / 2.0);
  MoveThumb(thumbLeft_);
  thumbBottom_ = thumbTop_ + thumbHeight_;
}

void Slider::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Otherwise a release while disabled would leave the thumb held for good,
  // deaf to the video.
  if (!enabled_) dragging_ = false;
}

void Slider::Video(VideoPlayer* vid) {
  if (video_ != nullptr) video_->RemoveListener(this);
  video_ = vid;
  if (video_ == nullptr) return;
  video_->AddListener(this);
  ReadFrameCount();
}

void Slider::Commentary(Scrolly* scr) { commentary_ = scr; }

void Slider::SetOnRepositioned(std::function<void(int32_t)> handler) {
  onRepositioned_ = std::move(handler);
}

void Slider::ReadFrameCount() {
  if (video_ == nullptr) return;
  // No clip loaded yet (no frames): the next Start reads it.
  const int32_t count = video_->FrameCount();
  if (count <= 0) return;
  frameCount_ = count;
  twipsPerFrame_ = static_cast<double>(trackEnd_ - trackStart_) / frameCount_;
}

void Slider::Start() {
  ReadFrameCount();
  view_.ShowLamp(Lamp::Green);
  playing_ = true;
}

void Slider::Finish() {
  view_.ShowLamp(Lamp::Red);
  playing_ = false;
}

void Slider::Reset() { MoveThumb(trackStart_); }

void Slider::MoveThumb(int32_t left) {
  thumbLeft_ = left;
  view_.MoveThumb(thumbLeft_, thumbTop_);
}

bool Slider::OnThumb(double x, double y) const {
  return x >= thumbLeft_ && x < thumbLeft_ + thumbWidth_ && y >= thumbTop_ && y < thumbBottom_;
}

void Slider::FrameChanged(int16_t frame) {
  if (!enabled_ || dragging_) return;
  MoveThumb(RoundHalfEven(frame * twipsPerFrame_ + trackStart_));
}

void Slider::MouseDown(MouseButton button, double x, double y) {
  if (OnThumb(x, y)) {
    thumbHeld_ = true;
    if (!enabled_ || button != MouseButton::Left || twipsPerFrame_ == 0) return;
    dragging_ = true;
    grabOffset_ = RoundHalfEven(x - thumbLeft_);
  } else {
    ClickTrack(x, y);
  }
}

void Slider::MouseMove(double x, double /*y*/) {
  if (dragging_ && enabled_) Drag(x);
}

void Slider::MouseUp(MouseButton button) {
  if (!thumbHeld_) return;
  thumbHeld_ = false;
  if (!enabled_ || button != MouseButton::Left) return;
  dragging_ = false;
  if (playing_ && video_ != nullptr) video_->Play();
}

void Slider::Drag(double x) {
  const int32_t newLeft = RoundHalfEven(x - grabOffset_);
  if (newLeft >= trackEnd_) {
    MoveThumb(trackEnd_);
    // The last frame is one before the count, but the count is what the
    // scroller and the window are told.
    JumpTo(frameCount_ - 1, frameCount_);
  } else if (newLeft > trackStart_) {
    MoveThumb(newLeft);
    const int32_t frame = RoundHalfEven((newLeft - trackStart_) / twipsPerFrame_);
    JumpTo(frame, frame);
  } else {
    MoveThumb(trackStart_);
    JumpTo(1, 1);
  }
}

void Slider::ClickTrack(double x, double y) {
  if (!enabled_ || twipsPerFrame_ == 0) return;
  if (!(y > thumbTop_ && y < thumbBottom_ && x > trackStart_ && x < trackEnd_)) return;
  const int32_t frame = RoundHalfEven((x - trackStart_) / twipsPerFrame_);
  JumpTo(frame, frame);
  if (playing_ && video_ != nullptr) video_->Play();
}

void Slider::JumpTo(int32_t seekFrame, int32_t reportedFrame) {
  if (video_ != nullptr) {
    video_->Seek(static_cast<int16_t>(std::clamp<int32_t>(seekFrame, INT16_MIN, INT16_MAX)), true);
  }
  if (commentary_ != nullptr) commentary_->Position(reportedFrame);
  if (onRepositioned_) onRepositioned_(reportedFrame);
}

}  // namespace orvane
