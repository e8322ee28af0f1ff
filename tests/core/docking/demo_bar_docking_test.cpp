// The guide's window docks on the right edge when it loads, as wide as its
// design whatever the screen's density, and gives the edge back when it unloads.
#include <gmock/gmock.h>

#include "support/fake_guide.h"

namespace orvane::test_support {
namespace {

TEST(DemoBarDockingTest, LoadDocksOnTheRightNotTopmostAndUnloadDetaches) {
  FakeGuide guide;
  FakeDocking& docking = guide.docking;
  guide.Start();
  EXPECT_EQ(docking.windows.windowRect, (PixelRect{836, 0, 1024, 768}));
  EXPECT_EQ(docking.windows.zOrder, ZOrder::NotTopmost);
  EXPECT_EQ(docking.shell.WorkArea(), (PixelRect{0, 0, 836, 768}));
  EXPECT_EQ(docking.windows.style & kWindowStyleCaption, 0u);
  EXPECT_EQ(docking.windows.exStyle & kWindowExStyleAppWindow, 0u);

  guide.bar.FormUnload();
  EXPECT_EQ(docking.log.back(), "ABM_ACTIVATE 5");
  EXPECT_THAT(docking.log, ::testing::Contains("ABM_REMOVE 5"));
  EXPECT_EQ(docking.shell.WorkArea(), (PixelRect{0, 0, 1024, 768}));
  EXPECT_EQ(docking.windows.procedure, &docking.windows.ownProcedure);
}

TEST(DemoBarDockingTest, TheDockedWindowKeepsItsDesignWidthInTwipsAtEveryDensity) {
  // 96, 144 and 192 dots an inch.
  const struct { double twipsPerPixel; int32_t width; } cases[] = {{15, 188}, {10, 282}, {7.5, 376}};
  for (const auto& c : cases) {
    FakeGuide guide;
    FakeDocking& docking = guide.docking;
    docking.windows.twipsPerPixel = c.twipsPerPixel;
    guide.Start();
    const int32_t left = 1024 - c.width;
    EXPECT_EQ(docking.windows.windowRect, (PixelRect{left, 0, 1024, 768})) << c.twipsPerPixel;
    EXPECT_EQ(docking.shell.WorkArea(), (PixelRect{0, 0, left, 768})) << c.twipsPerPixel;
  }
}

}  // namespace
}  // namespace orvane::test_support
