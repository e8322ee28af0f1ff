#include "platform/qt/system/xdg_registry.h"

#include <QDir>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace orvane::qt {
namespace {

QStringList PeerNames(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Readable, QDir::Name);
}

// Connections over a modem or PPP; Wi-Fi and wired ones are not dial-up entries.
QStringList DialUpConnectionNames(const QString& folder) {
  QStringList names;
  const QDir dir(folder);
  for (const QString& file : dir.entryList({"*.nmconnection"}, QDir::Files | QDir::Readable,
                                           QDir::Name)) {
    QSettings connection(dir.filePath(file), QSettings::IniFormat);
    const QString type = connection.value("connection/type").toString();
    if (type != "gsm" && type != "cdma" && type != "pppoe") continue;
    const QString id = connection.value("connection/id").toString();
    names << (id.isEmpty() ? file.chopped(QStringLiteral(".nmconnection").size()) : id);
  }
  return names;
}

// Quoting for one argument of a desktop entry's Exec key.
QString ExecArgument(const QString& argument) {
  QString quoted;
  for (const QChar c : argument) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return '"' + quoted + '"';
}

QString ShellSingleQuoted(QString text) { return '\'' + text.replace('\'', "'\\''") + '\''; }

// The Exec value: field codes "%" doubled, then the value's own escapes.
QString ExecValue(const QString& commandLine) {
  QString value = commandLine;
  value.replace('%', "%%");
  value.replace('\\', "\\\\");
  return value;
}

}  // namespace

RegistryPaths RegistryPaths::Default() {
  return {"/etc/ppp/peers", "/etc/NetworkManager/system-connections",
          QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
              .filePath("autostart")};
}

XdgRegistry::XdgRegistry(RegistryPaths paths) : paths_(std::move(paths)) {}

std::optional<std::vector<std::string>> XdgRegistry::ValueNames(RegistryHive /*hive*/,
                                                                const std::string& subKey) {
  if (QString::fromStdString(subKey).compare(kDialUpEntriesKey, Qt::CaseInsensitive) != 0) {
    return std::nullopt;
  }
  const bool peers = QDir(paths_.pppPeers).exists();
  const bool connections = QDir(paths_.networkManagerConnections).exists();
  if (!peers && !connections) return std::nullopt;
  std::vector<std::string> names;
  for (const QString& name : PeerNames(paths_.pppPeers) +
                                 DialUpConnectionNames(paths_.networkManagerConnections)) {
    names.push_back(name.toStdString());
  }
  return names;
}

QString XdgRegistry::RunOnceEntryPath(const std::string& name) const {
  return QDir(paths_.autostart).filePath(QString::fromStdString(name) + ".desktop");
}

bool XdgRegistry::WriteRunOnce(const std::string& name, const std::string& command) {
  if (!QDir().mkpath(paths_.autostart)) return false;
  const QString entryPath = RunOnceEntryPath(name);
  const QString script = "rm -f -- " + ShellSingleQuoted(entryPath) + "; exec " +
                         QString::fromStdString(command);
  QSaveFile entry(entryPath);
  if (!entry.open(QIODevice::WriteOnly)) return false;
  const QString text = "[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=" + QString::fromStdString(name) + "\n"
                       "NoDisplay=true\n"
                       "X-GNOME-Autostart-enabled=true\n"
                       "Exec=" + ExecValue("sh -c " + ExecArgument(script)) + "\n";
  entry.write(text.toUtf8());
  return entry.commit();
}

}  // namespace orvane::qt
