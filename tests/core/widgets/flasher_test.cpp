#include "core/widgets/flasher.h"

#include <gtest/gtest.h>

#include "core/basics/text_file.h"
#include "support/temp_folder.h"

namespace orvane {
namespace {

class FlasherTest : public ::testing::Test {
 protected:
  void Load(std::string_view bytes) { flasher_.FlashFile(folder_.WriteFile("clip.fla", bytes)); }

  test_support::TempFolder folder_;
  Flasher flasher_;
};

// Plays frames from..to through the flasher as the main window does and gives
// the buttons flashed, in order.
std::vector<int32_t> Play(Flasher& flasher, int32_t from, int32_t to) {
  std::vector<int32_t> flashed;
  int32_t nextCue = flasher.NextFlash(from);
  for (int32_t frame = from; frame <= to; ++frame) {
    if (frame != nextCue) continue;
    flashed.push_back(flasher.ButtonToFlash());
    nextCue = flasher.NextFlash(frame);
  }
  return flashed;
}

TEST_F(FlasherTest, FindsTheFirstCueBeyondAFrameAndItsButton) {
  Load("10:3\r\n20:5\r\n30:7\r\n");
  const struct {
    int32_t frame, next, button;
  } cases[] = {{0, 10, 3}, {9, 10, 3}, {10, 20, 5}, {25, 30, 7}, {30, 0, -1}, {-1, 10, 3}};
  for (const auto& c : cases) {
    EXPECT_EQ(flasher_.NextFlash(c.frame), c.next) << c.frame;
    EXPECT_EQ(flasher_.ButtonToFlash(), c.button) << c.frame;
  }
}

TEST_F(FlasherTest, PlayingThroughFlashesEachReachableCueOnce) {
  const struct {
    const char* file;
    std::vector<int32_t> flashed;
  } cases[] = {
      {"10:3\r\n20:5\r\n", {3, 5}},
      {"0:1\r\n10:3\r\n", {3}},             // a cue at frame 0 never flashes
      {"10:3\r\n10:4\r\n20:5\r\n", {3, 5}},  // only the first of two at one frame
      {"10:3\r\n30:4\r\n20:5\r\n40:6\r\n", {3, 4, 6}},  // out of order: never reached
  };
  for (const auto& c : cases) {
    Load(c.file);
    EXPECT_EQ(Play(flasher_, 0, 100), c.flashed) << c.file;
  }
}

TEST_F(FlasherTest, OutOfOrderCueNeverFlashesWhateverTheJumps) {
  Load("10:3\r\n30:4\r\n20:5\r\n");
  for (int32_t jump = -1; jump <= 40; ++jump) {
    flasher_.NextFlash(jump);
    EXPECT_NE(flasher_.ButtonToFlash(), 5) << jump;
  }
}

TEST_F(FlasherTest, AfterTheLastCueFrameZeroFindsNoButton) {
  Load("10:3\r\n");
  EXPECT_EQ(flasher_.NextFlash(10), 0);
  EXPECT_EQ(flasher_.ButtonToFlash(), -1);
}

TEST_F(FlasherTest, MissingFileMeansNoFlashes) {
  Load("10:3\r\n");
  flasher_.NextFlash(0);
  flasher_.FlashFile(folder_.PathOf("missing.fla"));
  EXPECT_EQ(flasher_.NextFlash(0), -1);
  EXPECT_EQ(flasher_.ButtonToFlash(), 0);
  Load("20:4\r\n");
  EXPECT_EQ(flasher_.NextFlash(0), 20);
  EXPECT_EQ(flasher_.ButtonToFlash(), 4);
}

TEST_F(FlasherTest, FreshFlasherHasNoCues) {
  EXPECT_EQ(flasher_.NextFlash(0), 0);
  EXPECT_EQ(flasher_.ButtonToFlash(), -1);
}

TEST_F(FlasherTest, AFileWithoutACueMeansNoFlashes) {
  for (const char* bytes : {"", "// nothing\r\n", "// only\r\n12\r\n"}) {
    Load("10:3\r\n");
    Load(bytes);
    EXPECT_EQ(flasher_.NextFlash(0), -1) << bytes;
    EXPECT_EQ(flasher_.ButtonToFlash(), 0) << bytes;
  }
}

TEST_F(FlasherTest, LoadFailuresGoToTheCallerAndLeaveNoCueBehind) {
  Load("10:3\r\n20:5\r\n");
  flasher_.NextFlash(10);
  EXPECT_THROW(Load("10:3\r\n // not a comment\r\n"), FlashFileError);
  EXPECT_EQ(flasher_.NextFlash(0), -1);
  EXPECT_EQ(flasher_.ButtonToFlash(), 0);
}

}  // namespace
}  // namespace orvane
