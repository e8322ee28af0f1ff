// How docks share the screen's edges.
#include "core/docking/dock_space.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

constexpr PixelRect kScreen{0, 0, 1024, 768};
constexpr EdgeStruts kOthers{10, 20, 50, 40};

struct FreeCase {
  AppBarPlace edge;
  PixelRect expected;
};

class FreeDockRectTest : public ::testing::TestWithParam<FreeCase> {};

TEST_P(FreeDockRectTest, KeepsClearOfTheOtherDocks) {
  EXPECT_EQ(FreeDockRect(kScreen, GetParam().edge, kOthers, 1024, 768), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, FreeDockRectTest,
    ::testing::Values(FreeCase{AppBarPlace::EdgeLeft, {10, 20, 1024, 728}},
                      FreeCase{AppBarPlace::EdgeRight, {0, 20, 974, 728}},
                      FreeCase{AppBarPlace::EdgeTop, {0, 20, 1024, 768}},
                      FreeCase{AppBarPlace::EdgeBottom, {0, 0, 1024, 728}},
                      FreeCase{AppBarPlace::EdgeFloat, kScreen},
                      FreeCase{AppBarPlace::EdgeNone, kScreen}));

TEST(DockSpaceTest, StrutOfADockedRectReachesFromItsEdge) {
  EXPECT_EQ(StrutOfDockedRect({786, 0, 974, 768}, AppBarPlace::EdgeRight, 1024, 768),
            (DockStrut{AppBarPlace::EdgeRight, 238, 0, 767}));
  EXPECT_EQ(StrutOfDockedRect({0, 0, 188, 700}, AppBarPlace::EdgeLeft, 1024, 768),
            (DockStrut{AppBarPlace::EdgeLeft, 188, 0, 699}));
  EXPECT_EQ(StrutOfDockedRect({0, 700, 1024, 768}, AppBarPlace::EdgeBottom, 1024, 768),
            (DockStrut{AppBarPlace::EdgeBottom, 68, 0, 1023}));
  EXPECT_EQ(StrutOfDockedRect({}, AppBarPlace::EdgeRight, 1024, 768), DockStrut{});
  EXPECT_EQ(StrutOfDockedRect(kScreen, AppBarPlace::EdgeFloat, 1024, 768), DockStrut{});
}

TEST(DockSpaceTest, TheDeepestStrutOnEachEdgeCounts) {
  EdgeStruts all{0, 5, 50, 0};
  AddStrut(all, ToEdgeStruts({AppBarPlace::EdgeRight, 238, 0, 767}));
  AddStrut(all, ToEdgeStruts({AppBarPlace::EdgeTop, 3, 0, 1023}));
  EXPECT_EQ(all, (EdgeStruts{0, 5, 238, 0}));
}

}  // namespace
}  // namespace orvane
