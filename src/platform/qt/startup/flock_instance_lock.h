// The single-instance rule as a lock file in the user's runtime folder.
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

#include "core/startup/instance_lock.h"

namespace orvane::qt {

class LockFileInstanceLock : public InstanceLock {
 public:
  // folder defaults to the user's runtime folder.
  explicit LockFileInstanceLock(QString folder = DefaultFolder());
  static QString DefaultFolder();

  // A lock left by a copy that died is taken over.
  bool TryAcquire() override;

 private:
  QString folder_;
  std::unique_ptr<QLockFile> lock_;
};

}  // namespace orvane::qt
