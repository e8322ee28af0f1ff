#include "core/media/scrolly.h"

#include <gtest/gtest.h>

#include "support/fake_video_player.h"
#include "support/manual_timer.h"
#include "support/recording_commentary_surface.h"
#include "support/temp_folder.h"

namespace orvane {
namespace {

class ScrollyTest : public ::testing::Test {
 protected:
  ScrollyTest() {
    player_.AddClip("clip.avi", 400);
    player_.Open("clip.avi");
  }
  void Load(std::string_view bytes) { scrolly_.SpeechFile(folder_.WriteFile("clip.spe", bytes)); }
  // Where the top of line `line` was in the latest picture.
  int32_t LineTop(int32_t line) const { return surface_.draws.back() + 16 * (line - 1); }
  size_t Draws() const { return surface_.draws.size(); }

  test_support::TempFolder folder_;
  test_support::RecordingCommentarySurface surface_;
  test_support::ManualTimer timer_;
  test_support::FakeVideoPlayer player_;
  Scrolly scrolly_{surface_, timer_};
};

constexpr char kFourLines[] = "0:one\r\n100:two\r\n200:three\r\n300:four\r\n";

TEST_F(ScrollyTest, CurrentLineRisesFromTheReadingHeightTowardsTheNextLine) {
  Load(kFourLines);
  scrolly_.Video(&player_);
  scrolly_.Start();
  const struct {
    int16_t frame;
    int32_t line;
    int32_t top;
  } cases[] = {{100, 2, 30}, {150, 2, 22}, {125, 2, 26}, {199, 2, 14}, {200, 2, 14},
               {200, 3, 30}, {250, 3, 22}, {300, 3, 14}};
  for (const auto& c : cases) {
    player_.ShowFrameForTest(c.frame);
    if (c.frame == 100) scrolly_.Position(c.frame);  // from line 1 in one jump
    else timer_.Tick();
    EXPECT_EQ(LineTop(c.line), c.top) << "frame " << c.frame << ", line " << c.line;
  }
}

TEST_F(ScrollyTest, NextLineTakesOverAtTheRedrawAfterItsFrame) {
  Load(kFourLines);
  scrolly_.Start();
  scrolly_.FrameChanged(100);
  timer_.Tick();
  EXPECT_EQ(LineTop(1), 14);  // this picture still belongs to line 1
  EXPECT_EQ(scrolly_.CurrentLine(), 2);
  timer_.Tick();
  EXPECT_EQ(LineTop(2), 30);
}

TEST_F(ScrollyTest, BeforeTheFirstLinesFrameLineOneIsLowerAndRises) {
  Load("50:one\r\n100:two\r\n");
  scrolly_.Start();
  timer_.Tick();
  EXPECT_EQ(LineTop(1), 46);
  scrolly_.FrameChanged(25);
  timer_.Tick();
  EXPECT_EQ(LineTop(1), 38);
}

TEST_F(ScrollyTest, FrameChangedOnlyStoresTheFrame) {
  Load(kFourLines);
  scrolly_.Video(&player_);
  player_.ShowFrameForTest(120);
  EXPECT_EQ(scrolly_.CurrentFrameForTest(), 120);
  EXPECT_EQ(Draws(), 0u);
  scrolly_.Video(nullptr);
  player_.ShowFrameForTest(130);
  EXPECT_EQ(scrolly_.CurrentFrameForTest(), 120);
}

TEST_F(ScrollyTest, StartAndFinishRunTheTwentyMillisecondTimer) {
  Load(kFourLines);
  scrolly_.Start();
  EXPECT_TRUE(timer_.Running());
  EXPECT_EQ(timer_.Interval(), std::chrono::milliseconds(20));
  EXPECT_TRUE(scrolly_.Running());
  scrolly_.Finish();
  EXPECT_FALSE(timer_.Running());
  EXPECT_FALSE(scrolly_.Running());
}

TEST_F(ScrollyTest, SingleLineFileNeverDraws) {
  Load("0:alone\r\n");
  scrolly_.Start();
  timer_.TickTimes(5);
  scrolly_.Position(10);
  scrolly_.Reset();
  scrolly_.Finish();
  scrolly_.Repaint();
  EXPECT_EQ(Draws(), 0u);
}

TEST_F(ScrollyTest, EmptyFileStartsTheTimerButNeverDraws) {
  Load("\r\n\r\n");
  EXPECT_TRUE(scrolly_.HasLinesForTest());
  scrolly_.Start();
  EXPECT_TRUE(timer_.Running());
  timer_.TickTimes(5);
  scrolly_.Position(10);
  EXPECT_EQ(Draws(), 0u);
}

TEST_F(ScrollyTest, UnreadableFileLeavesNoLinesAndTheOldResources) {
  for (const bool missing : {true, false}) {
    SCOPED_TRACE(missing ? "missing file" : "line without a colon");
    Load(kFourLines);
    scrolly_.Position(150);
    const size_t draws = Draws();
    const int releases = surface_.releases;
    if (missing) scrolly_.SpeechFile(folder_.PathOf("missing.spe"));
    else Load("0:fine\r\nno colon\r\n");
    EXPECT_FALSE(scrolly_.HasLinesForTest());
    EXPECT_EQ(surface_.releases, releases);
    scrolly_.Start();
    EXPECT_FALSE(timer_.Running());
    scrolly_.Position(42);
    scrolly_.Repaint();
    EXPECT_EQ(Draws(), draws);
    EXPECT_EQ(scrolly_.CurrentFrameForTest(), 150);
  }
}

TEST_F(ScrollyTest, EqualNeighbouringFramesStopTheScroller) {
  Load("0:one\r\n100:two\r\n100:three\r\n200:four\r\n");
  scrolly_.Start();
  scrolly_.FrameChanged(100);
  timer_.TickTimes(2);
  ASSERT_EQ(scrolly_.CurrentLine(), 2);
  const size_t draws = Draws();
  for (int16_t frame : {150, 200, 250}) {
    scrolly_.FrameChanged(frame);
    timer_.Tick();
  }
  EXPECT_EQ(Draws(), draws);
  EXPECT_EQ(scrolly_.CurrentLine(), 2);
}

TEST_F(ScrollyTest, PositionFindsTheLineOfAFrame) {
  Load(kFourLines);
  const struct {
    int32_t frame;
    int32_t line;
  } cases[] = {{-5, 1}, {0, 1}, {99, 1}, {100, 2}, {299, 3}, {300, 3}, {5000, 3}};
  for (const auto& c : cases) {
    scrolly_.Position(c.frame);
    EXPECT_EQ(scrolly_.CurrentFrameForTest(), c.frame);
    // Position redraws, which may already have moved on to the next line.
    const int32_t expected = c.frame >= 300 ? 4 : c.line;
    EXPECT_EQ(scrolly_.CurrentLine(), expected) << c.frame;
  }
}

TEST_F(ScrollyTest, PositionBeyondTheLastLineDrawsTheLastButOne) {
  Load(kFourLines);
  scrolly_.Position(400);
  // Drawn from line 3 with the frame 100 past line 4's: line 4 has risen beyond
  // the reading height by a whole line.
  EXPECT_EQ(LineTop(3), -2);
  EXPECT_EQ(LineTop(4), 14);
  EXPECT_EQ(scrolly_.CurrentLine(), 4);
}

TEST_F(ScrollyTest, OnTheLastLineRedrawsStopUntilARepaintWhileStopped) {
  Load(kFourLines);
  scrolly_.Start();
  scrolly_.FrameChanged(300);
  scrolly_.Position(300);
  ASSERT_EQ(scrolly_.CurrentLine(), 4);
  const size_t draws = Draws();
  timer_.TickTimes(3);
  scrolly_.Repaint();  // running: no step back
  EXPECT_EQ(Draws(), draws);
  scrolly_.Finish();
  scrolly_.Repaint();
  EXPECT_EQ(Draws(), draws + 1);
  EXPECT_EQ(LineTop(4), 30);
}

TEST_F(ScrollyTest, ResetGoesBackToLineOneAtTheFirstFrame) {
  Load(kFourLines);
  scrolly_.Position(250);
  scrolly_.FrameChanged(250);
  scrolly_.Reset();
  EXPECT_EQ(scrolly_.CurrentLine(), 1);
  EXPECT_EQ(scrolly_.CurrentFrameForTest(), 0);
  EXPECT_EQ(LineTop(1), 30);
}

TEST_F(ScrollyTest, LoadingRendersTheWholeTextOnceAndReplacesTheOldResources) {
  Load("0:a &b\r\n\r\n10: x: y \r\n");
  EXPECT_EQ(surface_.builtTexts, std::vector<std::string>{"a &b\r\n x: y \r\n"});
  EXPECT_EQ(surface_.releases, 0);
  scrolly_.Start();
  scrolly_.Position(5);
  Load(kFourLines);
  EXPECT_EQ(surface_.releases, 1);
  EXPECT_EQ(surface_.builtTexts.size(), 2u);
  EXPECT_FALSE(timer_.Running());
  EXPECT_EQ(scrolly_.CurrentLine(), 1);
}

TEST_F(ScrollyTest, ResourcesThatCannotBeMadeLeaveNoLines) {
  surface_.failBuild = true;
  Load(kFourLines);
  EXPECT_FALSE(scrolly_.HasLinesForTest());
}

}  // namespace
}  // namespace orvane
