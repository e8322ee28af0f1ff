// The desktop shell's bookkeeping for one program's bars.
#include "core/docking/app_bar_registry.h"

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "core/docking/auto_hide_holder.h"

namespace orvane {

AppBarRegistry::AppBarRegistry(AppBarDesk& desk, AutoHideSlots& slots, Post post)
    : desk_(desk), slots_(slots), post_(std::move(post)) {}

uint64_t AppBarRegistry::Send(AppBarMessageCode message, AppBarData& data) {
  const auto edge = static_cast<AppBarPlace>(data.uEdge);
  switch (message) {
    case AppBarMessageCode::New: {
      if (bars_.count(data.hWnd) != 0) return 0;
      DeskSpace desk = DeskOf(data.hWnd);
      bars_.emplace(data.hWnd, Bar{data.uCallbackMessage, AppBarPlace::EdgeFloat, {}, std::move(desk)});
      return 1;
    }
    case AppBarMessageCode::Remove:
      // The auto-hide slot stays with the window: the Windows shell keeps
      // auto-hide bars apart from its list of bars, and only a release frees one.
      if (bars_.erase(data.hWnd) != 0) desk_.Reserve(data.hWnd, AppBarPlace::EdgeNone, {});
      return 1;
    case AppBarMessageCode::QueryPos:
    case AppBarMessageCode::SetPos: {
      const DeskSpace desk = DeskOf(data.hWnd);
      data.rc = FreeDockRect(data.rc, edge, desk);
      const auto bar = bars_.find(data.hWnd);
      if (message == AppBarMessageCode::QueryPos || bar == bars_.end()) return 0;
      // What a bar last heard about stays as it was: the desk may have changed
      // since the query its rectangle came from.
      bar->second.strut = StrutOfDockedRect(data.rc, edge, desk.screenWidth, desk.screenHeight);
      bar->second.place = PlaceAfterSetPos(data.hWnd, edge, bar->second.strut);
      desk_.Reserve(data.hWnd, bar->second.place, bar->second.strut);
      return 0;
    }
    case AppBarMessageCode::GetAutoHideBar:
      return IsRealEdge(edge) ? slots_.Holder(edge) : 0;
    case AppBarMessageCode::SetAutoHideBar: {
      if (!IsRealEdge(edge)) return 0;
      const std::optional<WindowHandle> after =
          AutoHideHolderAfter(slots_.Holder(edge), data.hWnd, data.lParam != kAppBarRelease);
      return after && slots_.Give(edge, *after) ? 1 : 0;
    }
    case AppBarMessageCode::Activate:
    case AppBarMessageCode::WindowPosChanged:
      // The desktop stacks and tracks bars by itself.
      return 0;
  }
  return 0;
}

AppBarPlace AppBarRegistry::PlaceAfterSetPos(WindowHandle window, AppBarPlace edge,
                                             const DockStrut& strut) {
  if (!IsRealEdge(edge)) return AppBarPlace::EdgeFloat;
  if (strut.depth > 0) return edge;
  // An auto-hide bar reserves nothing and names no edge of its own: it
  // stands on the edge whose slot it holds.
  for (const AppBarPlace slot : kScreenEdges) {
    if (slots_.Holder(slot) == window) return slot;
  }
  return AppBarPlace::EdgeFloat;
}

AppBarPlace AppBarRegistry::PlaceOf(WindowHandle window) const {
  const auto bar = bars_.find(window);
  return bar != bars_.end() ? bar->second.place : AppBarPlace::EdgeNone;
}

DeskSpace AppBarRegistry::DeskOf(WindowHandle bar) {
  DeskReading reading = desk_.Read(bar);
  // This program's bars count as kept here, whatever the desktop shows of them yet.
  std::erase_if(reading.strips,
                [this](const WindowStrip& strip) { return bars_.count(strip.window) != 0; });
  std::array<bool, 4> heldByABar{};
  for (const auto& [window, other] : bars_) {
    if (other.strut.depth <= 0) continue;
    reading.strips.push_back({window, other.strut});
    heldByABar[static_cast<size_t>(other.strut.edge)] = true;
  }
  // Where a bar of this program holds a strip the work area includes it and
  // hides the window manager's own panels: what was read before stands.
  const EdgeDepths managerSpace = ManagerSpaceIn(reading);
  for (size_t edge = 0; edge < managerSpace.size(); ++edge) {
    if (!heldByABar[edge]) managerSpace_[edge] = managerSpace[edge];
  }
  return DeskSeenBy(bar, reading, managerSpace_);
}

void AppBarRegistry::DeskMayHaveChanged() {
  for (auto& [window, bar] : bars_) {
    DeskSpace desk = DeskOf(window);
    if (desk == bar.desk) continue;
    bar.desk = std::move(desk);
    post_(window, bar.message, AppBarNotification::PosChanged, 0);
  }
}

void AppBarRegistry::NotifyAll(uint32_t code, intptr_t lParam) {
  for (const auto& [window, bar] : bars_) post_(window, bar.message, code, lParam);
}

}  // namespace orvane
