#include "platform/qt/docking/layer_shell_window_api.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QStyle>
#include <QStyleHints>
#include <QVariant>
#include <QWidget>

#include "core/docking/layer_placement.h"
#include "platform/qt/basics/twips.h"

namespace orvane::qt {

namespace {
PixelRect Rect(const QRect& rect) {
  return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}
constexpr int16_t kDown = -32768;
}  // namespace

PixelRect LayerShellWindowApi::OutputOf(WindowHandle window) {
  const QScreen* screen = Widget(window).screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? Rect(screen->geometry()) : PixelRect{};
}

void LayerShellWindowApi::SetReservation(WindowHandle window, AppBarPlace edge, int32_t depth) {
  Bar& bar = bars_[window];
  bar.edge = edge;
  bar.reserved = depth;
  Place(window);
}

void LayerShellWindowApi::Place(WindowHandle window) {
  const Bar& bar = bars_[window];
  QWidget& widget = Widget(window);
  const LayerPlacement p = LayerPlacementOf(bar.edge, bar.reserved, GetWindowRect(window), OutputOf(window));
  shell_.Place(widget, {p.anchors, QSize(p.Width, p.Height),
                        QMargins(p.marginLeft, p.marginTop, p.marginRight, p.marginBottom),
                        p.exclusiveZone, bar.above});
}

int32_t LayerShellWindowApi::SystemMetric(SystemMetricIndex index) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize size = screen != nullptr ? screen->geometry().size() : QSize();
  switch (index) {
    case SystemMetricIndex::ScreenWidth: return size.width();
    case SystemMetricIndex::ScreenHeight: return size.height();
    case SystemMetricIndex::BorderWidth:
    case SystemMetricIndex::BorderHeight: return 1;
    case SystemMetricIndex::VScrollWidth:
    case SystemMetricIndex::HScrollHeight:
      return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    case SystemMetricIndex::SwapButton: return 0;
    case SystemMetricIndex::DoubleClickWidth:
    case SystemMetricIndex::DoubleClickHeight:
      return QGuiApplication::styleHints()->mouseDoubleClickDistance();
  }
  return 0;
}

// The compositor moves a layer surface at once: a slide would only wait.
bool LayerShellWindowApi::DragFullWindows() { return false; }

double LayerShellWindowApi::TwipsPerPixelX() { return ScreenTwipsPerPixel(); }

double LayerShellWindowApi::TwipsPerPixelY() { return ScreenTwipsPerPixel(); }

PixelRect LayerShellWindowApi::GetWorkArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  PixelRect area = screen != nullptr ? Rect(screen->geometry()) : PixelRect{};
  for (const auto& [window, bar] : bars_) {
    switch (bar.edge) {
      case AppBarPlace::EdgeLeft: area.Left += bar.reserved; break;
      case AppBarPlace::EdgeTop: area.Top += bar.reserved; break;
      case AppBarPlace::EdgeRight: area.Right -= bar.reserved; break;
      case AppBarPlace::EdgeBottom: area.Bottom -= bar.reserved; break;
      case AppBarPlace::EdgeNone:
      case AppBarPlace::EdgeFloat: break;
    }
  }
  return area;
}

uint32_t LayerShellWindowApi::GetMessagePos() {
  const QPoint pointer = QCursor::pos();
  return PackPoint({pointer.x(), pointer.y()});
}

int16_t LayerShellWindowApi::GetKeyState(int32_t virtualKey) { return GetAsyncKeyState(virtualKey); }

int16_t LayerShellWindowApi::GetAsyncKeyState(int32_t virtualKey) {
  switch (virtualKey) {
    case virtual_key::kLeftButton:
      return (QGuiApplication::mouseButtons() & Qt::LeftButton) != 0 ? kDown : int16_t{0};
    case virtual_key::kRightButton:
      return (QGuiApplication::mouseButtons() & Qt::RightButton) != 0 ? kDown : int16_t{0};
    case virtual_key::kControl:
      return (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier) != 0 ? kDown : int16_t{0};
    default: return 0;
  }
}

PixelRect LayerShellWindowApi::GetWindowRect(WindowHandle window) { return Rect(Widget(window).geometry()); }

PixelRect LayerShellWindowApi::GetClientRect(WindowHandle window) {
  const QSize size = Widget(window).size();
  return {0, 0, size.width(), size.height()};
}

PixelPoint LayerShellWindowApi::ClientToScreen(WindowHandle window, PixelPoint point) {
  const QPoint place = Widget(window).pos();
  return {place.x() + point.X, place.y() + point.Y};
}

void LayerShellWindowApi::SetWindowPos(WindowHandle window, ZOrder insertAfter, int32_t x,
                                       int32_t y, int32_t width, int32_t height, uint32_t flags) {
  QWidget& widget = Widget(window);
  if ((flags & swp::kNoZOrder) == 0 && insertAfter != ZOrder::Top) {
    bars_[window].above = insertAfter == ZOrder::Topmost;
  }
  // Qt keeps the place it is told, so the pointer's place on the output
  // comes out right; the compositor takes the rest from the placement.
  QRect rect = widget.geometry();
  if ((flags & swp::kNoMove) == 0) rect.moveTopLeft({x, y});
  if ((flags & swp::kNoSize) == 0) rect.setSize({width, height});
  if (rect != widget.geometry()) widget.setGeometry(rect);
  Place(window);
}

void LayerShellWindowApi::UpdateWindow(WindowHandle window) { Widget(window).repaint(); }

uint32_t LayerShellWindowApi::GetWindowLong(WindowHandle window, WindowLongIndex index) {
  return StoredLong(Widget(window), index).toUInt();
}

void LayerShellWindowApi::SetWindowLong(WindowHandle window, WindowLongIndex index, uint32_t value) {
  StoreLong(Widget(window), index, value);
}

void LayerShellWindowApi::ShowWindow(WindowHandle window, ShowCommand command) {
  switch (command) {
    case ShowCommand::Hide: Widget(window).hide(); break;
    case ShowCommand::Show: Widget(window).show(); break;
  }
}

// A layer surface has no system menu.
void LayerShellWindowApi::DeleteSystemMenuItem(WindowHandle, uint32_t) {}

}  // namespace orvane::qt
