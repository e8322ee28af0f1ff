// A repeating timer on the user-interface thread: the scroller's redraws and
// a button's flash run on one, so tests drive them by hand instead of waiting.
#pragma once

#include <chrono>
#include <functional>
#include <utility>

namespace orvane {

class Timer {
 public:
  virtual ~Timer() = default;

  // Called on every tick, on the user-interface thread; replaces any earlier one.
  void SetTick(std::function<void()> tick) { tick_ = std::move(tick); }

  // Ticks every interval from now on; starting a running timer restarts it
  // with the new interval.
  virtual void Start(std::chrono::milliseconds interval) = 0;
  // No tick comes after Stop returns, not even one already due.
  virtual void Stop() = 0;
  virtual bool Running() const = 0;

 protected:
  void Fire() {
    if (tick_) tick_();
  }

 private:
  std::function<void()> tick_;
};

}  // namespace orvane
