// TAppBar under the user's hand on a 1024 x 768 screen: the place a drag
// proposes, the rectangle shown meanwhile, what the release keeps, sizing
// steps and limits, and the hit codes that start a move or a sizing.
#include <gmock/gmock.h>

#include "support/app_bar_fixture.h"

namespace orvane::test_support {
namespace {

using ::testing::Contains;

class DraggingTest : public AppBarFixture {
 protected:
  void SetUp() override {
    bar_.SlideEffect = false;
    form_.placementOverridden = true;
    form_.placement = {1500, 1500, 4500, 3000};  // floating rectangle (100, 100, 400, 300)
  }
  // A drag as the desktop's move loop reports it: enter, one proposal with
  // the pointer at point, the window placed there, release.
  PixelRect DragTo(PixelPoint point, PixelRect proposed) {
    windows_.Send(window_message::kEnterSizeMove);
    windows_.pointer = point;
    windows_.Send(window_message::kMoving, 0, reinterpret_cast<intptr_t>(&proposed));
    windows_.windowRect = proposed;
    windows_.Send(window_message::kExitSizeMove);
    return proposed;
  }
  PixelRect FloatingRect() const {
    return {bar_.FloatLeft, bar_.FloatTop, bar_.FloatRight, bar_.FloatBottom};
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
  bar_.AllowedEdges = GetParam().allowed;
  bar_.Extends(form_);
  bar_.SetEdge(AppBarPlace::EdgeLeft);
  if (GetParam().control) windows_.keysDown.insert(virtual_key::kControl);
  EXPECT_EQ(bar_.ProposedPlace(GetParam().point), GetParam().expected);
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
  bar_.Extends(form_);
  windows_.workArea = {0, 0, 836, 768};  // the scroll bars take 16 more all round
  EXPECT_EQ(bar_.EdgeFromPoint(AllowAll, {820, 400}), AppBarPlace::EdgeFloat);
  EXPECT_EQ(bar_.EdgeFromPoint(AllowAll, {821, 400}), AppBarPlace::EdgeRight);
}

TEST_F(DraggingTest, TurningToFloatingCentresTheSavedSizeUnderThePointer) {
  bar_.Extends(form_);
  bar_.FloatLeft = 0;
  bar_.FloatTop = 0;
  bar_.FloatRight = 300;
  bar_.FloatBottom = 200;
  windows_.Send(window_message::kEnterSizeMove);
  windows_.pointer = {600, 400};
  PixelRect rect{836, 0, 1024, 768};
  EXPECT_EQ(windows_.Send(window_message::kMoving, 0, reinterpret_cast<intptr_t>(&rect)), 0);
  EXPECT_EQ(rect, (PixelRect{450, 400, 750, 600}));
  EXPECT_EQ(bar_.Edge(), AppBarPlace::EdgeFloat);
  EXPECT_EQ(windows_.style, kWindowStyleCaption | kWindowStyleSysMenu);

  // Floating on: the system's own drag rectangle stands.
  windows_.pointer = {610, 420};
  rect = {460, 420, 760, 620};
  windows_.Send(window_message::kMoving, 0, reinterpret_cast<intptr_t>(&rect));
  EXPECT_EQ(rect, (PixelRect{460, 420, 760, 620}));

  // Back near an edge: the docked rectangle there, without the caption.
  windows_.pointer = {512, 2};
  windows_.Send(window_message::kMoving, 0, reinterpret_cast<intptr_t>(&rect));
  EXPECT_EQ(rect, (PixelRect{0, 0, 1024, 188}));
  EXPECT_EQ(windows_.style, 0u);
}

TEST_F(DraggingTest, TheGuideSnapsBackToTheRightEdgeAndKeepsItsWidth) {
  ExtendsAsGuide();
  const PixelRect shown = DragTo({100, 100}, {0, 0, 188, 768});
  EXPECT_EQ(shown, (PixelRect{836, 0, 1024, 768}));
  EXPECT_EQ(bar_.Edge(), AppBarPlace::EdgeRight);
  EXPECT_EQ(bar_.DockedWidth, 188);
  EXPECT_EQ(windows_.windowRect, (PixelRect{836, 0, 1024, 768}));
  EXPECT_EQ(shell_.WorkArea(), (PixelRect{0, 0, 836, 768}));
}

TEST_F(DraggingTest, ADragToAnotherEdgeDocksThere) {
  bar_.Extends(form_);
  DragTo({512, 3}, {700, 0, 888, 768});
  EXPECT_EQ(bar_.Edge(), AppBarPlace::EdgeTop);
  EXPECT_EQ(windows_.windowRect, (PixelRect{0, 0, 1024, 188}));
  EXPECT_EQ(shell_.WorkArea(), (PixelRect{0, 188, 1024, 768}));
  EXPECT_EQ(bar_.DockedWidth, 188);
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
  bar_.Extends(form_);
  bar_.SetEdge(GetParam().from);
  windows_.workArea = {0, 0, 1024, 738};
  windows_.Send(window_message::kEnterSizeMove);
  windows_.keysDown.insert(virtual_key::kControl);
  PixelRect rect = windows_.windowRect;
  windows_.Send(window_message::kMoving, 0, reinterpret_cast<intptr_t>(&rect));
  windows_.windowRect = GetParam().finalRect;
  windows_.Send(window_message::kExitSizeMove);
  EXPECT_EQ(FloatingRect(), GetParam().expectedFloating);
  EXPECT_EQ(bar_.Edge(), AppBarPlace::EdgeFloat);
  EXPECT_EQ(windows_.windowRect, GetParam().expectedFloating);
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
  bar_.Extends(form_);
  bar_.SetEdge(AppBarPlace::EdgeLeft);
  windows_.Send(window_message::kEnterSizeMove);
  windows_.windowRect = {0, 0, 250, 768};
  windows_.Send(window_message::kExitSizeMove);
  EXPECT_EQ(bar_.DockedWidth, 250);
  EXPECT_EQ(bar_.Edge(), AppBarPlace::EdgeLeft);
  EXPECT_EQ(shell_.WorkArea(), (PixelRect{250, 0, 1024, 768}));
}

struct SizingCase {
  uintptr_t side;
  PixelRect dragged;
  PixelRect expected;
};

class SizingStepTest : public DraggingTest, public ::testing::WithParamInterface<SizingCase> {};

TEST_P(SizingStepTest, RoundsToWholeStepsMovingTheDraggedSide) {
  bar_.Extends(form_);
  bar_.HorzSizeInc = 10;
  bar_.VertSizeInc = 0;
  PixelRect rect = GetParam().dragged;
  EXPECT_EQ(windows_.Send(window_message::kSizing, GetParam().side, reinterpret_cast<intptr_t>(&rect)), 0);
  EXPECT_EQ(rect, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, SizingStepTest,
    ::testing::Values(SizingCase{sizing_side::kRight, {100, 0, 114, 50}, {100, 0, 110, 50}},
                      SizingCase{sizing_side::kRight, {100, 0, 115, 50}, {100, 0, 120, 50}},
                      SizingCase{sizing_side::kLeft, {100, 0, 114, 50}, {104, 0, 114, 50}},
                      SizingCase{sizing_side::kBottomLeft, {100, 0, 115, 53}, {95, 0, 115, 53}},
                      SizingCase{9, {100, 0, 115, 53}, {100, 0, 115, 53}}));

TEST_F(DraggingTest, StepsCountFromTheMinimumOfThePlace) {
  bar_.Extends(form_);
  bar_.SetEdge(AppBarPlace::EdgeFloat);
  bar_.MinFloatWidth = 3;
  bar_.MinFloatHeight = 100;
  bar_.HorzSizeInc = 10;
  bar_.VertSizeInc = 50;
  PixelRect rect{0, 0, 17, 174};  // 14 above 3 and 74 above 100: one step each
  windows_.Send(window_message::kSizing, sizing_side::kTopRight, reinterpret_cast<intptr_t>(&rect));
  EXPECT_EQ(rect, (PixelRect{0, 24, 13, 174}));
}

struct LimitCase {
  AppBarPlace place;
  PixelPoint minimum;
  PixelPoint maximum;
};

class MinMaxTest : public DraggingTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(MinMaxTest, LimitsFollowThePlace) {
  bar_.MinDockedWidth = 40;
  bar_.MinDockedHeight = 30;
  bar_.MinFloatWidth = 20;
  bar_.MinFloatHeight = 10;
  bar_.Extends(form_);
  bar_.SetEdge(GetParam().place);
  MinMaxInfo info{};
  info.maxSize = {7, 7};
  EXPECT_EQ(windows_.Send(window_message::kGetMinMaxInfo, 0, reinterpret_cast<intptr_t>(&info)), 0);
  EXPECT_EQ(info.minTrackSize, GetParam().minimum);
  EXPECT_EQ(info.maxTrackSize, GetParam().maximum);
  EXPECT_EQ(info.maxSize, (PixelPoint{7, 7}));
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
    windows_.ownProcedure.answer = ownAnswer;
    return windows_.Send(window_message::kNcHitTest, 0, static_cast<intptr_t>(PackPoint(point)));
  }
};

TEST_F(HitTestTest, APrimaryPressOnTheInsideMovesTheWindow) {
  bar_.Extends(form_);
  EXPECT_EQ(HitTest(hit_test::kClient, {900, 10}), hit_test::kClient);
  windows_.keysDown.insert(virtual_key::kLeftButton);
  EXPECT_EQ(HitTest(hit_test::kClient, {900, 10}), hit_test::kCaption);
  EXPECT_EQ(HitTest(hit_test::kNowhere, {900, 10}), hit_test::kNowhere);
  windows_.buttonsSwapped = true;
  EXPECT_EQ(HitTest(hit_test::kClient, {900, 10}), hit_test::kClient);
  windows_.keysDown.insert(virtual_key::kRightButton);
  EXPECT_EQ(HitTest(hit_test::kClient, {900, 10}), hit_test::kCaption);
}

struct FloatingBorderCase {
  int32_t horz;
  int32_t vert;
  std::vector<intptr_t> expected;  // for Left, Right, Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight
};

class FloatingBorderTest : public HitTestTest,
                           public ::testing::WithParamInterface<FloatingBorderCase> {};

TEST_P(FloatingBorderTest, SizesOnlyAlongTheStepsItHas) {
  bar_.Extends(form_);
  bar_.SetEdge(AppBarPlace::EdgeFloat);
  bar_.HorzSizeInc = GetParam().horz;
  bar_.VertSizeInc = GetParam().vert;
  std::vector<intptr_t> answers;
  for (const intptr_t code : {hit_test::kLeft, hit_test::kRight, hit_test::kTop, hit_test::kTopLeft,
                              hit_test::kTopRight, hit_test::kBottom, hit_test::kBottomLeft,
                              hit_test::kBottomRight}) {
    answers.push_back(HitTest(code, {150, 150}));
  }
  EXPECT_EQ(answers, GetParam().expected);
}

using namespace hit_test;  // NOLINT: the table reads as the codes
INSTANTIATE_TEST_SUITE_P(
    Steps, FloatingBorderTest,
    ::testing::Values(
        FloatingBorderCase{1, 1, {kLeft, kRight, kTop, kTopLeft, kTopRight, kBottom, kBottomLeft, kBottomRight}},
        FloatingBorderCase{0, 1, {kBorder, kBorder, kTop, kTop, kTop, kBottom, kBottom, kBottom}},
        FloatingBorderCase{1, 0, {kLeft, kRight, kBorder, kLeft, kRight, kBorder, kLeft, kRight}},
        FloatingBorderCase{0, 0, {kBorder, kBorder, kBorder, kBorder, kBorder, kBorder, kBorder, kBorder}}));

struct DockedBorderCase {
  const char* name;
  AppBarPlace edge;
  PixelPoint point;
  intptr_t expected;
};

class DockedBorderTest : public HitTestTest, public ::testing::WithParamInterface<DockedBorderCase> {};

TEST_P(DockedBorderTest, SizesOnlyAtTheInnerBorder) {
  windows_.frame = 4;
  bar_.Extends(form_);
  bar_.SetEdge(GetParam().edge);
  EXPECT_EQ(HitTest(hit_test::kTopLeft, GetParam().point), GetParam().expected);
}

// Docked with a 4-pixel frame: left (0, 0, 188, 768), inside (4, 4, 184, 764);
// right (836, 0, 1024, 768), inside (840, 4, 1020, 764); top inside
// (4, 4, 1020, 184); bottom (0, 580, 1024, 768), inside (4, 584, 1020, 764).
INSTANTIATE_TEST_SUITE_P(
    Cases, DockedBorderTest,
    ::testing::Values(DockedBorderCase{"LeftInner", AppBarPlace::EdgeLeft, {186, 2}, kRight},
                      DockedBorderCase{"LeftOuter", AppBarPlace::EdgeLeft, {1, 2}, kBorder},
                      DockedBorderCase{"RightInner", AppBarPlace::EdgeRight, {837, 300}, kLeft},
                      DockedBorderCase{"RightOuter", AppBarPlace::EdgeRight, {1022, 300}, kBorder},
                      DockedBorderCase{"TopInner", AppBarPlace::EdgeTop, {10, 186}, kBottom},
                      DockedBorderCase{"BottomInner", AppBarPlace::EdgeBottom, {10, 581}, kTop},
                      DockedBorderCase{"BottomOuter", AppBarPlace::EdgeBottom, {10, 766}, kBorder}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HitTestTest, ADockedBarWithoutAStepHasNoSizingBorder) {
  windows_.frame = 4;
  bar_.HorzSizeInc = 0;
  bar_.Extends(form_);
  EXPECT_EQ(HitTest(hit_test::kLeft, {837, 300}), hit_test::kBorder);
  bar_.HorzSizeInc = 1;
  bar_.VertSizeInc = 0;
  EXPECT_EQ(HitTest(hit_test::kLeft, {837, 300}), hit_test::kLeft);
  bar_.SetEdge(AppBarPlace::EdgeTop);
  EXPECT_EQ(HitTest(hit_test::kBottom, {10, 186}), hit_test::kBorder);
}

}  // namespace
}  // namespace orvane::test_support
