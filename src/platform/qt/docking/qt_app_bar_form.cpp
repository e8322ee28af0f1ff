// A QWidget window as the form that a bar docks.
#include "platform/qt/docking/qt_app_bar_form.h"

#include <QWidget>

#include "core/basics/rounding.h"
#include "core/docking/window_api.h"

namespace orvane::qt {

WindowHandle QtAppBarForm::Handle() { return window_.winId(); }

std::string QtAppBarForm::Caption() { return window_.windowTitle().toStdString(); }

TwipRect QtAppBarForm::Placement() {
  const QRect frame = window_.frameGeometry();
  const float x = windows_.TwipsPerPixelX();
  const float y = windows_.TwipsPerPixelY();
  return {static_cast<float>(frame.left()) * x, static_cast<float>(frame.top()) * y,
          static_cast<float>(frame.width()) * x, static_cast<float>(frame.height()) * y};
}

void QtAppBarForm::SetPlacement(const TwipRect& placement) {
  const float x = windows_.TwipsPerPixelX();
  const float y = windows_.TwipsPerPixelY();
  const QSize frameExtra = window_.frameGeometry().size() - window_.geometry().size();
  window_.move(RoundHalfEven(placement.Left / x), RoundHalfEven(placement.Top / y));
  window_.resize(RoundHalfEven(placement.Width / x) - frameExtra.width(),
                 RoundHalfEven(placement.Height / y) - frameExtra.height());
}

}  // namespace orvane::qt
