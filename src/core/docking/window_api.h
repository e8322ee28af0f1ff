// The window calls of the docking object: metrics, the pointer and keys,
// placement, z-order, style bits, the system menu, timers and the window
// procedure that its messages pass through.
#pragma once

#include <cstdint>

#include "core/docking/app_bar_types.h"

namespace orvane {

// Window messages the docking hook handles. The numbers are the classic ones,
// so a desktop adapter and a test speak of the same message.
namespace window_message {
constexpr uint32_t kActivate = 0x0006;          // wParam 0: the window lost activation
constexpr uint32_t kGetMinMaxInfo = 0x0024;     // lParam: a MinMaxInfo*, in and out
constexpr uint32_t kWindowPosChanged = 0x0047;
constexpr uint32_t kNcHitTest = 0x0084;         // lParam: the pointer, packed; answers a hit_test code
constexpr uint32_t kNcMouseMove = 0x00A0;       // the pointer moved over the window's frame
constexpr uint32_t kTimer = 0x0113;             // wParam: the timer's id
constexpr uint32_t kSizing = 0x0214;            // wParam: a sizing_side; lParam: the PixelRect*, in and out
constexpr uint32_t kMoving = 0x0216;            // lParam: the proposed PixelRect*, in and out
constexpr uint32_t kEnterSizeMove = 0x0231;
constexpr uint32_t kExitSizeMove = 0x0232;
}  // namespace window_message

// Answers of WM_NCHITTEST: what lies under the pointer.
namespace hit_test {
constexpr intptr_t kNowhere = 0;
constexpr intptr_t kClient = 1;
constexpr intptr_t kCaption = 2;
constexpr intptr_t kLeft = 10;
constexpr intptr_t kRight = 11;
constexpr intptr_t kTop = 12;
constexpr intptr_t kTopLeft = 13;
constexpr intptr_t kTopRight = 14;
constexpr intptr_t kBottom = 15;
constexpr intptr_t kBottomLeft = 16;
constexpr intptr_t kBottomRight = 17;
constexpr intptr_t kBorder = 18;  // a border that does not size

inline bool IsSizingBorder(intptr_t code) { return code >= kLeft && code <= kBottomRight; }
}  // namespace hit_test

// The side being dragged, the wParam of WM_SIZING: the sizing border's hit
// code less 9.
namespace sizing_side {
constexpr uintptr_t kLeft = 1;
constexpr uintptr_t kRight = 2;
constexpr uintptr_t kTop = 3;
constexpr uintptr_t kTopLeft = 4;
constexpr uintptr_t kTopRight = 5;
constexpr uintptr_t kBottom = 6;
constexpr uintptr_t kBottomLeft = 7;
constexpr uintptr_t kBottomRight = 8;
}  // namespace sizing_side

// The record WM_GETMINMAXINFO points at; a handler may change the track sizes,
// the limits of the user's sizing.
struct MinMaxInfo {
  PixelPoint reserved;
  PixelPoint maxSize;
  PixelPoint maxPosition;
  PixelPoint minTrackSize;
  PixelPoint maxTrackSize;
};

// WM_NCHITTEST and GetMessagePos carry a point as two 16-bit coordinates, x
// in the low half.
inline uint32_t PackPoint(PixelPoint point) {
  return (static_cast<uint32_t>(point.X) & 0xFFFF) | ((static_cast<uint32_t>(point.Y) & 0xFFFF) << 16);
}
// The point again, each coordinate a signed 16-bit value.
inline PixelPoint UnpackPoint(uint32_t packed) {
  return {static_cast<int16_t>(packed & 0xFFFF), static_cast<int16_t>(packed >> 16)};
}

// Keys and mouse buttons for GetKeyState and GetAsyncKeyState.
namespace virtual_key {
constexpr int32_t kLeftButton = 0x01;
constexpr int32_t kRightButton = 0x02;
constexpr int32_t kControl = 0x11;
}  // namespace virtual_key

// Something that answers a window's messages.
class WindowProcedure {
 public:
  virtual ~WindowProcedure() = default;
  virtual intptr_t Call(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) = 0;
};

enum class SystemMetricIndex : int32_t {
  ScreenWidth = 0,         // SM_CXSCREEN
  ScreenHeight = 1,        // SM_CYSCREEN
  VScrollWidth = 2,        // SM_CXVSCROLL: a vertical scroll bar's width
  HScrollHeight = 3,       // SM_CYHSCROLL: a horizontal scroll bar's height
  BorderWidth = 5,         // SM_CXBORDER
  BorderHeight = 6,        // SM_CYBORDER
  SwapButton = 23,         // SM_SWAPBUTTON: nonzero when the right button is the primary one
  DoubleClickWidth = 36,   // SM_CXDOUBLECLK: how far a double click's second press may stray
  DoubleClickHeight = 37,  // SM_CYDOUBLECLK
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
constexpr uint32_t kNoSize = 0x0001;
constexpr uint32_t kNoMove = 0x0002;
constexpr uint32_t kNoZOrder = 0x0004;
constexpr uint32_t kNoActivate = 0x0010;
constexpr uint32_t kFrameChanged = 0x0020;
}  // namespace swp

enum class WindowLongIndex : int32_t {
  Style = -16,
  ExStyle = -20,
};

// Style bits (WindowLongIndex::Style) and extended style bits (ExStyle).
constexpr uint32_t kWindowStyleCaption = 0x00C00000;
constexpr uint32_t kWindowStyleSysMenu = 0x00080000;
constexpr uint32_t kWindowStyleThickFrame = 0x00040000;  // a border the user can size the window by
constexpr uint32_t kWindowExStyleAppWindow = 0x00040000;  // the window has a taskbar button

enum class ShowCommand : int32_t {
  Hide = 0,
  Show = 5,
};

// System menu commands.
namespace system_command {
constexpr uint32_t kMinimize = 0xF020;
constexpr uint32_t kMaximize = 0xF030;
constexpr uint32_t kRestore = 0xF120;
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
  // The part of the screen that no desktop toolbar reserves.
  virtual PixelRect GetWorkArea() = 0;

  // The pointer's position when the message being handled was sent, packed
  // as PackPoint does.
  virtual uint32_t GetMessagePos() = 0;
  // Negative (the high bit set) while the key was down when the message being
  // handled was sent.
  virtual int16_t GetKeyState(int32_t virtualKey) = 0;
  // Negative while the key or button is down now.
  virtual int16_t GetAsyncKeyState(int32_t virtualKey) = 0;
  // The window that has the keyboard, among this program's; 0 when another
  // program's window has it.
  virtual WindowHandle GetActiveWindow() = 0;

  // Whether the window is shown on the screen.
  virtual bool IsWindowVisible(WindowHandle window) = 0;
  // The window's outer rectangle, frame included.
  virtual PixelRect GetWindowRect(WindowHandle window) = 0;
  // The window's inside, frame left out, from (0, 0) at its top-left corner.
  virtual PixelRect GetClientRect(WindowHandle window) = 0;
  // A point of the window's inside, as GetClientRect counts, on the screen.
  virtual PixelPoint ClientToScreen(WindowHandle window, PixelPoint point) = 0;
  // Moves, sizes and restacks the window; swp flags say which of these to skip.
  virtual void SetWindowPos(WindowHandle window, ZOrder insertAfter, int32_t x, int32_t y,
                            int32_t width, int32_t height, uint32_t flags) = 0;
  // Draws what is pending at once.
  virtual void UpdateWindow(WindowHandle window) = 0;
  virtual uint32_t GetWindowLong(WindowHandle window, WindowLongIndex index) = 0;
  // Style changes take effect on the frame at the next SetWindowPos with swp::kFrameChanged.
  virtual void SetWindowLong(WindowHandle window, WindowLongIndex index, uint32_t value) = 0;
  virtual void ShowWindow(WindowHandle window, ShowCommand command) = 0;
  // Removes one command from the window's system menu, if it has it.
  virtual void DeleteSystemMenuItem(WindowHandle window, uint32_t command) = 0;

  // Sends WM_TIMER with wParam id to the window every milliseconds until
  // KillTimer; setting a running timer again restarts it.
  virtual void SetTimer(WindowHandle window, uintptr_t id, uint32_t milliseconds) = 0;
  virtual void KillTimer(WindowHandle window, uintptr_t id) = 0;

  // Hands a message to the window's procedure now and returns its answer.
  virtual intptr_t SendMessage(WindowHandle window, uint32_t message, uintptr_t wParam,
                               intptr_t lParam) = 0;
  // Puts procedure in front of the window's messages; returns the procedure
  // that answered them until now. The window does not own procedure.
  virtual WindowProcedure* SetWindowProcedure(WindowHandle window, WindowProcedure* procedure) = 0;
  // Lets previous answer a message and returns its answer.
  virtual intptr_t CallWindowProcedure(WindowProcedure* previous, WindowHandle window,
                                       uint32_t message, uintptr_t wParam, intptr_t lParam) = 0;
};

}  // namespace orvane
