// The small values the docking subsystem passes around: window handles,
// screen rectangles in pixels and the places a bar can stand.
#pragma once

#include <cstdint>

namespace orvane {

// A top-level window as the desktop names it; 0 names no window.
using WindowHandle = uint64_t;

// A point on the screen, in pixels.
struct PixelPoint {
  int32_t X = 0;
  int32_t Y = 0;
  bool operator==(const PixelPoint&) const = default;
};

// Screen pixels, right and bottom exclusive.
struct PixelRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;

  int32_t Width() const { return Right - Left; }
  int32_t Height() const { return Bottom - Top; }
  bool operator==(const PixelRect&) const = default;
};

// Where a bar stands. The four edges share their numbers with the shell's edges.
enum class AppBarPlace : int32_t {
  EdgeLeft = 0,
  EdgeTop = 1,
  EdgeRight = 2,
  EdgeBottom = 3,
  EdgeNone = 4,   // not registered; as a proposal: no move in progress
  EdgeFloat = 5,  // a captioned window that reserves no desktop space
};

// The screen's four edges, in the order of their numbers.
inline constexpr AppBarPlace kScreenEdges[] = {AppBarPlace::EdgeLeft, AppBarPlace::EdgeTop,
                                               AppBarPlace::EdgeRight, AppBarPlace::EdgeBottom};

// One of the screen's four edges: neither floating nor unregistered.
constexpr bool IsRealEdge(AppBarPlace place) {
  return place >= AppBarPlace::EdgeLeft && place <= AppBarPlace::EdgeBottom;
}

// Bits of TAppBar::AllowedEdges. Right is 2 and top is 4, unlike the place numbers.
enum AllowedEdge : int32_t {
  AllowLeft = 1,
  AllowRight = 2,
  AllowTop = 4,
  AllowBottom = 8,
  AllowFloat = 16,
  AllowAll = 31,
};

// Values of TAppBar::TaskbarButton: when the window has a taskbar button.
enum TaskbarButtonMode : int32_t {
  TaskbarButtonAlways = 0,
  TaskbarButtonNever = 1,
  TaskbarButtonWhenFloating = 2,
};

}  // namespace orvane
