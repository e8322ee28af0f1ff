// The window calls of the docking object on Qt windows of an EWMH desktop.
#include "platform/qt/docking/x11_window_api.h"

#include <qpa/qplatformwindow.h>

#include <QApplication>
#include <QMargins>
#include <QScreen>
#include <QStyle>
#include <QStyleHints>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <cmath>

#include "platform/qt/basics/twips.h"
#include "platform/qt/docking/managed_window.h"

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

// The removed window-manager functions live on the widget.
constexpr const char* kRemovedFunctionsProperty = "orvaneRemovedFunctions";

// A sizing frame as thick as a classic one, in Qt's unscaled pixels.
constexpr double kOwnFrame = 4;

// Qt's coordinates are the screen's pixels over this ratio.
double ScreenPixelRatio() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

// A length Qt gives in its own pixels, in the screen's.
int32_t InScreenPixels(double length) {
  return static_cast<int32_t>(std::lround(length * ScreenPixelRatio()));
}

}  // namespace

QRect X11WindowApi::NativeGeometry(QWidget& widget) {
  widget.winId();
  return widget.windowHandle()->handle()->geometry();
}

int32_t X11WindowApi::SystemMetric(SystemMetricIndex index) {
  switch (index) {
    case SystemMetricIndex::ScreenWidth: return x_.ScreenSize().X;
    case SystemMetricIndex::ScreenHeight: return x_.ScreenSize().Y;
    case SystemMetricIndex::BorderWidth:
    case SystemMetricIndex::BorderHeight: return 1;
    case SystemMetricIndex::VScrollWidth:
    case SystemMetricIndex::HScrollHeight:
      return InScreenPixels(QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // X hands programs their buttons already swapped: the first is the primary one.
    case SystemMetricIndex::SwapButton: return 0;
    case SystemMetricIndex::DoubleClickWidth:
    case SystemMetricIndex::DoubleClickHeight:
      return InScreenPixels(QGuiApplication::styleHints()->mouseDoubleClickDistance());
  }
  return 0;
}

// X window managers move windows whole.
bool X11WindowApi::DragFullWindows() { return true; }

double X11WindowApi::TwipsPerPixelX() { return DeviceTwipsPerPixelX(); }

double X11WindowApi::TwipsPerPixelY() { return DeviceTwipsPerPixelY(); }

PixelRect X11WindowApi::GetWorkArea() {
  const PixelRect published = x_.WorkArea();
  if (published.Width() > 0 && published.Height() > 0) return published;
  const PixelPoint screen = x_.ScreenSize();
  return {0, 0, screen.X, screen.Y};
}

uint32_t X11WindowApi::GetMessagePos() { return PackPoint(x_.Pointer().position); }

int16_t X11WindowApi::GetKeyState(int32_t virtualKey) { return GetAsyncKeyState(virtualKey); }

int16_t X11WindowApi::GetAsyncKeyState(int32_t virtualKey) {
  uint16_t bit = 0;
  switch (virtualKey) {
    case virtual_key::kLeftButton: bit = XCB_KEY_BUT_MASK_BUTTON_1; break;
    case virtual_key::kRightButton: bit = XCB_KEY_BUT_MASK_BUTTON_3; break;
    case virtual_key::kControl: bit = XCB_KEY_BUT_MASK_CONTROL; break;
    default: return 0;
  }
  return (x_.Pointer().mask & bit) != 0 ? int16_t{-32768} : int16_t{0};
}

QMargins X11WindowApi::Frame(WindowHandle window) {
  const std::vector<uint32_t> extents =
      x_.Values(static_cast<xcb_window_t>(window), "_NET_FRAME_EXTENTS");
  if (extents.size() != 4) return {};
  // Stored as left, right, top, bottom.
  return {static_cast<int>(extents[0]), static_cast<int>(extents[2]),
          static_cast<int>(extents[1]), static_cast<int>(extents[3])};
}

int32_t X11WindowApi::OwnFrame(WindowHandle window) {
  const uint32_t style = GetWindowLong(window, WindowLongIndex::Style);
  const bool drawsItsOwn = (style & kWindowStyleThickFrame) != 0 && (style & kWindowStyleCaption) == 0;
  return drawsItsOwn ? InScreenPixels(kOwnFrame) : 0;
}

PixelRect X11WindowApi::GetWindowRect(WindowHandle window) {
  const QRect outer = NativeGeometry(Widget(window)).marginsAdded(Frame(window));
  return {outer.left(), outer.top(), outer.left() + outer.width(), outer.top() + outer.height()};
}

PixelRect X11WindowApi::GetClientRect(WindowHandle window) {
  const QRect inner = NativeGeometry(Widget(window));
  const int32_t frame = OwnFrame(window);
  return {0, 0, inner.width() - 2 * frame, inner.height() - 2 * frame};
}

PixelPoint X11WindowApi::ClientToScreen(WindowHandle window, PixelPoint point) {
  const QRect inner = NativeGeometry(Widget(window));
  const int32_t frame = OwnFrame(window);
  return {inner.left() + frame + point.X, inner.top() + frame + point.Y};
}

void X11WindowApi::SetWindowPos(WindowHandle window, ZOrder insertAfter, int32_t x, int32_t y,
                                int32_t width, int32_t height, uint32_t flags) {
  QWidget& widget = Widget(window);
  const auto id = static_cast<xcb_window_t>(window);
  if ((flags & swp::kNoZOrder) == 0) {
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
  // Scaled, Qt gives window managers a size increment and a base size of
  // -1 scaled, which fluxbox turns into a window 65534 pixels wide.
  QWindow& native = *widget.windowHandle();
  if (native.baseSize() != QSize(0, 0)) native.setBaseSize(QSize(0, 0));
  // The rectangle is the outer one; the X window's geometry leaves the frame out.
  const QMargins frame = Frame(window);
  const QRect inner = NativeGeometry(widget);
  QRect outer = inner.marginsAdded(frame);
  if ((flags & swp::kNoMove) == 0) outer.moveTopLeft({x, y});
  if ((flags & swp::kNoSize) == 0) outer.setSize({width, height});
  const QRect placed = outer.marginsRemoved(frame);
  if (placed != inner) {
    // Qt's own coordinates keep the widget's idea of its place; scaled by a
    // fraction they cannot hit every pixel, so the platform window then
    // takes the screen's pixels.
    const double ratio = widget.devicePixelRatioF();
    const auto scaled = [ratio](int length) { return static_cast<int>(std::lround(length / ratio)); };
    widget.setGeometry(scaled(placed.x()), scaled(placed.y()), scaled(placed.width()),
                       scaled(placed.height()));
    if (NativeGeometry(widget) != placed) widget.windowHandle()->handle()->setGeometry(placed);
  }
  x_.Flush();
}

void X11WindowApi::UpdateWindow(WindowHandle window) {
  Widget(window).repaint();
  x_.Flush();
}

uint32_t X11WindowApi::GetWindowLong(WindowHandle window, WindowLongIndex index) {
  QWidget& widget = Widget(window);
  const QVariant stored = StoredLong(widget, index);
  if (stored.isValid()) return stored.toUInt();
  switch (index) {
    case WindowLongIndex::Style:
      return widget.windowFlags().testFlag(Qt::FramelessWindowHint)
                 ? 0
                 : kWindowStyleCaption | kWindowStyleSysMenu;
    case WindowLongIndex::ExStyle:
      return x_.HasNetWmState(static_cast<xcb_window_t>(window), "_NET_WM_STATE_SKIP_TASKBAR")
                 ? 0
                 : kWindowExStyleAppWindow;
  }
  return 0;
}

void X11WindowApi::SetWindowLong(WindowHandle window, WindowLongIndex index, uint32_t value) {
  QWidget& widget = Widget(window);
  StoreLong(widget, index, value);
  switch (index) {
    case WindowLongIndex::Style:
      WriteMotifHints(widget);
      break;
    case WindowLongIndex::ExStyle: {
      const bool skip = (value & kWindowExStyleAppWindow) == 0;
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
  const uint32_t decorations = (style & kWindowStyleCaption) != 0 ? kMotifAllDecorations : 0;
  x_.SetValues(static_cast<xcb_window_t>(widget.winId()), "_MOTIF_WM_HINTS",
               x_.Atom("_MOTIF_WM_HINTS"),
               {kMotifFunctions | kMotifDecorations, functions, decorations, 0, 0});
}

void X11WindowApi::ShowWindow(WindowHandle window, ShowCommand command) {
  switch (command) {
    case ShowCommand::Hide: HideManagedWindow(Widget(window), x_); break;
    case ShowCommand::Show: ShowManagedWindow(Widget(window), x_); break;
  }
}

void X11WindowApi::DeleteSystemMenuItem(WindowHandle window, uint32_t command) {
  QWidget& widget = Widget(window);
  uint32_t removed = widget.property(kRemovedFunctionsProperty).toUInt();
  switch (command) {
    case system_command::kMinimize: removed |= kMotifMinimize; break;
    case system_command::kMaximize: removed |= kMotifMaximize; break;
    default: return;  // the window manager has no restore function to remove
  }
  widget.setProperty(kRemovedFunctionsProperty, removed);
  WriteMotifHints(widget);
  x_.Flush();
}

}  // namespace orvane::qt
