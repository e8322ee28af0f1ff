// How docks share the screen's edges, on one monitor and on two.
#include "core/docking/dock_space.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

constexpr PixelRect kScreen{0, 0, 1024, 768};

DeskSpace OneMonitorWithDocks() {
  DeskSpace desk{1024, 768, {}, {}};
  desk.docks = {WholeEdgeStrut(AppBarPlace::EdgeLeft, 10, 1024, 768),
                WholeEdgeStrut(AppBarPlace::EdgeTop, 20, 1024, 768),
                WholeEdgeStrut(AppBarPlace::EdgeRight, 50, 1024, 768),
                WholeEdgeStrut(AppBarPlace::EdgeBottom, 40, 1024, 768)};
  return desk;
}

// 1280 x 1024 on the left, 1024 x 768 on the right, tops aligned.
DeskSpace TwoMonitors() { return {2304, 1024, {{0, 0, 1280, 1024}, {1280, 0, 2304, 768}}, {}}; }

struct FreeCase {
  const char* name;
  DeskSpace desk;
  AppBarPlace edge;
  PixelRect expected;
};

class FreeDockRectTest : public ::testing::TestWithParam<FreeCase> {};

TEST_P(FreeDockRectTest, KeepsClearOfTheOtherDocks) {
  const FreeCase& c = GetParam();
  EXPECT_EQ(FreeDockRect({0, 0, c.desk.screenWidth, c.desk.screenHeight}, c.edge, c.desk), c.expected);
}

DeskSpace WithDock(DeskSpace desk, DockStrut dock) {
  desk.docks.push_back(dock);
  return desk;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FreeDockRectTest,
    ::testing::Values(
        FreeCase{"Left", OneMonitorWithDocks(), AppBarPlace::EdgeLeft, {10, 20, 1024, 728}},
        FreeCase{"Right", OneMonitorWithDocks(), AppBarPlace::EdgeRight, {0, 20, 974, 728}},
        FreeCase{"Top", OneMonitorWithDocks(), AppBarPlace::EdgeTop, {0, 20, 1024, 768}},
        FreeCase{"Bottom", OneMonitorWithDocks(), AppBarPlace::EdgeBottom, {0, 0, 1024, 728}},
        FreeCase{"Floating", OneMonitorWithDocks(), AppBarPlace::EdgeFloat, kScreen},
        FreeCase{"Detached", OneMonitorWithDocks(), AppBarPlace::EdgeNone, kScreen},
        // A dock that stands beside another one on the edge pushes nobody.
        FreeCase{"BesideAnotherDock",
                 WithDock({1024, 768, {}, {}}, {AppBarPlace::EdgeRight, 238, 0, 767, false}),
                 AppBarPlace::EdgeRight, kScreen},
        // The right edge belongs to the shorter right monitor.
        FreeCase{"RightMonitor", TwoMonitors(), AppBarPlace::EdgeRight, {1280, 0, 2304, 768}},
        FreeCase{"BottomOfTheLeftMonitor", TwoMonitors(), AppBarPlace::EdgeBottom,
                 {0, 0, 1280, 1024}},
        // A panel along the left monitor's bottom leaves the right monitor alone.
        FreeCase{"PanelOnTheOtherMonitor",
                 WithDock(TwoMonitors(), {AppBarPlace::EdgeBottom, 30, 0, 1279, true}),
                 AppBarPlace::EdgeRight, {1280, 0, 2304, 768}},
        // One along the right monitor's bottom reaches up from the screen's bottom.
        FreeCase{"PanelOnTheSameMonitor",
                 WithDock(TwoMonitors(), {AppBarPlace::EdgeBottom, 286, 1280, 2303, true}),
                 AppBarPlace::EdgeRight, {1280, 0, 2304, 738}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DockSpaceTest, StrutOfADockedRectReachesFromItsEdge) {
  EXPECT_EQ(StrutOfDockedRect({786, 0, 974, 768}, AppBarPlace::EdgeRight, 1024, 768),
            (DockStrut{AppBarPlace::EdgeRight, 238, 0, 767, false}));
  EXPECT_EQ(StrutOfDockedRect({0, 0, 188, 700}, AppBarPlace::EdgeLeft, 1024, 768),
            (DockStrut{AppBarPlace::EdgeLeft, 188, 0, 699, true}));
  EXPECT_EQ(StrutOfDockedRect({0, 700, 1024, 768}, AppBarPlace::EdgeBottom, 1024, 768),
            (DockStrut{AppBarPlace::EdgeBottom, 68, 0, 1023, true}));
  EXPECT_EQ(StrutOfDockedRect({2116, 0, 2304, 768}, AppBarPlace::EdgeRight, 2304, 1024),
            (DockStrut{AppBarPlace::EdgeRight, 188, 0, 767, true}));
  EXPECT_EQ(StrutOfDockedRect({}, AppBarPlace::EdgeRight, 1024, 768), DockStrut{});
  EXPECT_EQ(StrutOfDockedRect(kScreen, AppBarPlace::EdgeFloat, 1024, 768), DockStrut{});
}

TEST(DockSpaceTest, TheWorkAreaLosesTheDeepestStripOnEachEdge) {
  DeskSpace desk = OneMonitorWithDocks();
  desk.docks.push_back({AppBarPlace::EdgeRight, 238, 0, 767, false});
  desk.docks.push_back({AppBarPlace::EdgeTop, 3, 0, 1023, true});
  EXPECT_EQ(WorkAreaLeftBy(desk), (PixelRect{10, 20, 786, 728}));
}

TEST(DockSpaceTest, ABarSeesTheOthersStripsAndTheWorkAreaOffItsOwnEdges) {
  constexpr WindowHandle kBar = 7;
  const std::vector<WindowStrip> strips = {
      {kBar, {AppBarPlace::EdgeRight, 188, 0, 767, true}},
      {9, {AppBarPlace::EdgeTop, 20, 0, 1023, true}}};
  // The work area also leaves out 25 pixels at the bottom, and the bar's own 188 on the right.
  const DeskSpace desk = DeskSeenBy(kBar, {1024, 768, {}, strips, {0, 20, 836, 743}}, {});
  EXPECT_EQ(desk.docks, (std::vector<DockStrut>{{AppBarPlace::EdgeTop, 20, 0, 1023, true},
                                               {AppBarPlace::EdgeTop, 20, 0, 1023, true},
                                               {AppBarPlace::EdgeBottom, 25, 0, 1023, true}}));
  EXPECT_EQ(FreeDockRect(kScreen, AppBarPlace::EdgeRight, desk), (PixelRect{0, 20, 1024, 743}));
  // Another bar sees the first one's strip, and no work area when none is published.
  EXPECT_EQ(DeskSeenBy(3, {1024, 768, {}, strips, {}}, {}).docks.size(), 2u);
}

TEST(DockSpaceTest, OnItsOwnEdgeABarKeepsClearOfTheManagersSpaceAsReadBefore) {
  constexpr WindowHandle kBar = 7;
  // A bar on the bottom, beside a 25 px panel that holds no strut: the work
  // area leaves out the bar's strip, which hides the panel.
  const DeskReading reading{1024, 768, {}, {{kBar, {AppBarPlace::EdgeBottom, 213, 0, 1023, false}}},
                            {0, 0, 1024, 555}};
  const DeskSpace desk = DeskSeenBy(kBar, reading, {0, 0, 0, 25});
  EXPECT_EQ(desk.docks, (std::vector<DockStrut>{{AppBarPlace::EdgeBottom, 25, 0, 1023, true}}));
  EXPECT_EQ(FreeDockRect(kScreen, AppBarPlace::EdgeBottom, desk), (PixelRect{0, 0, 1024, 743}));
}

TEST(DockSpaceTest, TheManagersSpaceIsWhatTheWorkAreaLeavesOutBeyondTheStrips) {
  const std::vector<WindowStrip> strips = {{9, {AppBarPlace::EdgeRight, 50, 0, 767, true}},
                                           {8, {AppBarPlace::EdgeTop, 20, 0, 1023, true}}};
  EXPECT_EQ(ManagerSpaceIn({1024, 768, {}, strips, {0, 30, 974, 743}}), (EdgeDepths{0, 30, 0, 25}));
  EXPECT_EQ(ManagerSpaceIn({1024, 768, {}, strips, {}}), (EdgeDepths{}));
}

TEST(DockSpaceTest, WithoutAMonitorOnAnEdgeTheScreenStandsIn) {
  const DeskSpace desk{2304, 1024, {{0, 0, 1280, 1024}, {1280, 256, 2304, 1024}}, {}};
  EXPECT_EQ(MonitorOfEdge(AppBarPlace::EdgeTop, desk), (PixelRect{0, 0, 1280, 1024}));
  EXPECT_EQ(MonitorOfEdge(AppBarPlace::EdgeBottom, desk), (PixelRect{0, 0, 1280, 1024}));
  const DeskSpace oddDesk{2304, 1024, {{100, 100, 500, 500}}, {}};
  EXPECT_EQ(MonitorOfEdge(AppBarPlace::EdgeLeft, oddDesk), (PixelRect{0, 0, 2304, 1024}));
}

}  // namespace
}  // namespace orvane
