// Window calls for docking tests: one window on a configurable screen, every
// call that changes something recorded in a shared log, messages delivered
// through whatever window procedure is installed.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/docking/app_bar_form.h"
#include "core/docking/window_api.h"

namespace orvane::test_support {

// The form's own window procedure: records what reaches it and answers `answer`.
class RecordingWindowProcedure : public WindowProcedure {
 public:
  struct Message {
    WindowHandle window;
    uint32_t message;
    uintptr_t wParam;
    intptr_t lParam;
    bool operator==(const Message&) const = default;
  };
  explicit RecordingWindowProcedure(std::vector<std::string>& log) : log_(log) {}
  intptr_t Call(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) override;
  std::vector<Message> received;
  intptr_t answer = 0;

 private:
  std::vector<std::string>& log_;
};

class FakeWindowApi : public WindowApi {
 public:
  explicit FakeWindowApi(std::vector<std::string>& log) : ownProcedure(log), log_(log) {}

  int32_t SystemMetric(SystemMetricIndex index) override;
  bool DragFullWindows() override { return dragFullWindows; }
  double TwipsPerPixelX() override { return twipsPerPixel; }
  double TwipsPerPixelY() override { return twipsPerPixel; }
  PixelRect GetWorkArea() override { return workArea; }
  uint32_t GetMessagePos() override { return PackPoint(pointer); }
  int16_t GetKeyState(int32_t virtualKey) override { return KeyDown(virtualKey); }
  int16_t GetAsyncKeyState(int32_t virtualKey) override { return KeyDown(virtualKey); }
  WindowHandle GetActiveWindow() override { return activeWindow; }
  bool IsWindowVisible(WindowHandle) override { return visible; }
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
  void SetTimer(WindowHandle window, uintptr_t id, uint32_t milliseconds) override;
  void KillTimer(WindowHandle window, uintptr_t id) override;
  intptr_t SendMessage(WindowHandle window, uint32_t message, uintptr_t wParam,
                       intptr_t lParam) override;
  WindowProcedure* SetWindowProcedure(WindowHandle window, WindowProcedure* procedure) override;
  intptr_t CallWindowProcedure(WindowProcedure* previous, WindowHandle window, uint32_t message,
                               uintptr_t wParam, intptr_t lParam) override;

  // Delivers a message to the window as the desktop would.
  intptr_t Send(uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0);

  static constexpr WindowHandle kWindow = 0x4A;

  int32_t screenWidth = 1024;
  int32_t screenHeight = 768;
  int32_t borderWidth = 1;
  int32_t borderHeight = 1;
  int32_t scrollBarSize = 16;
  int32_t doubleClickSize = 4;
  bool buttonsSwapped = false;
  bool dragFullWindows = true;
  bool visible = true;
  double twipsPerPixel = 15;
  PixelRect workArea{0, 0, 1024, 768};

  // Where the pointer is; the keys and buttons held down.
  PixelPoint pointer;
  std::set<int32_t> keysDown;
  WindowHandle activeWindow = 0;
  // Running timers by id, and their intervals.
  std::map<uintptr_t, uint32_t> timers;

  PixelRect windowRect{100, 100, 300, 500};
  // How far the window's inside lies from each side of windowRect.
  int32_t frame = 0;
  uint32_t style = kWindowStyleCaption | kWindowStyleSysMenu;
  uint32_t exStyle = kWindowExStyleAppWindow;
  ZOrder zOrder = ZOrder::Top;
  std::set<uint32_t> systemMenu{system_command::kRestore, system_command::kMinimize,
                                system_command::kMaximize};
  RecordingWindowProcedure ownProcedure;
  WindowProcedure* procedure = &ownProcedure;

 private:
  int16_t KeyDown(int32_t virtualKey) const { return keysDown.count(virtualKey) != 0 ? -32768 : 0; }

  std::vector<std::string>& log_;
};

// e.g. "12540,0 size 2820x11520".
std::string DescribeTwips(const TwipRect& placement);

// The form over the fake window: its placement is the window's rectangle in twips.
class FakeAppBarForm : public AppBarForm {
 public:
  FakeAppBarForm(FakeWindowApi& windows, std::vector<std::string>& log)
      : windows_(windows), log_(log) {}

  WindowHandle Handle() override { return FakeWindowApi::kWindow; }
  std::string Caption() override { return caption; }
  TwipRect Placement() override;
  void SetPlacement(const TwipRect& placement) override;

  std::string caption = "Guide";
  // Set to place the form at twips that are not whole pixels.
  bool placementOverridden = false;
  TwipRect placement;

 private:
  FakeWindowApi& windows_;
  std::vector<std::string>& log_;
};

}  // namespace orvane::test_support
