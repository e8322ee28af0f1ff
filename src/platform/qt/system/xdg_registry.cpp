#include "platform/qt/system/xdg_registry.h"

#include <QDir>
#include <QSettings>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "core/basics/path.h"
#include "core/basics/text_file.h"
#include "platform/qt/system/own_file.h"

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

// Each word reaches the script in printf's "%b" escapes (see ShellWord),
// which the script decodes first; then the entry, "$1", removes itself and
// the rest, the program and its arguments, is executed, so no path is ever
// read as script. The "x" keeps a word's line breaks at its end from being
// cut by the command substitution.
constexpr char kRunOnceScript[] =
    "for word do decoded=$(printf '%bx' \"$word\"); set -- \"$@\" \"${decoded%x}\"; shift; done; "
    "rm -f -- \"$1\"; shift; exec \"$@\"";

// What marks an entry as the guide's own.
constexpr char kOwnMark[] = "X-ORVANE-Guide-RunOnce=true";

// A word for the script: printable ASCII but the backslash as it is, every
// other byte as "\0" and three octal digits. A desktop entry is UTF-8 text,
// so this is how a path whose bytes are not UTF-8 gets through it unchanged.
QString ShellWord(const std::string& bytes) {
  QString word;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      word += QChar(byte);
    } else {
      word += QString::asprintf("\\0%03o", byte);
    }
  }
  return word;
}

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

// Whether a file at path may be written: nothing is there, or an entry that
// the guide wrote. Another program's entry, a link, a folder are left alone.
bool IsFreeOrOwn(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return true;
  const std::optional<std::string> text = ReadOwnFile(path, kMaxTextFileBytes);
  if (!text) return false;
  const std::vector<std::string> lines = SplitLines(*text);
  return std::find(lines.begin(), lines.end(), kOwnMark) != lines.end();
}

}  // namespace

RegistryPaths RegistryPaths::Default() {
  // The configuration folder from the environment's own bytes.
  const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
  const std::filesystem::path config =
      configHome.startsWith('/') ? std::filesystem::path(configHome.toStdString())
                                 : std::filesystem::path(qgetenv("HOME").toStdString()) / ".config";
  return {"/etc/ppp/peers", "/etc/NetworkManager/system-connections", (config / "autostart").string()};
}

XdgRegistry::XdgRegistry(RegistryPaths paths) : paths_(std::move(paths)) {}

std::optional<std::vector<std::string>> XdgRegistry::ValueNames(RegistryHive /*hive*/,
                                                                const std::string& subKey) {
  if (!SameRegistryKey(subKey, kDialUpEntriesKey)) return std::nullopt;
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

std::string XdgRegistry::RunOnceEntryPath(const std::string& name) const {
  // A name of the guide's own: "Guide.desktop" may well be another program's.
  return JoinPath(paths_.autostart, "orvane-guide-run-once-" + name + ".desktop");
}

bool XdgRegistry::WriteRunOnce(const std::string& name, const RunOnceCommand& command) {
  std::error_code error;
  std::filesystem::create_directories(paths_.autostart, error);
  const std::string entryPath = RunOnceEntryPath(name);
  if (!IsFreeOrOwn(entryPath)) return false;
  QStringList exec;
  for (const QString word : {"/bin/sh", "-c", kRunOnceScript, "sh"}) exec << ExecArgument(word);
  for (const std::string& word : {entryPath, command.program}) exec << ExecArgument(ShellWord(word));
  for (const std::string& argument : command.arguments) exec << ExecArgument(ShellWord(argument));
  const QString text = "[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=" + StringValue(QString::fromStdString(name)) + "\n"
                       "NoDisplay=true\n"
                       "X-GNOME-Autostart-enabled=true\n" +
                       QString(kOwnMark) + "\n"
                       "Exec=" + StringValue(exec.join(' ')) + "\n";
  try {
    WriteFileBytes(entryPath, text.toUtf8().toStdString());
    return true;
  } catch (const TextFileError&) {
    return false;
  }
}

}  // namespace orvane::qt
