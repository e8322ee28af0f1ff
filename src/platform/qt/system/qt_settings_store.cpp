#include "platform/qt/system/qt_settings_store.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace orvane::qt {
namespace {

QString KeyPath(const std::string& section, const std::string& key) {
  return QString::fromStdString(section) + '/' + QString::fromStdString(key);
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
  QSettings settings(FileOf(application), QSettings::IniFormat);
  const QString path = KeyPath(section, key);
  if (!settings.contains(path)) return defaultValue;
  return settings.value(path).toString().toStdString();
}

void QtSettingsStore::SaveSetting(const std::string& application, const std::string& section,
                                  const std::string& key, const std::string& value) {
  QSettings settings(FileOf(application), QSettings::IniFormat);
  settings.setValue(KeyPath(section, key), QString::fromStdString(value));
}

void QtSettingsStore::DeleteSetting(const std::string& application, const std::string& section,
                                    const std::string& key) {
  QSettings settings(FileOf(application), QSettings::IniFormat);
  settings.remove(KeyPath(section, key));
}

}  // namespace orvane::qt
