// A TAppBar on the fake shell, window, clock and message boxes, all calls in one log.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/docking/app_bar.h"
#include "support/fake_docking.h"
#include "support/message_box_recorder.h"

namespace orvane::testing {

class AppBarFixture : public ::testing::Test {
 protected:
  // The guide's own settings: right edge only, not topmost.
  void ExtendsAsGuide() {
    bar.AllowedEdges = AllowRight;
    bar.AlwaysOnTop = false;
    bar.Extends(form);
  }
  // The log lines from the first one that starts with prefix on.
  std::vector<std::string> LogFrom(const std::string& prefix) const {
    for (auto line = log.begin(); line != log.end(); ++line) {
      if (line->rfind(prefix, 0) == 0) return {line, log.end()};
    }
    return {};
  }

  FakeDocking docking;
  std::vector<std::string>& log = docking.log;
  FakeAppBarShell& shell = docking.shell;
  FakeWindowApi& windows = docking.windows;
  FakeAppBarForm& form = docking.form;
  FakeClock& clock = docking.clock;
  MessageBoxRecorder boxes;
  TAppBar bar{docking.Ports(boxes)};
};

}  // namespace orvane::testing
