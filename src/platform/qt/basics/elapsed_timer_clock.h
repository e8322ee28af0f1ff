// The docking slide's clock on a monotonic Qt timer.
#pragma once

#include <QElapsedTimer>

#include "core/basics/clock.h"

namespace orvane::qt {

class ElapsedTimerClock : public Clock {
 public:
  ElapsedTimerClock() { timer_.start(); }
  int64_t NowMilliseconds() override { return timer_.elapsed(); }

 private:
  QElapsedTimer timer_;
};

}  // namespace orvane::qt
