// The window-procedure chain of a Qt window: one event filter that turns the
// window's activation, position changes and a periodic tick into window
// messages for whatever procedure is installed in front of the window.
#pragma once

#include <QObject>
#include <QTimer>

#include "core/docking/window_api.h"

class QWidget;

namespace orvane::qt {

class WindowHook : public QObject {
  Q_OBJECT

 public:
  // Filters window's events for the hook's lifetime; a child of window.
  explicit WindowHook(QWidget& window);

  // The hook of window, made on first use.
  static WindowHook& Of(QWidget& window);

  // Installs procedure; returns the one it replaces. The window's own
  // procedure answers 0 and leaves each event to Qt.
  WindowProcedure* Replace(WindowProcedure* procedure);
  intptr_t Deliver(uint32_t message, uintptr_t wParam, intptr_t lParam);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class QtOwnProcedure : public WindowProcedure {
   public:
    intptr_t Call(WindowHandle, uint32_t, uintptr_t, intptr_t) override { return 0; }
  };

  QWidget& window_;
  QtOwnProcedure own_;
  WindowProcedure* procedure_ = &own_;
  QTimer timer_;
};

}  // namespace orvane::qt
