#include "platform/qt/media/first_picture_cache.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QStandardPaths>
#include <chrono>
#include <filesystem>
#include <string>
#include <utility>

#include "core/basics/text_file.h"
#include "platform/qt/system/own_file.h"

namespace orvane::qt {
namespace {

// The PNG text entry that names the clip the picture belongs to.
constexpr const char* kClipEntry = "Clip";
// Far more than a PNG of the player's size ever takes, even uncompressed: a
// larger file is none of the guide's and is not read.
constexpr size_t kMostBytes = 256 * 1024;

// What tells this clip's file apart from any other, or from itself changed:
// a digest, since a picture's text entries keep neither line ends nor runs of
// spaces.
std::optional<QString> IdentityOf(const std::string& clip) {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::absolute(clip, error);
  if (error) return std::nullopt;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  const auto changed = std::filesystem::last_write_time(path, error);
  if (error) return std::nullopt;
  const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(changed.time_since_epoch()).count();
  const std::string identity = path.string() + '\0' + std::to_string(size) + '\0' + std::to_string(ticks);
  return QString::fromLatin1(
      QCryptographicHash::hash(QByteArray::fromStdString(identity), QCryptographicHash::Sha256).toHex());
}

}  // namespace

FirstPictureCache::FirstPictureCache(QString file, QSize pictureSize)
    : file_(std::move(file)), pictureSize_(pictureSize) {}

QString FirstPictureCache::UserFile() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
      .filePath("ORVANE/Guide/first-picture.png");
}

std::optional<QImage> FirstPictureCache::Find(const std::string& clip) const {
  const std::optional<QString> identity = IdentityOf(clip);
  if (!identity) return std::nullopt;
  const std::optional<std::string> bytes = ReadOwnFile(QFile::encodeName(file_).toStdString(), kMostBytes);
  if (!bytes || bytes->empty()) return std::nullopt;
  QByteArray data = QByteArray::fromStdString(*bytes);
  QBuffer buffer(&data);
  QImageReader reader(&buffer, "png");
  // Read from the header: a picture of any other size is not decoded at all.
  if (reader.size() != pictureSize_ || reader.text(kClipEntry) != *identity) return std::nullopt;
  const QImage picture = reader.read();
  if (picture.size() != pictureSize_) return std::nullopt;
  return picture.convertToFormat(QImage::Format_RGBX8888);
}

void FirstPictureCache::Remember(const std::string& clip, const QImage& picture) const {
  const std::optional<QString> identity = IdentityOf(clip);
  if (!identity || picture.size() != pictureSize_) return;
  // Made in memory first: a full disk then fails a plain write, which
  // libpng would have reported on the console.
  QBuffer encoded;
  encoded.open(QIODevice::WriteOnly);
  QImageWriter writer(&encoded, "png");
  writer.setText(kClipEntry, *identity);
  if (!writer.write(picture) || !QDir().mkpath(QFileInfo(file_).absolutePath())) return;
  try {
    // Beside it and renamed over, so it is never half written and a link
    // planted in its place is replaced, never written through.
    WriteFileBytes(QFile::encodeName(file_).toStdString(), encoded.data().toStdString());
  } catch (const TextFileError&) {
  }
}

}  // namespace orvane::qt
