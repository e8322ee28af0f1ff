// The player contract against the fake player, and the fake's own clock.
#include "core/media/video_player_contract.h"

#include <gmock/gmock.h>

#include "support/fake_video_player.h"

namespace orvane::testing {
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
    player.AddClip(kClip, 30);
    player.AddListener(&events);
    player.Open(kClip);
  }
  FakeVideoPlayer player;
  VideoEventRecorder events;
};

TEST_F(FakeVideoPlayerTest, NothingHappensUntilTheClockMoves) {
  player.Play();
  EXPECT_THAT(events.events, ::testing::IsEmpty());
  player.AdvanceFrames(3);
  EXPECT_THAT(events.events, ::testing::ElementsAre(0, 1, 2));
  EXPECT_EQ(player.CurrentFrame(), 2);
}

TEST_F(FakeVideoPlayerTest, AdvanceToEndFinishesThePass) {
  player.Play();
  player.AdvanceToEnd();
  EXPECT_EQ(events.Since(28), std::vector<int32_t>({28, 29, VideoEventRecorder::kEnd}));
  EXPECT_FALSE(player.Playing());

  player.Rewind();
  player.SetLooping(true);
  player.Play();
  player.AdvanceToEnd();
  EXPECT_EQ(events.LastFrame(), 29);
  EXPECT_EQ(events.Ends(), 1);
  EXPECT_TRUE(player.Playing());
}

TEST_F(FakeVideoPlayerTest, AdvanceToEndWhileStoppedDoesNothing) {
  player.AdvanceToEnd();
  EXPECT_THAT(events.events, ::testing::IsEmpty());
}

TEST_F(FakeVideoPlayerTest, CountsEveryCall) {
  player.SetLooping(true);
  player.Play();
  player.Pause();
  player.Rewind();
  player.Seek(12, true);
  player.SetRate(1100);
  player.SetPlacement({1, 2, 3, 4});
  EXPECT_THAT(player.calls().opened, ::testing::ElementsAre(kClip));
  EXPECT_THAT(player.calls().looping, ::testing::ElementsAre(true));
  EXPECT_EQ(player.calls().play, 1);
  EXPECT_EQ(player.calls().pause, 1);
  EXPECT_EQ(player.calls().rewind, 1);
  EXPECT_THAT(player.calls().seeks, ::testing::ElementsAre(std::pair<int16_t, bool>(12, true)));
  EXPECT_THAT(player.calls().rates, ::testing::ElementsAre(1100));
  EXPECT_THAT(player.calls().placements, ::testing::ElementsAre(TwipRect{1, 2, 3, 4}));
}

TEST_F(FakeVideoPlayerTest, ShowFrameForTestReportsAFrameWithoutRecordingASeek) {
  player.ShowFrameForTest(12);
  player.Play();
  player.AdvanceFrames(1);
  player.ShowFrameForTest(40);  // kept within the clip
  player.ShowFrameForTest(29);  // the number reported last is not repeated
  EXPECT_THAT(events.events, ::testing::ElementsAre(12, 13, 29));
  EXPECT_THAT(player.calls().seeks, ::testing::IsEmpty());
}

TEST_F(FakeVideoPlayerTest, AListenerThatOpensAnotherClipStopsTheOldOne) {
  struct NextClip : VideoPlayerListener {
    FakeVideoPlayer* player;
    void PlaybackEnded() override { player->Open(kClip); }
  } next;
  next.player = &player;
  player.AddListener(&next);
  player.Play();
  player.AdvanceToEnd();
  player.AdvanceFrames(2);
  EXPECT_EQ(events.Since(29), std::vector<int32_t>({29, VideoEventRecorder::kEnd, 0}));
  player.RemoveListener(&next);
}

}  // namespace

std::unique_ptr<VideoPlayerHarness> MakeContractHarness() { return std::make_unique<FakeHarness>(); }

}  // namespace orvane::testing
