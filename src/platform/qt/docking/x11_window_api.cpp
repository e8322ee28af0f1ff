// The window calls of the docking object on Qt windows of an EWMH desktop.
#include "platform/qt/docking/x11_window_api.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <cassert>

#include "platform/qt/basics/twips.h"
#include "platform/qt/docking/window_hook.h"

namespace orvane::qt {

namespace {
// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
constexpr uint32_t kMotifFunctions = 1;
constexpr uint32_t kMotifDecorations = 2;
constexpr uint32_t kMotifResize = 2;
constexpr uint32_t kMotifMove = 4;
constexpr uint32_t kMotifMinimize = 8;
constexpr uint32_t kMotifMaximize = 16;
constexpr uint32_t kMotifClose = 32;
constexpr uint32_t kMotifAllDecorations = 1;

// The window longs and the removed window-manager functions live on the widget.
constexpr const char* kStyleProperty = "orvaneWindowStyle";
constexpr const char* kExStyleProperty = "orvaneWindowExStyle";
constexpr const char* kRemovedFunctionsProperty = "orvaneRemovedFunctions";


const char* LongProperty(WindowLongIndex index) {
  switch (index) {
    case WindowLongIndex::Style: return kStyleProperty;
    case WindowLongIndex::ExStyle: return kExStyleProperty;
  }
  return kStyleProperty;
}
}  // namespace

QWidget& X11WindowApi::Widget(WindowHandle window) {
  QWidget* widget = QWidget::find(static_cast<WId>(window));
  assert(widget != nullptr && "not a window of this program");
  return *widget;
}

int32_t X11WindowApi::SystemMetric(SystemMetricIndex index) {
  switch (index) {
    case SystemMetricIndex::ScreenWidth: return x_.ScreenWidth();
    case SystemMetricIndex::ScreenHeight: return x_.ScreenHeight();
    case SystemMetricIndex::BorderWidth:
    case SystemMetricIndex::BorderHeight: return 1;
  }
  return 0;
}

// X window managers move windows whole.
bool X11WindowApi::DragFullWindows() { return true; }

double X11WindowApi::TwipsPerPixelX() {
  return TwipsPerPixelAt(QGuiApplication::primaryScreen()->logicalDotsPerInchX());
}

double X11WindowApi::TwipsPerPixelY() {
  return TwipsPerPixelAt(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
}

QMargins X11WindowApi::Frame(WindowHandle window) {
  const std::vector<uint32_t> extents =
      x_.Values(static_cast<xcb_window_t>(window), "_NET_FRAME_EXTENTS");
  if (extents.size() != 4) return {};
  // Stored as left, right, top, bottom.
  return {static_cast<int>(extents[0]), static_cast<int>(extents[2]),
          static_cast<int>(extents[1]), static_cast<int>(extents[3])};
}

PixelRect X11WindowApi::GetWindowRect(WindowHandle window) {
  const QRect outer = Widget(window).geometry().marginsAdded(Frame(window));
  return {outer.left(), outer.top(), outer.left() + outer.width(), outer.top() + outer.height()};
}

void X11WindowApi::SetWindowPos(WindowHandle window, ZOrder insertAfter, int32_t x, int32_t y,
                                int32_t width, int32_t height, uint32_t flags) {
  QWidget& widget = Widget(window);
  const auto id = static_cast<xcb_window_t>(window);
  if ((flags & swp::NoZOrder) == 0) {
    switch (insertAfter) {
      case ZOrder::Top:
        widget.raise();
        break;
      case ZOrder::Bottom:
        x_.SetNetWmState(id, "_NET_WM_STATE_ABOVE", false);
        x_.SetNetWmState(id, "_NET_WM_STATE_BELOW", true);
        break;
      case ZOrder::Topmost:
        x_.SetNetWmState(id, "_NET_WM_STATE_BELOW", false);
        x_.SetNetWmState(id, "_NET_WM_STATE_ABOVE", true);
        break;
      case ZOrder::NotTopmost:
        x_.SetNetWmState(id, "_NET_WM_STATE_ABOVE", false);
        x_.SetNetWmState(id, "_NET_WM_STATE_BELOW", false);
        break;
    }
  }
  // The rectangle is the outer one; the widget's geometry leaves the frame out.
  const QMargins frame = Frame(window);
  QRect outer = widget.geometry().marginsAdded(frame);
  if ((flags & swp::NoMove) == 0) outer.moveTopLeft({x, y});
  if ((flags & swp::NoSize) == 0) outer.setSize({width, height});
  widget.setGeometry(outer.marginsRemoved(frame));
  x_.Flush();
}

void X11WindowApi::UpdateWindow(WindowHandle window) {
  Widget(window).repaint();
  x_.Flush();
}

uint32_t X11WindowApi::GetWindowLong(WindowHandle window, WindowLongIndex index) {
  QWidget& widget = Widget(window);
  const QVariant stored = widget.property(LongProperty(index));
  if (stored.isValid()) return stored.toUInt();
  switch (index) {
    case WindowLongIndex::Style:
      return widget.windowFlags().testFlag(Qt::FramelessWindowHint)
                 ? 0
                 : WindowStyleCaption | WindowStyleSysMenu;
    case WindowLongIndex::ExStyle:
      return x_.HasNetWmState(static_cast<xcb_window_t>(window), "_NET_WM_STATE_SKIP_TASKBAR")
                 ? 0
                 : WindowExStyleAppWindow;
  }
  return 0;
}

void X11WindowApi::SetWindowLong(WindowHandle window, WindowLongIndex index, uint32_t value) {
  QWidget& widget = Widget(window);
  widget.setProperty(LongProperty(index), value);
  switch (index) {
    case WindowLongIndex::Style:
      WriteMotifHints(widget);
      break;
    case WindowLongIndex::ExStyle: {
      const bool skip = (value & WindowExStyleAppWindow) == 0;
      x_.SetNetWmState(static_cast<xcb_window_t>(window), "_NET_WM_STATE_SKIP_TASKBAR", skip);
      x_.SetNetWmState(static_cast<xcb_window_t>(window), "_NET_WM_STATE_SKIP_PAGER", skip);
      break;
    }
  }
  x_.Flush();
}

void X11WindowApi::WriteMotifHints(QWidget& widget) {
  const uint32_t removed = widget.property(kRemovedFunctionsProperty).toUInt();
  const uint32_t functions =
      (kMotifResize | kMotifMove | kMotifMinimize | kMotifMaximize | kMotifClose) & ~removed;
  const uint32_t style = GetWindowLong(widget.winId(), WindowLongIndex::Style);
  const uint32_t decorations = (style & WindowStyleCaption) != 0 ? kMotifAllDecorations : 0;
  x_.SetValues(static_cast<xcb_window_t>(widget.winId()), "_MOTIF_WM_HINTS",
               x_.Atom("_MOTIF_WM_HINTS"),
               {kMotifFunctions | kMotifDecorations, functions, decorations, 0, 0});
}

void X11WindowApi::ShowWindow(WindowHandle window, ShowCommand command) {
  switch (command) {
    case ShowCommand::Hide: Widget(window).hide(); break;
    case ShowCommand::Show: Widget(window).show(); break;
  }
}

void X11WindowApi::DeleteSystemMenuItem(WindowHandle window, uint32_t command) {
  QWidget& widget = Widget(window);
  uint32_t removed = widget.property(kRemovedFunctionsProperty).toUInt();
  switch (command) {
    case system_command::Minimize: removed |= kMotifMinimize; break;
    case system_command::Maximize: removed |= kMotifMaximize; break;
    default: return;  // the window manager has no restore function to remove
  }
  widget.setProperty(kRemovedFunctionsProperty, removed);
  WriteMotifHints(widget);
  x_.Flush();
}

WindowProcedure* X11WindowApi::SetWindowProcedure(WindowHandle window, WindowProcedure* procedure) {
  return WindowHook::Of(Widget(window)).Replace(procedure);
}

intptr_t X11WindowApi::CallWindowProcedure(WindowProcedure* previous, WindowHandle window,
                                           uint32_t message, uintptr_t wParam, intptr_t lParam) {
  return previous->Call(window, message, wParam, lParam);
}

void X11WindowApi::PostMessage(WindowHandle window, uint32_t message, uintptr_t wParam,
                               intptr_t lParam) {
  QWidget* widget = QWidget::find(static_cast<WId>(window));
  if (widget == nullptr) return;
  WindowHook* hook = &WindowHook::Of(*widget);
  QMetaObject::invokeMethod(
      hook, [hook, message, wParam, lParam] { hook->Deliver(message, wParam, lParam); },
      Qt::QueuedConnection);
}

}  // namespace orvane::qt
