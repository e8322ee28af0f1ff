// TAppBar under the user's hand on a 1024 x 768 screen: the place a drag
// proposes, the rectangle shown meanwhile, what the release keeps, sizing
// steps and limits, and the hit codes that start a move or a sizing.
#include <gmock/gmock.h>

#include "support/app_bar_fixture.h"

namespace orvane::testing {
namespace {

using ::testing::Contains;

class DraggingTest : public AppBarFixture {
 protected:
  void SetUp() override {
    bar.SlideEffect = false;
    form.placementOverridden = true;
    form.placement = {1500, 1500, 4500, 3000};  // floating rectangle (100, 100, 400, 300)
  }
  // A drag as the desktop's move loop reports it: enter, one proposal with
  // the pointer at point, the window placed there, release.
  PixelRect DragTo(PixelPoint point, PixelRect proposed) {
    windows.Send(window_message::EnterSizeMove);
    windows.pointer = point;
    windows.Send(window_message::Moving, 0, reinterpret_cast<intptr_t>(&proposed));
    windows.windowRect = proposed;
    windows.Send(window_message::ExitSizeMove);
    return proposed;
  }
  PixelRect FloatingRect() const {
    return {bar.FloatLeft, bar.FloatTop, bar.FloatRight, bar.FloatBottom};
  }
};

struct ProposalCase {
  const char* name;
  int32_t allowed;
  PixelPoint point;
  bool control;
  AppBarPlace expected;
};

class ProposalTest : public DraggingTest, public ::testing::WithParamInterface<ProposalCase> {};

TEST_P(ProposalTest, FollowsThePointerAmongTheAllowedPlaces) {
  bar.AllowedEdges = GetParam().allowed;
  bar.Extends(form);
  bar.SetEdge(AppBarPlace::EdgeLeft);
  if (GetParam().control) windows.keysDown.insert(virtual_key::Control);
  EXPECT_EQ(bar.ProposedPlace(GetParam().point), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProposalTest,
    ::testing::Values(
        ProposalCase{"CentreGoesRight", 15, {512, 384}, false, AppBarPlace::EdgeRight},
        ProposalCase{"MiddleOfTheLeftSide", 15, {0, 384}, false, AppBarPlace::EdgeLeft},
        ProposalCase{"MiddleOfTheTop", 15, {512, 0}, false, AppBarPlace::EdgeTop},
        // 384 x 1024 = 512 x 768: on the diagonal, which goes left or right.
        ProposalCase{"TopLeftCorner", 15, {0, 0}, false, AppBarPlace::EdgeLeft},
        ProposalCase{"NearTheBottom", 15, {600, 760}, false, AppBarPlace::EdgeBottom},
        ProposalCase{"ControlWithoutFloating", 15, {512, 384}, true, AppBarPlace::EdgeRight},
        ProposalCase{"InsideTheWorkAreaFloats", 31, {17, 17}, false, AppBarPlace::EdgeFloat},
        ProposalCase{"NearTheEdgeDocks", 31, {15, 384}, false, AppBarPlace::EdgeLeft},
        ProposalCase{"ControlFloatsAnywhere", 31, {1023, 384}, true, AppBarPlace::EdgeFloat},
        ProposalCase{"FloatingOnly", 16, {0, 384}, false, AppBarPlace::EdgeFloat},
        ProposalCase{"ForbiddenEdgeFallsBackToFloating", 17, {1023, 384}, false,
                     AppBarPlace::EdgeFloat},
        ProposalCase{"ForbiddenEdgeFallsBackToTheStoredPlace", 1, {1023, 384}, false,
                     AppBarPlace::EdgeLeft}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DraggingTest, TheWorkAreaDecidesWhereFloatingBegins) {
  bar.Extends(form);
  windows.workArea = {0, 0, 836, 768};  // the scroll bars take 16 more all round
  EXPECT_EQ(bar.EdgeFromPoint(AllowAll, {820, 400}), AppBarPlace::EdgeFloat);
  EXPECT_EQ(bar.EdgeFromPoint(AllowAll, {821, 400}), AppBarPlace::EdgeRight);
}

TEST_F(DraggingTest, TurningToFloatingCentresTheSavedSizeUnderThePointer) {
  bar.Extends(form);
  bar.FloatLeft = 0;
  bar.FloatTop = 0;
  bar.FloatRight = 300;
  bar.FloatBottom = 200;
  windows.Send(window_message::EnterSizeMove);
  windows.pointer = {600, 400};
  PixelRect rect{836, 0, 1024, 768};
  EXPECT_EQ(windows.Send(window_message::Moving, 0, reinterpret_cast<intptr_t>(&rect)), 0);
  EXPECT_EQ(rect, (PixelRect{450, 400, 750, 600}));
  EXPECT_EQ(bar.Edge(), AppBarPlace::EdgeFloat);
  EXPECT_EQ(windows.style, WindowStyleCaption | WindowStyleSysMenu);

  // Floating on: the system's own drag rectangle stands.
  windows.pointer = {610, 420};
  rect = {460, 420, 760, 620};
  windows.Send(window_message::Moving, 0, reinterpret_cast<intptr_t>(&rect));
  EXPECT_EQ(rect, (PixelRect{460, 420, 760, 620}));

  // Back near an edge: the docked rectangle there, without the caption.
  windows.pointer = {512, 2};
  windows.Send(window_message::Moving, 0, reinterpret_cast<intptr_t>(&rect));
  EXPECT_EQ(rect, (PixelRect{0, 0, 1024, 188}));
  EXPECT_EQ(windows.style, 0u);
}

TEST_F(DraggingTest, TheGuideSnapsBackToTheRightEdgeAndKeepsItsWidth) {
  ExtendsAsGuide();
  const PixelRect shown = DragTo({100, 100}, {0, 0, 188, 768});
  EXPECT_EQ(shown, (PixelRect{836, 0, 1024, 768}));
  EXPECT_EQ(bar.Edge(), AppBarPlace::EdgeRight);
  EXPECT_EQ(bar.DockedWidth, 188);
  EXPECT_EQ(windows.windowRect, (PixelRect{836, 0, 1024, 768}));
  EXPECT_EQ(shell.WorkArea(), (PixelRect{0, 0, 836, 768}));
}

TEST_F(DraggingTest, ADragToAnotherEdgeDocksThere) {
  bar.Extends(form);
  DragTo({512, 3}, {700, 0, 888, 768});
  EXPECT_EQ(bar.Edge(), AppBarPlace::EdgeTop);
  EXPECT_EQ(windows.windowRect, (PixelRect{0, 0, 1024, 188}));
  EXPECT_EQ(shell.WorkArea(), (PixelRect{0, 188, 1024, 768}));
  EXPECT_EQ(bar.DockedWidth, 188);
}

struct ReleaseCase {
  const char* name;
  AppBarPlace from;
  PixelRect finalRect;
  PixelRect expectedFloating;
};

class ReleaseToFloatingTest : public DraggingTest,
                              public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseToFloatingTest, KeepsTheFinalCornerAndASizeThatFits) {
  bar.Extends(form);
  bar.SetEdge(GetParam().from);
  windows.workArea = {0, 0, 1024, 738};
  windows.Send(window_message::EnterSizeMove);
  windows.keysDown.insert(virtual_key::Control);
  PixelRect rect = windows.windowRect;
  windows.Send(window_message::Moving, 0, reinterpret_cast<intptr_t>(&rect));
  windows.windowRect = GetParam().finalRect;
  windows.Send(window_message::ExitSizeMove);
  EXPECT_EQ(FloatingRect(), GetParam().expectedFloating);
  EXPECT_EQ(bar.Edge(), AppBarPlace::EdgeFloat);
  EXPECT_EQ(windows.windowRect, GetParam().expectedFloating);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReleaseToFloatingTest,
    ::testing::Values(
        ReleaseCase{"SmallerThanTheWorkArea", AppBarPlace::EdgeRight, {50, 60, 238, 460},
                    {50, 60, 238, 460}},
        // 738 high is not smaller than the work area: the saved 300 x 200.
        ReleaseCase{"AsHighAsTheWorkArea", AppBarPlace::EdgeRight, {50, 0, 238, 738},
                    {50, 0, 350, 200}},
        ReleaseCase{"FloatingAlready", AppBarPlace::EdgeFloat, {5, 6, 1005, 736},
                    {5, 6, 1005, 736}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DraggingTest, AResizeOnTheEdgeKeepsTheNewWidth) {
  bar.Extends(form);
  bar.SetEdge(AppBarPlace::EdgeLeft);
  windows.Send(window_message::EnterSizeMove);
  windows.windowRect = {0, 0, 250, 768};
  windows.Send(window_message::ExitSizeMove);
  EXPECT_EQ(bar.DockedWidth, 250);
  EXPECT_EQ(bar.Edge(), AppBarPlace::EdgeLeft);
  EXPECT_EQ(shell.WorkArea(), (PixelRect{250, 0, 1024, 768}));
}

struct SizingCase {
  uintptr_t side;
  PixelRect dragged;
  PixelRect expected;
};

class SizingStepTest : public DraggingTest, public ::testing::WithParamInterface<SizingCase> {};

TEST_P(SizingStepTest, RoundsToWholeStepsMovingTheDraggedSide) {
  bar.Extends(form);
  bar.HorzSizeInc = 10;
  bar.VertSizeInc = 0;
  PixelRect rect = GetParam().dragged;
  EXPECT_EQ(windows.Send(window_message::Sizing, GetParam().side, reinterpret_cast<intptr_t>(&rect)), 0);
  EXPECT_EQ(rect, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, SizingStepTest,
    ::testing::Values(SizingCase{sizing_side::Right, {100, 0, 114, 50}, {100, 0, 110, 50}},
                      SizingCase{sizing_side::Right, {100, 0, 115, 50}, {100, 0, 120, 50}},
                      SizingCase{sizing_side::Left, {100, 0, 114, 50}, {104, 0, 114, 50}},
                      SizingCase{sizing_side::BottomLeft, {100, 0, 115, 53}, {95, 0, 115, 53}},
                      SizingCase{9, {100, 0, 115, 53}, {100, 0, 115, 53}}));

TEST_F(DraggingTest, StepsCountFromTheMinimumOfThePlace) {
  bar.Extends(form);
  bar.SetEdge(AppBarPlace::EdgeFloat);
  bar.MinFloatWidth = 3;
  bar.MinFloatHeight = 100;
  bar.HorzSizeInc = 10;
  bar.VertSizeInc = 50;
  PixelRect rect{0, 0, 17, 174};  // 14 above 3 and 74 above 100: one step each
  windows.Send(window_message::Sizing, sizing_side::TopRight, reinterpret_cast<intptr_t>(&rect));
  EXPECT_EQ(rect, (PixelRect{0, 24, 13, 174}));
}

struct LimitCase {
  AppBarPlace place;
  PixelPoint minimum;
  PixelPoint maximum;
};

class MinMaxTest : public DraggingTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(MinMaxTest, LimitsFollowThePlace) {
  bar.MinDockedWidth = 40;
  bar.MinDockedHeight = 30;
  bar.MinFloatWidth = 20;
  bar.MinFloatHeight = 10;
  bar.Extends(form);
  bar.SetEdge(GetParam().place);
  MinMaxInfo info{};
  info.MaxSize = {7, 7};
  EXPECT_EQ(windows.Send(window_message::GetMinMaxInfo, 0, reinterpret_cast<intptr_t>(&info)), 0);
  EXPECT_EQ(info.MinTrackSize, GetParam().minimum);
  EXPECT_EQ(info.MaxTrackSize, GetParam().maximum);
  EXPECT_EQ(info.MaxSize, (PixelPoint{7, 7}));
}

INSTANTIATE_TEST_SUITE_P(
    Places, MinMaxTest,
    ::testing::Values(LimitCase{AppBarPlace::EdgeLeft, {40, 30}, {512, 768}},
                      LimitCase{AppBarPlace::EdgeBottom, {40, 30}, {1024, 384}},
                      LimitCase{AppBarPlace::EdgeNone, {40, 30}, {512, 384}},
                      LimitCase{AppBarPlace::EdgeFloat, {20, 10}, {1024, 768}}));

class HitTestTest : public DraggingTest {
 protected:
  intptr_t HitTest(intptr_t ownAnswer, PixelPoint point) {
    windows.ownProcedure.answer = ownAnswer;
    return windows.Send(window_message::NcHitTest, 0, static_cast<intptr_t>(PackPoint(point)));
  }
};

TEST_F(HitTestTest, APrimaryPressOnTheInsideMovesTheWindow) {
  bar.Extends(form);
  EXPECT_EQ(HitTest(hit_test::Client, {900, 10}), hit_test::Client);
  windows.keysDown.insert(virtual_key::LeftButton);
  EXPECT_EQ(HitTest(hit_test::Client, {900, 10}), hit_test::Caption);
  EXPECT_EQ(HitTest(hit_test::Nowhere, {900, 10}), hit_test::Nowhere);
  windows.buttonsSwapped = true;
  EXPECT_EQ(HitTest(hit_test::Client, {900, 10}), hit_test::Client);
  windows.keysDown.insert(virtual_key::RightButton);
  EXPECT_EQ(HitTest(hit_test::Client, {900, 10}), hit_test::Caption);
}

struct FloatingBorderCase {
  int32_t horz;
  int32_t vert;
  std::vector<intptr_t> expected;  // for Left, Right, Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight
};

class FloatingBorderTest : public HitTestTest,
                           public ::testing::WithParamInterface<FloatingBorderCase> {};

TEST_P(FloatingBorderTest, SizesOnlyAlongTheStepsItHas) {
  bar.Extends(form);
  bar.SetEdge(AppBarPlace::EdgeFloat);
  bar.HorzSizeInc = GetParam().horz;
  bar.VertSizeInc = GetParam().vert;
  std::vector<intptr_t> answers;
  for (const intptr_t code : {hit_test::Left, hit_test::Right, hit_test::Top, hit_test::TopLeft,
                              hit_test::TopRight, hit_test::Bottom, hit_test::BottomLeft,
                              hit_test::BottomRight}) {
    answers.push_back(HitTest(code, {150, 150}));
  }
  EXPECT_EQ(answers, GetParam().expected);
}

using namespace hit_test;  // NOLINT: the table reads as the codes
INSTANTIATE_TEST_SUITE_P(
    Steps, FloatingBorderTest,
    ::testing::Values(
        FloatingBorderCase{1, 1, {Left, Right, Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight}},
        FloatingBorderCase{0, 1, {Border, Border, Top, Top, Top, Bottom, Bottom, Bottom}},
        FloatingBorderCase{1, 0, {Left, Right, Border, Left, Right, Border, Left, Right}},
        FloatingBorderCase{0, 0, {Border, Border, Border, Border, Border, Border, Border, Border}}));

struct DockedBorderCase {
  const char* name;
  AppBarPlace edge;
  PixelPoint point;
  intptr_t expected;
};

class DockedBorderTest : public HitTestTest, public ::testing::WithParamInterface<DockedBorderCase> {};

TEST_P(DockedBorderTest, SizesOnlyAtTheInnerBorder) {
  windows.frame = 4;
  bar.Extends(form);
  bar.SetEdge(GetParam().edge);
  EXPECT_EQ(HitTest(hit_test::TopLeft, GetParam().point), GetParam().expected);
}

// Docked with a 4-pixel frame: left (0, 0, 188, 768), inside (4, 4, 184, 764);
// right (836, 0, 1024, 768), inside (840, 4, 1020, 764); top inside
// (4, 4, 1020, 184); bottom (0, 580, 1024, 768), inside (4, 584, 1020, 764).
INSTANTIATE_TEST_SUITE_P(
    Cases, DockedBorderTest,
    ::testing::Values(DockedBorderCase{"LeftInner", AppBarPlace::EdgeLeft, {186, 2}, Right},
                      DockedBorderCase{"LeftOuter", AppBarPlace::EdgeLeft, {1, 2}, Border},
                      DockedBorderCase{"RightInner", AppBarPlace::EdgeRight, {837, 300}, Left},
                      DockedBorderCase{"RightOuter", AppBarPlace::EdgeRight, {1022, 300}, Border},
                      DockedBorderCase{"TopInner", AppBarPlace::EdgeTop, {10, 186}, Bottom},
                      DockedBorderCase{"BottomInner", AppBarPlace::EdgeBottom, {10, 581}, Top},
                      DockedBorderCase{"BottomOuter", AppBarPlace::EdgeBottom, {10, 766}, Border}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HitTestTest, ADockedBarWithoutAStepHasNoSizingBorder) {
  windows.frame = 4;
  bar.HorzSizeInc = 0;
  bar.Extends(form);
  EXPECT_EQ(HitTest(hit_test::Left, {837, 300}), hit_test::Border);
  bar.HorzSizeInc = 1;
  bar.VertSizeInc = 0;
  EXPECT_EQ(HitTest(hit_test::Left, {837, 300}), hit_test::Left);
  bar.SetEdge(AppBarPlace::EdgeTop);
  EXPECT_EQ(HitTest(hit_test::Bottom, {10, 186}), hit_test::Border);
}

}  // namespace
}  // namespace orvane::testing
