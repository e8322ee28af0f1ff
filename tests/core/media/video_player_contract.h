// What every VideoPlayer promises the guide, as one table of behaviours that
// runs against any player through a harness. Each test program includes this
// file from exactly one source file, defines MakeContractHarness for its
// player and instantiates the suite with ORVANE_VIDEO_PLAYER_CONTRACT.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/media/video_player.h"
#include "support/video_event_recorder.h"

namespace orvane::test_support {

// Gives the contract a player, clips to play and a way to let time pass.
class VideoPlayerHarness {
 public:
  virtual ~VideoPlayerHarness() = default;
  virtual VideoPlayer& Player() = 0;
  // A playable clip of two seconds at 15 frames a second, with sound.
  virtual std::string TwoSecondClip() = 0;
  // The same, but frames 10 to 19 are held: the file keeps them as null
  // frames, which show frame 9 again.
  virtual std::string HeldFramesClip() = 0;
  // A path where no file is, and a file that is not a video.
  virtual std::string MissingClip() = 0;
  virtual std::string UnplayableClip() = 0;
  // Lets the player run until done() holds or about `seconds` of the clip's
  // time at normal speed have passed; gives the seconds that passed on the
  // player's clock.
  virtual double RunUntil(const std::function<bool()>& done, double seconds) = 0;
  // Seconds on the clock that RunUntil measures, from an arbitrary start.
  virtual double Now() = 0;
};

// A fresh harness for each case; defined by the test program that runs the suite.
std::unique_ptr<VideoPlayerHarness> MakeContractHarness();

struct ContractCase {
  const char* name;
  void (*run)(VideoPlayerHarness& harness, VideoEventRecorder& events);
};

inline void PrintTo(const ContractCase& contractCase, std::ostream* out) { *out << contractCase.name; }

namespace contract {

inline constexpr double kClipSeconds = 2.0;
inline constexpr double kFramesPerSecond = 15;

inline std::vector<int32_t> Frames(int32_t first, int32_t last) {
  std::vector<int32_t> frames(static_cast<size_t>(last - first + 1));
  std::iota(frames.begin(), frames.end(), first);
  return frames;
}

inline std::vector<int32_t> Concat(std::vector<int32_t> a, const std::vector<int32_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Every frame number of a clip once, then its end.
inline std::vector<int32_t> WholeClip(int32_t count) {
  return Concat(Frames(0, count - 1), {VideoEventRecorder::kEnd});
}

inline int32_t OpenClip(VideoPlayerHarness& h, const std::string& clip) {
  h.Player().Open(clip);
  return h.Player().FrameCount();
}
inline int32_t OpenClip(VideoPlayerHarness& h) { return OpenClip(h, h.TwoSecondClip()); }

// When each frame number was reported, on the harness's clock, while it lives.
class FrameTimes : public VideoPlayerListener {
 public:
  explicit FrameTimes(VideoPlayerHarness& h) : h_(h) { h_.Player().AddListener(this); }
  ~FrameTimes() override { h_.Player().RemoveListener(this); }
  FrameTimes(const FrameTimes&) = delete;
  FrameTimes& operator=(const FrameTimes&) = delete;
  void FrameChanged(int16_t frame) override { times.emplace_back(frame, h_.Now()); }

  std::vector<std::pair<int32_t, double>> times;

 private:
  VideoPlayerHarness& h_;
};

// After Play at `played` from frame `from` at `speed` times normal, each
// later number is reported no earlier than its own time and not much later.
// The player's clock may start a little after Play, so lateness is measured
// from the number that came most promptly: a run of numbers reported at once
// fails.
inline void ExpectEachFrameOnItsOwnTime(const FrameTimes& reported, double played, int32_t from, double speed) {
  constexpr double kEarly = 0.02;  // two threads reading one clock
  constexpr double kLate = 0.25;   // a loaded machine under the sanitizers
  std::vector<std::pair<int32_t, double>> delays;
  for (const auto& [frame, time] : reported.times) {
    if (frame > from) delays.emplace_back(frame, time - played - (frame - from) / (kFramesPerSecond * speed));
  }
  ASSERT_FALSE(delays.empty());
  double prompt = delays.front().second;
  for (const auto& [frame, delay] : delays) prompt = std::min(prompt, delay);
  for (const auto& [frame, delay] : delays) {
    EXPECT_GE(delay, -kEarly) << "frame " << frame << " came " << -delay << " s early";
    EXPECT_LE(delay - prompt, kLate) << "frame " << frame << " came " << delay - prompt << " s late";
  }
}

// Runs until the next end, gives the seconds it took.
inline double PlayToEnd(VideoPlayerHarness& h, VideoEventRecorder& e) {
  const int ends = e.Ends();
  return h.RunUntil([&] { return e.Ends() > ends; }, 2 * kClipSeconds);
}

// A moment more, to show that nothing else comes.
inline void Linger(VideoPlayerHarness& h) { h.RunUntil([] { return false; }, 0.4); }

inline void ReachFrame(VideoPlayerHarness& h, VideoEventRecorder& e, int32_t frame) {
  h.RunUntil([&] { return e.LastFrame() >= frame; }, 2 * kClipSeconds);
  ASSERT_GE(e.LastFrame(), frame);
}

inline void OpenStopsAtTheFirstFrame(VideoPlayerHarness& h, VideoEventRecorder& e) {
  const int32_t count = OpenClip(h);
  EXPECT_NEAR(count, kClipSeconds * 15, 1);
  Linger(h);
  EXPECT_EQ(e.events, Frames(0, 0));
}

inline void PlainPlayReportsEveryFrameOnceThenEndsOnce(VideoPlayerHarness& h, VideoEventRecorder& e) {
  const int32_t count = OpenClip(h);
  h.Player().Play();
  PlayToEnd(h, e);
  Linger(h);
  EXPECT_EQ(e.events, WholeClip(count));
}

inline void PlayAtTheEndDoesNotEndAgain(VideoPlayerHarness& h, VideoEventRecorder& e) {
  OpenClip(h);
  h.Player().Play();
  PlayToEnd(h, e);
  const size_t seen = e.events.size();
  h.Player().Play();
  Linger(h);
  EXPECT_EQ(e.Since(seen), std::vector<int32_t>{});
}

inline void LoopingThreePassesThenOffEndsAfterThatPass(VideoPlayerHarness& h, VideoEventRecorder& e) {
  const int32_t count = OpenClip(h);
  h.Player().SetLooping(true);
  EXPECT_TRUE(h.Player().Looping());
  h.Player().Play();
  const auto starts = [&] { return std::count(e.events.begin(), e.events.end(), 0); };
  h.RunUntil([&] { return starts() == 3 && e.LastFrame() >= 2; }, 4 * kClipSeconds);
  h.Player().SetLooping(false);
  EXPECT_FALSE(h.Player().Looping());
  PlayToEnd(h, e);
  Linger(h);
  const auto pass = Frames(0, count - 1);
  EXPECT_EQ(e.events, Concat(Concat(Concat(pass, pass), pass), {VideoEventRecorder::kEnd}));
}

inline void SeekThenPlayGoesOnFromTheFrameReached(VideoPlayerHarness& h, VideoEventRecorder& e) {
  const int32_t count = OpenClip(h);
  ReachFrame(h, e, 0);
  const size_t seen = e.events.size();
  h.Player().Seek(20, true);
  ReachFrame(h, e, 20);
  EXPECT_EQ(e.Since(seen), Frames(20, 20));
  h.Player().Play();
  PlayToEnd(h, e);
  EXPECT_EQ(e.Since(seen), Concat(Frames(20, count - 1), {VideoEventRecorder::kEnd}));
}

inline void SeekBeyondTheClipShowsItsLastFrame(VideoPlayerHarness& h, VideoEventRecorder& e) {
  const int32_t count = OpenClip(h);
  h.Player().Seek(1000, true);
  ReachFrame(h, e, count - 1);
  h.Player().Play();
  PlayToEnd(h, e);
  EXPECT_EQ(e.events, std::vector<int32_t>({count - 1, VideoEventRecorder::kEnd}));
}

// Rewinds and plays as the guide's rewind button does while playing.
inline void ExpectRewindPlaysTheWholeClip(VideoPlayerHarness& h, VideoEventRecorder& e) {
  const size_t seen = e.events.size();
  h.Player().Rewind();
  h.Player().Play();
  PlayToEnd(h, e);
  EXPECT_EQ(e.Since(seen), WholeClip(h.Player().FrameCount()));
}

inline void RewindReportsFromTheFirstFrame(VideoPlayerHarness& h, VideoEventRecorder& e) {
  OpenClip(h);
  h.Player().Play();
  ReachFrame(h, e, 10);
  ExpectRewindPlaysTheWholeClip(h, e);
}

inline void RewindAfterTheEndPlaysAndEndsAgain(VideoPlayerHarness& h, VideoEventRecorder& e) {
  OpenClip(h);
  h.Player().Play();
  PlayToEnd(h, e);
  ExpectRewindPlaysTheWholeClip(h, e);
}

inline void PauseHoldsTheFrameAndPlayGoesOn(VideoPlayerHarness& h, VideoEventRecorder& e) {
  const int32_t count = OpenClip(h);
  h.Player().Play();
  ReachFrame(h, e, 5);
  h.Player().Pause();
  Linger(h);
  const size_t held = e.events.size();
  Linger(h);
  EXPECT_EQ(e.events.size(), held);
  h.Player().Play();
  PlayToEnd(h, e);
  EXPECT_EQ(e.events, WholeClip(count));
}

inline void FailedOpenNamesTheFileAndTheNextOpenWorks(VideoPlayerHarness& h, VideoEventRecorder& e) {
  for (const std::string& bad : {h.MissingClip(), h.UnplayableClip()}) {
    try {
      h.Player().Open(bad);
      ADD_FAILURE() << "Open of " << bad << " did not throw";
    } catch (const MediaError& error) {
      EXPECT_NE(std::string(error.what()).find(bad), std::string::npos) << error.what();
    }
    h.Player().Play();
    Linger(h);
    EXPECT_EQ(e.events, std::vector<int32_t>{});
  }
  const int32_t count = OpenClip(h);
  h.Player().Play();
  PlayToEnd(h, e);
  EXPECT_EQ(e.events, WholeClip(count));
}

inline void DoubleRatePlaysInHalfTheTimeWithEveryFrame(VideoPlayerHarness& h, VideoEventRecorder& e) {
  const int32_t count = OpenClip(h);
  h.Player().SetRate(2000);
  h.Player().Play();
  const double seconds = PlayToEnd(h, e);
  EXPECT_EQ(e.events, WholeClip(count));
  // Half of the clip's time is expected; anything clearly under the whole
  // shows the rate took effect without tying the test to the machine's load.
  EXPECT_LT(seconds, 0.8 * kClipSeconds);
  ::testing::Test::RecordProperty("seconds_at_double_rate", std::to_string(seconds));
}

inline void ZeroAndNegativeRatesHoldUntilAPositiveRate(VideoPlayerHarness& h, VideoEventRecorder& e) {
  const int32_t count = OpenClip(h);
  h.Player().Play();
  ReachFrame(h, e, 5);
  for (int16_t rate : {0, -500}) {
    h.Player().SetRate(rate);
    h.Player().Play();
    Linger(h);
    const size_t held = e.events.size();
    Linger(h);
    EXPECT_EQ(e.events.size(), held) << "rate " << rate;
  }
  h.Player().SetRate(1000);
  h.Player().Play();
  PlayToEnd(h, e);
  EXPECT_EQ(e.events, WholeClip(count));
}

inline void HeldFramesAreEachReportedAtTheirOwnTime(VideoPlayerHarness& h, VideoEventRecorder& e) {
  const int32_t count = OpenClip(h, h.HeldFramesClip());
  ReachFrame(h, e, 0);
  FrameTimes reported(h);
  const double played = h.Now();
  h.Player().Play();
  PlayToEnd(h, e);
  EXPECT_EQ(e.events, WholeClip(count));
  ExpectEachFrameOnItsOwnTime(reported, played, 0, 1.0);
}

inline void SeekIntoHeldFramesReportsOnlyThatFrameThenPlaysOnTime(VideoPlayerHarness& h,
                                                                   VideoEventRecorder& e) {
  const int32_t count = OpenClip(h, h.HeldFramesClip());
  ReachFrame(h, e, 0);
  const size_t seen = e.events.size();
  h.Player().Seek(13, true);
  ReachFrame(h, e, 13);
  Linger(h);
  EXPECT_EQ(e.Since(seen), Frames(13, 13));
  FrameTimes reported(h);
  const double played = h.Now();
  h.Player().Play();
  PlayToEnd(h, e);
  EXPECT_EQ(e.Since(seen), Concat(Frames(13, count - 1), {VideoEventRecorder::kEnd}));
  ExpectEachFrameOnItsOwnTime(reported, played, 13, 1.0);
}

inline void PlacementIsKeptInTwips(VideoPlayerHarness& h, VideoEventRecorder&) {
  const TwipRect placement{1095, 862.5, 2400, 1800};
  h.Player().SetPlacement(placement);
  EXPECT_EQ(h.Player().Placement(), placement);
}

}  // namespace contract

inline const std::vector<ContractCase>& ContractCases() {
#define ORVANE_CONTRACT_CASE(name) {#name, contract::name}
  static const std::vector<ContractCase> kCases = {
      ORVANE_CONTRACT_CASE(OpenStopsAtTheFirstFrame),
      ORVANE_CONTRACT_CASE(PlainPlayReportsEveryFrameOnceThenEndsOnce),
      ORVANE_CONTRACT_CASE(PlayAtTheEndDoesNotEndAgain),
      ORVANE_CONTRACT_CASE(LoopingThreePassesThenOffEndsAfterThatPass),
      ORVANE_CONTRACT_CASE(SeekThenPlayGoesOnFromTheFrameReached),
      ORVANE_CONTRACT_CASE(SeekBeyondTheClipShowsItsLastFrame),
      ORVANE_CONTRACT_CASE(RewindReportsFromTheFirstFrame),
      ORVANE_CONTRACT_CASE(RewindAfterTheEndPlaysAndEndsAgain),
      ORVANE_CONTRACT_CASE(PauseHoldsTheFrameAndPlayGoesOn),
      ORVANE_CONTRACT_CASE(FailedOpenNamesTheFileAndTheNextOpenWorks),
      ORVANE_CONTRACT_CASE(DoubleRatePlaysInHalfTheTimeWithEveryFrame),
      ORVANE_CONTRACT_CASE(ZeroAndNegativeRatesHoldUntilAPositiveRate),
      ORVANE_CONTRACT_CASE(HeldFramesAreEachReportedAtTheirOwnTime),
      ORVANE_CONTRACT_CASE(SeekIntoHeldFramesReportsOnlyThatFrameThenPlaysOnTime),
      ORVANE_CONTRACT_CASE(PlacementIsKeptInTwips),
  };
#undef ORVANE_CONTRACT_CASE
  return kCases;
}

class VideoPlayerContract : public ::testing::TestWithParam<ContractCase> {};

TEST_P(VideoPlayerContract, Holds) {
  std::unique_ptr<VideoPlayerHarness> harness = MakeContractHarness();
  VideoEventRecorder events;
  harness->Player().AddListener(&events);
  GetParam().run(*harness, events);
  harness->Player().RemoveListener(&events);
}

inline std::string ContractCaseName(const ::testing::TestParamInfo<ContractCase>& info) {
  return info.param.name;
}

// Runs the whole table against the players of MakeContractHarness; the
// suite's name VideoPlayerContract must be visible where this is used.
#define ORVANE_VIDEO_PLAYER_CONTRACT(prefix)                                         \
  INSTANTIATE_TEST_SUITE_P(prefix, VideoPlayerContract,                              \
                           ::testing::ValuesIn(::orvane::test_support::ContractCases()), \
                           ::orvane::test_support::ContractCaseName)

}  // namespace orvane::test_support
