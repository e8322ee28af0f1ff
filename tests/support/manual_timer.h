// A timer that ticks only when a test says so.
#pragma once

#include <cassert>
#include <chrono>

#include "core/basics/timer.h"

namespace orvane::test_support {

class ManualTimer : public Timer {
 public:
  void Start(std::chrono::milliseconds interval) override {
    interval_ = interval;
    running_ = true;
  }
  void Stop() override { running_ = false; }
  bool Running() const override { return running_; }

  std::chrono::milliseconds Interval() const { return interval_; }
  // One tick, as the platform would give it; the timer must be running.
  void Tick() {
    assert(running_ && "a stopped timer does not tick");
    Fire();
  }
  // Ticks while running, at most count times; gives how many it gave.
  int TickTimes(int count) {
    int given = 0;
    for (; given < count && running_; ++given) Fire();
    return given;
  }

 private:
  std::chrono::milliseconds interval_{0};
  bool running_ = false;
};

}  // namespace orvane::test_support
