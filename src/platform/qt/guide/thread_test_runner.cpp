#include "platform/qt/guide/thread_test_runner.h"

#include <QMetaObject>

namespace orvane::qt {

ThreadTestRunner::~ThreadTestRunner() {
  if (worker_.joinable()) worker_.join();
}

void ThreadTestRunner::Run(std::function<void()> tests, std::function<void()> finished) {
  if (worker_.joinable()) worker_.join();
  busy_ = true;
  worker_ = std::thread([this, tests = std::move(tests), finished = std::move(finished)]() mutable {
    tests();
    busy_ = false;
    // Queued to this object: dropped if the runner is gone by then.
    QMetaObject::invokeMethod(this, std::move(finished), Qt::QueuedConnection);
  });
}

}  // namespace orvane::qt
