// A desktop shell for docking tests: records every request in a shared log and
// answers like a desktop with a configurable screen and other bars.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/docking/app_bar_shell.h"
#include "core/docking/dock_space.h"

namespace orvane::test_support {

// One line per request, e.g. "ABM_QUERYPOS 2 (0,0,1024,768) -> (0,0,1024,768)".
std::string DescribeAppBarMessage(AppBarMessageCode message, const AppBarData& before,
                                  const AppBarData& after);
std::string DescribeRect(const PixelRect& rect);

class FakeAppBarShell : public AppBarShell {
 public:
  // log is shared with the other fakes so that one test sees their calls in order.
  explicit FakeAppBarShell(std::vector<std::string>& log) : log_(log) {}

  uint64_t Send(AppBarMessageCode message, AppBarData& data) override;

  // The screen minus the space other bars and the registered bars reserve.
  PixelRect WorkArea() const;
  // Another program's bar that holds depth pixels along the whole of edge.
  void AddOtherBar(AppBarPlace edge, int32_t depth);

  int32_t screenWidth = 1024;
  int32_t screenHeight = 768;
  // Space that bars of other programs already hold.
  std::vector<DockStrut> otherBars;
  // The auto-hide bar of each edge, 0 for none. Put another window here to
  // make the shell refuse a claim on that edge.
  std::array<WindowHandle, 4> autoHideBars{};
  // Registered bars and the rectangle and edge each reserves.
  std::map<WindowHandle, DockStrut> reserved;

 private:
  // The screen as window sees it: the other programs' bars and the other registered ones.
  DeskSpace DeskFor(WindowHandle window) const;

  std::vector<std::string>& log_;
};

}  // namespace orvane::test_support
