#include "platform/qt/startup/flock_instance_lock.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <functional>

#include <gtest/gtest.h>

#include "platform/write_file.h"

namespace orvane::qt {
namespace {

class FlockInstanceLockTest : public ::testing::Test {
 protected:
  QString LockPath() const { return folder_.filePath("orvane-guide.lock"); }

  // Starts a copy in another process and gives what it said: "held" or "refused".
  std::string StartOtherCopy(QProcess& copy) {
    copy.start(ORVANE_INSTANCE_LOCK_HOLDER, {folder_.path()});
    if (!copy.waitForReadyRead(30000)) return "no answer";
    return copy.readLine().trimmed().toStdString();
  }
  static void Kill(QProcess& copy) {
    copy.kill();
    copy.waitForFinished(30000);
  }

  QTemporaryDir folder_;
};

TEST_F(FlockInstanceLockTest, OneCopyAtATimeInOneProcess) {
  auto first = std::make_unique<FlockInstanceLock>(folder_.path());
  FlockInstanceLock second(folder_.path());

  EXPECT_TRUE(first->TryAcquire());
  EXPECT_TRUE(first->TryAcquire());
  EXPECT_FALSE(second.TryAcquire());

  first.reset();
  EXPECT_TRUE(second.TryAcquire());
}

// Only a running copy keeps another out, and a killed one no longer does.
TEST_F(FlockInstanceLockTest, ALiveCopyHoldsTheLockUntilItIsKilled) {
  QProcess copy;
  ASSERT_EQ(StartOtherCopy(copy), "held");
  FlockInstanceLock lock(folder_.path());
  EXPECT_FALSE(lock.TryAcquire());
  Kill(copy);
  EXPECT_TRUE(lock.TryAcquire());

  QProcess late;
  EXPECT_EQ(StartOtherCopy(late), "refused");
  Kill(late);
}

// Whatever a copy that died left where the lock belongs never keeps the next one out.
TEST_F(FlockInstanceLockTest, WhatADeadCopyLeftBehindNeverBlocks) {
  const struct {
    const char* name;
    std::function<void(const QString&)> leave;
  } cases[] = {
      {"an empty file", [](const QString& path) { WriteFile(path, ""); }},
      {"random bytes", [](const QString& path) { WriteFile(path, QByteArray("\x8f\x00\xff\n\x01zz", 7)); }},
      {"another host's lock", [](const QString& path) { WriteFile(path, "4242\nGuide\nother-host\n"); }},
      {"this host's lock of a live process",
       [](const QString& path) { WriteFile(path, QByteArray::number(getpid()) + "\nGuide\n" + QSysInfo::machineHostName().toUtf8()); }},
      {"a folder", [](const QString& path) { QDir().mkpath(path); }},
      {"a link to nowhere", [](const QString& path) { QFile::link("/nonexistent/lock", path); }},
      {"a pipe", [](const QString& path) { mkfifo(QFile::encodeName(path).constData(), 0600); }},
  };
  for (const auto& c : cases) {
    QDir(folder_.path()).removeRecursively();
    QDir().mkpath(folder_.path());
    c.leave(LockPath());
    FlockInstanceLock lock(folder_.path());
    EXPECT_TRUE(lock.TryAcquire()) << c.name;
    // The lock is really held now: a second copy is kept out.
    EXPECT_FALSE(FlockInstanceLock(folder_.path()).TryAcquire()) << c.name;
  }
}

// The same after a real copy is killed while holding the lock (no clean exit).
TEST_F(FlockInstanceLockTest, ACopyKilledWithAnyLockContentNeverBlocks) {
  QProcess copy;
  ASSERT_EQ(StartOtherCopy(copy), "held");
  WriteFile(LockPath(), "garbage that no copy wrote");
  Kill(copy);
  EXPECT_TRUE(FlockInstanceLock(folder_.path()).TryAcquire());
}

}  // namespace
}  // namespace orvane::qt
