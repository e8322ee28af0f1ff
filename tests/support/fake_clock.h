// A clock that moves by a fixed step at every reading, so a loop that waits
// for time to pass ends without sleeping.
#pragma once

#include <cstdint>

#include "core/basics/clock.h"

namespace orvane::test_support {

class FakeClock : public Clock {
 public:
  int64_t NowMilliseconds() override {
    const int64_t reading = now;
    now += stepPerReading;
    return reading;
  }

  // Moves the clock there at once.
  void SleepUntil(int64_t milliseconds) override {
    if (now < milliseconds) now = milliseconds;
  }

  int64_t now = 1000;
  int64_t stepPerReading = 400;
};

}  // namespace orvane::test_support
