// The pictures drawn by tools/skin-painter are compiled into the program under
// the names and at the sizes that picture_names.h promises.
#include "platform/qt/resources/picture_names.h"

#include <QImage>
#include <gmock/gmock.h>

#include <vector>

namespace orvane::qt::pictures {
namespace {

struct Expected {
  QString name;
  PictureSize size;
};

std::vector<Expected> EveryPicture() {
  std::vector<Expected> all = {
      {kSkinTop, kSkinTopSize},
      {kSkinBody, kSkinBodySize},
      {kSkinBottom, kSkinBottomSize},
      {kVideoBorder, kVideoBorderSize},
      {kScriptBorder, kScriptBorderSize},
      {kCommentaryBackground, kCommentaryBackgroundSize},
      {kSliderBackground, kSliderBackgroundSize},
      {kSliderRedLamp, kSliderLampSize},
      {kSliderGreenLamp, kSliderLampSize},
      {kSliderThumb, kSliderThumbSize},
  };
  for (const Face face : {Face::Off, Face::On, Face::Down}) {
    for (const Transport which : {Transport::Rewind, Transport::Play, Transport::Pause}) {
      all.push_back({TransportButton(which, face), kTransportButtonSize});
    }
    for (int index = 0; index < kMenuButtonCount; ++index) all.push_back({MenuButton(index, face), kMenuButtonSize});
  }
  for (int index = 0; index < kMenuButtonCount; ++index) {
    for (int number = 1; number <= HighlightCount(index); ++number) {
      all.push_back({MenuHighlight(index, number), kMenuButtonSize});
    }
  }
  return all;
}

TEST(SkinPicturesTest, EveryNamedPictureLoadsAtItsSize) {
  const std::vector<Expected> all = EveryPicture();
  EXPECT_EQ(all.size(), 10u + 9u + 48u + 9u * 5u + 3u);
  for (const Expected& picture : all) {
    const QImage image(picture.name);
    ASSERT_FALSE(image.isNull()) << picture.name.toStdString();
    EXPECT_EQ(image.width(), picture.size.width) << picture.name.toStdString();
    EXPECT_EQ(image.height(), picture.size.height) << picture.name.toStdString();
  }
}

TEST(SkinPicturesTest, HighlightsExistOnlyWhereTheButtonCarriesThem) {
  EXPECT_EQ(HighlightCount(0), 5);
  EXPECT_EQ(HighlightCount(4), 3);
  EXPECT_EQ(HighlightCount(9), 5);
  EXPECT_EQ(HighlightCount(10), 0);
  EXPECT_FALSE(QImage(MenuHighlight(4, 3)).isNull());
  EXPECT_TRUE(QImage(MenuHighlight(4, 4)).isNull());
  EXPECT_TRUE(QImage(MenuHighlight(10, 1)).isNull());
  EXPECT_TRUE(QImage(MenuHighlight(15, 1)).isNull());
}

}  // namespace
}  // namespace orvane::qt::pictures
