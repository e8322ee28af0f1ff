// The guide's window docks on the right edge when it loads, as wide as its
// design whatever the screen's density, and gives the edge back when it unloads.
#include <gmock/gmock.h>

#include "core/guide/demo_bar.h"
#include "support/fake_demo_bar_view.h"
#include "support/fake_docking.h"
#include "support/fake_system_services.h"
#include "support/in_memory_settings_store.h"
#include "support/message_box_recorder.h"

namespace orvane::testing {
namespace {

class DemoBarDockingTest : public ::testing::Test {
 protected:
  InMemorySettingsStore settings;
  FakeSystemServices services;
  MessageBoxRecorder boxes;
  FakeDemoBarView view;
  FakeDocking docking;
  DemoBar demoBar{{settings, services, boxes, view, docking.Ports(boxes), docking.form}};
};

TEST_F(DemoBarDockingTest, LoadDocksOnTheRightNotTopmostAndUnloadDetaches) {
  demoBar.FormLoad();
  EXPECT_EQ(docking.windows.windowRect, (PixelRect{836, 0, 1024, 768}));
  EXPECT_EQ(docking.windows.zOrder, ZOrder::NotTopmost);
  EXPECT_EQ(docking.shell.WorkArea(), (PixelRect{0, 0, 836, 768}));
  EXPECT_EQ(docking.windows.style & WindowStyleCaption, 0u);
  EXPECT_EQ(docking.windows.exStyle & WindowExStyleAppWindow, 0u);

  demoBar.FormUnload();
  EXPECT_EQ(docking.log.back(), "ABM_ACTIVATE 5");
  EXPECT_THAT(docking.log, ::testing::Contains("ABM_REMOVE 5"));
  EXPECT_EQ(docking.shell.WorkArea(), (PixelRect{0, 0, 1024, 768}));
  EXPECT_EQ(docking.windows.procedure, &docking.windows.ownProcedure);
}

struct Density {
  double twipsPerPixel;
  int32_t width;
};

class DemoBarDensityTest : public DemoBarDockingTest,
                           public ::testing::WithParamInterface<Density> {};

TEST_P(DemoBarDensityTest, TheDockedWindowKeepsItsDesignWidthInTwips) {
  docking.windows.twipsPerPixel = GetParam().twipsPerPixel;
  demoBar.FormLoad();
  const int32_t left = 1024 - GetParam().width;
  EXPECT_EQ(docking.windows.windowRect, (PixelRect{left, 0, 1024, 768}));
  EXPECT_EQ(docking.shell.WorkArea(), (PixelRect{0, 0, left, 768}));
}

// 96, 144 and 192 dots an inch.
INSTANTIATE_TEST_SUITE_P(Densities, DemoBarDensityTest,
                         ::testing::Values(Density{15, 188}, Density{10, 282}, Density{7.5, 376}));

}  // namespace
}  // namespace orvane::testing
