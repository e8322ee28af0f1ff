// The window calls of the docking object on Qt windows of an EWMH desktop:
// frame and window-manager functions through Motif hints, the taskbar button
// and z-order through _NET_WM_STATE, placement through the widget and the
// frame extents the window manager publishes.
#pragma once

#include "core/docking/window_api.h"
#include "platform/qt/docking/x11_connection.h"

class QMargins;
class QWidget;

namespace orvane::qt {

// Window handles are the X windows of top-level QWidgets.
class X11WindowApi : public WindowApi {
 public:
  explicit X11WindowApi(X11Connection connection) : x_(connection) {}

  int32_t SystemMetric(SystemMetricIndex index) override;
  bool DragFullWindows() override;
  double TwipsPerPixelX() override;
  double TwipsPerPixelY() override;
  PixelRect GetWindowRect(WindowHandle window) override;
  void SetWindowPos(WindowHandle window, ZOrder insertAfter, int32_t x, int32_t y, int32_t width,
                    int32_t height, uint32_t flags) override;
  void UpdateWindow(WindowHandle window) override;
  uint32_t GetWindowLong(WindowHandle window, WindowLongIndex index) override;
  void SetWindowLong(WindowHandle window, WindowLongIndex index, uint32_t value) override;
  void ShowWindow(WindowHandle window, ShowCommand command) override;
  void DeleteSystemMenuItem(WindowHandle window, uint32_t command) override;
  WindowProcedure* SetWindowProcedure(WindowHandle window, WindowProcedure* procedure) override;
  intptr_t CallWindowProcedure(WindowProcedure* previous, WindowHandle window, uint32_t message,
                               uintptr_t wParam, intptr_t lParam) override;

  // Queues a message for the window's procedure; dropped if the window is gone.
  void PostMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);

 private:
  QWidget& Widget(WindowHandle window);
  // The frame the window manager publishes for window; none until it does.
  // Qt's own frame margins are not used: measured while the window manager
  // is still building its frame, they are wrong and stay so until Qt's event
  // loop runs again, which a slide does not let happen.
  QMargins Frame(WindowHandle window);
  void WriteMotifHints(QWidget& widget);

  X11Connection x_;
};

}  // namespace orvane::qt
