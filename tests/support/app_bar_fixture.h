// A TAppBar on the fake shell, window, clock and message boxes, all calls in one log.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/docking/app_bar.h"
#include "support/fake_docking.h"
#include "support/message_box_recorder.h"

namespace orvane::test_support {

class AppBarFixture : public ::testing::Test {
 protected:
  // The guide's own settings: right edge only, not topmost.
  void ExtendsAsGuide() {
    bar_.AllowedEdges = AllowRight;
    bar_.AlwaysOnTop = false;
    bar_.Extends(form_);
  }
  // The log lines from the first one that starts with prefix on.
  std::vector<std::string> LogFrom(const std::string& prefix) const {
    for (auto line = log_.begin(); line != log_.end(); ++line) {
      if (line->rfind(prefix, 0) == 0) return {line, log_.end()};
    }
    return {};
  }

  FakeDocking docking_;
  std::vector<std::string>& log_ = docking_.log;
  FakeAppBarShell& shell_ = docking_.shell;
  FakeWindowApi& windows_ = docking_.windows;
  FakeAppBarForm& form_ = docking_.form;
  FakeClock& clock_ = docking_.clock;
  MessageBoxRecorder boxes_;
  TAppBar bar_{docking_.Ports(boxes_)};
};

}  // namespace orvane::test_support
