// A source of milliseconds for animations, so that tests run them on a fake clock.
#pragma once

#include <cstdint>

namespace orvane {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since an arbitrary start, never going back.
  virtual int64_t NowMilliseconds() = 0;
  // Returns once NowMilliseconds would read at least milliseconds, without
  // handling any event meanwhile.
  virtual void SleepUntil(int64_t milliseconds) = 0;
};

}  // namespace orvane
