#include "platform/qt/system/qt_settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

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
  const std::optional<std::string> text = ReadSettingsText(path);
  if (!text) return;
  SettingsFile file(*text);
  change(file);
  const std::string changed = file.Text();
  if (changed == *text) return;
  QDir().mkpath(folder_);
  // Written whole beside the file and renamed over it, so a crash leaves the old file or the new one.
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly)) return;
  out.write(changed.data(), static_cast<qint64>(changed.size()));
  out.commit();
}

}  // namespace orvane::qt
