// The clip playback's state on its own: a section's clip and its flash cues,
// the cues fired at their frames and found again after a jump, the speed.
#include "core/guide/playback.h"

#include <gmock/gmock.h>

#include "support/temp_folder.h"

namespace orvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Flashed = std::vector<int32_t>;

class PlaybackOnFlashFilesTest : public ::testing::Test {
 protected:
  std::string FlashFile(std::string_view cues) { return folder_.WriteFile("clip.fla", cues); }
  // Every frame from first to last shown in turn; the buttons that flashed.
  Flashed Show(int16_t first, int16_t last) {
    Flashed flashed;
    for (int16_t frame = first; frame <= last; ++frame) {
      playback_.FireCue(frame, [&](int32_t button) { flashed.push_back(button); });
    }
    return flashed;
  }

  test_support::TempFolder folder_;
  Playback playback_;
};

TEST_F(PlaybackOnFlashFilesTest, NoSectionIsActiveUntilAClipIsCued) {
  EXPECT_FALSE(playback_.SectionActive());
  EXPECT_FALSE(playback_.IsPlaying());
  playback_.SetPlaying(true);
  playback_.CueClip(FlashFile("40:7\r\n"), FlasherUse::New);
  EXPECT_TRUE(playback_.SectionActive());
  EXPECT_FALSE(playback_.IsPlaying());
  EXPECT_EQ(playback_.NextCueFrame(), 40);
  playback_.EndSection();
  EXPECT_FALSE(playback_.SectionActive());
}

TEST_F(PlaybackOnFlashFilesTest, EachCueFlashesItsButtonOnItsOwnFrame) {
  playback_.CueClip(FlashFile("// cues\r\n10:3\r\n20:15\r\n30:0\r\n"), FlasherUse::New);
  EXPECT_THAT(Show(0, 9), IsEmpty());
  EXPECT_THAT(Show(10, 10), ElementsAre(3));
  EXPECT_EQ(playback_.NextCueFrame(), 20);
  EXPECT_THAT(Show(11, 40), ElementsAre(15, 0));
  // Past the last cue nothing flashes again.
  EXPECT_THAT(Show(0, 40), IsEmpty());
}

TEST_F(PlaybackOnFlashFilesTest, ACueNamingNoButtonHoldsTheLaterOnesBackUntilAJump) {
  for (const char* button : {"16", "-1"}) {
    Playback playback;
    playback.CueClip(FlashFile("10:" + std::string(button) + "\r\n20:2\r\n"), FlasherUse::New);
    Flashed flashed;
    for (int16_t frame = 0; frame <= 30; ++frame) {
      playback.FireCue(frame, [&](int32_t flashedButton) { flashed.push_back(flashedButton); });
    }
    EXPECT_THAT(flashed, IsEmpty()) << button;
    EXPECT_EQ(playback.NextCueFrame(), 10) << button;
    playback.SeekCues(15);
    EXPECT_EQ(playback.NextCueFrame(), 20) << button;
  }
}

TEST_F(PlaybackOnFlashFilesTest, AJumpMakesTheNextCueTheFirstBeyondIt) {
  playback_.CueClip(FlashFile("100:1\r\n450:2\r\n600:3\r\n"), FlasherUse::New);
  playback_.SeekCues(500);
  EXPECT_EQ(playback_.NextCueFrame(), 600);
  playback_.SeekCues(0);
  EXPECT_EQ(playback_.NextCueFrame(), 100);
  EXPECT_THAT(Show(100, 100), ElementsAre(1));
}

TEST_F(PlaybackOnFlashFilesTest, AClipWithoutCuesOrWithBadOnesFlashesNothing) {
  const struct {
    const char* name;
    const char* cues;  // null: no flash file
  } cases[] = {
      {"no file", nullptr},
      {"only a comment", "// nothing\r\n"},
      {"an unreadable cue", "40:7\r\nforty:7\r\n"},
  };
  for (const auto& c : cases) {
    Playback playback;
    const std::string file = c.cues != nullptr ? FlashFile(c.cues) : folder_.PathOf("none.fla");
    playback.CueClip(file, FlasherUse::New);
    Flashed flashed;
    for (int16_t frame = 0; frame <= 60; ++frame) {
      playback.FireCue(frame, [&](int32_t button) { flashed.push_back(button); });
    }
    EXPECT_THAT(flashed, IsEmpty()) << c.name;
    EXPECT_TRUE(playback.SectionActive()) << c.name;
  }
}

TEST_F(PlaybackOnFlashFilesTest, TheNextClipOfASectionKeepsTheFlasherAndReadsItsCues) {
  playback_.CueClip(FlashFile("10:1\r\n"), FlasherUse::New);
  playback_.CueClip(FlashFile("5:2\r\n"), FlasherUse::Same);
  EXPECT_THAT(Show(0, 20), ElementsAre(2));
}

TEST_F(PlaybackOnFlashFilesTest, TheRateMovesWithoutBoundAndTheLoadMakesItNormal) {
  EXPECT_EQ(playback_.PlaybackRate(), 1000);
  for (int k = 0; k < 12; ++k) playback_.ChangeRate(-100);
  EXPECT_EQ(playback_.PlaybackRate(), -200);
  playback_.ChangeRate(100);
  EXPECT_EQ(playback_.PlaybackRate(), -100);
  playback_.CueClip(FlashFile(""), FlasherUse::New);
  playback_.Load();
  EXPECT_EQ(playback_.PlaybackRate(), 1000);
  EXPECT_FALSE(playback_.SectionActive());
}

}  // namespace
}  // namespace orvane
