// The window-procedure chain of a Qt window.
#include "platform/qt/docking/window_hook.h"

#include <QEvent>
#include <QWidget>

namespace orvane::qt {

namespace {
// Often enough for an auto-hide bar to notice the pointer has left it.
constexpr int kTimerMilliseconds = 250;
constexpr uintptr_t kActive = 1;
constexpr uintptr_t kInactive = 0;
}  // namespace

WindowHook::WindowHook(QWidget& window) : QObject(&window), window_(window) {
  window.installEventFilter(this);
  connect(&timer_, &QTimer::timeout, this, [this] { Deliver(window_message::Timer, 0, 0); });
  timer_.start(kTimerMilliseconds);
}

WindowHook& WindowHook::Of(QWidget& window) {
  auto* hook = window.findChild<WindowHook*>(QString(), Qt::FindDirectChildrenOnly);
  return hook != nullptr ? *hook : *new WindowHook(window);
}

WindowProcedure* WindowHook::Replace(WindowProcedure* procedure) {
  WindowProcedure* previous = procedure_;
  procedure_ = procedure;
  return previous;
}

intptr_t WindowHook::Deliver(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  return procedure_->Call(window_.winId(), message, wParam, lParam);
}

bool WindowHook::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_) return false;
  switch (event->type()) {
    case QEvent::ActivationChange:
      Deliver(window_message::Activate, window_.isActiveWindow() ? kActive : kInactive, 0);
      break;
    case QEvent::Move:
    case QEvent::Resize:
      Deliver(window_message::WindowPosChanged, 0, 0);
      break;
    default:
      break;
  }
  return false;
}

}  // namespace orvane::qt
