// The move and size loop of a window that draws its own frame, driving a
// docked bar as the desktop's own loop would, and the frame's hit codes.
#include "core/docking/move_size_loop.h"

#include <gmock/gmock.h>

#include "support/app_bar_fixture.h"

namespace orvane::test_support {
namespace {

using ::testing::ElementsAre;

class MoveSizeLoopTest : public AppBarFixture {
 protected:
  void SetUp() override {
    bar_.SlideEffect = false;
    windows_.frame = 4;
    windows_.style |= kWindowStyleThickFrame;
  }
  // The messages that reached the form's own procedure, by number.
  std::vector<uint32_t> FormMessages() const {
    std::vector<uint32_t> messages;
    for (const auto& received : windows_.ownProcedure.received) messages.push_back(received.message);
    return messages;
  }

  MoveSizeLoop loop_{windows_, FakeWindowApi::kWindow};
};

TEST_F(MoveSizeLoopTest, APressOnTheInsideDragsTheBarToAnotherEdge) {
  bar_.Extends(form_);
  windows_.ownProcedure.answer = hit_test::kClient;
  windows_.keysDown.insert(virtual_key::kLeftButton);
  ASSERT_TRUE(loop_.Begin({900, 300}));
  EXPECT_TRUE(loop_.Running());
  windows_.pointer = {512, 5};
  loop_.Track(windows_.pointer);
  EXPECT_EQ(windows_.windowRect, (PixelRect{0, 0, 1024, 188}));
  EXPECT_EQ(bar_.Edge(), AppBarPlace::EdgeTop);
  windows_.keysDown.clear();
  loop_.End();
  EXPECT_FALSE(loop_.Running());
  EXPECT_EQ(shell_.WorkArea(), (PixelRect{0, 188, 1024, 768}));
  // Only the hit test reached the form: the loop's own messages are the bar's.
  EXPECT_THAT(FormMessages(), ElementsAre(window_message::kNcHitTest));
}

TEST_F(MoveSizeLoopTest, AfterTurningToFloatingTheWindowMovesOnWithThePointer) {
  bar_.Extends(form_);
  bar_.FloatLeft = 0;
  bar_.FloatTop = 0;
  bar_.FloatRight = 300;
  bar_.FloatBottom = 200;
  windows_.ownProcedure.answer = hit_test::kClient;
  windows_.keysDown.insert(virtual_key::kLeftButton);
  ASSERT_TRUE(loop_.Begin({900, 300}));
  windows_.pointer = {600, 400};
  loop_.Track(windows_.pointer);
  EXPECT_EQ(windows_.windowRect, (PixelRect{450, 400, 750, 600}));
  windows_.pointer = {620, 430};
  loop_.Track(windows_.pointer);
  EXPECT_EQ(windows_.windowRect, (PixelRect{470, 430, 770, 630}));
  loop_.End();
  EXPECT_EQ(bar_.Edge(), AppBarPlace::EdgeFloat);
  EXPECT_EQ(windows_.windowRect, (PixelRect{470, 430, 770, 630}));
}

TEST_F(MoveSizeLoopTest, APlainBorderOrNothingStartsNoLoop) {
  bar_.Extends(form_);
  log_.clear();
  for (const intptr_t answer : {hit_test::kBorder, hit_test::kClient, hit_test::kNowhere}) {
    windows_.ownProcedure.answer = answer;
    EXPECT_FALSE(loop_.Begin({900, 300}));
  }
  loop_.Track({10, 10});
  loop_.End();
  EXPECT_EQ(windows_.windowRect, (PixelRect{836, 0, 1024, 768}));
  EXPECT_THAT(log_, ::testing::Each("form's procedure 0x84"));
}

TEST_F(MoveSizeLoopTest, TheInnerBorderSizesADockedBarWithinItsLimits) {
  bar_.Extends(form_);
  bar_.SetEdge(AppBarPlace::EdgeLeft);
  windows_.ownProcedure.answer = hit_test::kRight;
  ASSERT_TRUE(loop_.Begin({186, 300}));
  loop_.Track({286, 320});
  EXPECT_EQ(windows_.windowRect, (PixelRect{0, 0, 288, 768}));
  loop_.Track({900, 320});
  EXPECT_EQ(windows_.windowRect, (PixelRect{0, 0, 512, 768}));  // MaxDockedWidth
  loop_.Track({150, 320});
  loop_.End();
  EXPECT_EQ(bar_.DockedWidth, 152);
  EXPECT_EQ(windows_.windowRect, (PixelRect{0, 0, 152, 768}));
  EXPECT_EQ(shell_.WorkArea(), (PixelRect{152, 0, 1024, 768}));
}

TEST_F(MoveSizeLoopTest, SizingGoesThroughTheBarsSteps) {
  bar_.Extends(form_);
  bar_.HorzSizeInc = 10;
  windows_.ownProcedure.answer = hit_test::kLeft;
  ASSERT_TRUE(loop_.Begin({837, 300}));
  loop_.Track({823, 300});  // 202 wide: 200
  EXPECT_EQ(windows_.windowRect, (PixelRect{824, 0, 1024, 768}));
  loop_.End();
  EXPECT_EQ(bar_.DockedWidth, 200);
}

struct FrameCase {
  const char* name;
  bool thickFrame;
  PixelPoint point;
  intptr_t expected;
};

class DefaultNcHitTestTest : public MoveSizeLoopTest,
                             public ::testing::WithParamInterface<FrameCase> {};

TEST_P(DefaultNcHitTestTest, TellsTheInsideFromTheFrame) {
  windows_.windowRect = {100, 100, 300, 500};  // inside (104, 104, 296, 496)
  if (!GetParam().thickFrame) windows_.style &= ~kWindowStyleThickFrame;
  EXPECT_EQ(DefaultNcHitTest(windows_, FakeWindowApi::kWindow, GetParam().point), GetParam().expected);
}

using namespace hit_test;  // NOLINT: the table reads as the codes
INSTANTIATE_TEST_SUITE_P(
    Points, DefaultNcHitTestTest,
    ::testing::Values(FrameCase{"Inside", true, {104, 104}, kClient},
                      FrameCase{"Outside", true, {300, 200}, kNowhere},
                      FrameCase{"LeftSide", true, {101, 300}, kLeft},
                      FrameCase{"RightSideNearTheTop", true, {297, 115}, kTopRight},
                      FrameCase{"RightSideBelowTheGrip", true, {297, 116}, kRight},
                      FrameCase{"BottomNearTheLeft", true, {110, 499}, kBottomLeft},
                      FrameCase{"Top", true, {200, 100}, kTop},
                      FrameCase{"BottomRightCorner", true, {299, 499}, kBottomRight},
                      FrameCase{"FixedFrame", false, {101, 300}, kBorder}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvane::test_support
