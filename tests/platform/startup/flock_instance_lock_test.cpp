#include "platform/qt/startup/lock_file_instance_lock.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orvane::qt {
namespace {

TEST(LockFileInstanceLockTest, OneCopyAtATime) {
  QTemporaryDir folder;
  auto first = std::make_unique<LockFileInstanceLock>(folder.path());
  LockFileInstanceLock second(folder.path());

  EXPECT_TRUE(first->TryAcquire());
  EXPECT_TRUE(first->TryAcquire());
  EXPECT_FALSE(second.TryAcquire());

  first.reset();
  EXPECT_TRUE(second.TryAcquire());
}

}  // namespace
}  // namespace orvane::qt
