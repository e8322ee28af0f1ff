// An instance lock that another copy of the guide holds when a test says so.
#pragma once

#include "core/startup/instance_lock.h"

namespace orvane::test_support {

class FakeInstanceLock : public InstanceLock {
 public:
  bool TryAcquire() override { return !heldElsewhere; }
  bool heldElsewhere = false;
};

}  // namespace orvane::test_support
