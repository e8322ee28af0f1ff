// The soft button's behaviour: which picture it shows, when it clicks and
// hovers, and its flash. The platform forwards the pointer and draws the
// picture it is told to.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>

#include "core/basics/timer.h"
#include "core/widgets/mouse_button.h"
#include "core/widgets/picture.h"
#include "core/widgets/soft_button.h"

namespace orvane {

// Where the pointer is when a button is released.
enum class ReleasedWhere { OverButton, Elsewhere };

// Draws a picture button.
class PictureButtonView {
 public:
  virtual ~PictureButtonView() = default;
  // Shows picture as the button's face; null shows nothing.
  virtual void ShowPicture(const PictureRef& picture) = 0;
  // Placement in the window, in twips.
  virtual void Place(int32_t left, int32_t top, int32_t width, int32_t height) = 0;
  virtual void SetShown(bool shown) = 0;
  // false: the button ignores the user, so it takes no keyboard focus and
  // the pointer over it says that a click will not act.
  virtual void ShowEnabled(bool enabled) = 0;
  // The subdued look of a button that waits, over its picture.
  virtual void ShowSubdued(bool subdued) = 0;
};

class PictureButton : public SoftButton {
 public:
  // A flash alternates the button's face with an eye-catching one, ten steps
  // of 100 ms, starting with the eye-catching face.
  static constexpr std::chrono::milliseconds kFlashStep{100};
  static constexpr int kFlashSteps = 10;
  static constexpr int32_t kHighlightCount = 5;

  // The view and the flash timer must outlive the button.
  PictureButton(PictureButtonView& view, Timer& flashTimer);
  ~PictureButton() override;
  PictureButton(const PictureButton&) = delete;
  PictureButton& operator=(const PictureButton&) = delete;

  // The design-time highlight picture number 1 to 5.
  void SetHighlight(int32_t number, PictureRef picture);
  void SetSize(int32_t width, int32_t height);

  // The pointer, as the platform reports it.
  void PointerEntered();
  void PointerLeft();
  void Pressed(MouseButton button);
  void Released(MouseButton button, ReleasedWhere where);
  // A press from the keyboard or from assistive technology: a click of a
  // visible, enabled button.
  void Activate();

  // SoftButton
  void SetEnabled(bool enabled) override;
  bool Enabled() const override { return enabled_; }
  void SetVisible(bool visible) override;
  bool Visible() const override { return visible_; }
  void SetWaiting(bool waiting) override;
  bool Waiting() const override { return waiting_; }
  void SetHeading(bool heading) override { heading_ = heading; }
  bool Heading() const override { return heading_; }
  int32_t Left() const override { return left_; }
  void SetLeft(int32_t left) override;
  int32_t Top() const override { return top_; }
  void SetTop(int32_t top) override;
  int32_t Width() const override { return width_; }
  int32_t Height() const override { return height_; }
  void SetMouseOffPicture(PictureRef picture) override;
  void SetMouseOnPicture(PictureRef picture) override;
  void SetMouseDownPicture(PictureRef picture) override;
  PictureRef Highlight(int32_t number) const override;
  void Flash() override;

  bool Flashing() const { return flashStep_ != 0; }

 private:
  enum class Face { MouseOff, MouseOn, MouseDown };

  Face NormalFace() const;
  // The face of the moment, with the flash's eye-catching steps.
  Face ShownFace() const;
  void ShowFace();
  void Place();
  void FlashTick();
  // Ends hover and press, as when the pointer can no longer reach the button.
  void LoseThePointer();

  PictureButtonView& view_;
  Timer& flashTimer_;
  PictureRef mouseOff_, mouseOn_, mouseDown_;
  std::array<PictureRef, kHighlightCount> highlights_;
  bool enabled_ = true;
  bool visible_ = true;
  bool waiting_ = false;
  bool heading_ = false;
  bool hovering_ = false;
  bool pressed_ = false;
  // 0 when not flashing, else the step under way, 1 to kFlashSteps - 1.
  int flashStep_ = 0;
  int32_t left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

}  // namespace orvane
