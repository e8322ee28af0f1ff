// The main window as the guide's logic sees it: created, shown and unloaded;
// the controls that only draw, placed by the layout; the skin painted from
// its pictures; input refused while tests run. Places and sizes are twips in
// the window's coordinates.
#pragma once

#include <cstdint>
#include <functional>

#include "core/basics/twip_rect.h"

namespace orvane {

// Controls that the layout places but that never act: the frames round the
// video and the commentary, and the two self-sizing companions.
enum class WindowControl { picVideoBorder, Slider, picScriptBorder, Scrolly };

// The three pictures the window's skin is painted from.
enum class SkinPicture { mpicTop, mpicBody, mpicBottom };

class DemoBarView {
 public:
  virtual ~DemoBarView() = default;
  // Creates the window, hidden, at its design place and size (screen
  // twips); its load handler runs next.
  virtual void Load(const TwipRect& design) = 0;
  // Shows the window, not modal.
  virtual void Show() = 0;
  // Runs task once, after the window's first paint has reached the screen, so
  // that slow work in it never holds back the window's first appearance.
  virtual void AfterFirstPaint(std::function<void()> task) = 0;
  // Closes the window for good: its unload handler (DemoBar::FormUnload) runs,
  // and the program ends once the current handler has returned.
  virtual void Unload() = 0;

  // How many twips one of the window's pixels holds, across and down.
  virtual double TwipsPerPixelX() const = 0;
  virtual double TwipsPerPixelY() const = 0;

  // A control's size, as its picture or the control itself fixes it.
  virtual TwipSize ControlSize(WindowControl control) const = 0;
  virtual void PlaceControl(WindowControl control, double left, double top) = 0;

  virtual TwipSize PictureSize(SkinPicture picture) const = 0;
  // Only while the window paints (DemoBar::FormPaint): draws the picture at
  // its natural size with its left edge at 0.
  virtual void DrawPicture(SkinPicture picture, int32_t top) = 0;

  // false: the whole window refuses the user's input and the screen's
  // pointer is the hourglass; true gives both back.
  virtual void AllowInput(bool allow) = 0;
};

}  // namespace orvane
