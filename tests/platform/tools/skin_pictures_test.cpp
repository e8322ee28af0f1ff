// The pictures drawn by tools/skin-painter are compiled into the program under
// the names and at the sizes that picture_names.h promises.
#include "platform/qt/resources/picture_names.h"

#include <QImage>
#include <gmock/gmock.h>

#include <string>
#include <string_view>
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
    for (const MenuButtonRow& row : kMenuButtons) all.push_back({MenuButtonFace(row.button, face), kMenuButtonSize});
  }
  for (const MenuButtonRow& row : kMenuButtons) {
    for (int number = 1; number <= HighlightCount(row.button); ++number) {
      all.push_back({MenuHighlight(row.button, number), kMenuButtonSize});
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
  EXPECT_EQ(HighlightCount(MenuButton::Introduction), 5);
  EXPECT_EQ(HighlightCount(MenuButton::Close), 3);
  EXPECT_EQ(HighlightCount(MenuButton::ConnectBack), 5);
  EXPECT_EQ(HighlightCount(MenuButton::SiteNext), 0);
  EXPECT_FALSE(QImage(MenuHighlight(MenuButton::Close, 3)).isNull());
  EXPECT_TRUE(QImage(MenuHighlight(MenuButton::Close, 4)).isNull());
  EXPECT_TRUE(QImage(MenuHighlight(MenuButton::SiteNext, 1)).isNull());
  EXPECT_TRUE(QImage(MenuHighlight(MenuButton::OrderingBack, 1)).isNull());
}

TEST(SkinPicturesTest, AButtonsPicturesCarryTheCaptionsOfItsRow) {
  const auto caption = [](const QString& picture) { return QImage(picture).text(kCaptionKey).toStdString(); };
  for (const MenuButtonRow& row : kMenuButtons) {
    const std::string_view faces = row.caption;
    const std::string_view secondFace = row.secondCaption;
    const std::string_view highlighted = row.highlights == MenuHighlights::SecondFace ? secondFace : faces;
    for (const Face face : {Face::Off, Face::On, Face::Down}) {
      EXPECT_EQ(caption(MenuButtonFace(row.button, face)), faces);
    }
    for (int number = 1; number <= HighlightCount(row.button); ++number) {
      EXPECT_EQ(caption(MenuHighlight(row.button, number)), highlighted);
    }
  }
  EXPECT_EQ(caption(MenuHighlight(MenuButton::Close, 1)), "Close Now");
}

}  // namespace
}  // namespace orvane::qt::pictures
