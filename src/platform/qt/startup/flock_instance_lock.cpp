#include "platform/qt/startup/lock_file_instance_lock.h"

#include <QDir>
#include <QStandardPaths>

namespace orvane::qt {

LockFileInstanceLock::LockFileInstanceLock(QString folder) : folder_(std::move(folder)) {}

QString LockFileInstanceLock::DefaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

bool LockFileInstanceLock::TryAcquire() {
  if (lock_ && lock_->isLocked()) return true;
  QDir().mkpath(folder_);
  lock_ = std::make_unique<QLockFile>(QDir(folder_).filePath("orvane-guide.lock"));
  // The lock's life is the process's: never treated as stale while we run.
  lock_->setStaleLockTime(0);
  return lock_->tryLock(0);
}

}  // namespace orvane::qt
