#include "platform/qt/system/qt_system_services.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QRandomGenerator>
#include <QUrl>
#include <filesystem>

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

namespace fs = std::filesystem;

// A new name beside path that nothing has yet.
fs::path NameBeside(const fs::path& path) {
  return path.string() + ".partial-" + QString::number(QRandomGenerator::global()->generate(), 16).toStdString();
}

// The file is copied to a new name beside the destination (created
// exclusively, so never through a link) and renamed over it.
bool CopyFile(const fs::path& source, const fs::path& destination) {
  std::error_code error;
  const fs::path partial = NameBeside(destination);
  if (fs::copy_file(source, partial, error) && !error) {
    fs::rename(partial, destination, error);
    if (!error) return true;
  }
  fs::remove(partial, error);
  return false;
}

bool CopyRecursively(const fs::path& source, const fs::path& destination) {
  std::error_code error;
  if (!fs::is_directory(source, error)) return fs::exists(source, error) && CopyFile(source, destination);
  if (!fs::is_directory(destination, error) && !fs::create_directory(destination, error)) return false;
  for (fs::directory_iterator entry(source, error), end; entry != end; entry.increment(error)) {
    if (error || !CopyRecursively(entry->path(), destination / entry->path().filename())) return false;
  }
  return !error;
}

// A folder copied to a place where nothing stands is copied into a new
// folder beside it and renamed into place once whole: a copy cut short (a full
// disk) leaves nothing that a later run could take for a complete copy.
bool CopyWhole(const fs::path& source, const fs::path& destination) {
  std::error_code error;
  if (!fs::is_directory(source, error) || fs::exists(fs::symlink_status(destination, error))) {
    return CopyRecursively(source, destination);
  }
  fs::create_directories(destination.parent_path(), error);
  const fs::path partial = NameBeside(destination);
  // create_directory, not create_directories: the name must be new.
  if (!fs::create_directory(partial, error)) return false;
  if (CopyRecursively(source, partial)) {
    fs::rename(partial, destination, error);
    if (!error) return true;
  }
  fs::remove_all(partial, error);
  return false;
}

// The running program as the kernel names it, byte for byte.
std::string ExecutablePath() {
  std::error_code error;
  return fs::read_symlink("/proc/self/exe", error).string();
}

// The XDG data folder, from the environment's own bytes.
std::string DataFolder() {
  const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
  if (dataHome.startsWith('/')) return dataHome.toStdString();
  return (fs::path(qgetenv("HOME").toStdString()) / ".local" / "share").string();
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

SystemPaths SystemPaths::Default() {
  const std::string program = ExecutablePath();
  return {QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)).toStdString(),
          DataFolder(),
          "/usr/sbin",
          "/sbin",
          "/proc/self/mounts",
          program.empty() ? QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString()
                          : fs::path(program).parent_path().string()};
}

QtSystemServices::QtSystemServices(SystemPaths paths) : paths_(std::move(paths)) {}

std::string QtSystemServices::ExecutableBaseName() { return fs::path(ExecutablePath()).stem().string(); }

bool QtSystemServices::CopyItem(const std::string& source, const std::string& destination) {
  const fs::path from = ActualPath(source);
  fs::path to = ActualPath(destination);
  std::error_code error;
  // Into an existing folder, as the shell's copy does.
  if (fs::is_directory(to, error)) to /= from.filename();
  return CopyWhole(from, to);
}

bool QtSystemServices::FileExists(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::exists(ActualPath(path), error);
}

std::string QtSystemServices::ActualPath(const std::string& path) { return CaseBlindPath(path); }

bool QtSystemServices::CreateFolder(const std::string& path) {
  std::error_code error;
  const std::string folder = ActualPath(path);
  fs::create_directories(folder, error);
  return fs::is_directory(folder, error);
}

void QtSystemServices::RemoveFile(const std::string& path) {
  std::error_code error;
  const std::string file = ActualPath(path);
  if (!fs::is_directory(fs::symlink_status(file, error))) fs::remove(file, error);
}

std::optional<std::vector<std::string>> QtSystemServices::CdDriveRoots() {
  QFile table(QFile::decodeName(QByteArray::fromStdString(paths_.mountTable)));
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
  // The desktop's handler decides its own window state. The URL carries the
  // path's bytes exactly, whatever they are.
  const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(FileUrl(ActualPath(file))));
  return QDesktopServices::openUrl(url) ? kShellOpened : kShellFailed;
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
