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

// The entry removes itself, then becomes the program: "$1" is the entry,
// the rest the program and its arguments, so no path is ever read as script.
constexpr char kRunOnceScript[] = "rm -f -- \"$1\"; shift; exec \"$@\"";

// One argument of a desktop entry's Exec key: quoted when it holds a
// reserved character, with '"', '`', '$' and '\\' escaped inside the quotes,
// and "%" written "%%" so that it is no field code.
QString ExecArgument(const QString& argument) {
  static const QString kReserved = QStringLiteral(" \t\n\r\"'\\><~|&;$*?#()`");
  QString quoted;
  bool reserved = argument.isEmpty();
  for (const QChar c : argument) {
    reserved = reserved || kReserved.contains(c);
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c == '%' ? QStringLiteral("%%") : QString(c);
  }
  return reserved ? '"' + quoted + '"' : quoted;
}

// A string value of a desktop entry: its escapes keep it on one line.
QString StringValue(const QString& text) {
  QString value;
  for (const QChar c : text) {
    if (c == '\\') value += "\\\\";
    else if (c == '\n') value += "\\n";
    else if (c == '\r') value += "\\r";
    else if (c == '\t') value += "\\t";
    else value += c;
  }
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

bool XdgRegistry::WriteRunOnce(const std::string& name, const RunOnceCommand& command) {
  if (!QDir().mkpath(paths_.autostart)) return false;
  const QString entryPath = RunOnceEntryPath(name);
  QStringList exec = {"/bin/sh", "-c", kRunOnceScript, "sh", entryPath, QString::fromStdString(command.program)};
  for (const std::string& argument : command.arguments) exec << QString::fromStdString(argument);
  QStringList execArguments;
  for (const QString& argument : exec) execArguments << ExecArgument(argument);
  QSaveFile entry(entryPath);
  if (!entry.open(QIODevice::WriteOnly)) return false;
  const QString text = "[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=" + StringValue(QString::fromStdString(name)) + "\n"
                       "NoDisplay=true\n"
                       "X-GNOME-Autostart-enabled=true\n"
                       "Exec=" + StringValue(execArguments.join(' ')) + "\n";
  entry.write(text.toUtf8());
  return entry.commit();
}

}  // namespace orvane::qt
