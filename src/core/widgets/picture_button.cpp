#include "core/widgets/picture_button.h"

#include <cassert>
#include <utility>

namespace orvane {

PictureButton::PictureButton(PictureButtonView& view, Timer& flashTimer)
    : view_(view), flashTimer_(flashTimer) {
  flashTimer_.SetTick([this] { FlashTick(); });
}

PictureButton::~PictureButton() {
  flashTimer_.Stop();
  flashTimer_.SetTick(nullptr);
}

void PictureButton::SetHighlight(int32_t number, PictureRef picture) {
  assert(number >= 1 && number <= kHighlightCount && "highlights are numbered 1 to 5");
  highlights_[static_cast<size_t>(number - 1)] = std::move(picture);
}

PictureRef PictureButton::Highlight(int32_t number) const {
  assert(number >= 1 && number <= kHighlightCount && "highlights are numbered 1 to 5");
  return highlights_[static_cast<size_t>(number - 1)];
}

void PictureButton::SetSize(int32_t width, int32_t height) {
  width_ = width;
  height_ = height;
  Place();
}

void PictureButton::SetLeft(int32_t left) {
  left_ = left;
  Place();
}

void PictureButton::SetTop(int32_t top) {
  top_ = top;
  Place();
}

void PictureButton::Place() { view_.Place(left_, top_, width_, height_); }

void PictureButton::PointerEntered() {
  if (!enabled_ || hovering_) return;
  hovering_ = true;
  ShowFace();
  RaiseHoverChanged(true);
}

void PictureButton::PointerLeft() {
  if (!hovering_) return;
  hovering_ = false;
  ShowFace();
  RaiseHoverChanged(false);
}

void PictureButton::Pressed(MouseButton button) {
  if (!enabled_ || button != MouseButton::Left) return;
  pressed_ = true;
  ShowFace();
}

void PictureButton::Released(MouseButton button, ReleasedWhere where) {
  if (!pressed_ || button != MouseButton::Left) return;
  pressed_ = false;
  ShowFace();
  if (where == ReleasedWhere::OverButton) RaiseClicked();
}

void PictureButton::Activate() {
  if (enabled_ && visible_) RaiseClicked();
}

void PictureButton::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (!enabled_) LoseThePointer();
  view_.ShowEnabled(enabled_);
  ShowFace();
}

void PictureButton::SetWaiting(bool waiting) {
  if (waiting == waiting_) return;
  waiting_ = waiting;
  ShowFace();
}

void PictureButton::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  if (!visible_) LoseThePointer();
  view_.SetShown(visible_);
}

void PictureButton::LoseThePointer() {
  pressed_ = false;
  PointerLeft();
}

void PictureButton::SetMouseOffPicture(PictureRef picture) {
  mouseOff_ = std::move(picture);
  ShowFace();
}

void PictureButton::SetMouseOnPicture(PictureRef picture) {
  mouseOn_ = std::move(picture);
  ShowFace();
}

void PictureButton::SetMouseDownPicture(PictureRef picture) {
  mouseDown_ = std::move(picture);
  ShowFace();
}

void PictureButton::Flash() {
  flashStep_ = 1;
  flashTimer_.Start(kFlashStep);
  ShowFace();
}

void PictureButton::FlashTick() {
  if (++flashStep_ == kFlashSteps) {
    flashStep_ = 0;
    flashTimer_.Stop();
  }
  ShowFace();
}

PictureButton::Face PictureButton::NormalFace() const {
  if (!hovering_) return Face::MouseOff;
  return pressed_ ? Face::MouseDown : Face::MouseOn;
}

PictureButton::Face PictureButton::ShownFace() const {
  const Face normal = NormalFace();
  const bool eyeCatching = flashStep_ % 2 == 1;
  if (!eyeCatching) return normal;
  // The pointer-on face catches the eye unless it is already showing.
  return normal == Face::MouseOn ? Face::MouseDown : Face::MouseOn;
}

void PictureButton::ShowFace() {
  // A flash is meant to be seen.
  view_.ShowSubdued(waiting_ && !Flashing());
  switch (ShownFace()) {
    case Face::MouseOff:
      view_.ShowPicture(mouseOff_);
      return;
    case Face::MouseOn:
      view_.ShowPicture(mouseOn_);
      return;
    case Face::MouseDown:
      view_.ShowPicture(mouseDown_);
      return;
  }
}

}  // namespace orvane
