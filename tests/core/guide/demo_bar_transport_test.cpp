// The transport under the video, the slider's jumps and the speed keys.
#include <gmock/gmock.h>

#include "core/guide/keys.h"
#include "support/fake_guide.h"

namespace orvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using test_support::AllMenuButtons;
using test_support::AllMenuButtonsBut;
using test_support::Buttons;
using test_support::FakeGuide;

constexpr int16_t kCtrlAlt = keys::kCtrl | keys::kAlt;
using keys::kKeypadMinus;
using keys::kKeypadPlus;

class TransportTest : public ::testing::Test {
 protected:
  TransportTest() { guide_.Start(); }
  // The overview, playing.
  void PlayOverview() { guide_.Click(MenuButton::Introduction); }
  FakeGuide guide_;
};

TEST(StartUpClipTest, TheIntroductionOpensOnceTheWindowIsPaintedUnlessASectionCameFirst) {
  for (const bool sectionFirst : {false, true}) {
    FakeGuide guide;
    guide.view.paintsAtOnce = false;
    guide.Start();
    EXPECT_THAT(guide.vid.Calls().opened, IsEmpty());
    // Told in advance, so that the player may show what it has of it.
    EXPECT_THAT(guide.vid.Calls().cued, ElementsAre(guide.OnCd("avis/introduction.avi")));
    if (sectionFirst) guide.Click(MenuButton::Introduction);
    guide.view.Paint();
    EXPECT_THAT(guide.vid.Calls().opened, ElementsAre(guide.OnCd("avis/introduction.avi")));
    EXPECT_EQ(guide.vid.Playing(), sectionFirst);
  }
}

TEST_F(TransportTest, BeforeAnySectionTheTransportOnlySaysSo) {
  for (test_support::FakeSoftButton* button : {&guide_.play, &guide_.pause, &guide_.rewind}) {
    button->Click();
  }
  EXPECT_THAT(guide_.boxes.Texts(), ElementsAre("Please select a section to play videos.",
                                                "Please select a section to play videos.",
                                                "Please select a section to play videos."));
  EXPECT_EQ(guide_.boxes.shown[0].title, "ORVANE Guide");
  EXPECT_EQ(guide_.boxes.shown[0].icon, MessageBoxIcon::Information);
  EXPECT_EQ(guide_.vid.Calls().play, 0);
  EXPECT_EQ(guide_.vid.Calls().pause, 0);
  EXPECT_EQ(guide_.vid.Calls().rewind, 0);
}

TEST_F(TransportTest, PauseUnlocksTheMenuAndPlayLocksItAgain) {
  PlayOverview();
  guide_.pause.Click();
  EXPECT_FALSE(guide_.vid.Playing());
  EXPECT_FALSE(guide_.bar.PlaybackForTest().IsPlaying());
  EXPECT_EQ(guide_.sliderView.lamp, Lamp::Red);
  EXPECT_EQ(guide_.options.Enabled(), (AllMenuButtons()));
  guide_.play.Click();
  EXPECT_TRUE(guide_.vid.Playing());
  EXPECT_EQ(guide_.sliderView.lamp, Lamp::Green);
  EXPECT_EQ(guide_.options.Enabled(), (Buttons{MenuButton::Close}));
}

TEST_F(TransportTest, TheMenuIsSeenToWaitWhileAClipPlays) {
  EXPECT_THAT(guide_.options.Waiting(), IsEmpty());
  PlayOverview();
  EXPECT_EQ(guide_.options.Waiting(), AllMenuButtonsBut(MenuButton::Close));
  guide_.pause.Click();
  EXPECT_THAT(guide_.options.Waiting(), IsEmpty());
}

TEST_F(TransportTest, EscapePausesAPlayingClipOnly) {
  guide_.bar.FormKeyUp(keys::kEscape, 0);
  EXPECT_THAT(guide_.boxes.Texts(), IsEmpty());
  PlayOverview();
  guide_.bar.FormKeyUp(keys::kEscape, keys::kShift);
  EXPECT_TRUE(guide_.vid.Playing());
  guide_.bar.FormKeyUp(keys::kEscape, 0);
  EXPECT_FALSE(guide_.vid.Playing());
  EXPECT_FALSE(guide_.bar.PlaybackForTest().IsPlaying());
  EXPECT_EQ(guide_.options.Enabled(), (AllMenuButtons()));
  // Escape never sets the rate.
  EXPECT_THAT(guide_.vid.Calls().rates, IsEmpty());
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

TEST_F(TransportTest, ASliderMoveMakesTheNextCueTheFirstBeyondIt) {
  guide_.SetClip("introduction.", 700, "0:one\r\n300:two\r\n", "100:1\r\n450:2\r\n600:3\r\n");
  PlayOverview();
  guide_.bar.Slider_Repositioned(500);
  EXPECT_EQ(guide_.bar.PlaybackForTest().NextCueFrame(), 600);
  guide_.rewind.Click();
  EXPECT_EQ(guide_.bar.PlaybackForTest().NextCueFrame(), 100);
}

TEST_F(TransportTest, SpeedKeysNeedExactlyCtrlAndAlt) {
  PlayOverview();
  const int playsBefore = guide_.vid.Calls().play;
  for (int k = 0; k < 3; ++k) guide_.bar.FormKeyUp(kKeypadPlus, kCtrlAlt);
  EXPECT_EQ(guide_.bar.PlaybackForTest().PlaybackRate(), 1300);
  EXPECT_THAT(guide_.vid.Calls().rates, ElementsAre(1100, 1200, 1300));
  EXPECT_EQ(guide_.vid.Calls().play, playsBefore + 3);

  guide_.bar.FormKeyUp(kKeypadPlus, kCtrlAlt | keys::kShift);
  guide_.bar.FormKeyUp(kKeypadPlus, keys::kCtrl);
  EXPECT_EQ(guide_.vid.Calls().rates.size(), 3u);
  guide_.bar.FormKeyUp('A', kCtrlAlt);
  EXPECT_THAT(guide_.vid.Calls().rates, ElementsAre(1100, 1200, 1300, 1300));
}

TEST_F(TransportTest, TheRateGoesDownToZeroAndBelowAndBeforeASectionIsOnlySent) {
  for (int k = 0; k < 10; ++k) guide_.bar.FormKeyUp(kKeypadMinus, kCtrlAlt);
  EXPECT_EQ(guide_.bar.PlaybackForTest().PlaybackRate(), 0);
  EXPECT_EQ(guide_.vid.Calls().rates.back(), 0);
  guide_.bar.FormKeyUp(kKeypadMinus, kCtrlAlt);
  EXPECT_EQ(guide_.vid.Calls().rates.back(), -100);
  EXPECT_EQ(guide_.vid.Calls().play, 0);
  EXPECT_THAT(guide_.boxes.Texts(), IsEmpty());
}

}  // namespace
}  // namespace orvane
