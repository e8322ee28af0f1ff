// A desktop shell for docking tests.
#include "support/fake_app_bar_shell.h"

#include <cassert>

namespace orvane::test_support {

namespace {
// The window that other programs' bars stand for.
constexpr WindowHandle kOtherProgramsBar = 0xB0B;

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
  const uint64_t result = registry_.Send(message, data);
  log_.push_back(DescribeAppBarMessage(message, before, data));
  return result;
}

DeskReading FakeAppBarShell::Read(WindowHandle) {
  DeskReading reading{screenWidth, screenHeight, {}, {}, {}};
  for (const DockStrut& strut : otherBars) reading.strips.push_back({kOtherProgramsBar, strut});
  return reading;
}

PixelRect FakeAppBarShell::WorkArea() { return WorkAreaLeftBy(registry_.DeskOf(0)); }

void FakeAppBarShell::AddOtherBar(AppBarPlace edge, int32_t depth) {
  otherBars.push_back(WholeEdgeStrut(edge, depth, screenWidth, screenHeight));
}

}  // namespace orvane::test_support
