#include "core/media/slider.h"

#include <gtest/gtest.h>

#include <utility>

#include "support/fake_video_player.h"
#include "support/manual_timer.h"
#include "support/recording_commentary_surface.h"
#include "support/recording_slider_view.h"
#include "support/temp_folder.h"

namespace orvane {
namespace {

using test_support::RecordingSliderView;

using Seek = std::pair<int16_t, bool>;

// 15 twips a pixel: the track runs from 540 to 2310 twips; 177 frames make
// 10 twips a frame, the long clip's 354 make 5. The thumb is 225 x 300 twips,
// centred on a 525-twip control at 112.5 -> 112, so its bottom is 412.
class SliderTest : public ::testing::Test {
 protected:
  SliderTest() {
    slider_.Resize(525);
    player_.AddClip("clip.avi", 177);
    player_.AddClip("long.avi", 354);
    player_.Open("clip.avi");
    slider_.Video(&player_);
    scrolly_.SpeechFile(folder_.WriteFile("clip.spe", "0:one\r\n100:two\r\n"));
    slider_.Commentary(&scrolly_);
    slider_.SetOnRepositioned([this](int32_t frame) { reported_.push_back(frame); });
  }
  // Grabs the thumb 100 twips inside its left edge.
  void Grab() {
    slider_.MouseDown(MouseButton::Left, slider_.ThumbLeft() + 100, 200);
    ASSERT_TRUE(slider_.Dragging());
  }

  test_support::TempFolder folder_;
  test_support::RecordingCommentarySurface surface_;
  test_support::ManualTimer timer_;
  Scrolly scrolly_{surface_, timer_};
  test_support::FakeVideoPlayer player_;
  RecordingSliderView view_;
  Slider slider_{view_, 15, 225, 300};
  std::vector<int32_t> reported_;
};

TEST_F(SliderTest, StartsAtTheTrackStartWithTheRedLamp) {
  EXPECT_EQ(slider_.TrackStart(), 540);
  EXPECT_EQ(slider_.TrackEnd(), 2310);
  EXPECT_EQ(view_.left, 540);
  EXPECT_EQ(view_.top, 112);
  EXPECT_EQ(view_.lamp, Lamp::Red);
}

TEST_F(SliderTest, ThumbFollowsTheVideo) {
  const struct {
    int16_t frame;
    int32_t left;
  } cases[] = {{0, 540}, {1, 550}, {88, 1420}, {176, 2300}};
  for (const auto& c : cases) {
    player_.ShowFrameForTest(c.frame);
    EXPECT_EQ(view_.left, c.left) << c.frame;
  }
  // Halfway through a clip twice as long is halfway along the track.
  player_.Open("long.avi");
  slider_.Start();
  player_.ShowFrameForTest(177);
  EXPECT_EQ(view_.left, (540 + 2310) / 2);
}

TEST_F(SliderTest, DraggingSeeksThreeWays) {
  const struct {
    double x;
    int32_t left;
    Seek seek;
    int32_t reported;
  } cases[] = {
      {5000, 2310, {176, true}, 177},  // beyond the right end: the last frame sought
      {2410, 2310, {176, true}, 177},  // the thumb's left exactly at the end
      {695, 595, {6, true}, 6},        // 5.5 frames -> 6
      {685, 585, {4, true}, 4},        // 4.5 frames -> 4
      {640, 540, {1, true}, 1},        // exactly at the start: frame 1, not 0
      {-300, 540, {1, true}, 1},
  };
  for (const auto& c : cases) {
    Grab();
    const size_t seeks = player_.Calls().seeks.size();
    reported_.clear();
    slider_.MouseMove(c.x, 200);
    EXPECT_EQ(view_.left, c.left) << c.x;
    EXPECT_EQ(player_.Calls().seeks.size(), seeks + 1) << c.x;
    EXPECT_EQ(player_.Calls().seeks.back(), c.seek) << c.x;
    EXPECT_EQ(reported_, std::vector<int32_t>{c.reported}) << c.x;
    EXPECT_EQ(scrolly_.CurrentFrameForTest(), c.reported) << c.x;
    slider_.MouseUp(MouseButton::Left);
  }
  EXPECT_EQ(player_.Calls().play, 0);  // not playing: the release does not play
}

TEST_F(SliderTest, WhileDraggedTheThumbIgnoresTheVideoAndReleasePlaysOn) {
  slider_.Start();
  Grab();
  slider_.MouseMove(1140, 200);
  player_.ShowFrameForTest(10);
  EXPECT_EQ(view_.left, 1040);
  EXPECT_EQ(player_.Calls().play, 0);
  slider_.MouseUp(MouseButton::Left);
  EXPECT_FALSE(slider_.Dragging());
  EXPECT_EQ(player_.Calls().play, 1);
  player_.AdvanceFrames(1);  // plays on from frame 10
  EXPECT_EQ(view_.left, 650);
}

TEST_F(SliderTest, OnlyALeftPressOnTheThumbDrags) {
  slider_.MouseDown(MouseButton::Right, 600, 200);
  EXPECT_FALSE(slider_.Dragging());
  slider_.MouseMove(1000, 200);
  EXPECT_TRUE(player_.Calls().seeks.empty());
}

TEST_F(SliderTest, ClickingTheTrackSeeksOnlyStrictlyInsideIt) {
  player_.ShowFrameForTest(100);  // thumb out of the way, at 1540 to 1765
  slider_.Start();
  const struct {
    double x, y;
    std::vector<int32_t> reported;
  } cases[] = {
      {540, 200, {}},   {2310, 200, {}},  {1000, 112, {}},  {1000, 412, {}},
      {1000, 113, {46}}, {1000, 411, {46}}, {545, 200, {0}}, {2309, 200, {177}},
      {1600, 200, {}},  // on the thumb: a press that does not drag
  };
  for (const auto& c : cases) {
    reported_.clear();
    const size_t seeks = player_.Calls().seeks.size();
    const int plays = player_.Calls().play;
    slider_.MouseDown(MouseButton::Right, c.x, c.y);
    slider_.MouseUp(MouseButton::Right);
    EXPECT_EQ(reported_, c.reported) << c.x << "," << c.y;
    EXPECT_EQ(player_.Calls().seeks.size(), seeks + c.reported.size());
    EXPECT_EQ(player_.Calls().play, plays + (c.reported.empty() ? 0 : 1));
    if (!c.reported.empty()) {
      EXPECT_EQ(scrolly_.CurrentFrameForTest(), c.reported.front());
    }
  }
  EXPECT_EQ(view_.left, 1540);  // the next FrameChanged moves the thumb
}

TEST_F(SliderTest, DisabledSliderStaysPutAndIgnoresThePointer) {
  slider_.SetEnabled(false);
  player_.ShowFrameForTest(100);
  slider_.MouseDown(MouseButton::Left, 600, 200);
  slider_.MouseMove(1500, 200);
  slider_.MouseDown(MouseButton::Left, 2000, 200);
  EXPECT_EQ(view_.left, 540);
  EXPECT_TRUE(player_.Calls().seeks.empty());
  slider_.Start();
  slider_.Reset();
  EXPECT_EQ(view_.lamp, Lamp::Green);
}

TEST_F(SliderTest, DisablingEndsADrag) {
  Grab();
  slider_.SetEnabled(false);
  slider_.MouseUp(MouseButton::Left);
  slider_.SetEnabled(true);
  player_.ShowFrameForTest(50);
  EXPECT_EQ(view_.left, 1040);
}

TEST_F(SliderTest, LampsAndReset) {
  slider_.Start();
  EXPECT_EQ(view_.lamp, Lamp::Green);
  EXPECT_TRUE(slider_.PlayingForTest());
  player_.ShowFrameForTest(100);
  slider_.Finish();
  EXPECT_EQ(view_.lamp, Lamp::Red);
  slider_.Reset();
  EXPECT_EQ(view_.left, 540);
}

TEST_F(SliderTest, FrameCountIsReadAtVideoAndStartAndAFailureKeepsTheOld) {
  EXPECT_THROW(player_.Open("missing.avi"), MediaError);
  ASSERT_EQ(player_.FrameCount(), 0);
  slider_.Video(&player_);
  player_.Open("long.avi");
  player_.ShowFrameForTest(10);
  EXPECT_EQ(view_.left, 640);  // still 10 twips a frame until Start reads again
  slider_.Start();
  player_.ShowFrameForTest(30);
  EXPECT_EQ(view_.left, 690);  // 5 twips a frame
}

TEST(SliderWithoutClipTest, IgnoresThePointerUntilItKnowsTheFrameCount) {
  test_support::FakeVideoPlayer player;  // no clip opened
  RecordingSliderView view;
  Slider slider(view, 15, 225, 300);
  slider.Resize(525);
  slider.Video(&player);
  slider.MouseDown(MouseButton::Left, 1000, 200);
  slider.MouseDown(MouseButton::Left, 600, 200);
  slider.MouseMove(1500, 200);
  EXPECT_TRUE(player.Calls().seeks.empty());
}

}  // namespace
}  // namespace orvane
