// The window calls of the docking object: metrics, placement, z-order, style
// bits, the system menu and the window procedure that its messages pass through.
#pragma once

#include <cstdint>

#include "core/docking/app_bar_types.h"

namespace orvane {

// Window messages the docking hook handles. The numbers are the classic ones,
// so a desktop adapter and a test speak of the same message.
namespace window_message {
constexpr uint32_t Activate = 0x0006;          // wParam 0: the window lost activation
constexpr uint32_t GetMinMaxInfo = 0x0024;
constexpr uint32_t WindowPosChanged = 0x0047;
constexpr uint32_t NcHitTest = 0x0084;
constexpr uint32_t NcMouseMove = 0x00A0;
constexpr uint32_t Timer = 0x0113;
constexpr uint32_t Sizing = 0x0214;
constexpr uint32_t Moving = 0x0216;
constexpr uint32_t EnterSizeMove = 0x0231;
constexpr uint32_t ExitSizeMove = 0x0232;
}  // namespace window_message

// Something that answers a window's messages.
class WindowProcedure {
 public:
  virtual ~WindowProcedure() = default;
  virtual intptr_t Call(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) = 0;
};

enum class SystemMetricIndex : int32_t {
  ScreenWidth = 0,   // SM_CXSCREEN
  ScreenHeight = 1,  // SM_CYSCREEN
  BorderWidth = 5,   // SM_CXBORDER
  BorderHeight = 6,  // SM_CYBORDER
};

// Where SetWindowPos puts the window in the z-order.
enum class ZOrder : int32_t {
  Top = 0,
  Bottom = 1,
  Topmost = -1,
  NotTopmost = -2,
};

// SetWindowPos flags.
namespace swp {
constexpr uint32_t NoSize = 0x0001;
constexpr uint32_t NoMove = 0x0002;
constexpr uint32_t NoZOrder = 0x0004;
constexpr uint32_t NoActivate = 0x0010;
constexpr uint32_t FrameChanged = 0x0020;
}  // namespace swp

enum class WindowLongIndex : int32_t {
  Style = -16,
  ExStyle = -20,
};

// Style bits (WindowLongIndex::Style) and extended style bits (ExStyle).
constexpr uint32_t WindowStyleCaption = 0x00C00000;
constexpr uint32_t WindowStyleSysMenu = 0x00080000;
constexpr uint32_t WindowExStyleAppWindow = 0x00040000;  // the window has a taskbar button

enum class ShowCommand : int32_t {
  Hide = 0,
  Show = 5,
};

// System menu commands.
namespace system_command {
constexpr uint32_t Minimize = 0xF020;
constexpr uint32_t Maximize = 0xF030;
constexpr uint32_t Restore = 0xF120;
}  // namespace system_command

class WindowApi {
 public:
  virtual ~WindowApi() = default;

  // Read now, every time: the screen may change.
  virtual int32_t SystemMetric(SystemMetricIndex index) = 0;
  // Whether windows are drawn whole while they are dragged.
  virtual bool DragFullWindows() = 0;
  // The pixels of the screen in twips: 1440 divided by the dots per inch.
  virtual double TwipsPerPixelX() = 0;
  virtual double TwipsPerPixelY() = 0;

  // The window's outer rectangle, frame included.
  virtual PixelRect GetWindowRect(WindowHandle window) = 0;
  // Moves, sizes and restacks the window; swp flags say which of these to skip.
  virtual void SetWindowPos(WindowHandle window, ZOrder insertAfter, int32_t x, int32_t y,
                            int32_t width, int32_t height, uint32_t flags) = 0;
  // Draws what is pending at once.
  virtual void UpdateWindow(WindowHandle window) = 0;
  virtual uint32_t GetWindowLong(WindowHandle window, WindowLongIndex index) = 0;
  // Style changes take effect on the frame at the next SetWindowPos with swp::FrameChanged.
  virtual void SetWindowLong(WindowHandle window, WindowLongIndex index, uint32_t value) = 0;
  virtual void ShowWindow(WindowHandle window, ShowCommand command) = 0;
  // Removes one command from the window's system menu, if it has it.
  virtual void DeleteSystemMenuItem(WindowHandle window, uint32_t command) = 0;

  // Puts procedure in front of the window's messages; returns the procedure
  // that answered them until now. The window does not own procedure.
  virtual WindowProcedure* SetWindowProcedure(WindowHandle window, WindowProcedure* procedure) = 0;
  // Lets previous answer a message and returns its answer.
  virtual intptr_t CallWindowProcedure(WindowProcedure* previous, WindowHandle window,
                                       uint32_t message, uintptr_t wParam, intptr_t lParam) = 0;
};

}  // namespace orvane
