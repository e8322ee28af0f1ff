// Runs a test run's tests on a thread of their own and its end on the
// user-interface thread, so the window keeps drawing the test clip meanwhile.
#pragma once

#include <QObject>
#include <atomic>
#include <thread>

#include "core/guide/test_runner.h"

namespace orvane::qt {

class ThreadTestRunner : public QObject, public TestRunner {
  Q_OBJECT

 public:
  ThreadTestRunner() = default;
  // Waits for a run still under way; see Busy.
  ~ThreadTestRunner() override;

  void Run(std::function<void()> tests, std::function<void()> finished) override;

  // A run's tests are still under way. Whoever ends the program meanwhile
  // must not wait for them: a request to a dead route takes its time limit.
  bool Busy() const { return busy_; }

 private:
  std::thread worker_;
  std::atomic<bool> busy_ = false;
};

}  // namespace orvane::qt
