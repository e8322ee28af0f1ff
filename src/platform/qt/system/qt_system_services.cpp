#include "platform/qt/system/qt_system_services.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "core/basics/path.h"

namespace orvane::qt {
namespace {

// ShellExecute's convention: above 32 is success.
constexpr int32_t kShellOpened = 42;
constexpr int32_t kShellFailed = 0;

// The mount table writes blanks and a few other characters as \ooo.
QString UnescapeMountField(const QString& field) {
  QString result;
  for (int i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      bool ok = false;
      const int code = field.mid(i + 1, 3).toInt(&ok, 8);
      if (ok) {
        result += QChar(code);
        i += 3;
        continue;
      }
    }
    result += field[i];
  }
  return result;
}

bool IsOpticalMount(const QString& device, const QString& fileSystem) {
  return device.startsWith("/dev/sr") || fileSystem == "iso9660" || fileSystem == "udf";
}

bool CopyRecursively(const QString& source, const QString& destination) {
  const QFileInfo info(source);
  if (info.isDir()) {
    if (!QDir().mkpath(destination)) return false;
    const QDir folder(source);
    for (const QString& entry :
         folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
      if (!CopyRecursively(folder.filePath(entry), QDir(destination).filePath(entry))) return false;
    }
    return true;
  }
  if (!info.exists()) return false;
  if (QFileInfo::exists(destination)) QFile::remove(destination);
  return QFile::copy(source, destination);
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

SystemPaths SystemPaths::Default() {
  return {QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
          QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
          "/usr/sbin",
          "/sbin",
          "/proc/self/mounts",
          QCoreApplication::applicationDirPath()};
}

QtSystemServices::QtSystemServices(SystemPaths paths) : paths_(std::move(paths)) {}

std::string QtSystemServices::DesktopFolder() { return paths_.desktop.toStdString(); }
std::string QtSystemServices::ProgramFilesFolder() { return paths_.programFiles.toStdString(); }
std::string QtSystemServices::SystemFolder() { return paths_.systemFolder.toStdString(); }
std::string QtSystemServices::WindowsFolder() { return paths_.windowsFolder.toStdString(); }
std::string QtSystemServices::DialUpLibraryName() { return "pppd"; }
std::string QtSystemServices::ProgramFolder() { return paths_.programFolder.toStdString(); }
std::string QtSystemServices::ExecutableBaseName() {
  return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
}

bool QtSystemServices::CopyItem(const std::string& source, const std::string& destination) {
  const QString from = Q(ActualPath(source));
  QString to = Q(ActualPath(destination));
  // Into an existing folder, as the shell's copy does.
  if (QFileInfo(to).isDir()) to = QDir(to).filePath(QFileInfo(from).fileName());
  return CopyRecursively(from, to);
}

bool QtSystemServices::FileExists(const std::string& path) {
  return !path.empty() && QFileInfo::exists(Q(ActualPath(path)));
}

std::string QtSystemServices::ActualPath(const std::string& path) {
  const QString wanted = Q(path);
  if (wanted.isEmpty() || QFileInfo::exists(wanted)) return path;
  const bool absolute = wanted.startsWith('/');
  QString found = absolute ? QStringLiteral("/") : QString();
  const QStringList parts = wanted.split('/', Qt::SkipEmptyParts);
  for (const QString& part : parts) {
    const QDir folder(found.isEmpty() ? QStringLiteral(".") : found);
    QString match;
    if (QFileInfo::exists(folder.filePath(part))) {
      match = part;
    } else {
      for (const QString& entry : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                   QDir::NoDotAndDotDot)) {
        if (entry.compare(part, Qt::CaseInsensitive) == 0) {
          match = entry;
          break;
        }
      }
    }
    if (match.isEmpty()) return path;
    found = found.isEmpty() || found.endsWith('/') ? found + match : found + '/' + match;
  }
  if (wanted.endsWith('/')) found += '/';
  return found.toStdString();
}

bool QtSystemServices::CreateFolder(const std::string& path) {
  return QDir().mkpath(Q(ActualPath(path)));
}

void QtSystemServices::RemoveFile(const std::string& path) { QFile::remove(Q(ActualPath(path))); }

std::optional<std::vector<std::string>> QtSystemServices::CdDriveRoots() {
  QFile table(paths_.mountTable);
  if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
  std::vector<std::string> roots;
  for (const QByteArray& line : table.readAll().split('\n')) {
    const QStringList fields = QString::fromUtf8(line).split(' ', Qt::SkipEmptyParts);
    if (fields.size() < 3 || !IsOpticalMount(fields[0], fields[2])) continue;
    roots.push_back(WithTrailingSeparator(UnescapeMountField(fields[1]).toStdString()));
  }
  return roots;
}

int32_t QtSystemServices::ShellOpen(const std::string& file, WindowShow /*show*/) {
  // The desktop's handler decides its own window state.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(Q(ActualPath(file)))) ? kShellOpened
                                                                               : kShellFailed;
}

bool QtSystemServices::StartProgram(const std::string& program,
                                    const std::vector<std::string>& arguments) {
  QStringList list;
  for (const std::string& argument : arguments) list << Q(argument);
  return QProcess::startDetached(Q(ActualPath(program)), list);
}

std::optional<int32_t> QtSystemServices::LastModifiedYear(const std::string& path) {
  const QDateTime modified = QFileInfo(Q(ActualPath(path))).lastModified();
  if (!modified.isValid()) return std::nullopt;
  return modified.date().year();
}

}  // namespace orvane::qt
