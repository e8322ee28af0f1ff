// A soft button that keeps what it is told and is pressed by the test.
#pragma once

#include <array>
#include <cstdint>

#include "core/widgets/soft_button.h"

namespace orvane::test_support {

class FakeSoftButton : public SoftButton {
 public:
  explicit FakeSoftButton(int32_t width = 0, int32_t height = 0) : width_(width), height_(height) {}

  // A press and release by the user: a click unless the button is disabled.
  void Click() {
    if (enabled_) RaiseClicked();
  }
  void Hover(bool entered) { RaiseHoverChanged(entered); }
  void SetHighlight(int32_t number, PictureRef picture) { highlights_.at(number - 1) = picture; }

  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool Enabled() const override { return enabled_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  bool Visible() const override { return visible_; }
  void SetWaiting(bool w) override { waiting = w; }
  bool Waiting() const override { return waiting; }
  void SetHeading(bool h) override { heading = h; }
  bool Heading() const override { return heading; }
  int32_t Left() const override { return left_; }
  void SetLeft(int32_t left) override { left_ = left; }
  int32_t Top() const override { return top_; }
  void SetTop(int32_t top) override { top_ = top; }
  int32_t Width() const override { return width_; }
  int32_t Height() const override { return height_; }
  void SetMouseOffPicture(PictureRef picture) override { mouseOff = picture; }
  void SetMouseOnPicture(PictureRef picture) override { mouseOn = picture; }
  void SetMouseDownPicture(PictureRef picture) override { mouseDown = picture; }
  PictureRef Highlight(int32_t number) const override { return highlights_.at(number - 1); }
  void Flash() override { ++flashes; }

  PictureRef mouseOff, mouseOn, mouseDown;
  int flashes = 0;
  bool waiting = false;
  bool heading = false;

 private:
  bool enabled_ = true;
  bool visible_ = true;
  int32_t left_ = 0, top_ = 0, width_, height_;
  std::array<PictureRef, 5> highlights_;
};

}  // namespace orvane::test_support
