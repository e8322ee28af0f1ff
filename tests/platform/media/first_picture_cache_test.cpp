#include "platform/qt/media/first_picture_cache.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImageWriter>
#include <chrono>
#include <filesystem>

#include "platform/widgets/pointer_events.h"
#include "support/temp_folder.h"

namespace orvane::qt {
namespace {

using test_support::Solid;

constexpr QSize kSize{160, 120};

class FirstPictureCacheTest : public ::testing::Test {
 protected:
  std::string Clip(const std::string& name, std::string_view bytes = "a clip") const {
    return folder_.WriteFile(name, bytes);
  }
  QString KeptFile() const { return QString::fromStdString(folder_.PathOf("cache/ORVANE/first-picture.png")); }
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
  cache_.Remember(clip, Solid(kSize, Qt::red));
  QFile kept(KeptFile());
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  const QByteArray good = kept.readAll();
  kept.close();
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
