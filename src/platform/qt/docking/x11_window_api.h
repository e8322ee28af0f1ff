// The window calls of the docking object on Qt windows of an EWMH desktop:
// frame and window-manager functions through Motif hints, the taskbar button
// and z-order through _NET_WM_STATE, placement through Qt's platform window
// and the frame extents the window manager publishes, the pointer and keys
// from the X server. Everything is in the screen's own pixels, whatever
// scale Qt draws its widgets at.
#pragma once

#include "platform/qt/docking/qt_window_api.h"
#include "platform/qt/docking/x11_connection.h"

class QMargins;
class QRect;
class QWidget;

namespace orvane::qt {

// Window handles are the X windows of top-level QWidgets.
class X11WindowApi : public QtWindowApi {
 public:
  explicit X11WindowApi(X11Connection connection) : x_(connection) {}

  int32_t SystemMetric(SystemMetricIndex index) override;
  bool DragFullWindows() override;
  // Twips per pixel of the screen, not of Qt's scaled coordinates.
  double TwipsPerPixelX() override;
  double TwipsPerPixelY() override;
  // The current desktop's work area as the window manager publishes it.
  PixelRect GetWorkArea() override;
  // The pointer and keys as they are when asked: the X server keeps no
  // position per event that Qt hands on.
  uint32_t GetMessagePos() override;
  int16_t GetKeyState(int32_t virtualKey) override;
  int16_t GetAsyncKeyState(int32_t virtualKey) override;
  PixelRect GetWindowRect(WindowHandle window) override;
  // A window without a caption draws its own sizing frame, if it has a thick
  // frame, inside its X window; otherwise the window manager's frame lies
  // outside it and its inside is all of it.
  PixelRect GetClientRect(WindowHandle window) override;
  PixelPoint ClientToScreen(WindowHandle window, PixelPoint point) override;
  void SetWindowPos(WindowHandle window, ZOrder insertAfter, int32_t x, int32_t y, int32_t width,
                    int32_t height, uint32_t flags) override;
  void UpdateWindow(WindowHandle window) override;
  uint32_t GetWindowLong(WindowHandle window, WindowLongIndex index) override;
  void SetWindowLong(WindowHandle window, WindowLongIndex index, uint32_t value) override;
  void ShowWindow(WindowHandle window, ShowCommand command) override;
  void DeleteSystemMenuItem(WindowHandle window, uint32_t command) override;

 private:
  // The X window's own rectangle on the screen, as Qt last placed or saw it.
  QRect NativeGeometry(QWidget& widget);
  // The frame the window manager publishes for window; none until it does.
  // Qt's own frame margins are not used: measured while the window manager
  // is still building its frame, they are wrong and stay so until Qt's event
  // loop runs again, which a slide does not let happen.
  QMargins Frame(WindowHandle window);
  // The sizing frame a captionless window with a thick frame draws itself.
  int32_t OwnFrame(WindowHandle window);
  void WriteMotifHints(QWidget& widget);

  X11Connection x_;
};

}  // namespace orvane::qt
