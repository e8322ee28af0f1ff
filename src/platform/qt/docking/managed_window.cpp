#include "platform/qt/docking/managed_window.h"

#include <QWidget>

namespace orvane::qt {

void HideManagedWindow(QWidget& window, X11Connection& x) {
  window.hide();
  x.Flush();
  x.WaitUntilWithdrawn(static_cast<xcb_window_t>(window.winId()));
}

void ShowManagedWindow(QWidget& window, X11Connection& x) {
  window.show();
  x.Flush();
  x.WaitUntilMapped(static_cast<xcb_window_t>(window.winId()));
}

}  // namespace orvane::qt
