// The window calls that every Qt desktop answers the same way: the window
// procedure with its messages and timers, and the active window. The
// desktop's own adapters add placement, styles, metrics and input.
#pragma once

#include "core/docking/window_api.h"

class QVariant;
class QWidget;

namespace orvane::qt {

// Window handles are the winId() of top-level QWidgets.
class QtWindowApi : public WindowApi {
 public:
  WindowHandle GetActiveWindow() override;
  void SetTimer(WindowHandle window, uintptr_t id, uint32_t milliseconds) override;
  void KillTimer(WindowHandle window, uintptr_t id) override;
  intptr_t SendMessage(WindowHandle window, uint32_t message, uintptr_t wParam,
                       intptr_t lParam) override;
  WindowProcedure* SetWindowProcedure(WindowHandle window, WindowProcedure* procedure) override;
  intptr_t CallWindowProcedure(WindowProcedure* previous, WindowHandle window, uint32_t message,
                               uintptr_t wParam, intptr_t lParam) override;
  // Whether the window is shown now.
  bool IsWindowVisible(WindowHandle window) override;

  // Queues a message for the window's procedure; dropped if the window is gone.
  void PostMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);

 protected:
  static QWidget& Widget(WindowHandle window);
  // The window longs live on the widget; 0 until one is stored.
  static QVariant StoredLong(const QWidget& widget, WindowLongIndex index);
  static void StoreLong(QWidget& widget, WindowLongIndex index, uint32_t value);
};

}  // namespace orvane::qt
