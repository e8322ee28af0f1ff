/*
 * Checks the slider control that follows a video player. The fixture opens a 177-frame clip in a
 * fake player, hands it to the core, and records every frame the core reports after a reposition.
 * The tests read single pixel colours to find the lamp and the thumb, and drive presses, moves and
 * releases to check seeking.
 */
#include "platform/qt/media/slider_widget.h"

#include <gtest/gtest.h>

#include "platform/widgets/pointer_events.h"
#include "support/fake_video_player.h"

namespace orvane::qt {
namespace {

const QColor kTrackGround(230, 230, 230), kRed(220, 0, 0), kGreen(0, 200, 0), kThumb(0, 0, 180);

// 15 twips a pixel, 177 frames: 10 twips (2/3 pixel) a frame. The thumb is
// centred at 112 twips, 7 pixels from the top.
class SliderWidgetTest : public ::testing::Test {
 protected:
  SliderWidgetTest() {
    player_.AddClip("clip.avi", 177);
    player_.Open("clip.avi");
    widget_.Core().Video(&player_);
    widget_.Core().SetOnRepositioned([this](int32_t frame) { reported_.push_back(frame); });
  }
  QColor At(int x, int y) { return widget_.grab().toImage().pixelColor(x, y); }

  test_support::FakeVideoPlayer player_;
  // The 15 after the images is the twips per pixel; the thumb image is 15 by 20.
  SliderWidget widget_{{test_support::Solid({178, 35}, kTrackGround), test_support::Solid({16, 16}, kRed),
                        test_support::Solid({16, 16}, kGreen), test_support::Solid({15, 20}, kThumb)},
                       15};
  std::vector<int32_t> reported_;
};

TEST_F(SliderWidgetTest, DrawsTheLampAndTheThumbWhereTheCoreSays) {
  EXPECT_EQ(widget_.size(), QSize(178, 35));
  EXPECT_EQ(At(20, 17), kRed);
  EXPECT_EQ(At(36, 7), kThumb);
  EXPECT_EQ(At(35, 17), kTrackGround);
  // Starting the core turns the lamp from red to green.
  widget_.Core().Start();
  // The last frame puts the thumb's left edge 2300 twips in, 153 pixels.
  player_.ShowFrameForTest(176);
  EXPECT_EQ(At(20, 17), kGreen);
  EXPECT_EQ(At(153, 7), kThumb);
  EXPECT_EQ(At(167, 26), kThumb);
  EXPECT_EQ(At(152, 17), kTrackGround);
}

TEST_F(SliderWidgetTest, DraggingTheThumbSeeksAndReports) {
  test_support::Press(widget_, {40, 15});
  test_support::Move(widget_, {400, 15});
  test_support::Release(widget_, {400, 15});
  // Dragging far past the right end clamps: the core reports 177, while the player is sent 176,
  // the last frame of the clip.
  EXPECT_EQ(reported_, std::vector<int32_t>{177});
  ASSERT_EQ(player_.Calls().seeks.size(), 1u);
  EXPECT_EQ(player_.Calls().seeks[0].first, 176);
  // After the release the thumb stays at the far end.
  EXPECT_EQ(At(160, 17), kThumb);
}

TEST_F(SliderWidgetTest, ClickingTheTrackSeeksWithoutMovingTheThumb) {
  // A right-button press and release on the track reports the frame under the pointer, while the
  // thumb stays at frame 0's position.
  test_support::Press(widget_, {96, 15}, Qt::RightButton);
  test_support::Release(widget_, {96, 15}, Qt::RightButton);
  // (96 - 36) pixels = 900 twips = 90 frames.
  EXPECT_EQ(reported_, std::vector<int32_t>{90});
  EXPECT_EQ(At(36, 7), kThumb);
}

}  // namespace
}  // namespace orvane::qt
