#include "platform/qt/docking/qt_window_api.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>
#include <cassert>

#include "platform/qt/docking/window_hook.h"

namespace orvane::qt {

namespace {
const char* LongProperty(WindowLongIndex index) {
  switch (index) {
    case WindowLongIndex::Style: return "orvaneWindowStyle";
    case WindowLongIndex::ExStyle: return "orvaneWindowExStyle";
  }
  return "orvaneWindowStyle";
}
}  // namespace

QVariant QtWindowApi::StoredLong(const QWidget& widget, WindowLongIndex index) {
  return widget.property(LongProperty(index));
}

void QtWindowApi::StoreLong(QWidget& widget, WindowLongIndex index, uint32_t value) {
  widget.setProperty(LongProperty(index), value);
}

QWidget& QtWindowApi::Widget(WindowHandle window) {
  QWidget* widget = QWidget::find(static_cast<WId>(window));
  assert(widget != nullptr && "not a window of this program");
  return *widget;
}

WindowHandle QtWindowApi::GetActiveWindow() {
  const QWidget* active = QApplication::activeWindow();
  return active != nullptr ? active->winId() : 0;
}

bool QtWindowApi::IsWindowVisible(WindowHandle window) { return Widget(window).isVisible(); }

void QtWindowApi::SetTimer(WindowHandle window, uintptr_t id, uint32_t milliseconds) {
  WindowHook::Of(Widget(window), *this).SetTimer(id, milliseconds);
}

void QtWindowApi::KillTimer(WindowHandle window, uintptr_t id) {
  WindowHook::Of(Widget(window), *this).KillTimer(id);
}

intptr_t QtWindowApi::SendMessage(WindowHandle window, uint32_t message, uintptr_t wParam,
                                  intptr_t lParam) {
  return WindowHook::Of(Widget(window), *this).Deliver(message, wParam, lParam);
}

WindowProcedure* QtWindowApi::SetWindowProcedure(WindowHandle window, WindowProcedure* procedure) {
  return WindowHook::Of(Widget(window), *this).Replace(procedure);
}

intptr_t QtWindowApi::CallWindowProcedure(WindowProcedure* previous, WindowHandle window,
                                          uint32_t message, uintptr_t wParam, intptr_t lParam) {
  return previous->Call(window, message, wParam, lParam);
}

void QtWindowApi::PostMessage(WindowHandle window, uint32_t message, uintptr_t wParam,
                              intptr_t lParam) {
  QWidget* widget = QWidget::find(static_cast<WId>(window));
  if (widget == nullptr) return;
  WindowHook* hook = &WindowHook::Of(*widget, *this);
  QMetaObject::invokeMethod(
      hook, [hook, message, wParam, lParam] { hook->Deliver(message, wParam, lParam); },
      Qt::QueuedConnection);
}

}  // namespace orvane::qt
