// A second copy for the instance lock's tests: takes the lock in the folder
// given, says "held" or "refused", and keeps what it took until it is killed.
#include <unistd.h>

#include <QString>
#include <cstdio>

#include "platform/qt/startup/flock_instance_lock.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  orvane::qt::FlockInstanceLock lock(QString::fromLocal8Bit(argv[1]));
  std::puts(lock.TryAcquire() ? "held" : "refused");
  std::fflush(stdout);
  for (;;) ::pause();
}
