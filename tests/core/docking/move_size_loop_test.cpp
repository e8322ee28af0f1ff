// The move and size loop of a window that draws its own frame, driving a
// docked bar as the desktop's own loop would, and the frame's hit codes.
#include "core/docking/move_size_loop.h"

#include <gmock/gmock.h>

#include "support/app_bar_fixture.h"

namespace orvane::testing {
namespace {

using ::testing::ElementsAre;

class MoveSizeLoopTest : public AppBarFixture {
 protected:
  void SetUp() override {
    bar.SlideEffect = false;
    windows.frame = 4;
    windows.style |= WindowStyleThickFrame;
  }
  // The messages that reached the form's own procedure, by number.
  std::vector<uint32_t> FormMessages() const {
    std::vector<uint32_t> messages;
    for (const auto& received : windows.ownProcedure.received) messages.push_back(received.message);
    return messages;
  }

  MoveSizeLoop loop{windows, FakeWindowApi::kWindow};
};

TEST_F(MoveSizeLoopTest, APressOnTheInsideDragsTheBarToAnotherEdge) {
  bar.Extends(form);
  windows.ownProcedure.answer = hit_test::Client;
  windows.keysDown.insert(virtual_key::LeftButton);
  ASSERT_TRUE(loop.Begin({900, 300}));
  EXPECT_TRUE(loop.Running());
  windows.pointer = {512, 5};
  loop.Track(windows.pointer);
  EXPECT_EQ(windows.windowRect, (PixelRect{0, 0, 1024, 188}));
  EXPECT_EQ(bar.Edge(), AppBarPlace::EdgeTop);
  windows.keysDown.clear();
  loop.End();
  EXPECT_FALSE(loop.Running());
  EXPECT_EQ(shell.WorkArea(), (PixelRect{0, 188, 1024, 768}));
  // Only the hit test reached the form: the loop's own messages are the bar's.
  EXPECT_THAT(FormMessages(), ElementsAre(window_message::NcHitTest));
}

TEST_F(MoveSizeLoopTest, AfterTurningToFloatingTheWindowMovesOnWithThePointer) {
  bar.Extends(form);
  bar.FloatLeft = 0;
  bar.FloatTop = 0;
  bar.FloatRight = 300;
  bar.FloatBottom = 200;
  windows.ownProcedure.answer = hit_test::Client;
  windows.keysDown.insert(virtual_key::LeftButton);
  ASSERT_TRUE(loop.Begin({900, 300}));
  windows.pointer = {600, 400};
  loop.Track(windows.pointer);
  EXPECT_EQ(windows.windowRect, (PixelRect{450, 400, 750, 600}));
  windows.pointer = {620, 430};
  loop.Track(windows.pointer);
  EXPECT_EQ(windows.windowRect, (PixelRect{470, 430, 770, 630}));
  loop.End();
  EXPECT_EQ(bar.Edge(), AppBarPlace::EdgeFloat);
  EXPECT_EQ(windows.windowRect, (PixelRect{470, 430, 770, 630}));
}

TEST_F(MoveSizeLoopTest, APlainBorderOrNothingStartsNoLoop) {
  bar.Extends(form);
  log.clear();
  for (const intptr_t answer : {hit_test::Border, hit_test::Client, hit_test::Nowhere}) {
    windows.ownProcedure.answer = answer;
    EXPECT_FALSE(loop.Begin({900, 300}));
  }
  loop.Track({10, 10});
  loop.End();
  EXPECT_EQ(windows.windowRect, (PixelRect{836, 0, 1024, 768}));
  EXPECT_THAT(log, ::testing::Each("form's procedure 0x84"));
}

TEST_F(MoveSizeLoopTest, TheInnerBorderSizesADockedBarWithinItsLimits) {
  bar.Extends(form);
  bar.SetEdge(AppBarPlace::EdgeLeft);
  windows.ownProcedure.answer = hit_test::Right;
  ASSERT_TRUE(loop.Begin({186, 300}));
  loop.Track({286, 320});
  EXPECT_EQ(windows.windowRect, (PixelRect{0, 0, 288, 768}));
  loop.Track({900, 320});
  EXPECT_EQ(windows.windowRect, (PixelRect{0, 0, 512, 768}));  // MaxDockedWidth
  loop.Track({150, 320});
  loop.End();
  EXPECT_EQ(bar.DockedWidth, 152);
  EXPECT_EQ(windows.windowRect, (PixelRect{0, 0, 152, 768}));
  EXPECT_EQ(shell.WorkArea(), (PixelRect{152, 0, 1024, 768}));
}

TEST_F(MoveSizeLoopTest, SizingGoesThroughTheBarsSteps) {
  bar.Extends(form);
  bar.HorzSizeInc = 10;
  windows.ownProcedure.answer = hit_test::Left;
  ASSERT_TRUE(loop.Begin({837, 300}));
  loop.Track({823, 300});  // 202 wide: 200
  EXPECT_EQ(windows.windowRect, (PixelRect{824, 0, 1024, 768}));
  loop.End();
  EXPECT_EQ(bar.DockedWidth, 200);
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
  windows.windowRect = {100, 100, 300, 500};  // inside (104, 104, 296, 496)
  if (!GetParam().thickFrame) windows.style &= ~WindowStyleThickFrame;
  EXPECT_EQ(DefaultNcHitTest(windows, FakeWindowApi::kWindow, GetParam().point), GetParam().expected);
}

using namespace hit_test;  // NOLINT: the table reads as the codes
INSTANTIATE_TEST_SUITE_P(
    Points, DefaultNcHitTestTest,
    ::testing::Values(FrameCase{"Inside", true, {104, 104}, Client},
                      FrameCase{"Outside", true, {300, 200}, Nowhere},
                      FrameCase{"LeftSide", true, {101, 300}, Left},
                      FrameCase{"RightSideNearTheTop", true, {297, 115}, TopRight},
                      FrameCase{"RightSideBelowTheGrip", true, {297, 116}, Right},
                      FrameCase{"BottomNearTheLeft", true, {110, 499}, BottomLeft},
                      FrameCase{"Top", true, {200, 100}, Top},
                      FrameCase{"BottomRightCorner", true, {299, 499}, BottomRight},
                      FrameCase{"FixedFrame", false, {101, 300}, Border}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvane::testing
