#include "platform/qt/basics/qt_timer.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

namespace orvane::qt {
namespace {

TEST(QtTimerTest, TicksOnTheEventLoopUntilStopped) {
  QtTimer timer;
  QEventLoop loop;
  int ticks = 0;
  timer.SetTick([&] {
    if (++ticks == 3) {
      timer.Stop();
      loop.quit();
    }
  });
  timer.Start(std::chrono::milliseconds(1));
  EXPECT_TRUE(timer.Running());
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);  // a safety net only
  loop.exec();
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(timer.Running());
}

}  // namespace
}  // namespace orvane::qt
