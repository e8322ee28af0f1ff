#include "platform/qt/widgets/qt_picture.h"

#include <gtest/gtest.h>

#include "platform/widgets/pointer_events.h"
#include "support/temp_folder.h"

namespace orvane::qt {
namespace {

TEST(QtPictureTest, APictureFromAFileIsReadWhenFirstAskedForAndKept) {
  test_support::TempFolder folder;
  const QString path = QString::fromStdString(folder.PathOf("face.png"));
  ASSERT_TRUE(test_support::Solid({4, 3}, Qt::red).save(path));
  const PictureRef picture = PictureFromFile(path);
  ASSERT_NE(picture, nullptr);
  // Not read yet: what the file holds when the picture is first drawn is what shows.
  ASSERT_TRUE(test_support::Solid({8, 5}, Qt::blue).save(path));
  EXPECT_EQ(ImageOf(picture).size(), QSize(8, 5));
  EXPECT_EQ(ImageOf(picture).pixelColor(0, 0), QColor(Qt::blue));
  ASSERT_TRUE(test_support::Solid({2, 2}, Qt::green).save(path));
  EXPECT_EQ(ImageOf(picture).size(), QSize(8, 5));
}

TEST(QtPictureTest, NoFileOrNoImageGivesANullPicture) {
  test_support::TempFolder folder;
  EXPECT_EQ(PictureFromFile(QString::fromStdString(folder.PathOf("missing.png"))), nullptr);
  EXPECT_EQ(MakePicture(QImage()), nullptr);
  EXPECT_TRUE(ImageOf(nullptr).isNull());
}

}  // namespace
}  // namespace orvane::qt
