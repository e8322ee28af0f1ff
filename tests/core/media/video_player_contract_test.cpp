// The player contract against the fake player, and the fake's own clock.
#include "core/media/video_player_contract.h"

#include <gmock/gmock.h>

#include "support/fake_video_player.h"

namespace orvane::test_support {
namespace {

constexpr char kClip[] = "/cd/avis/introduction.avi";
constexpr char kHeldFramesClip[] = "/cd/avis/held.avi";

class FakeHarness : public VideoPlayerHarness {
 public:
  FakeHarness() {
    player_.AddClip(kClip, 30);
    player_.AddClip(kHeldFramesClip, 30);  // an ideal player shows a held frame like any other
  }
  VideoPlayer& Player() override { return player_; }
  std::string TwoSecondClip() override { return kClip; }
  std::string HeldFramesClip() override { return kHeldFramesClip; }
  std::string MissingClip() override { return "/cd/avis/missing.avi"; }
  std::string UnplayableClip() override { return "/cd/scripts/introduction.spe"; }
  double RunUntil(const std::function<bool()>& done, double seconds) override {
    const double start = player_.ClockSeconds();
    while (!done() && player_.ClockSeconds() - start < seconds) player_.AdvanceFrames(1);
    return player_.ClockSeconds() - start;
  }
  double Now() override { return player_.ClockSeconds(); }

 private:
  FakeVideoPlayer player_;
};

ORVANE_VIDEO_PLAYER_CONTRACT(Fake);

class FakeVideoPlayerTest : public ::testing::Test {
 protected:
  FakeVideoPlayerTest() {
    player_.AddClip(kClip, 30);
    player_.AddListener(&events_);
    player_.Open(kClip);
  }
  FakeVideoPlayer player_;
  VideoEventRecorder events_;
};

TEST_F(FakeVideoPlayerTest, NothingHappensUntilTheClockMoves) {
  player_.Play();
  EXPECT_THAT(events_.events, ::testing::IsEmpty());
  player_.AdvanceFrames(3);
  EXPECT_THAT(events_.events, ::testing::ElementsAre(0, 1, 2));
  EXPECT_EQ(player_.CurrentFrame(), 2);
}

TEST_F(FakeVideoPlayerTest, AdvanceToEndFinishesThePass) {
  player_.Play();
  player_.AdvanceToEnd();
  EXPECT_EQ(events_.Since(28), std::vector<int32_t>({28, 29, VideoEventRecorder::kEnd}));
  EXPECT_FALSE(player_.Playing());

  player_.Rewind();
  player_.SetLooping(true);
  player_.Play();
  player_.AdvanceToEnd();
  EXPECT_EQ(events_.LastFrame(), 29);
  EXPECT_EQ(events_.Ends(), 1);
  EXPECT_TRUE(player_.Playing());
}

TEST_F(FakeVideoPlayerTest, AdvanceToEndWhileStoppedDoesNothing) {
  player_.AdvanceToEnd();
  EXPECT_THAT(events_.events, ::testing::IsEmpty());
}

TEST_F(FakeVideoPlayerTest, CountsEveryCall) {
  player_.SetLooping(true);
  player_.Play();
  player_.Pause();
  player_.Rewind();
  player_.Seek(12, true);
  player_.SetRate(1100);
  player_.SetPlacement({1, 2, 3, 4});
  EXPECT_THAT(player_.Calls().opened, ::testing::ElementsAre(kClip));
  EXPECT_THAT(player_.Calls().looping, ::testing::ElementsAre(true));
  EXPECT_EQ(player_.Calls().play, 1);
  EXPECT_EQ(player_.Calls().pause, 1);
  EXPECT_EQ(player_.Calls().rewind, 1);
  EXPECT_THAT(player_.Calls().seeks, ::testing::ElementsAre(std::pair<int16_t, bool>(12, true)));
  EXPECT_THAT(player_.Calls().rates, ::testing::ElementsAre(1100));
  EXPECT_THAT(player_.Calls().placements, ::testing::ElementsAre(TwipRect{1, 2, 3, 4}));
}

TEST_F(FakeVideoPlayerTest, ShowFrameForTestReportsAFrameWithoutRecordingASeek) {
  player_.ShowFrameForTest(12);
  player_.Play();
  player_.AdvanceFrames(1);
  player_.ShowFrameForTest(40);  // kept within the clip
  player_.ShowFrameForTest(29);  // the number reported last is not repeated
  EXPECT_THAT(events_.events, ::testing::ElementsAre(12, 13, 29));
  EXPECT_THAT(player_.Calls().seeks, ::testing::IsEmpty());
}

TEST_F(FakeVideoPlayerTest, AListenerThatOpensAnotherClipStopsTheOldOne) {
  struct NextClip : VideoPlayerListener {
    FakeVideoPlayer* player;
    void PlaybackEnded() override { player->Open(kClip); }
  } next;
  next.player = &player_;
  player_.AddListener(&next);
  player_.Play();
  player_.AdvanceToEnd();
  player_.AdvanceFrames(2);
  EXPECT_EQ(events_.Since(29), std::vector<int32_t>({29, VideoEventRecorder::kEnd, 0}));
  player_.RemoveListener(&next);
}

}  // namespace

std::unique_ptr<VideoPlayerHarness> MakeContractHarness() { return std::make_unique<FakeHarness>(); }

}  // namespace orvane::test_support
