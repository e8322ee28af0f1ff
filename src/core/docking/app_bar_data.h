// The record and the message numbers that a bar and the desktop shell exchange.
#pragma once

#include <cstdint>

#include "core/docking/app_bar_types.h"

namespace orvane {

// The window message by which the shell tells a bar what changed (wParam: an
// AppBarNotification, lParam: its argument).
constexpr uint32_t AppBarNotifyMessage = 0x0464;

// Requests a bar sends to the shell.
enum class AppBarMessageCode : uint32_t {
  New = 0,
  Remove = 1,
  QueryPos = 2,
  SetPos = 3,
  Activate = 6,
  GetAutoHideBar = 7,
  SetAutoHideBar = 8,
  WindowPosChanged = 9,
};

// What the shell tells a bar through AppBarNotifyMessage.
enum AppBarNotification : uint32_t {
  StateChange = 0,
  PosChanged = 1,       // the free space on the edges changed
  FullScreenApp = 2,    // lParam nonzero: a full-screen application opened
  WindowArrange = 3,
};

// The record of one request, laid out like the shell's own 36-byte record.
struct AppBarData {
  uint32_t cbSize = 36;
  WindowHandle hWnd = 0;
  uint32_t uCallbackMessage = AppBarNotifyMessage;
  uint32_t uEdge = 0;
  PixelRect rc;
  int32_t lParam = 0;
};

// The edge argument of requests about the bar as a whole.
constexpr int32_t kAppBarNoEdge = 5;

// lParam of AppBarMessageCode::SetAutoHideBar.
constexpr int32_t kAppBarClaim = -1;
constexpr int32_t kAppBarRelease = 0;

}  // namespace orvane
