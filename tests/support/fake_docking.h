// The docking ports on fakes, for tests of the docking object and of its users:
// one shell, one window with its form, one clock and the hook, all in one log.
#pragma once

#include <string>
#include <vector>

#include "core/docking/app_bar.h"
#include "core/docking/cb_app_bar.h"
#include "support/fake_app_bar_shell.h"
#include "support/fake_clock.h"
#include "support/fake_window_api.h"

namespace orvane::test_support {

struct FakeDocking {
  AppBarPorts Ports(MessageBoxes& boxes) { return {shell, windows, clock, boxes, hook}; }

  std::vector<std::string> log;
  FakeAppBarShell shell{log};
  FakeWindowApi windows{log};
  FakeAppBarForm form{windows, log};
  FakeClock clock;
  CBAppBar hook{windows};
};

}  // namespace orvane::test_support
