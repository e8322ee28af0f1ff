// Clip playback: the clip's three files found on the CD in any letter case,
// and its flash cues.
#include <gmock/gmock.h>

#include <filesystem>

#include "support/fake_guide.h"

namespace orvane {
namespace {

using ::testing::IsEmpty;
using test_support::FakeGuide;

class PlaybackTest : public ::testing::Test {
 protected:
  PlaybackTest() { guide_.Start(); }
  FakeGuide guide_;
};

TEST_F(PlaybackTest, ACueFlashesItsButtonOnItsOwnFrame) {
  guide_.SetClip("introduction.", 60, "0:one\r\n30:two\r\n", "// cues\r\n40:7\r\n50:99\r\n55:2\r\n");
  guide_.Click(MenuButton::Introduction);
  guide_.vid.AdvanceFrames(40);  // frames 0 to 39
  EXPECT_EQ(guide_.options[MenuButton::IspOverview].flashes, 0);
  guide_.vid.AdvanceFrames(1);
  EXPECT_EQ(guide_.options[MenuButton::IspOverview].flashes, 1);
  // A cue naming no button is skipped and holds the later ones back.
  guide_.vid.AdvanceFrames(19);
  EXPECT_EQ(guide_.options[MenuButton::SiteBuilding].flashes, 0);
  EXPECT_EQ(guide_.bar.PlaybackForTest().NextCueFrame(), 50);
}

TEST(CdSpellingTest, EveryFileIsFoundInAnyLetterCase) {
  FakeGuide guide;
  guide.SetClip("introduction.", 60, "0:one\r\n30:two\r\n", "40:7\r\n");
  std::filesystem::rename(guide.OnCd("avis"), guide.OnCd("AVIS"));
  std::filesystem::rename(guide.OnCd("scripts"), guide.OnCd("Scripts"));
  std::filesystem::rename(guide.OnCd("flash"), guide.OnCd("FLASH"));
  guide.vid.AddClip(guide.OnCd("AVIS/introduction.avi"), 60);
  guide.Start();
  guide.Click(MenuButton::Introduction);
  guide.vid.AdvanceFrames(41);
  EXPECT_EQ(guide.options[MenuButton::IspOverview].flashes, 1);
  EXPECT_TRUE(guide.scrolly.HasLinesForTest());
}

TEST_F(PlaybackTest, FlashFilesWithoutCuesOrWithBadOnesPlayWithoutFlashes) {
  for (const char* flash : {"// nothing but a comment\r\n", "40:7\r\nforty:7\r\n"}) {
    FakeGuide guide;
    guide.SetClip("introduction.", 60, "0:one\r\n30:two\r\n", flash);
    guide.Start();
    guide.Click(MenuButton::Introduction);
    guide.vid.AdvanceFrames(45);
    EXPECT_TRUE(guide.vid.Playing()) << flash;
    EXPECT_EQ(guide.options[MenuButton::IspOverview].flashes, 0) << flash;
    EXPECT_THAT(guide.boxes.Texts(), IsEmpty()) << flash;
  }
}

}  // namespace
}  // namespace orvane
