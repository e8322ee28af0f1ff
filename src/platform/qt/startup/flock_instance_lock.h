// The single-instance rule as a kernel lock (flock) on a file in the user's
// runtime folder. The kernel lets go of it when its holder ends, however it
// ends, so nothing a copy that ended left behind can keep the next one out.
#pragma once

#include <QString>

#include "core/startup/instance_lock.h"

namespace orvane::qt {

class FlockInstanceLock : public InstanceLock {
 public:
  // folder defaults to the user's runtime folder.
  explicit FlockInstanceLock(QString folder = DefaultFolder());
  ~FlockInstanceLock() override;
  FlockInstanceLock(const FlockInstanceLock&) = delete;
  FlockInstanceLock& operator=(const FlockInstanceLock&) = delete;
  static QString DefaultFolder();

  // False only while another running copy holds the lock. What the lock
  // file holds does not matter; something other than a file where it belongs
  // is removed; when no lock can be made at all, the guide is not kept from
  // starting.
  bool TryAcquire() override;

 private:
  QString folder_;
  int descriptor_ = -1;
};

}  // namespace orvane::qt
