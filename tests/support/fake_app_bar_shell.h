// A desktop shell for docking tests: records every request in a shared log and
// answers like a desktop with a configurable screen and other bars.
#pragma once

#include <string>
#include <vector>

#include "core/docking/app_bar_registry.h"
#include "core/docking/program_auto_hide_slots.h"

namespace orvane::test_support {

// One line per request, e.g. "ABM_QUERYPOS 2 (0,0,1024,768) -> (0,0,1024,768)".
std::string DescribeAppBarMessage(AppBarMessageCode message, const AppBarData& before,
                                  const AppBarData& after);
std::string DescribeRect(const PixelRect& rect);

// The shell's bookkeeping on a fake desk: a screen, other programs' bars
// and the auto-hide slots, all set by the test; reservations are the
// bookkeeping's own.
class FakeAppBarShell : public AppBarShell, private AppBarDesk {
 public:
  // log is shared with the other fakes so that one test sees their calls in order.
  explicit FakeAppBarShell(std::vector<std::string>& log) : log_(log) {}

  uint64_t Send(AppBarMessageCode message, AppBarData& data) override;

  // The screen minus the space other bars and the registered bars reserve.
  PixelRect WorkArea();
  // Another program's bar that holds depth pixels along the whole of edge.
  void AddOtherBar(AppBarPlace edge, int32_t depth);

  int32_t screenWidth = 1024;
  int32_t screenHeight = 768;
  // Space that bars of other programs already hold.
  std::vector<DockStrut> otherBars;
  // The auto-hide bar of each edge. Put another window here to make the
  // shell refuse a claim on that edge.
  ProgramAutoHideSlots autoHideSlots;

 private:
  DeskReading Read(WindowHandle bar) override;
  void Reserve(WindowHandle, AppBarPlace, const DockStrut&) override {}

  std::vector<std::string>& log_;
  // The fake desk tells no bar of changes.
  AppBarRegistry registry_{*this, autoHideSlots, [](WindowHandle, uint32_t, uintptr_t, intptr_t) {}};
};

}  // namespace orvane::test_support
