#include "platform/qt/basics/qt_timer.h"

namespace orvane::qt {

QtTimer::QtTimer() {
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Fire(); });
}

void QtTimer::Start(std::chrono::milliseconds interval) { timer_.start(interval); }

void QtTimer::Stop() { timer_.stop(); }

bool QtTimer::Running() const { return timer_.isActive(); }

}  // namespace orvane::qt
