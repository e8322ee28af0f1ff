#include "platform/qt/system/qt_settings_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <chrono>
#include <thread>

#include "core/basics/text_file.h"
#include "core/system/settings_file.h"

namespace orvane::qt {
namespace {

// The file's text; none when it cannot be read as a plain file (a pipe, a
// device, a folder, one too large), which reads as no settings and is never
// written over. A missing file is an empty one.
std::optional<std::string> ReadSettingsText(const QString& path) {
  if (!QFileInfo::exists(path)) return std::string();
  try {
    return ReadFileBytes(QFile::encodeName(path).toStdString());
  } catch (const TextFileError&) {
    return std::nullopt;
  }
}

// An advisory lock on a file beside the settings file, held while the file is
// read, changed and written back, so that two writers at once (two guides, or
// any program that locks the same way) never drop each other's keys. A holder
// that never lets go delays a write by a moment, never freezes the guide.
class EditLock {
 public:
  explicit EditLock(const QString& path)
      : descriptor_(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600)) {
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    while (descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  ~EditLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  EditLock(const EditLock&) = delete;
  EditLock& operator=(const EditLock&) = delete;

 private:
  static constexpr std::chrono::seconds kLongestWait{2};
  int descriptor_;
};

}  // namespace

QtSettingsStore::QtSettingsStore(QString folder) : folder_(std::move(folder)) {}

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
  const EditLock lock(path + ".lock");
  const std::optional<std::string> text = ReadSettingsText(path);
  if (!text) return;
  SettingsFile file(*text);
  change(file);
  const std::string changed = file.Text();
  if (changed == *text) return;
  // Written whole beside the file and renamed over it, so a crash leaves the old file or the new one.
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly)) return;
  out.write(changed.data(), static_cast<qint64>(changed.size()));
  out.commit();
}

}  // namespace orvane::qt
