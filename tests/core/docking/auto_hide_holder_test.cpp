// One auto-hide bar per edge: who may claim and release an edge.
#include "core/docking/auto_hide_holder.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(AutoHideHolderTest, OneBarPerEdgeAndOnlyItsHolderReleasesIt) {
  constexpr WindowHandle kOwn = 7, kOther = 9;
  const struct {
    WindowHandle holder;
    bool claim;
    std::optional<WindowHandle> after;
  } cases[] = {
      {0, true, kOwn},          {kOwn, true, kOwn},  {kOther, true, std::nullopt},
      {kOwn, false, 0},         {0, false, std::nullopt}, {kOther, false, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AutoHideHolderAfter(c.holder, kOwn, c.claim), c.after)
        << "holder " << c.holder << (c.claim ? " claim" : " release");
  }
}

TEST(AutoHideHolderTest, OnlyTheFourEdgesAreRealEdges) {
  for (const AppBarPlace place : {AppBarPlace::EdgeLeft, AppBarPlace::EdgeTop,
                                  AppBarPlace::EdgeRight, AppBarPlace::EdgeBottom}) {
    EXPECT_TRUE(IsRealEdge(place));
  }
  for (const AppBarPlace place : {AppBarPlace::EdgeNone, AppBarPlace::EdgeFloat,
                                  static_cast<AppBarPlace>(-1), static_cast<AppBarPlace>(9)}) {
    EXPECT_FALSE(IsRealEdge(place));
  }
}

}  // namespace
}  // namespace orvane
