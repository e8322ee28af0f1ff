// The guide's window docks on the right edge when it loads and gives the edge
// back when it unloads.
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

}  // namespace
}  // namespace orvane::testing
