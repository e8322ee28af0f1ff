// The docked form's placement between pixels and twips.
#include "core/docking/form_twips.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(FormTwipsTest, PixelsBecomeSinglePrecisionTwipsAndBack) {
  const struct {
    double twipsPerPixel;
    PixelRect rect;
  } cases[] = {
      {15, {836, 0, 1024, 768}},
      {7.5, {3, 5, 191, 600}},
      // 110 dots an inch: the factor is not exact in single precision.
      {1440.0 / 110, {-20, 7, 168, 1207}},
  };
  for (const auto& c : cases) {
    const auto t = static_cast<float>(c.twipsPerPixel);
    const TwipRect twips = FormTwips(c.rect, c.twipsPerPixel, c.twipsPerPixel);
    EXPECT_EQ(twips, (TwipRect{static_cast<float>(c.rect.Left) * t, static_cast<float>(c.rect.Top) * t,
                               static_cast<float>(c.rect.Width()) * t,
                               static_cast<float>(c.rect.Height()) * t}))
        << c.twipsPerPixel;
    EXPECT_EQ(FormPixelsOf(twips, c.twipsPerPixel, c.twipsPerPixel),
              (FormPixels{c.rect.Left, c.rect.Top, c.rect.Width(), c.rect.Height()}))
        << c.twipsPerPixel;
  }
  EXPECT_NE(FormTwips({1, 0, 2, 1}, 1440.0 / 110, 15).Left, 1440.0 / 110);
}

TEST(FormTwipsTest, HalfPixelsRoundToEvenEachOnItsOwn) {
  EXPECT_EQ(FormPixelsOf({22.5, 37.5, 7.5, 52.5}, 15, 15), (FormPixels{2, 2, 0, 4}));
  EXPECT_EQ(FormPixelsOf({0, 0, 30, 45}, 15, 7.5), (FormPixels{0, 0, 2, 6}));
}

}  // namespace
}  // namespace orvane
