#include "core/basics/twips.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(TwipsTest, TheFactorFollowsTheScreensDotsPerInch) {
  EXPECT_DOUBLE_EQ(TwipsPerPixelAt(96), 15);
  EXPECT_DOUBLE_EQ(TwipsPerPixelAt(144), 10);
  EXPECT_DOUBLE_EQ(TwipsPerPixelAt(192), 7.5);
}

TEST(TwipsTest, TheBarKeepsItsDesignWidthInTwipsAtEveryDensity) {
  const struct { double dotsPerInch; int32_t pixels; } cases[] = {{96, 188}, {144, 282}, {192, 376}};
  for (const auto& c : cases) {
    const double factor = TwipsPerPixelAt(c.dotsPerInch);
    EXPECT_EQ(PixelsFromTwips(2820, factor), c.pixels) << c.dotsPerInch;
    EXPECT_EQ(WholeTwipsFromPixels(c.pixels, factor), 2820) << c.dotsPerInch;
  }
}

TEST(TwipsTest, PartPixelsRoundHalvesToEven) {
  EXPECT_EQ(PixelsFromTwips(22.5, 15), 2);    // 1.5 pixels
  EXPECT_EQ(PixelsFromTwips(37.5, 15), 2);    // 2.5 pixels
  EXPECT_EQ(WholeTwipsFromPixels(3, 7.5), 22);  // 22.5 twips
  EXPECT_DOUBLE_EQ(TwipsFromPixels(3, 7.5), 22.5);
}

}  // namespace
}  // namespace orvane
