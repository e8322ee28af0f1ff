// The shell contract against the fake shell that the docking tests use, and
// against the bookkeeping as the layer shell uses it: one program's bars on
// an output that shows it nothing else, their auto-hide slots kept in the
// program.
#include "core/docking/app_bar_shell_contract.h"

#include <vector>

#include "core/docking/app_bar_registry.h"
#include "core/docking/program_auto_hide_slots.h"
#include "support/fake_app_bar_shell.h"

namespace orvane::test_support {
namespace {

// Two bars of one program with one shell, which keeps the rectangle each
// reserves: where their windows are does not matter.
class OneProgramHarness : public AppBarShellHarness {
 public:
  WindowHandle FirstBar() override { return 0x101; }
  WindowHandle SecondBar() override { return 0x102; }
  void Place(WindowHandle, const PixelRect&) override {}
};

class FakeShellHarness : public OneProgramHarness {
 public:
  AppBarShell& ShellOf(WindowHandle) override { return shell_; }
  void AddOtherDock(AppBarPlace edge, int32_t depth) override { shell_.AddOtherBar(edge, depth); }

 private:
  std::vector<std::string> log_;
  FakeAppBarShell shell_{log_};
};

// The layer shell's desk: the output alone, with no other program's zones.
class OutputAlone : public AppBarDesk {
 public:
  DeskReading Read(WindowHandle) override { return {1024, 768, {{0, 0, 1024, 768}}, {}, {}}; }
  void Reserve(WindowHandle, AppBarPlace, const DockStrut&) override {}
};

class LayerShellBookkeepingHarness : public OneProgramHarness {
 public:
  AppBarShell& ShellOf(WindowHandle) override { return registry_; }
  // The only docks a layer-shell client sees are its own program's.
  void AddOtherDock(AppBarPlace edge, int32_t depth) override {
    AppBarData data;
    data.hWnd = nextDock_++;
    registry_.Send(AppBarMessageCode::New, data);
    data.uEdge = static_cast<uint32_t>(edge);
    data.rc = ReservedRect(WholeEdgeStrut(edge, depth, 1024, 768), 1024, 768);
    registry_.Send(AppBarMessageCode::SetPos, data);
  }

 private:
  OutputAlone output_;
  ProgramAutoHideSlots slots_;
  AppBarRegistry registry_{output_, slots_, [](WindowHandle, uint32_t, uintptr_t, intptr_t) {}};
  WindowHandle nextDock_ = 0x201;
};

template <typename Harness>
std::unique_ptr<AppBarShellHarness> Make() {
  return std::make_unique<Harness>();
}

}  // namespace

ORVANE_APP_BAR_SHELL_CONTRACT(Fake, Make<FakeShellHarness>);
ORVANE_APP_BAR_SHELL_CONTRACT(LayerShellBookkeeping, Make<LayerShellBookkeepingHarness>);

}  // namespace orvane::test_support
