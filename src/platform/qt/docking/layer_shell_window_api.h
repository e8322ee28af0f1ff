// The window calls of the docking object on a Qt window that the layer shell
// places: the compositor puts the surface, so its rectangle is the one the
// bar asked for, given to the compositor as anchors, margins, size and
// exclusive zone. Pixels are the output's surface coordinates, Qt's own on
// Wayland. There is no frame, system menu or taskbar button to change, no
// pointer outside the program's windows, and nothing slides: the
// compositor moves a surface at once.
#pragma once

#include <map>

#include "core/docking/app_bar_types.h"
#include "platform/qt/docking/layer_shell.h"
#include "platform/qt/docking/qt_window_api.h"

namespace orvane::qt {

class LayerShellWindowApi : public QtWindowApi {
 public:
  explicit LayerShellWindowApi(LayerShell& shell) : shell_(shell) {}

  // The edge a bar reserves space on and how deep (0: none); set by the
  // desktop shell on each position request.
  void SetReservation(WindowHandle window, AppBarPlace edge, int32_t depth);
  // The output a window is on, in surface coordinates.
  static PixelRect OutputOf(WindowHandle window);

  int32_t SystemMetric(SystemMetricIndex index) override;
  bool DragFullWindows() override;
  double TwipsPerPixelX() override;
  double TwipsPerPixelY() override;
  // The output less what this program's bars reserve: other programs'
  // zones are the compositor's to know.
  PixelRect GetWorkArea() override;
  // The pointer as Qt last saw it over this program's windows.
  uint32_t GetMessagePos() override;
  int16_t GetKeyState(int32_t virtualKey) override;
  int16_t GetAsyncKeyState(int32_t virtualKey) override;
  PixelRect GetWindowRect(WindowHandle window) override;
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
  struct Bar {
    AppBarPlace edge = AppBarPlace::EdgeNone;
    int32_t reserved = 0;
    bool above = false;
  };
  void Place(WindowHandle window);

  LayerShell& shell_;
  std::map<WindowHandle, Bar> bars_;
};

}  // namespace orvane::qt
