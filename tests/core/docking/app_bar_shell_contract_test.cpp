// The shell contract against the fake shell that the docking tests use.
#include "core/docking/app_bar_shell_contract.h"

#include <vector>

#include "support/fake_app_bar_shell.h"

namespace orvane::test_support {
namespace {

class FakeShellHarness : public AppBarShellHarness {
 public:
  WindowHandle FirstBar() override { return 0x101; }
  WindowHandle SecondBar() override { return 0x102; }
  AppBarShell& ShellOf(WindowHandle) override { return shell_; }
  // The fake keeps the rectangle a bar reserves; where its window is does not matter.
  void Place(WindowHandle, const PixelRect&) override {}
  void AddOtherDock(AppBarPlace edge, int32_t depth) override { shell_.AddOtherBar(edge, depth); }

 private:
  std::vector<std::string> log_;
  FakeAppBarShell shell_{log_};
};

}  // namespace

std::unique_ptr<AppBarShellHarness> MakeShellHarness() { return std::make_unique<FakeShellHarness>(); }

ORVANE_APP_BAR_SHELL_CONTRACT(Fake);

}  // namespace orvane::test_support
