#include "platform/qt/startup/flock_instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>

namespace orvane::qt {
namespace {

// The lock file, opened for the process's life and closed across exec, so a
// started installer does not hold the guide's lock.
int OpenLockFile(const QByteArray& path) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int descriptor =
        ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    struct stat status {};
    if (descriptor >= 0 && ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
      // The runtime folder's clean-up leaves files with the sticky bit alone.
      ::fchmod(descriptor, S_IRUSR | S_IWUSR | S_ISVTX);
      return descriptor;
    }
    if (descriptor >= 0) ::close(descriptor);
    // A link, a folder or a pipe where the lock belongs is no lock of a copy.
    if (::unlink(path.constData()) != 0) ::rmdir(path.constData());
  }
  return -1;
}

}  // namespace

FlockInstanceLock::FlockInstanceLock(QString folder) : folder_(std::move(folder)) {}

FlockInstanceLock::~FlockInstanceLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

QString FlockInstanceLock::DefaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

bool FlockInstanceLock::TryAcquire() {
  if (descriptor_ >= 0) return true;
  QDir().mkpath(folder_);
  const int descriptor = OpenLockFile(QFile::encodeName(QDir(folder_).filePath("orvane-guide.lock")));
  if (descriptor < 0) return true;
  if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
    descriptor_ = descriptor;
    return true;
  }
  const bool heldElsewhere = errno == EWOULDBLOCK;
  ::close(descriptor);
  return !heldElsewhere;
}

}  // namespace orvane::qt
