#include "platform/qt/system/qt_settings_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "core/basics/text_file.h"
#include "core/system/settings_file.h"
#include "platform/qt/system/own_file.h"

namespace orvane::qt {
namespace {

// The file's text; none when it is no plain file of its own (a link, a pipe,
// a device, a folder, one too large), which reads as no settings and is never
// written over. A missing file is an empty one.
std::optional<std::string> ReadSettingsText(const QString& path) {
  return ReadOwnFile(QFile::encodeName(path).toStdString(), kMaxTextFileBytes);
}

// Waits up to wait for an exclusive flock on an open descriptor. The wait
// blocks in the kernel, which wakes the waiter as soon as the holder lets go;
// polling would miss every short gap of a writer that locks again at once,
// and give up while that writer goes on. A wait given up leaves its thread
// blocked on a copy of the descriptor, whose close lets go of the lock it may
// still get.
bool LockWithin(int descriptor, std::chrono::milliseconds wait) {
  if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return true;
  const int copy = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
  if (copy < 0) return false;
  auto granted = std::make_shared<std::promise<bool>>();
  std::future<bool> answer = granted->get_future();
  std::thread([copy, granted] {
    int result = 0;
    do {
      result = ::flock(copy, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    granted->set_value(result == 0);
    ::close(copy);
  }).detach();
  return answer.wait_for(wait) == std::future_status::ready && answer.get();
}

// An advisory lock on a file beside the settings file, held while the file is
// read, changed and written back, so that two writers at once (two guides, or
// any program that locks the same way) never drop each other's keys. Where
// that file cannot be opened (a folder or a link stands there) or is held
// beyond the wait, the settings folder itself is locked instead, which every
// guide in the same plight then shares. Each of them holds it for one edit
// only, so it is waited for at least the store's usual wait even when the
// lock file's wait is short: on a busy machine an edit can take that long.
// Without the lock file the edit also checks before it writes that nobody
// changed the file since it was read.
class EditLock {
 public:
  EditLock(const QString& lockFile, const QString& folder, std::chrono::milliseconds wait)
      : descriptor_(::open(QFile::encodeName(lockFile).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600)) {
    held_ = descriptor_ >= 0 && LockWithin(descriptor_, wait);
    if (held_) return;
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ >= 0) LockWithin(descriptor_, std::max(wait, QtSettingsStore::kLockWait));
  }
  ~EditLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  EditLock(const EditLock&) = delete;
  EditLock& operator=(const EditLock&) = delete;

  // Whether the lock file itself is held, so no writer that keeps the rule
  // can change the file meanwhile.
  bool Held() const { return held_; }

 private:
  int descriptor_;
  bool held_ = false;
};

}  // namespace

QtSettingsStore::QtSettingsStore(QString folder, std::chrono::milliseconds lockWait)
    : folder_(std::move(folder)), lockWait_(lockWait) {}

QString QtSettingsStore::DefaultFolder() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
      .filePath("ORVANE");
}

QString QtSettingsStore::FileOf(const std::string& application) const {
  return QDir(folder_).filePath(QString::fromStdString(application) + ".ini");
}

std::string QtSettingsStore::GetSetting(const std::string& application, const std::string& section,
                                        const std::string& key, const std::string& defaultValue) {
  const std::optional<std::string> text = ReadSettingsText(FileOf(application));
  if (!text) return defaultValue;
  return SettingsFile(*text).Value(section, key).value_or(defaultValue);
}

void QtSettingsStore::SaveSetting(const std::string& application, const std::string& section,
                                  const std::string& key, const std::string& value) {
  Edit(application, [&](SettingsFile& file) { file.SetValue(section, key, value); });
}

void QtSettingsStore::DeleteSetting(const std::string& application, const std::string& section,
                                    const std::string& key) {
  Edit(application, [&](SettingsFile& file) { file.RemoveValue(section, key); });
}

void QtSettingsStore::Edit(const std::string& application, const std::function<void(SettingsFile&)>& change) {
  const QString path = FileOf(application);
  QDir().mkpath(folder_);
  const EditLock lock(path + ".lock", folder_, lockWait_);
  // Unlocked, each write that finds the file changed since it was read starts
  // over from the new text; a writer that keeps changing it gives way at last.
  constexpr int kMostAttempts = 50;
  for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
    const std::optional<std::string> text = ReadSettingsText(path);
    if (!text) return;
    SettingsFile file(*text);
    change(file);
    const std::string changed = file.Text();
    if (changed == *text) return;
    if (!lock.Held() && ReadSettingsText(path) != text) continue;
    try {
      // Replaced whole or not at all: a full disk leaves the old file as it was.
      WriteFileBytes(QFile::encodeName(path).toStdString(), changed);
    } catch (const TextFileError&) {
      // Like any failed save: the guide goes on with what it had.
    }
    return;
  }
}

}  // namespace orvane::qt
