// A desktop shell for docking tests.
#include "support/fake_app_bar_shell.h"

#include <cassert>
#include <optional>

#include "core/docking/auto_hide_holder.h"

namespace orvane::test_support {

namespace {
const char* Name(AppBarMessageCode message) {
  switch (message) {
    case AppBarMessageCode::New: return "ABM_NEW";
    case AppBarMessageCode::Remove: return "ABM_REMOVE";
    case AppBarMessageCode::QueryPos: return "ABM_QUERYPOS";
    case AppBarMessageCode::SetPos: return "ABM_SETPOS";
    case AppBarMessageCode::Activate: return "ABM_ACTIVATE";
    case AppBarMessageCode::GetAutoHideBar: return "ABM_GETAUTOHIDEBAR";
    case AppBarMessageCode::SetAutoHideBar: return "ABM_SETAUTOHIDEBAR";
    case AppBarMessageCode::WindowPosChanged: return "ABM_WINDOWPOSCHANGED";
  }
  return "?";
}
}  // namespace

std::string DescribeRect(const PixelRect& rect) {
  return "(" + std::to_string(rect.Left) + "," + std::to_string(rect.Top) + "," +
         std::to_string(rect.Right) + "," + std::to_string(rect.Bottom) + ")";
}

std::string DescribeAppBarMessage(AppBarMessageCode message, const AppBarData& before,
                                  const AppBarData& after) {
  std::string line = std::string(Name(message)) + " " + std::to_string(before.uEdge);
  switch (message) {
    case AppBarMessageCode::SetAutoHideBar:
      line += before.lParam != 0 ? " TRUE" : " FALSE";
      break;
    case AppBarMessageCode::QueryPos:
    case AppBarMessageCode::SetPos:
      line += " " + DescribeRect(before.rc);
      if (after.rc != before.rc) line += " -> " + DescribeRect(after.rc);
      break;
    case AppBarMessageCode::New:
    case AppBarMessageCode::Remove:
    case AppBarMessageCode::Activate:
    case AppBarMessageCode::GetAutoHideBar:
    case AppBarMessageCode::WindowPosChanged:
      break;
  }
  return line;
}

uint64_t FakeAppBarShell::Send(AppBarMessageCode message, AppBarData& data) {
  assert(data.cbSize == 36 && data.uCallbackMessage == AppBarNotifyMessage);
  const AppBarData before = data;
  uint64_t result = 0;
  const auto edge = static_cast<AppBarPlace>(data.uEdge);
  switch (message) {
    case AppBarMessageCode::New:
      result = reserved.emplace(data.hWnd, DockStrut{}).second ? 1 : 0;
      break;
    case AppBarMessageCode::Remove:
      reserved.erase(data.hWnd);
      result = 1;
      break;
    case AppBarMessageCode::QueryPos:
      data.rc = FreeDockRect(data.rc, edge, DeskFor(data.hWnd));
      break;
    case AppBarMessageCode::SetPos:
      data.rc = FreeDockRect(data.rc, edge, DeskFor(data.hWnd));
      if (reserved.count(data.hWnd) != 0) {
        reserved[data.hWnd] = StrutOfDockedRect(data.rc, edge, screenWidth, screenHeight);
      }
      break;
    case AppBarMessageCode::GetAutoHideBar:
      result = IsRealEdge(edge) ? autoHideBars[data.uEdge] : 0;
      break;
    case AppBarMessageCode::SetAutoHideBar: {
      if (!IsRealEdge(edge)) break;
      WindowHandle& holder = autoHideBars[data.uEdge];
      const std::optional<WindowHandle> after =
          AutoHideHolderAfter(holder, data.hWnd, data.lParam != kAppBarRelease);
      if (!after) break;
      holder = *after;
      result = 1;
      break;
    }
    case AppBarMessageCode::Activate:
    case AppBarMessageCode::WindowPosChanged:
      break;
  }
  log_.push_back(DescribeAppBarMessage(message, before, data));
  return result;
}

DeskSpace FakeAppBarShell::DeskFor(WindowHandle window) const {
  DeskSpace desk{screenWidth, screenHeight, {}, otherBars};
  for (const auto& [bar, strut] : reserved) {
    if (bar != window) desk.docks.push_back(strut);
  }
  return desk;
}

PixelRect FakeAppBarShell::WorkArea() const { return WorkAreaLeftBy(DeskFor(0)); }

void FakeAppBarShell::AddOtherBar(AppBarPlace edge, int32_t depth) {
  otherBars.push_back(WholeEdgeStrut(edge, depth, screenWidth, screenHeight));
}

}  // namespace orvane::test_support
