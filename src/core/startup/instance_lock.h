// The single-instance rule: one running copy of the guide per user.
#pragma once

namespace orvane {

class InstanceLock {
 public:
  virtual ~InstanceLock() = default;
  // Takes the lock for this process's lifetime; false when another running
  // copy already holds it. Called before any window exists.
  virtual bool TryAcquire() = 0;
};

}  // namespace orvane
