// The docking slide's clock on a monotonic Qt timer.
#pragma once

#include <QElapsedTimer>
#include <QThread>

#include "core/basics/clock.h"

namespace orvane::qt {

class ElapsedTimerClock : public Clock {
 public:
  ElapsedTimerClock() { timer_.start(); }
  int64_t NowMilliseconds() override { return timer_.elapsed(); }
  void SleepUntil(int64_t milliseconds) override {
    const int64_t wait = milliseconds - timer_.elapsed();
    if (wait > 0) QThread::msleep(static_cast<unsigned long>(wait));
  }

 private:
  QElapsedTimer timer_;
};

}  // namespace orvane::qt
