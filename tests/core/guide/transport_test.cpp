// The transport under the video, the slider's jumps, the speed keys, the
// flash cues, and finding the CD.
#include <gmock/gmock.h>

#include "core/guide/keys.h"
#include "support/fake_guide.h"

namespace orvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::FakeGuide;
using Buttons = std::vector<int16_t>;

constexpr int16_t kCtrlAlt = keys::kCtrl | keys::kAlt;
using keys::kKeypadMinus;
using keys::kKeypadPlus;

class TransportTest : public ::testing::Test {
 protected:
  TransportTest() { guide_.Start(); }
  // The overview, playing.
  void PlayOverview() { guide_.Click(0); }
  FakeGuide guide_;
};

TEST(StartUpClipTest, TheIntroductionOpensOnceTheWindowIsPaintedUnlessASectionCameFirst) {
  for (const bool sectionFirst : {false, true}) {
    FakeGuide guide;
    guide.view.paintsAtOnce = false;
    guide.Start();
    EXPECT_THAT(guide.vid.calls().opened, IsEmpty());
    if (sectionFirst) guide.Click(0);
    guide.view.Paint();
    EXPECT_THAT(guide.vid.calls().opened, ElementsAre(guide.OnCd("avis/introduction.avi")));
    EXPECT_EQ(guide.vid.Playing(), sectionFirst);
  }
}

TEST_F(TransportTest, BeforeAnySectionTheTransportOnlySaysSo) {
  for (testing::FakeSoftButton* button : {&guide_.play, &guide_.pause, &guide_.rewind}) {
    button->Click();
  }
  EXPECT_THAT(guide_.boxes.Texts(), ElementsAre("Please select a section to play videos.",
                                                "Please select a section to play videos.",
                                                "Please select a section to play videos."));
  EXPECT_EQ(guide_.boxes.shown[0].title, "ORVANE Guide");
  EXPECT_EQ(guide_.boxes.shown[0].icon, MessageBoxIcon::Information);
  EXPECT_EQ(guide_.vid.calls().play, 0);
  EXPECT_EQ(guide_.vid.calls().pause, 0);
  EXPECT_EQ(guide_.vid.calls().rewind, 0);
}

TEST_F(TransportTest, PauseUnlocksTheMenuAndPlayLocksItAgain) {
  PlayOverview();
  guide_.pause.Click();
  EXPECT_FALSE(guide_.vid.Playing());
  EXPECT_FALSE(guide_.bar.Playback().IsPlaying);
  EXPECT_EQ(guide_.sliderView.lamp, Lamp::Red);
  EXPECT_EQ(guide_.EnabledButtons(), (Buttons{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  guide_.play.Click();
  EXPECT_TRUE(guide_.vid.Playing());
  EXPECT_EQ(guide_.sliderView.lamp, Lamp::Green);
  EXPECT_EQ(guide_.EnabledButtons(), (Buttons{4}));
}

TEST_F(TransportTest, TheMenuIsSeenToWaitWhileAClipPlays) {
  const auto waiting = [this] {
    std::vector<int16_t> indices;
    for (int16_t k = 0; k < kMenuButtonCount; ++k) {
      if (guide_.options[static_cast<size_t>(k)].waiting) indices.push_back(k);
    }
    return indices;
  };
  EXPECT_THAT(waiting(), IsEmpty());
  PlayOverview();
  EXPECT_EQ(waiting(), (Buttons{0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  guide_.pause.Click();
  EXPECT_THAT(waiting(), IsEmpty());
}

TEST_F(TransportTest, EscapePausesAPlayingClipOnly) {
  guide_.bar.FormKeyUp(keys::kEscape, 0);
  EXPECT_THAT(guide_.boxes.Texts(), IsEmpty());
  PlayOverview();
  guide_.bar.FormKeyUp(keys::kEscape, keys::kShift);
  EXPECT_TRUE(guide_.vid.Playing());
  guide_.bar.FormKeyUp(keys::kEscape, 0);
  EXPECT_FALSE(guide_.vid.Playing());
  EXPECT_FALSE(guide_.bar.Playback().IsPlaying);
  EXPECT_EQ(guide_.EnabledButtons(), (Buttons{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  // Escape never sets the rate.
  EXPECT_THAT(guide_.vid.calls().rates, IsEmpty());
}

TEST_F(TransportTest, RewindPlaysOnOrWaitsAtTheStart) {
  PlayOverview();
  guide_.vid.AdvanceFrames(12);
  guide_.rewind.Click();
  EXPECT_TRUE(guide_.vid.Playing());
  EXPECT_EQ(guide_.scrolly.CurrentLine(), 1);

  guide_.vid.AdvanceFrames(20);
  guide_.pause.Click();
  guide_.rewind.Click();
  guide_.vid.AdvanceFrames(1);
  EXPECT_FALSE(guide_.vid.Playing());
  EXPECT_EQ(guide_.vid.CurrentFrame(), 0);
  EXPECT_EQ(guide_.scrolly.CurrentLine(), 1);
  EXPECT_EQ(guide_.sliderView.left, guide_.slider.TrackStart());
}

TEST_F(TransportTest, ACueFlashesItsButtonOnItsOwnFrame) {
  guide_.SetClip("introduction.", 60, "0:one\r\n30:two\r\n", "// cues\r\n40:7\r\n50:99\r\n55:2\r\n");
  PlayOverview();
  guide_.vid.AdvanceFrames(40);  // frames 0 to 39
  EXPECT_EQ(guide_.options[7].flashes, 0);
  guide_.vid.AdvanceFrames(1);
  EXPECT_EQ(guide_.options[7].flashes, 1);
  // A cue naming no button is skipped and holds the later ones back.
  guide_.vid.AdvanceFrames(19);
  EXPECT_EQ(guide_.options[2].flashes, 0);
  EXPECT_EQ(guide_.bar.Playback().NextCueFrame, 50);
}

TEST(CdSpellingTest, EveryFileIsFoundInAnyLetterCase) {
  FakeGuide guide;
  guide.SetClip("introduction.", 60, "0:one\r\n30:two\r\n", "40:7\r\n");
  std::filesystem::rename(guide.OnCd("avis"), guide.OnCd("AVIS"));
  std::filesystem::rename(guide.OnCd("scripts"), guide.OnCd("Scripts"));
  std::filesystem::rename(guide.OnCd("flash"), guide.OnCd("FLASH"));
  guide.vid.AddClip(guide.OnCd("AVIS/introduction.avi"), 60);
  guide.Start();
  guide.Click(0);
  guide.vid.AdvanceFrames(41);
  EXPECT_EQ(guide.options[7].flashes, 1);
  EXPECT_TRUE(guide.scrolly.HasLines());
}

TEST_F(TransportTest, ASliderMoveMakesTheNextCueTheFirstBeyondIt) {
  guide_.SetClip("introduction.", 700, "0:one\r\n300:two\r\n", "100:1\r\n450:2\r\n600:3\r\n");
  PlayOverview();
  guide_.bar.Slider_Repositioned(500);
  EXPECT_EQ(guide_.bar.Playback().NextCueFrame, 600);
  guide_.rewind.Click();
  EXPECT_EQ(guide_.bar.Playback().NextCueFrame, 100);
}

TEST_F(TransportTest, FlashFilesWithoutCuesOrWithBadOnesPlayWithoutFlashes) {
  for (const char* flash : {"// nothing but a comment\r\n", "40:7\r\nforty:7\r\n"}) {
    FakeGuide guide;
    guide.SetClip("introduction.", 60, "0:one\r\n30:two\r\n", flash);
    guide.Start();
    guide.Click(0);
    guide.vid.AdvanceFrames(45);
    EXPECT_TRUE(guide.vid.Playing()) << flash;
    EXPECT_EQ(guide.options[7].flashes, 0) << flash;
    EXPECT_THAT(guide.boxes.Texts(), IsEmpty()) << flash;
  }
}

TEST_F(TransportTest, SpeedKeysNeedExactlyCtrlAndAlt) {
  PlayOverview();
  const int playsBefore = guide_.vid.calls().play;
  for (int k = 0; k < 3; ++k) guide_.bar.FormKeyUp(kKeypadPlus, kCtrlAlt);
  EXPECT_EQ(guide_.bar.Playback().PlaybackRate, 1300);
  EXPECT_THAT(guide_.vid.calls().rates, ElementsAre(1100, 1200, 1300));
  EXPECT_EQ(guide_.vid.calls().play, playsBefore + 3);

  guide_.bar.FormKeyUp(kKeypadPlus, kCtrlAlt | keys::kShift);
  guide_.bar.FormKeyUp(kKeypadPlus, keys::kCtrl);
  EXPECT_EQ(guide_.vid.calls().rates.size(), 3u);
  guide_.bar.FormKeyUp('A', kCtrlAlt);
  EXPECT_THAT(guide_.vid.calls().rates, ElementsAre(1100, 1200, 1300, 1300));
}

TEST_F(TransportTest, TheRateGoesDownToZeroAndBelowAndBeforeASectionIsOnlySent) {
  for (int k = 0; k < 10; ++k) guide_.bar.FormKeyUp(kKeypadMinus, kCtrlAlt);
  EXPECT_EQ(guide_.bar.Playback().PlaybackRate, 0);
  EXPECT_EQ(guide_.vid.calls().rates.back(), 0);
  guide_.bar.FormKeyUp(kKeypadMinus, kCtrlAlt);
  EXPECT_EQ(guide_.vid.calls().rates.back(), -100);
  EXPECT_EQ(guide_.vid.calls().play, 0);
  EXPECT_THAT(guide_.boxes.Texts(), IsEmpty());
}

TEST(MediaRootTest, TheRootHoldingTheCdMovesToTheFront) {
  FakeGuide guide;
  guide.services.cdDriveRoots = std::vector<std::string>{"/media/empty/", guide.CdRoot()};
  guide.bar.Display();
  EXPECT_THAT(guide.bar.CdRootList(), ElementsAre(guide.CdRoot(), "/media/empty/"));
  EXPECT_EQ(guide.bar.LocateMediaRoot(), guide.CdRoot());
}

TEST(MediaRootTest, TheCdIsAskedForUntilItIsBack) {
  FakeGuide guide;
  guide.Start();
  guide.services.files.clear();
  std::filesystem::rename(guide.OnCd("ORVANE"), guide.OnCd("elsewhere"));
  int prompts = 0;
  guide.boxes.onShow = [&](const auto& box) {
    EXPECT_EQ(box.text, "Please replace the ORVANE CD and click OK.");
    EXPECT_EQ(box.icon, MessageBoxIcon::Information);
    if (++prompts == 3) std::filesystem::rename(guide.OnCd("elsewhere"), guide.OnCd("ORVANE"));
  };
  guide.Click(0);
  EXPECT_EQ(prompts, 3);
  EXPECT_EQ(guide.OpenedClip(), "introduction.");
  EXPECT_THAT(guide.bar.CdRootList(), ElementsAre(guide.CdRoot()));
}

TEST(MediaRootTest, AClipStartWithAnEmptyQueueStillAsksForTheCd) {
  FakeGuide guide;
  guide.Start();
  guide.Click(1);
  guide.FinishSlide();  // nothing is queued for the getting-connected section
  std::filesystem::rename(guide.OnCd("ORVANE"), guide.OnCd("elsewhere"));
  guide.boxes.onShow = [&](const auto&) {
    std::filesystem::rename(guide.OnCd("elsewhere"), guide.OnCd("ORVANE"));
  };
  guide.Click(6);
  EXPECT_EQ(guide.boxes.shown.size(), 1u);
}

}  // namespace
}  // namespace orvane
