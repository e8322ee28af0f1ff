// What the guide asks of a push button drawn from pictures: the sixteen menu
// buttons and the three transport buttons.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "core/widgets/picture.h"

namespace orvane {

class SoftButton {
 public:
  virtual ~SoftButton() = default;

  // Raised once per press and release of the button, never while it is
  // disabled. The owner binds the button's index when it needs one.
  void SetOnClicked(std::function<void()> handler) { onClicked_ = std::move(handler); }
  // true when the pointer enters the button, false when it leaves; a false
  // follows every true, also when the button is hidden or disabled under the
  // pointer.
  void SetOnHoverChanged(std::function<void(bool)> handler) { onHoverChanged_ = std::move(handler); }

  // false: the button ignores the user (it can still flash).
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Enabled() const = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual bool Visible() const = 0;
  // true while the button waits for the playing clip: it shows a subdued
  // look (not while it flashes). Only the look; Enabled decides the clicks.
  virtual void SetWaiting(bool waiting) = 0;
  virtual bool Waiting() const = 0;
  // true while the button stands as the heading of its open sub-menu: a
  // title, no longer a button.
  virtual void SetHeading(bool heading) = 0;
  virtual bool Heading() const = 0;

  // Placement in the window, in twips.
  virtual int32_t Left() const = 0;
  virtual void SetLeft(int32_t left) = 0;
  virtual int32_t Top() const = 0;
  virtual void SetTop(int32_t top) = 0;
  virtual int32_t Width() const = 0;
  virtual int32_t Height() const = 0;

  // The button redraws at once with the new picture.
  virtual void SetMouseOffPicture(PictureRef picture) = 0;
  virtual void SetMouseOnPicture(PictureRef picture) = 0;
  virtual void SetMouseDownPicture(PictureRef picture) = 0;
  // The highlight picture configured as number 1 to 5; null when there is none.
  virtual PictureRef Highlight(int32_t number) const = 0;

  // Draws attention to the button for about a second. Returns at once (it is
  // called inside the video's frame event) and blocks nothing meanwhile.
  virtual void Flash() = 0;

 protected:
  void RaiseClicked() {
    if (onClicked_) onClicked_();
  }
  void RaiseHoverChanged(bool entered) {
    if (onHoverChanged_) onHoverChanged_(entered);
  }

 private:
  std::function<void()> onClicked_;
  std::function<void(bool)> onHoverChanged_;
};

}  // namespace orvane
