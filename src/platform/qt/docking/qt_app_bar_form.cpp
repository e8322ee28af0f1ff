// A QWidget window as the form that a bar docks.
#include "platform/qt/docking/qt_app_bar_form.h"

#include <QWidget>

#include "core/basics/rounding.h"
#include "core/docking/window_api.h"
#include "platform/qt/basics/startup_trace.h"

namespace orvane::qt {

WindowHandle QtAppBarForm::Handle() { return window_.winId(); }

std::string QtAppBarForm::Caption() { return window_.windowTitle().toStdString(); }

TwipRect QtAppBarForm::Placement() {
  const PixelRect outer = windows_.GetWindowRect(Handle());
  const float x = windows_.TwipsPerPixelX();
  const float y = windows_.TwipsPerPixelY();
  return {static_cast<float>(outer.Left) * x, static_cast<float>(outer.Top) * y,
          static_cast<float>(outer.Width()) * x, static_cast<float>(outer.Height()) * y};
}

void QtAppBarForm::SetPlacement(const TwipRect& placement) {
  const float x = windows_.TwipsPerPixelX();
  const float y = windows_.TwipsPerPixelY();
  windows_.SetWindowPos(Handle(), ZOrder::Top, RoundHalfEven(placement.Left / x),
                        RoundHalfEven(placement.Top / y), RoundHalfEven(placement.Width / x),
                        RoundHalfEven(placement.Height / y), swp::NoZOrder | swp::NoActivate);
  MarkStartup("docked");
}

}  // namespace orvane::qt
