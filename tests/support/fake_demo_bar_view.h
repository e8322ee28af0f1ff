// The main window as a record of what was done to it.
#pragma once

#include <string>
#include <vector>

#include "core/guide/demo_bar_view.h"

namespace orvane::testing {

class FakeDemoBarView : public DemoBarView {
 public:
  void Load() override { calls.push_back("Load"); }
  void Show() override { calls.push_back("Show"); }
  std::vector<std::string> calls;
};

}  // namespace orvane::testing
