// TAppBar's auto-hide: the pointer over the strip slides a hidden bar in;
// deactivation, or the timer once the pointer has gone, slides it out.
#include <gmock/gmock.h>

#include "support/app_bar_fixture.h"

namespace orvane::test_support {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

class AutoHideTest : public AppBarFixture {
 protected:
  // An auto-hide bar on edge, placed at once, hidden: 188 pixels wide or high.
  void DockAutoHide(AppBarPlace edge) {
    bar_.SlideEffect = false;
    bar_.AutoHide = true;
    bar_.Extends(form_);
    bar_.SetEdge(edge);
    log_.clear();
  }
  // Another program's window is active, the pointer at point.
  void ElsewhereWithPointerAt(PixelPoint point) {
    windows_.activeWindow = 0;
    windows_.pointer = point;
  }
};

struct SlideCase {
  AppBarPlace edge;
  PixelRect hidden;
  PixelRect shown;
};

class AutoHideSlideTest : public AutoHideTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(AutoHideSlideTest, ThePointerOverTheStripShowsAndDeactivationHides) {
  DockAutoHide(GetParam().edge);
  EXPECT_EQ(windows_.windowRect, GetParam().hidden);
  windows_.Send(window_message::kNcMouseMove);
  EXPECT_EQ(windows_.windowRect, GetParam().shown);
  windows_.Send(window_message::kActivate, 0);
  EXPECT_EQ(windows_.windowRect, GetParam().hidden);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, AutoHideSlideTest,
    ::testing::Values(SlideCase{AppBarPlace::EdgeLeft, {-186, 0, 2, 768}, {0, 0, 188, 768}},
                      SlideCase{AppBarPlace::EdgeRight, {1022, 0, 1210, 768}, {836, 0, 1024, 768}},
                      SlideCase{AppBarPlace::EdgeTop, {0, -186, 1024, 2}, {0, 0, 1024, 188}}));

TEST_F(AutoHideTest, DeactivationWhileMinimizedDoesNotHide) {
  DockAutoHide(AppBarPlace::EdgeRight);
  windows_.Send(window_message::kNcMouseMove);
  windows_.Send(window_message::kActivate, 0x10000);  // inactive, with the minimized flag
  EXPECT_EQ(windows_.windowRect, (PixelRect{836, 0, 1024, 768}));
}

TEST_F(AutoHideTest, TheTimerRunsExactlyWhileTheBarIsShown) {
  DockAutoHide(AppBarPlace::EdgeLeft);
  EXPECT_THAT(windows_.timers, IsEmpty());
  windows_.Send(window_message::kNcMouseMove);
  EXPECT_EQ(windows_.timers, (std::map<uintptr_t, uint32_t>{{1, 250}}));
  windows_.Send(window_message::kNcMouseMove);  // shown again: placed again, nothing more
  EXPECT_EQ(windows_.windowRect, (PixelRect{0, 0, 188, 768}));
  ElsewhereWithPointerAt({600, 300});
  windows_.Send(window_message::kTimer, 1);
  EXPECT_EQ(windows_.windowRect, (PixelRect{-186, 0, 2, 768}));
  EXPECT_THAT(windows_.timers, IsEmpty());

  windows_.Send(window_message::kNcMouseMove);
  bar_.Detach();
  EXPECT_THAT(windows_.timers, IsEmpty());
}

struct TimerCase {
  const char* name;
  WindowHandle active;
  PixelPoint pointer;
  bool staysShown;
};

class AutoHideTimerTest : public AutoHideTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(AutoHideTimerTest, SlidesOutOnlyWhenAnotherWindowIsActiveAndThePointerIsAway) {
  DockAutoHide(AppBarPlace::EdgeLeft);
  windows_.Send(window_message::kNcMouseMove);
  windows_.activeWindow = GetParam().active;
  windows_.pointer = GetParam().pointer;
  windows_.Send(window_message::kTimer, 1);
  EXPECT_EQ(windows_.windowRect == (PixelRect{0, 0, 188, 768}), GetParam().staysShown);
}

// The shown bar (0, 0, 188, 768) grown by twice the double-click size of 4:
// (-8, -8, 196, 776), its right and bottom boundaries inside.
INSTANTIATE_TEST_SUITE_P(
    Cases, AutoHideTimerTest,
    ::testing::Values(TimerCase{"ActiveBarAnywhere", FakeWindowApi::kWindow, {900, 700}, true},
                      TimerCase{"PointerNearby", 0, {190, 300}, true},
                      TimerCase{"OnTheRightBoundary", 0, {196, 776}, true},
                      TimerCase{"JustBeyond", 0, {197, 300}, false},
                      // -5 becomes 32763 once cut to 15 bits: far away.
                      TimerCase{"LeftOfTheScreen", 0, {-5, 300}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutoHideTest, CursorPositionsKeepFifteenBits) {
  bar_.Extends(form_);
  windows_.pointer = {-1, 40000};
  EXPECT_EQ(bar_.CursorPos(), (PixelPoint{0x7FFF, 40000 & 0x7FFF}));
}

TEST_F(AutoHideTest, AFloatingOrOrdinaryBarNeverSlides) {
  bar_.SlideEffect = false;
  bar_.Extends(form_);
  log_.clear();
  windows_.Send(window_message::kNcMouseMove);
  ElsewhereWithPointerAt({600, 300});
  windows_.Send(window_message::kTimer, 1);
  EXPECT_THAT(log_, Not(Contains(::testing::StartsWith("SetWindowPos at"))));

  bar_.AutoHide = true;
  bar_.SetEdge(AppBarPlace::EdgeFloat);
  const PixelRect floating = windows_.windowRect;
  windows_.Send(window_message::kNcMouseMove);
  windows_.Send(window_message::kActivate, 0);
  EXPECT_EQ(windows_.windowRect, floating);
  EXPECT_THAT(windows_.timers, IsEmpty());
}

TEST_F(AutoHideTest, ShowingSlidesWhenSlidesAreOn) {
  DockAutoHide(AppBarPlace::EdgeRight);
  bar_.SlideEffect = true;
  clock_.stepPerReading = 200;
  windows_.Send(window_message::kNcMouseMove);
  EXPECT_THAT(log_, Contains("SetWindowPos at 929,0 size 188x768 flags 0x34"));
  EXPECT_EQ(windows_.windowRect, (PixelRect{836, 0, 1024, 768}));
}

}  // namespace
}  // namespace orvane::test_support
