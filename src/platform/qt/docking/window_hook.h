// The window-procedure chain of a Qt window: one event filter that turns the
// window's activation, position changes, the pointer coming over it, its
// timers and drags of it into window messages for whatever procedure is
// installed in front of the window. A drag runs the move and size loop that
// X leaves to the program for its undecorated windows.
#pragma once

#include <QObject>
#include <QTimer>
#include <map>
#include <memory>

#include "core/docking/move_size_loop.h"
#include "core/docking/window_api.h"

class QMouseEvent;
class QWidget;

namespace orvane::qt {

class WindowHook : public QObject {
  Q_OBJECT

 public:
  // Filters window's events for the hook's lifetime; a child of window.
  // windows answers for window in the messages the hook makes.
  WindowHook(QWidget& window, WindowApi& windows);

  // The hook of window, made on first use.
  static WindowHook& Of(QWidget& window, WindowApi& windows);

  // Installs procedure; returns the one it replaces. The window's own
  // procedure tells the frame from the inside for hit tests, answers 0 to
  // everything else and leaves each event to Qt.
  WindowProcedure* Replace(WindowProcedure* procedure);
  intptr_t Deliver(uint32_t message, uintptr_t wParam, intptr_t lParam);

  // WM_TIMER with wParam id every milliseconds, until KillTimer.
  void SetTimer(uintptr_t id, uint32_t milliseconds);
  void KillTimer(uintptr_t id);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class OwnProcedure : public WindowProcedure {
   public:
    explicit OwnProcedure(WindowApi& windows) : windows_(windows) {}
    intptr_t Call(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) override;

   private:
    WindowApi& windows_;
  };

  // Feeds the move and size loop; returns whether the event went to it.
  bool Drag(const QMouseEvent& event);
  PixelPoint Pointer();

  QWidget& window_;
  WindowApi& windows_;
  OwnProcedure own_;
  WindowProcedure* procedure_ = &own_;
  MoveSizeLoop loop_;
  std::map<uintptr_t, std::unique_ptr<QTimer>> timers_;
};

}  // namespace orvane::qt
