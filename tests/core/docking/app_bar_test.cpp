// TAppBar: defaults, the shell messages of docking, floating and detaching,
// the auto-hide geometry and conflict, and the slide on a fake clock.
#include "core/docking/app_bar.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "support/app_bar_fixture.h"

namespace orvane::test_support {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using AppBarTest = AppBarFixture;

TEST_F(AppBarTest, DefaultsFollowTheScreenReadAtCreation) {
  EXPECT_EQ(bar_.MaxDockedWidth, 512);
  EXPECT_EQ(bar_.MaxDockedHeight, 384);
  EXPECT_EQ(bar_.MaxFloatWidth, 1024);
  EXPECT_EQ(bar_.MaxFloatHeight, 768);
  EXPECT_EQ(bar_.AllowedEdges, 31);
  EXPECT_EQ(bar_.DockedWidth, 188);
  EXPECT_EQ(bar_.TaskbarButton, TaskbarButtonWhenFloating);
  EXPECT_TRUE(bar_.AlwaysOnTop);
  EXPECT_EQ(bar_.Edge(), AppBarPlace::EdgeRight);

  windows_.screenWidth = 1023;
  windows_.screenHeight = 767;
  TAppBar odd{docking_.Ports(boxes_)};
  EXPECT_EQ(odd.MaxDockedWidth, 511);
  EXPECT_EQ(odd.MaxDockedHeight, 383);
  EXPECT_THAT(log_, IsEmpty());
}

TEST_F(AppBarTest, ExtendsDocksTheGuideOnTheRightEdge) {
  clock_.stepPerReading = 100;
  ExtendsAsGuide();
  EXPECT_THAT(log_, ElementsAre(
      "ABM_NEW 5",
      "ABM_GETAUTOHIDEBAR 0", "ABM_GETAUTOHIDEBAR 1", "ABM_GETAUTOHIDEBAR 2",
      "ABM_GETAUTOHIDEBAR 3",
      "ABM_SETAUTOHIDEBAR 2 TRUE",
      "ABM_QUERYPOS 2 (0,0,1024,768)",
      "ABM_SETPOS 2 (836,0,1024,768)",
      // The slide: from the window's place at t = 0 towards the bar's, none at t = 400.
      "SetWindowPos at 100,100 size 200x400 flags 0x34", "UpdateWindow",
      "SetWindowPos at 284,75 size 197x492 flags 0x34", "UpdateWindow",
      "SetWindowPos at 468,50 size 194x584 flags 0x34", "UpdateWindow",
      "SetWindowPos at 652,25 size 191x676 flags 0x34", "UpdateWindow",
      "Form at 12540,0 size 2820x11520",
      "SetWindowPos HWND_NOTOPMOST flags 0x13",
      "ABM_ACTIVATE 5",
      "SetWindowLong GWL_STYLE 0x0", "SetWindowPos flags 0x37",
      "ShowWindow SW_HIDE", "SetWindowLong GWL_EXSTYLE 0x0", "ShowWindow SW_SHOW",
      "DeleteMenu 0xF120", "DeleteMenu 0xF020", "DeleteMenu 0xF030"));
  EXPECT_EQ(windows_.windowRect, (PixelRect{836, 0, 1024, 768}));
  EXPECT_EQ(shell_.WorkArea(), (PixelRect{0, 0, 836, 768}));
  EXPECT_EQ((PixelRect{bar_.FloatLeft, bar_.FloatTop, bar_.FloatRight, bar_.FloatBottom}),
            (PixelRect{100, 100, 300, 500}));
  EXPECT_THAT(windows_.systemMenu, IsEmpty());
  EXPECT_THAT(boxes_.shown, IsEmpty());
}

TEST_F(AppBarTest, AnotherBarOnTheEdgePushesTheGuideInward) {
  shell_.AddOtherBar(AppBarPlace::EdgeRight, 50);
  shell_.AddOtherBar(AppBarPlace::EdgeTop, 30);
  ExtendsAsGuide();
  EXPECT_THAT(log_, ::testing::Contains("ABM_SETPOS 2 (786,30,974,768)"));
  EXPECT_EQ(windows_.windowRect, (PixelRect{786, 30, 974, 768}));
  EXPECT_EQ(shell_.WorkArea(), (PixelRect{0, 30, 786, 768}));
}

TEST_F(AppBarTest, AttachRoundsTheFormsTwipsToFloatingPixels) {
  form_.placementOverridden = true;
  form_.placement = {2985, 1500.5, 2820, 3000};
  bar_.Extends(form_);
  EXPECT_EQ(bar_.FloatLeft, 199);
  EXPECT_EQ(bar_.FloatTop, 100);    // 1500.5 rounds to 1500
  EXPECT_EQ(bar_.FloatRight, 387);  // 5805 / 15, truncated
  EXPECT_EQ(bar_.FloatBottom, 300);
}

TEST_F(AppBarTest, AutoHideConflictIsShownOnceAndTheBarReservesItsSpace) {
  constexpr WindowHandle kOtherBar = 0x99;
  shell_.autoHideSlots.holders[2] = kOtherBar;
  bar_.AutoHide = true;
  ExtendsAsGuide();
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].text,
            "There is already an auto hidden window on this edge.\n\r"
            "Only one auto hidden window is allowed on each edge.");
  EXPECT_EQ(boxes_.shown[0].icon, MessageBoxIcon::Information);
  EXPECT_EQ(boxes_.shown[0].buttons, MessageBoxButtons::Ok);
  EXPECT_EQ(boxes_.shown[0].title, "Guide");
  EXPECT_FALSE(bar_.AutoHide);
  EXPECT_EQ(shell_.WorkArea(), (PixelRect{0, 0, 836, 768}));

  bar_.UpdateBar();
  EXPECT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(shell_.autoHideSlots.holders[2], kOtherBar);
}

TEST_F(AppBarTest, AutoHideTakesEffectAtUpdateBarAndReservesNothing) {
  ExtendsAsGuide();
  bar_.AutoHide = true;
  EXPECT_EQ(windows_.windowRect, (PixelRect{836, 0, 1024, 768}));
  log_.clear();
  bar_.UpdateBar();
  EXPECT_THAT(log_, ::testing::IsSupersetOf({"ABM_SETAUTOHIDEBAR 2 FALSE", "ABM_SETAUTOHIDEBAR 2 TRUE",
                                            "ABM_SETPOS 0 (0,0,0,0)"}));
  EXPECT_THAT(log_, ::testing::Not(::testing::Contains(::testing::StartsWith("ABM_QUERYPOS"))));
  // Not yet shown: hidden with two border widths on the screen.
  EXPECT_EQ(windows_.windowRect, (PixelRect{1022, 0, 1210, 768}));
  EXPECT_EQ(shell_.WorkArea(), (PixelRect{0, 0, 1024, 768}));
  EXPECT_EQ(shell_.autoHideSlots.holders[2], FakeWindowApi::kWindow);
}

struct AutoHidePlace {
  AppBarPlace edge;
  bool show;
  PixelRect expected;
};

class AdjustAutoHideRectTest : public AppBarFixture,
                               public ::testing::WithParamInterface<AutoHidePlace> {};

TEST_P(AdjustAutoHideRectTest, PutsTheBarShownOrHidden) {
  bar_.Extends(form_);
  bar_.AutoHide = true;
  bar_.SetEdge(GetParam().edge);
  PixelRect rect{10, 20, 10 + 188, 20 + 768};
  EXPECT_TRUE(bar_.AdjustAutoHideRect(GetParam().show, rect));
  EXPECT_EQ(rect, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, AdjustAutoHideRectTest,
    ::testing::Values(AutoHidePlace{AppBarPlace::EdgeLeft, false, {-186, 0, 2, 768}},
                      AutoHidePlace{AppBarPlace::EdgeLeft, true, {0, 0, 188, 768}},
                      AutoHidePlace{AppBarPlace::EdgeRight, false, {1022, 0, 1210, 768}},
                      AutoHidePlace{AppBarPlace::EdgeRight, true, {836, 0, 1024, 768}},
                      AutoHidePlace{AppBarPlace::EdgeTop, false, {0, -766, 188, 2}},
                      AutoHidePlace{AppBarPlace::EdgeBottom, false, {0, 766, 188, 1534}},
                      AutoHidePlace{AppBarPlace::EdgeBottom, true, {0, 0, 188, 768}}));

TEST_F(AppBarTest, AdjustAutoHideRectLeavesOrdinaryFloatingAndDetachedBarsAlone) {
  bar_.Extends(form_);
  const PixelRect original{10, 20, 30, 40};
  PixelRect rect = original;
  EXPECT_FALSE(bar_.AdjustAutoHideRect(true, rect));  // not auto-hide
  bar_.AutoHide = true;
  for (const AppBarPlace place : {AppBarPlace::EdgeFloat, AppBarPlace::EdgeNone}) {
    bar_.SetEdge(place);
    EXPECT_FALSE(bar_.AdjustAutoHideRect(false, rect));
  }
  EXPECT_EQ(rect, original);
}

TEST_F(AppBarTest, QueryDockedRectAsksTheShellUnlessAutoHide) {
  bar_.Extends(form_);
  shell_.AddOtherBar(AppBarPlace::EdgeRight, 50);
  log_.clear();
  PixelRect rect;
  bar_.QueryDockedRect(AppBarPlace::EdgeRight, rect);
  EXPECT_EQ(rect, (PixelRect{786, 0, 974, 768}));
  EXPECT_THAT(log_, ElementsAre("ABM_QUERYPOS 2 (0,0,1024,768) -> (0,0,974,768)"));

  log_.clear();
  bar_.AutoHide = true;
  bar_.QueryDockedRect(AppBarPlace::EdgeBottom, rect);
  EXPECT_EQ(rect, (PixelRect{0, 580, 1024, 768}));
  EXPECT_THAT(log_, IsEmpty());

  const PixelRect floating{1, 2, 3, 4};
  rect = floating;
  bar_.QueryDockedRect(AppBarPlace::EdgeFloat, rect);
  EXPECT_EQ(rect, floating);
}

TEST_F(AppBarTest, GetAutoHideEdgeFindsTheFirstEdgeThisWindowHolds) {
  bar_.Extends(form_);
  shell_.autoHideSlots.holders = {0x99, FakeWindowApi::kWindow, FakeWindowApi::kWindow, 0};
  EXPECT_EQ(bar_.GetAutoHideEdge(), AppBarPlace::EdgeTop);
  shell_.autoHideSlots.holders = {0x99, 0, 0, 0};
  EXPECT_EQ(bar_.GetAutoHideEdge(), AppBarPlace::EdgeNone);
}

TEST_F(AppBarTest, FloatingReservesNothingAndShowsCaptionAndTaskbarButton) {
  bar_.SlideEffect = false;
  ExtendsAsGuide();
  log_.clear();
  bar_.SetEdge(AppBarPlace::EdgeFloat);
  EXPECT_THAT(log_, ElementsAre(
      "ABM_GETAUTOHIDEBAR 0", "ABM_GETAUTOHIDEBAR 1", "ABM_GETAUTOHIDEBAR 2",
      "ABM_SETAUTOHIDEBAR 2 FALSE",
      "ABM_SETPOS 5 (0,0,0,0)",
      "Form at 1500,1500 size 3000x6000",
      "SetWindowPos HWND_NOTOPMOST flags 0x13",
      "ABM_ACTIVATE 5",
      "SetWindowLong GWL_STYLE 0xC80000", "SetWindowPos flags 0x37",
      "ShowWindow SW_HIDE", "SetWindowLong GWL_EXSTYLE 0x40000", "ShowWindow SW_SHOW"));
  EXPECT_EQ(bar_.Edge(), AppBarPlace::EdgeFloat);
  EXPECT_EQ(shell_.WorkArea(), (PixelRect{0, 0, 1024, 768}));
}

TEST_F(AppBarTest, DetachGivesTheEdgeBackAndUpdateBarRemovesAgain) {
  ExtendsAsGuide();
  log_.clear();
  bar_.Detach();
  EXPECT_THAT(LogFrom("ABM_SETAUTOHIDEBAR"),
              ElementsAre("ABM_SETAUTOHIDEBAR 2 FALSE", "ABM_REMOVE 5",
                          "SetWindowPos HWND_NOTOPMOST flags 0x13", "ABM_ACTIVATE 5"));
  EXPECT_EQ(shell_.WorkArea(), (PixelRect{0, 0, 1024, 768}));
  EXPECT_EQ(shell_.autoHideSlots.holders[2], 0u);
  EXPECT_EQ(windows_.procedure, &windows_.ownProcedure);

  log_.clear();
  bar_.UpdateBar();
  EXPECT_THAT(log_, ::testing::Contains("ABM_REMOVE 5"));
  EXPECT_EQ(bar_.Edge(), AppBarPlace::EdgeNone);
  EXPECT_EQ(windows_.windowRect, (PixelRect{836, 0, 1024, 768}));
}

struct ZOrderCase {
  bool alwaysOnTop;
  intptr_t fullScreenApp;
  const char* expected;
};

class ZOrderTest : public AppBarFixture, public ::testing::WithParamInterface<ZOrderCase> {};

TEST_P(ZOrderTest, FollowsAlwaysOnTopAndFullScreenApps) {
  bar_.AlwaysOnTop = GetParam().alwaysOnTop;
  bar_.Extends(form_);
  log_.clear();
  windows_.Send(AppBarNotifyMessage, AppBarNotification::FullScreenApp, GetParam().fullScreenApp);
  EXPECT_THAT(log_, ::testing::Contains(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, ZOrderTest,
                         ::testing::Values(
                             ZOrderCase{false, 1, "SetWindowPos HWND_NOTOPMOST flags 0x13"},
                             ZOrderCase{true, 0, "SetWindowPos HWND_TOPMOST flags 0x13"},
                             ZOrderCase{true, 1, "SetWindowPos HWND_BOTTOM flags 0x13"}));

TEST_F(AppBarTest, TaskbarButtonFollowsItsSetting) {
  bar_.SlideEffect = false;
  bar_.TaskbarButton = TaskbarButtonAlways;
  bar_.Extends(form_);
  EXPECT_EQ(windows_.exStyle, kWindowExStyleAppWindow);
  bar_.TaskbarButton = TaskbarButtonNever;
  bar_.SetEdge(AppBarPlace::EdgeFloat);
  EXPECT_EQ(windows_.exStyle, 0u);
  bar_.TaskbarButton = TaskbarButtonWhenFloating;
  bar_.SetEdge(AppBarPlace::EdgeFloat);
  EXPECT_EQ(windows_.exStyle, kWindowExStyleAppWindow);
  bar_.SetEdge(AppBarPlace::EdgeNone);
  EXPECT_EQ(windows_.exStyle, kWindowExStyleAppWindow);
  bar_.SetEdge(AppBarPlace::EdgeLeft);
  EXPECT_EQ(windows_.exStyle, 0u);
}

TEST_F(AppBarTest, SlideEndsExactlyOnTheTarget) {
  bar_.Extends(form_);
  windows_.windowRect = {100, 100, 300, 500};
  clock_.stepPerReading = 150;  // frames at 0, 150 and 300 ms
  log_.clear();
  bar_.SlideWindowTo({0, 0, 100, 50});
  EXPECT_THAT(log_, ElementsAre("SetWindowPos at 100,100 size 200x400 flags 0x34", "UpdateWindow",
                               "SetWindowPos at 63,63 size 163x269 flags 0x34", "UpdateWindow",
                               "SetWindowPos at 25,25 size 125x138 flags 0x34", "UpdateWindow",
                               "Form at 0,0 size 1500x750"));
}

TEST_F(AppBarTest, ASlideRestsBetweenFramesAndStillTakesItsTime) {
  bar_.Extends(form_);
  windows_.windowRect = {100, 100, 300, 500};
  clock_.stepPerReading = 1;
  const int64_t start = clock_.now;
  log_.clear();
  bar_.SlideWindowTo({0, 0, 100, 50});
  const auto frames = std::count(log_.begin(), log_.end(), "UpdateWindow");
  // One frame every 16 ms or a little more, against one a reading without rest.
  EXPECT_GE(frames, 20);
  EXPECT_LE(frames, 25);
  EXPECT_GE(clock_.now - start, 400);
  EXPECT_EQ(log_.back(), "Form at 0,0 size 1500x750");
}

struct ImmediateCase {
  const char* name;
  bool slideEffect;
  bool dragFullWindows;
  PixelRect target;
  bool visible = true;
};

class ImmediatePlacementTest : public AppBarFixture,
                               public ::testing::WithParamInterface<ImmediateCase> {};

TEST_P(ImmediatePlacementTest, IsOneMove) {
  bar_.Extends(form_);
  bar_.SlideEffect = GetParam().slideEffect;
  windows_.dragFullWindows = GetParam().dragFullWindows;
  windows_.visible = GetParam().visible;
  clock_.stepPerReading = 10;
  log_.clear();
  bar_.SlideWindowTo(GetParam().target);
  EXPECT_EQ(log_.size(), 1u);
  EXPECT_EQ(windows_.windowRect, GetParam().target);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImmediatePlacementTest,
    ::testing::Values(ImmediateCase{"NoSlideEffect", false, true, {0, 0, 10, 10}},
                      ImmediateCase{"OutlineDragging", true, false, {0, 0, 10, 10}},
                      ImmediateCase{"Unchanged", true, true, {836, 0, 1024, 768}},
                      ImmediateCase{"NotYetShown", true, true, {0, 0, 10, 10}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppBarTest, CaptionStaysWhileDraggingAnOutline) {
  bar_.Extends(form_);
  windows_.dragFullWindows = false;
  EXPECT_EQ(windows_.style, 0u);
  bar_.UpdateCaptionStyle(Dragging::Yes, AppBarPlace::EdgeFloat);
  EXPECT_EQ(windows_.style, 0u);
  bar_.UpdateCaptionStyle(Dragging::No, AppBarPlace::EdgeFloat);
  EXPECT_EQ(windows_.style, kWindowStyleCaption | kWindowStyleSysMenu);
}

}  // namespace
}  // namespace orvane::test_support
