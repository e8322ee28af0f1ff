#include "platform/qt/media/first_picture_cache.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QFile>
#include <QImageWriter>
#include <chrono>
#include <filesystem>
#include <future>

#include "platform/widgets/pointer_events.h"
#include "support/temp_folder.h"

namespace orvane::qt {
namespace {

using test_support::Solid;

constexpr QSize kSize{160, 120};

uint32_t Crc32(const QByteArray& bytes) {
  uint32_t crc = 0xFFFFFFFF;
  for (const char byte : bytes) {
    crc ^= static_cast<uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

QByteArray BigEndian(uint32_t value) {
  QByteArray bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(value >> (24 - 8 * i));
  return bytes;
}

// A PNG with a private chunk of size bytes right after its header: still a
// sound picture to a decoder, which reads all of it.
QByteArray WithChunk(const QByteArray& png, int size) {
  constexpr int kAfterHeader = 8 + 4 + 4 + 13 + 4;
  const QByteArray typeAndData = "zzZz" + QByteArray(size, '\0');
  return png.left(kAfterHeader) + BigEndian(size) + typeAndData + BigEndian(Crc32(typeAndData)) +
         png.mid(kAfterHeader);
}

class FirstPictureCacheTest : public ::testing::Test {
 protected:
  std::string Clip(const std::string& name, std::string_view bytes = "a clip") const {
    return folder_.WriteFile(name, bytes);
  }
  QString KeptFile() const { return QString::fromStdString(folder_.PathOf("cache/ORVANE/first-picture.png")); }
  // The file's bytes once a picture is kept for the clip.
  QByteArray KeptPictureOf(const std::string& clip) const {
    cache_.Remember(clip, Solid(kSize, Qt::red));
    QFile kept(KeptFile());
    return kept.open(QIODevice::ReadOnly) ? kept.readAll() : QByteArray();
  }
  QColor Found(const std::string& clip) const {
    const std::optional<QImage> picture = cache_.Find(clip);
    if (!picture) return {};
    EXPECT_EQ(picture->size(), kSize);
    EXPECT_EQ(picture->format(), QImage::Format_RGBX8888);
    return picture->pixelColor(0, 0);
  }

  test_support::TempFolder folder_;
  FirstPictureCache cache_{KeptFile(), kSize};
};

TEST_F(FirstPictureCacheTest, KeepsOnePictureForTheClipItWasTakenFrom) {
  const std::string introduction = Clip("introduction.avi");
  const std::string other = Clip("other.avi");
  EXPECT_FALSE(cache_.Find(introduction));
  cache_.Remember(introduction, Solid(kSize, Qt::red));
  EXPECT_EQ(Found(introduction), QColor(Qt::red));
  EXPECT_FALSE(cache_.Find(other));
  // Another clip's picture takes its place.
  cache_.Remember(other, Solid(kSize, Qt::blue));
  EXPECT_EQ(Found(other), QColor(Qt::blue));
  EXPECT_FALSE(cache_.Find(introduction));
}

TEST_F(FirstPictureCacheTest, AClipThatChangedOrMovedHasNoPicture) {
  const struct {
    const char* change;
    std::function<std::string(const std::string&)> apply;  // gives the clip's path after the change
  } cases[] = {
      {"written again, longer",
       [&](const std::string&) { return Clip("introduction.avi", "a longer clip"); }},
      {"the same length, changed later",
       [&](const std::string& clip) {
         std::filesystem::last_write_time(clip, std::filesystem::last_write_time(clip) + std::chrono::seconds(1));
         return clip;
       }},
      {"moved",
       [&](const std::string& clip) {
         const std::string moved = folder_.PathOf("moved.avi");
         std::filesystem::rename(clip, moved);
         return moved;
       }},
      {"gone",
       [&](const std::string& clip) {
         std::filesystem::remove(clip);
         return clip;
       }},
  };
  for (const auto& [change, apply] : cases) {
    SCOPED_TRACE(change);
    const std::string clip = Clip("introduction.avi");
    cache_.Remember(clip, Solid(kSize, Qt::red));
    ASSERT_TRUE(cache_.Find(clip));
    EXPECT_FALSE(cache_.Find(apply(clip)));
  }
}

TEST_F(FirstPictureCacheTest, ADamagedOrForeignFileGivesNoPicture) {
  const std::string clip = Clip("introduction.avi");
  const QByteArray good = KeptPictureOf(clip);
  // A picture of another size, even one naming this clip.
  const auto otherSize = [&](QSize size) {
    QByteArray bytes;
    FirstPictureCache(QString::fromStdString(folder_.PathOf("elsewhere.png")), size).Remember(clip, Solid(size, Qt::red));
    QFile file(QString::fromStdString(folder_.PathOf("elsewhere.png")));
    if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
    return bytes;
  };
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"empty", {}},
      {"not a picture", "0: this is a speech file\r\n"},
      {"cut short", good.left(good.size() / 2)},
      {"larger", otherSize({1600, 1200})},
      {"smaller", otherSize({16, 12})},
  };
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    QFile file(KeptFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    EXPECT_FALSE(cache_.Find(clip));
  }
  // A picture of the right size that names no clip.
  ASSERT_TRUE(Solid(kSize, Qt::red).save(KeptFile()));
  EXPECT_FALSE(cache_.Find(clip));
}

TEST_F(FirstPictureCacheTest, AKeptFileFarLargerThanAnyPictureIsNotRead) {
  const std::string clip = Clip("introduction.avi");
  const QByteArray good = KeptPictureOf(clip);
  QFile kept(KeptFile());
  for (const int size : {1024, 4 * 1024 * 1024}) {
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly | QIODevice::Truncate));
    kept.write(WithChunk(good, size));
    kept.close();
    EXPECT_EQ(cache_.Find(clip).has_value(), size == 1024) << size;
  }
}

// Something other than the guide's own file in its place: a link (to a file
// of the user's, to a device) is never written through and never read; a
// pipe, or a link to one, never holds the guide waiting.
TEST_F(FirstPictureCacheTest, ALinkOrPipeInTheKeptFilesPlaceIsNeverFollowed) {
  const std::string clip = Clip("introduction.avi");
  const std::string kept = KeptFile().toStdString();
  const std::string usersFile = folder_.WriteFile("users-file.png", "the user's own");
  FirstPictureCache(QString::fromStdString(usersFile), kSize).Remember(clip, Solid(kSize, Qt::red));
  QFile users(QString::fromStdString(usersFile));
  ASSERT_TRUE(users.open(QIODevice::ReadOnly));
  const QByteArray usersBytes = users.readAll();
  users.close();
  const std::string pipe = folder_.PathOf("pipe");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  std::filesystem::create_directories(std::filesystem::path(kept).parent_path());
  for (const std::string& target : {usersFile, pipe}) {
    SCOPED_TRACE(target);
    std::filesystem::remove(kept);
    std::filesystem::create_symlink(target, kept);
    std::future<bool> found = std::async(std::launch::async, [&] { return cache_.Find(clip).has_value(); });
    if (found.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
      QFile writer(QString::fromStdString(target));
      writer.open(QIODevice::WriteOnly);  // lets the waiting read go, so the test can end
      FAIL() << "Find waited on " << target;
    }
    EXPECT_FALSE(found.get());
  }
  std::filesystem::remove(kept);
  ASSERT_EQ(mkfifo(kept.c_str(), 0600), 0);
  std::future<bool> found = std::async(std::launch::async, [&] { return cache_.Find(clip).has_value(); });
  if (found.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
    QFile writer(KeptFile());
    writer.open(QIODevice::WriteOnly);
    FAIL() << "Find waited on a pipe";
  }
  EXPECT_FALSE(found.get());
  // Remembering replaces the link with the guide's own file.
  std::filesystem::remove(kept);
  std::filesystem::create_symlink(usersFile, kept);
  cache_.Remember(clip, Solid(kSize, Qt::blue));
  ASSERT_TRUE(users.open(QIODevice::ReadOnly));
  EXPECT_EQ(users.readAll(), usersBytes);
  EXPECT_FALSE(std::filesystem::is_symlink(kept));
  EXPECT_EQ(Found(clip), QColor(Qt::blue));
}

TEST_F(FirstPictureCacheTest, APictureThatCannotBeWrittenIsNotKeptAndNothingFails) {
  const std::string clip = Clip("introduction.avi");
  // Its folder cannot be made: a file stands where the folder would be.
  folder_.WriteFile("blocked", "a file");
  const FirstPictureCache blocked(QString::fromStdString(folder_.PathOf("blocked/first-picture.png")), kSize);
  blocked.Remember(clip, Solid(kSize, Qt::red));
  EXPECT_FALSE(blocked.Find(clip));
  // Nor is a picture of a size it does not keep, or one for no clip.
  cache_.Remember(clip, Solid({16, 12}, Qt::red));
  cache_.Remember(folder_.PathOf("missing.avi"), Solid(kSize, Qt::red));
  EXPECT_FALSE(QFile::exists(KeptFile()));
}

}  // namespace
}  // namespace orvane::qt
