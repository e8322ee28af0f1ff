// The guide's window docks on the right edge when it loads and gives the edge
// back when it unloads.
#include <gmock/gmock.h>

#include "support/fake_guide.h"

namespace orvane::testing {
namespace {

TEST(DemoBarDockingTest, LoadDocksOnTheRightNotTopmostAndUnloadDetaches) {
  FakeGuide guide;
  FakeDocking& docking = guide.docking;
  guide.Start();
  EXPECT_EQ(docking.windows.windowRect, (PixelRect{836, 0, 1024, 768}));
  EXPECT_EQ(docking.windows.zOrder, ZOrder::NotTopmost);
  EXPECT_EQ(docking.shell.WorkArea(), (PixelRect{0, 0, 836, 768}));
  EXPECT_EQ(docking.windows.style & WindowStyleCaption, 0u);
  EXPECT_EQ(docking.windows.exStyle & WindowExStyleAppWindow, 0u);

  guide.bar.FormUnload();
  EXPECT_EQ(docking.log.back(), "ABM_ACTIVATE 5");
  EXPECT_THAT(docking.log, ::testing::Contains("ABM_REMOVE 5"));
  EXPECT_EQ(docking.shell.WorkArea(), (PixelRect{0, 0, 1024, 768}));
  EXPECT_EQ(docking.windows.procedure, &docking.windows.ownProcedure);
}

}  // namespace
}  // namespace orvane::testing
