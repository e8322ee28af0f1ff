// The window-procedure chain of a Qt window.
#include "platform/qt/docking/window_hook.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace orvane::qt {

namespace {
constexpr uintptr_t kActive = 1;
constexpr uintptr_t kInactive = 0;
}  // namespace

WindowHook::WindowHook(QWidget& window, WindowApi& windows)
    : QObject(&window), window_(window), windows_(windows), own_(windows),
      loop_(windows, window.winId()) {
  window.installEventFilter(this);
}

WindowHook& WindowHook::Of(QWidget& window, WindowApi& windows) {
  auto* hook = window.findChild<WindowHook*>(QString(), Qt::FindDirectChildrenOnly);
  return hook != nullptr ? *hook : *new WindowHook(window, windows);
}

WindowProcedure* WindowHook::Replace(WindowProcedure* procedure) {
  WindowProcedure* previous = procedure_;
  procedure_ = procedure;
  return previous;
}

intptr_t WindowHook::Deliver(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  return procedure_->Call(window_.winId(), message, wParam, lParam);
}

void WindowHook::SetTimer(uintptr_t id, uint32_t milliseconds) {
  std::unique_ptr<QTimer>& timer = timers_[id];
  if (!timer) {
    timer = std::make_unique<QTimer>();
    connect(timer.get(), &QTimer::timeout, this, [this, id] { Deliver(window_message::kTimer, id, 0); });
  }
  timer->start(static_cast<int>(milliseconds));
}

// Stopped rather than destroyed: the tick that kills a timer runs inside it.
void WindowHook::KillTimer(uintptr_t id) {
  const auto timer = timers_.find(id);
  if (timer != timers_.end()) timer->second->stop();
}

intptr_t WindowHook::OwnProcedure::Call(WindowHandle window, uint32_t message, uintptr_t,
                                        intptr_t lParam) {
  if (message != window_message::kNcHitTest) return 0;
  return DefaultNcHitTest(windows_, window, UnpackPoint(static_cast<uint32_t>(lParam)));
}

PixelPoint WindowHook::Pointer() { return UnpackPoint(windows_.GetMessagePos()); }

bool WindowHook::Drag(const QMouseEvent& event) {
  // The primary button starts and ends a drag; every move goes on with it.
  const bool primary = event.button() == Qt::LeftButton;
  switch (event.type()) {
    case QEvent::MouseButtonPress:
      if (!primary || loop_.Running() || !loop_.Begin(Pointer())) return false;
      window_.grabMouse();
      return true;
    case QEvent::MouseMove:
      if (!loop_.Running()) return false;
      loop_.Track(Pointer());
      return true;
    case QEvent::MouseButtonRelease:
      if (!primary || !loop_.Running()) return false;
      window_.releaseMouse();
      loop_.End();
      return true;
    default:
      return false;
  }
}

bool WindowHook::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_) return false;
  switch (event->type()) {
    case QEvent::ActivationChange:
      Deliver(window_message::kActivate, window_.isActiveWindow() ? kActive : kInactive, 0);
      break;
    case QEvent::Move:
    case QEvent::Resize:
      Deliver(window_message::kWindowPosChanged, 0, 0);
      break;
    // The strip a hidden bar leaves on the screen is part of the X window
    // itself, so the pointer coming in counts as moving over the frame.
    case QEvent::Enter:
      Deliver(window_message::kNcMouseMove, 0, 0);
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
      return Drag(*static_cast<QMouseEvent*>(event));
    default:
      break;
  }
  return false;
}

}  // namespace orvane::qt
