/*
 * Checks that ThreadTestRunner runs the tests off the UI thread and their ending on the
 * application's thread, and that the UI event loop keeps running meanwhile.
 */
#include "platform/qt/guide/thread_test_runner.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <thread>

namespace orvane::qt {
namespace {

// Runs the event loop until done or five seconds have passed.
void ProcessEventsUntil(const bool& done) {
  // Limits the wait, so a runner that never finishes fails the test instead of hanging it.
  QElapsedTimer timer;
  timer.start();
  while (!done && timer.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST(ThreadTestRunnerTest, TestsRunOffTheUiThreadAndTheEndOnIt) {
  ThreadTestRunner runner;
  std::thread::id testsThread;
  QThread* finishedThread = nullptr;
  bool done = false;
  runner.Run([&] { testsThread = std::this_thread::get_id(); },
             [&] {
               finishedThread = QThread::currentThread();
               done = true;
             });
  // The end callback is expected on this thread, so events are run here until it sets done.
  ProcessEventsUntil(done);
  // Without done, the thread checks below would compare unset values.
  ASSERT_TRUE(done);
  EXPECT_NE(testsThread, std::this_thread::get_id());
  EXPECT_EQ(finishedThread, QCoreApplication::instance()->thread());
  EXPECT_FALSE(runner.Busy());
}

TEST(ThreadTestRunnerTest, TheUiThreadGoesOnWhileTestsTakeTheirTime) {
  ThreadTestRunner runner;
  bool done = false;
  int ticks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
  ticker.start(10);
  runner.Run([] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); }, [&] { done = true; });
  // Checked right after Run, while the 300 ms sleep is still going.
  EXPECT_TRUE(runner.Busy());
  ProcessEventsUntil(done);
  EXPECT_TRUE(done);
  // A 10 ms ticker over about 300 ms ticking more than 5 times shows the event loop was not
  // blocked.
  EXPECT_GT(ticks, 5);
}

}  // namespace
}  // namespace orvane::qt
