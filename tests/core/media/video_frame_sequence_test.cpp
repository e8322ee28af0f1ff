/*
 * Checks VideoFrameSequence, which turns a player's reports of restarts, positions in seconds,
 * playing, at-end, pauses and accepted jumps into events pulled one at a time. Positions round to
 * frame numbers, gaps are filled in order, and numbers only go back after an accepted jump or a
 * restart. A jump's ticket must be accepted, and be the latest, before the following restart
 * reports its frame; PlaybackSpeed is checked too.
 */
#include "core/media/video_frame_sequence.h"

#include <gmock/gmock.h>

#include <cmath>
#include <vector>

namespace orvane {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Jumps clamp below to frame 0, so -1 never occurs as a frame and Drain can list ends among the
// numbers.
constexpr int kEnd = -1;
constexpr double kFps = 15;

double TimeOf(double frame) { return frame / kFps; }

// Every event the sequence has ready: frame numbers, kEnd for an end.
std::vector<int> Drain(VideoFrameSequence& sequence) {
  std::vector<int> events;
  // Next gives nullopt when nothing is ready, which ends the loop.
  while (auto event = sequence.Next()) {
    switch (event->kind) {
      case VideoFrameSequence::EventKind::FrameChanged: events.push_back(event->frame); break;
      case VideoFrameSequence::EventKind::PlaybackEnded: events.push_back(kEnd); break;
    }
  }
  return events;
}

std::vector<int> Range(int first, int last) {
  std::vector<int> frames;
  for (int frame = first; frame <= last; ++frame) frames.push_back(frame);
  return frames;
}

class VideoFrameSequenceTest : public ::testing::Test {
 protected:
  // A 31-frame clip, frames 0 to 30, restarted and playing: the first Drain yields 0, so later
  // positions report from 1.
  VideoFrameSequenceTest() {
    EXPECT_TRUE(sequence_.Open(31, kFps));
    sequence_.Restarted();
    sequence_.SetPlaying(true);
  }
  VideoFrameSequence sequence_;
};

TEST(VideoFrameSequenceOpenTest, ReportsNothingBeforeThePlayerShowsTheFirstFrame) {
  VideoFrameSequence sequence;
  ASSERT_TRUE(sequence.Open(31, kFps));
  // Before the first Restarted a position is ignored.
  sequence.PositionChanged(0);
  EXPECT_THAT(Drain(sequence), IsEmpty());
  sequence.Restarted();
  EXPECT_THAT(Drain(sequence), ElementsAre(0));
}

TEST(VideoFrameSequenceOpenTest, OnlyClipsThat16BitNumbersReachCanBeOpened) {
  // 32768 frames run from 0 to 32767, the largest int16_t, so 32769 is refused; a zero or NaN rate
  // is refused too.
  const struct { int64_t frames; double fps; bool opens; } cases[] = {
      {1, kFps, true}, {32768, kFps, true}, {32769, kFps, false}, {0, kFps, false},
      {-5, kFps, false}, {31, 0, false}, {31, std::nan(""), false},
  };
  for (const auto& c : cases) {
    VideoFrameSequence sequence;
    EXPECT_EQ(sequence.Open(c.frames, c.fps), c.opens) << c.frames << " at " << c.fps;
    EXPECT_EQ(sequence.FrameCount(), c.opens ? c.frames : 0);
  }
}

TEST(VideoFrameSequenceOpenTest, WithNoClipNothingIsReported) {
  VideoFrameSequence sequence;
  EXPECT_FALSE(sequence.Open(0, kFps));
  sequence.Restarted();
  sequence.PositionChanged(1);
  sequence.SetPlaying(true);
  sequence.SetAtEnd(true);
  EXPECT_THAT(Drain(sequence), IsEmpty());
  EXPECT_EQ(sequence.FrameCount(), 0);
}

TEST_F(VideoFrameSequenceTest, MissingNumbersAreReportedInOrderBeforeTheFrameShown) {
  Drain(sequence_);
  sequence_.PositionChanged(TimeOf(1));
  sequence_.PositionChanged(TimeOf(4));
  EXPECT_THAT(Drain(sequence_), ElementsAre(1, 2, 3, 4));
}

TEST_F(VideoFrameSequenceTest, TimesRoundToTheNearestFrameAndNumbersNeverRepeatOrGoBack) {
  Drain(sequence_);
  // 1.4 and 0.6 both round to 1, already reported, and 0.6 may not go back, so these five
  // positions give only 1, 2 and 3.
  const double positions[] = {TimeOf(1) - 1e-9, TimeOf(1.4), TimeOf(0.6), TimeOf(2.5), TimeOf(2.6)};
  std::vector<int> events;
  for (double position : positions) {
    sequence_.PositionChanged(position);
    for (int event : Drain(sequence_)) events.push_back(event);
  }
  EXPECT_THAT(events, ElementsAre(1, 2, 3));
}

TEST_F(VideoFrameSequenceTest, PositionsPastTheLastFrameStopAtIt) {
  Drain(sequence_);
  // Position 40 stops at frame 30 with no end event; an end needs SetAtEnd or an unrequested
  // pause.
  sequence_.PositionChanged(TimeOf(40));
  EXPECT_THAT(Drain(sequence_), ElementsAreArray(Range(1, 30)));
}

TEST_F(VideoFrameSequenceTest, TheEndComesOnceAfterTheLastNumber) {
  Drain(sequence_);
  sequence_.PositionChanged(TimeOf(27));
  Drain(sequence_);
  sequence_.SetAtEnd(true);
  // Missing frames are flushed before the end, and after stop and play a second SetAtEnd gives
  // nothing.
  EXPECT_THAT(Drain(sequence_), ElementsAre(28, 29, 30, kEnd));
  sequence_.SetPlaying(false);
  sequence_.SetPlaying(true);
  sequence_.SetAtEnd(true);
  EXPECT_THAT(Drain(sequence_), IsEmpty());
}

TEST_F(VideoFrameSequenceTest, AtTheEndWhileStoppedTheEndWaitsForPlay) {
  sequence_.SetPlaying(false);
  const auto jump = sequence_.JumpTo(30);
  sequence_.SetAtEnd(true);  // the player may say so before it restarts
  sequence_.JumpAccepted(jump.ticket);
  sequence_.Restarted();
  EXPECT_THAT(Drain(sequence_), ElementsAre(30));
  sequence_.SetPlaying(true);
  EXPECT_THAT(Drain(sequence_), ElementsAre(kEnd));
}

TEST_F(VideoFrameSequenceTest, AJumpIsReportedOnlyWhenThePlayerRestartsAfterAcceptingIt) {
  sequence_.PositionChanged(TimeOf(5));
  Drain(sequence_);
  const auto jump = sequence_.JumpTo(20);
  EXPECT_EQ(jump.frame, 20);
  // The seek time is a quarter frame early: 19.75 frames, about 1.317 s.
  EXPECT_DOUBLE_EQ(jump.seconds, TimeOf(19.75));
  sequence_.PositionChanged(TimeOf(6));
  sequence_.Restarted();  // a restart from before the seek was taken
  EXPECT_THAT(Drain(sequence_), IsEmpty());
  sequence_.JumpAccepted(jump.ticket);
  // Events begin at the jump's frame 20 even though a later position came before the restart.
  sequence_.PositionChanged(TimeOf(21));
  sequence_.Restarted();
  sequence_.PositionChanged(TimeOf(22));
  EXPECT_THAT(Drain(sequence_), ElementsAre(20, 21, 22));
}

TEST_F(VideoFrameSequenceTest, ALaterJumpOvertakesAnEarlierOne) {
  Drain(sequence_);
  const auto first = sequence_.JumpTo(10);
  const auto second = sequence_.JumpTo(12);
  sequence_.JumpAccepted(first.ticket);
  sequence_.Restarted();
  // Another JumpTo was made since, so this ticket is stale and its restart reports nothing.
  EXPECT_THAT(Drain(sequence_), IsEmpty());
  sequence_.JumpAccepted(second.ticket);
  sequence_.Restarted();
  EXPECT_THAT(Drain(sequence_), ElementsAre(12));
}

TEST_F(VideoFrameSequenceTest, JumpsAreClampedIntoTheClipAndTheSameFrameIsNotRepeated) {
  Drain(sequence_);
  const auto start = sequence_.JumpTo(-3);
  EXPECT_EQ(start.frame, 0);
  EXPECT_EQ(start.seconds, 0);
  const auto jump = sequence_.JumpTo(500);
  EXPECT_EQ(jump.frame, 30);
  sequence_.JumpAccepted(jump.ticket);
  sequence_.Restarted();
  EXPECT_THAT(Drain(sequence_), ElementsAre(30));
  const auto again = sequence_.JumpTo(30);
  sequence_.JumpAccepted(again.ticket);
  sequence_.Restarted();
  EXPECT_THAT(Drain(sequence_), IsEmpty());
}

TEST_F(VideoFrameSequenceTest, APauseThatTheGuideDidNotAskForIsTheEnd) {
  Drain(sequence_);
  sequence_.SetPlaying(false);
  // The pause followed SetPlaying(false), so it is not an end.
  sequence_.PlayerPaused();
  EXPECT_THAT(Drain(sequence_), IsEmpty());
  sequence_.SetPlaying(true);
  sequence_.PositionChanged(TimeOf(29));
  // An unrequested pause while playing ends playback, and frames up to the last, 30, come first
  // though the position reached only 29.
  sequence_.PlayerPaused();
  std::vector<int> expected = Range(1, 30);
  expected.push_back(kEnd);
  EXPECT_THAT(Drain(sequence_), ElementsAreArray(expected));
}

TEST_F(VideoFrameSequenceTest, AJumpAfterTheEndAllowsAnotherEnd) {
  sequence_.SetAtEnd(true);
  EXPECT_EQ(Drain(sequence_).back(), kEnd);
  const auto jump = sequence_.JumpTo(0);
  sequence_.JumpAccepted(jump.ticket);
  sequence_.Restarted();
  // The jump lets a second end be reported.
  sequence_.SetAtEnd(false);
  sequence_.PositionChanged(TimeOf(30));
  sequence_.SetAtEnd(true);
  std::vector<int> expected = Range(0, 30);
  expected.push_back(kEnd);
  EXPECT_THAT(Drain(sequence_), ElementsAreArray(expected));
}

TEST_F(VideoFrameSequenceTest, ALoopingClipFinishesThePassBeforeStartingOver) {
  Drain(sequence_);
  sequence_.PositionChanged(TimeOf(28));
  Drain(sequence_);
  sequence_.PositionChanged(TimeOf(0));  // the player went back before saying so
  sequence_.Restarted();
  sequence_.PositionChanged(TimeOf(1));
  EXPECT_THAT(Drain(sequence_), ElementsAre(29, 30, 0, 1));
}

TEST_F(VideoFrameSequenceTest, EventsArePulledOneByOneSoAJumpInAHandlerStopsTheRun) {
  Drain(sequence_);
  sequence_.PositionChanged(TimeOf(5));
  EXPECT_EQ(sequence_.Next()->frame, 1);
  // The jump leaves nothing ready, though frames 2 to 5 had been pending.
  sequence_.JumpTo(15);
  EXPECT_EQ(sequence_.Next(), std::nullopt);
}

TEST(PlaybackSpeedTest, ThousandthsOfNormalWithNoneForZeroAndBelow) {
  // Rates are thousandths of normal speed, so 1000 gives 1.0 and 100 gives 0.1; zero and below
  // give no speed.
  const struct { int16_t rate; std::optional<double> speed; } cases[] = {
      {1000, 1.0}, {2000, 2.0}, {100, 0.1}, {32767, 32.767}, {1, 0.01}, {0, std::nullopt},
      {-100, std::nullopt}, {-32768, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(PlaybackSpeed(c.rate), c.speed) << c.rate;
}

}  // namespace
}  // namespace orvane
