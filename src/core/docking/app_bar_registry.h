// The desktop shell's bookkeeping for one program's bars, the same on every
// desktop: which windows are bars and the message each is told by, the place
// each stands on and the strip it reserves, the one auto-hide bar of each
// edge, and the desk each bar last heard of. The desktop only shows the desk
// and keeps the reservations and the slots (AppBarDesk, AutoHideSlots).
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "core/docking/app_bar_desk.h"
#include "core/docking/app_bar_shell.h"
#include "core/docking/auto_hide_slots.h"

namespace orvane {

class AppBarRegistry : public AppBarShell {
 public:
  // Hands a notification to a bar's window.
  using Post =
      std::function<void(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)>;

  AppBarRegistry(AppBarDesk& desk, AutoHideSlots& slots, Post post);

  uint64_t Send(AppBarMessageCode message, AppBarData& data) override;

  // Where a bar stands: an edge, EdgeFloat, or EdgeNone for a window that is no bar.
  AppBarPlace PlaceOf(WindowHandle window) const;
  // The desk as bar sees it now: the desktop's strips of other windows, this
  // program's other bars as kept here, and the space the desktop keeps for
  // panels without a strip.
  DeskSpace DeskOf(WindowHandle bar);
  // Tells each bar whose view of the desk is no longer the one it last heard of.
  void DeskMayHaveChanged();
  // Tells every bar of code (an AppBarNotification) with lParam.
  void NotifyAll(uint32_t code, intptr_t lParam);

 private:
  struct Bar {
    uint32_t message = 0;
    AppBarPlace place = AppBarPlace::EdgeFloat;
    DockStrut strut;
    DeskSpace desk;  // as it was when the bar last heard of a change
  };
  AppBarPlace PlaceAfterSetPos(WindowHandle window, AppBarPlace edge, const DockStrut& strut);

  AppBarDesk& desk_;
  AutoHideSlots& slots_;
  Post post_;
  std::map<WindowHandle, Bar> bars_;
  // The space the window manager keeps on each edge for panels without a
  // strut, as last read while no bar of this program held the edge.
  EdgeDepths managerSpace_{};
};

}  // namespace orvane
