// Runs the readiness tests of a test run away from the user-interface thread,
// so that the looping test clip keeps playing and drawing while a modem query
// or the telephone-line request takes its time.
#pragma once

#include <functional>

namespace orvane {

class TestRunner {
 public:
  virtual ~TestRunner() = default;
  // Runs tests on another thread and then finished on the user-interface
  // thread, once tests has returned. tests must not throw. One run at a
  // time: Run is called again only after finished has been called.
  virtual void Run(std::function<void()> tests, std::function<void()> finished) = 0;
};

}  // namespace orvane
