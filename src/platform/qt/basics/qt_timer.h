// The core's timer on a QTimer of the user-interface thread.
#pragma once

#include <QTimer>

#include "core/basics/timer.h"

namespace orvane::qt {

class QtTimer : public Timer {
 public:
  QtTimer();

  void Start(std::chrono::milliseconds interval) override;
  void Stop() override;
  bool Running() const override;

 private:
  QTimer timer_;
};

}  // namespace orvane::qt
