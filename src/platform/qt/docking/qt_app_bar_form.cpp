// A QWidget window as the form that a bar docks.
#include "platform/qt/docking/qt_app_bar_form.h"

#include <QWidget>

#include "core/docking/form_twips.h"
#include "core/docking/window_api.h"
#include "platform/qt/basics/startup_trace.h"

namespace orvane::qt {

WindowHandle QtAppBarForm::Handle() { return window_.winId(); }

std::string QtAppBarForm::Caption() { return window_.windowTitle().toStdString(); }

TwipRect QtAppBarForm::Placement() {
  return FormTwips(windows_.GetWindowRect(Handle()), windows_.TwipsPerPixelX(),
                   windows_.TwipsPerPixelY());
}

void QtAppBarForm::SetPlacement(const TwipRect& placement) {
  const FormPixels pixels =
      FormPixelsOf(placement, windows_.TwipsPerPixelX(), windows_.TwipsPerPixelY());
  windows_.SetWindowPos(Handle(), ZOrder::Top, pixels.Left, pixels.Top, pixels.Width,
                        pixels.Height, swp::kNoZOrder | swp::kNoActivate);
  MarkStartup("docked");
}

}  // namespace orvane::qt
