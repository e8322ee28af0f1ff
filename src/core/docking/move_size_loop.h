// The modal move and size loop that a window's frame runs when the user drags
// it, for desktops where a program moves and sizes its own undecorated
// windows: the window's procedure sees the same messages in the same order as
// under a desktop that runs the loop itself.
#pragma once

#include "core/docking/window_api.h"

namespace orvane {

// One loop at a time for one window, on the user-interface thread.
class MoveSizeLoop {
 public:
  MoveSizeLoop(WindowApi& windows, WindowHandle window) : windows_(windows), window_(window) {}

  // The primary button went down at point: asks the window's procedure what
  // lies there (WM_NCHITTEST). A caption starts a move, a sizing border
  // sizing at that border, both after WM_ENTERSIZEMOVE. Returns whether a
  // loop started; the caller then holds the pointer and hands every position
  // to Track and the release to End.
  bool Begin(PixelPoint point);
  // The window follows the pointer: moved on by how far the pointer went
  // since the last position, or its dragged border by how far it went since
  // Begin, within the track sizes of WM_GETMINMAXINFO. The rectangle goes
  // through WM_MOVING or WM_SIZING, which may change it, and the window is
  // placed on what comes back.
  void Track(PixelPoint point);
  // WM_EXITSIZEMOVE, with the window where the last Track left it.
  void End();
  bool Running() const { return mode_ != Mode::Idle; }

 private:
  enum class Mode { Idle, Moving, Sizing };

  PixelRect Sized(PixelPoint offset) const;

  WindowApi& windows_;
  WindowHandle window_;
  Mode mode_ = Mode::Idle;
  uintptr_t side_ = 0;  // a sizing_side while sizing
  PixelPoint start_;
  PixelPoint last_;
  PixelRect startRect_;
  PixelRect rect_;  // where the window was last placed
  MinMaxInfo limits_;
};

// The answer of a window's own procedure to WM_NCHITTEST where the window
// draws its own frame: nowhere outside the window, its inside, and between
// them a plain border, or for a window with a thick frame a sizing border
// (a corner's within 16 pixels of the window's corner).
intptr_t DefaultNcHitTest(WindowApi& windows, WindowHandle window, PixelPoint point);

}  // namespace orvane
