// The section menu: what each button queues or opens, the walk-throughs'
// steps, the heading's slide, and closing the guide.
#include <gmock/gmock.h>

#include <filesystem>

#include "support/fake_guide.h"

namespace orvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using test_support::FakeGuide;
using Buttons = std::vector<int16_t>;

class SectionMenuTest : public ::testing::Test {
 protected:
  SectionMenuTest() { guide_.Start(); }
  // Opens a section's sub-menu and lets its heading slide up.
  void Open(int16_t section) {
    guide_.Click(section);
    guide_.FinishSlide();
  }
  FakeGuide guide_;
};

TEST_F(SectionMenuTest, TheMainMenuShowsAtLoadWithNothingPlaying) {
  EXPECT_EQ(guide_.VisibleButtons(), (Buttons{0, 1, 2, 3, 4}));
  EXPECT_THAT(guide_.Queue(), IsEmpty());
  EXPECT_EQ(guide_.bar.HeadingIndexForTest(), -1);
}

TEST_F(SectionMenuTest, EachButtonQueuesItsClipAndPlaysIt) {
  const struct {
    int16_t section;  // -1: the main menu
    int16_t button;
    std::vector<std::string> queue;
  } cases[] = {
      {-1, 0, {"introduction."}},
      {1, 5, {"Getting Connected Overview."}},
      {1, 6, {"getting connected hardware 1."}},
      {1, 7, {"getting connected ISP overview."}},
      {2, 11, {"byow1."}},
      {2, 10, {"byow2."}},
      {3, 14, {"iecom1."}},
      {3, 13, {"iecom2."}},
  };
  for (const auto& c : cases) {
    FakeGuide guide;
    guide.Start();
    if (c.section >= 0) {
      guide.Click(c.section);
      guide.FinishSlide();
      guide.EndClip();  // the walk-throughs start their first step after the slide
    }
    guide.Click(c.button);
    EXPECT_EQ(guide.Queue(), c.queue) << c.button;
    EXPECT_EQ(guide.OpenedClip(), c.queue.front()) << c.button;
    EXPECT_TRUE(guide.vid.Playing()) << c.button;
    EXPECT_TRUE(guide.bar.PlaybackForTest().IsPlaying()) << c.button;
    // While a clip plays only the close button can be used.
    EXPECT_EQ(guide.EnabledButtons(), (Buttons{4})) << c.button;
  }
}

TEST_F(SectionMenuTest, ASectionSlidesItsHeadingUpAndShowsItsSubMenu) {
  const struct {
    int16_t section;
    Buttons visible;
    const char* plays;
  } cases[] = {
      {1, {1, 5, 6, 7, 8, 9}, ""},
      {2, {2, 10, 11, 12}, "byow1."},
      {3, {3, 13, 14, 15}, "iecom1."},
  };
  for (const auto& c : cases) {
    FakeGuide guide;
    guide.Start();
    guide.Click(c.section);
    EXPECT_EQ(guide.VisibleButtons(), (Buttons{c.section})) << c.section;
    EXPECT_THAT(guide.Queue(), IsEmpty());
    guide.FinishSlide();
    EXPECT_EQ(guide.VisibleButtons(), c.visible) << c.section;
    EXPECT_EQ(guide.bar.HeadingIndexForTest(), c.section);
    EXPECT_FALSE(guide.options[static_cast<size_t>(c.section)].Enabled());
    EXPECT_EQ(guide.Queue().empty() ? "" : guide.Queue().front(), std::string(c.plays));
  }
}

TEST_F(SectionMenuTest, TheHeadingRisesTenPixelsATickAndStopsSixtyTwipsBelowTheMenu) {
  const int32_t menuTop = guide_.bar.MenuForTest().MenuTop;
  guide_.options[1].SetTop(menuTop + 60 + 1500);
  guide_.Click(1);
  std::vector<int32_t> tops;
  for (int tick = 0; tick < 10; ++tick) {
    guide_.tmr.Tick();
    tops.push_back(guide_.options[1].Top());
  }
  EXPECT_EQ(tops.front(), menuTop + 60 + 1350);
  EXPECT_EQ(tops.back(), menuTop + 60);
  EXPECT_TRUE(guide_.tmr.Running());
  guide_.tmr.Tick();
  EXPECT_FALSE(guide_.tmr.Running());
  EXPECT_EQ(guide_.options[1].Top(), menuTop + 60);
  EXPECT_EQ(guide_.tmr.Interval(), std::chrono::milliseconds(20));
  // The sub-menu is laid out below the heading.
  EXPECT_EQ(guide_.bar.MenuForTest().MenuTop, menuTop + 60 + 525 + 60);
}

TEST_F(SectionMenuTest, ClicksOnOtherSectionsAreRefusedWhileOneIsOpen) {
  guide_.Click(1);
  guide_.bar.sbOptions_Click(2);  // hidden: no click reaches it
  EXPECT_EQ(guide_.bar.HeadingIndexForTest(), 1);
  guide_.FinishSlide();
  guide_.options[1].SetEnabled(true);
  guide_.Click(1);
  EXPECT_FALSE(guide_.tmr.Running());
}

TEST_F(SectionMenuTest, TheSiteWalkThroughStopsAtItsLastStep) {
  Open(2);
  EXPECT_EQ(guide_.OpenedClip(), "byow1.");
  for (int16_t step = 2; step <= 7; ++step) {
    guide_.EndClip();
    guide_.Click(10);
    EXPECT_EQ(guide_.OpenedClip(), "byow" + std::to_string(step) + ".");
  }
  const auto shortcut = std::filesystem::path(guide_.services.desktopFolder) / "tolmers.url";
  EXPECT_FALSE(std::filesystem::exists(shortcut));
  guide_.EndClip();
  guide_.Click(10);
  EXPECT_EQ(guide_.OpenedClip(), "byow8.");
  EXPECT_TRUE(std::filesystem::exists(shortcut));

  guide_.EndClip();
  const size_t opened = guide_.vid.Calls().opened.size();
  guide_.Click(10);
  EXPECT_EQ(guide_.vid.Calls().opened.size(), opened);
  EXPECT_EQ(guide_.bar.MenuForTest().SitesStep, 8);
  guide_.Click(11);
  EXPECT_EQ(guide_.OpenedClip(), "byow8.");
}

TEST_F(SectionMenuTest, TheOrderingWalkThroughStopsAtItsLastStepAndStartsOverWhenReopened) {
  Open(3);
  for (int16_t step = 2; step <= 5; ++step) {
    guide_.EndClip();
    guide_.Click(13);
  }
  EXPECT_EQ(guide_.OpenedClip(), "iecom5.");
  guide_.EndClip();
  const size_t opened = guide_.vid.Calls().opened.size();
  guide_.Click(13);
  EXPECT_EQ(guide_.vid.Calls().opened.size(), opened);

  guide_.Click(15);
  Open(3);
  EXPECT_EQ(guide_.bar.MenuForTest().OrderingStep, 1);
  EXPECT_EQ(guide_.OpenedClip(), "iecom1.");
}

TEST_F(SectionMenuTest, TheOptimisationSectionWritesTheReportOnlyBeforeTheFirstTests) {
  const struct {
    bool testsDone;
    std::vector<std::string> queue;
    bool reportWritten;
  } cases[] = {
      {false, {"One b.", "well thats the, take 2.", "you'll see that some."}, true},
      {true, {"welcome optimise done tests.", "well thats the, take 2.", "you'll see that some."}, false},
  };
  for (const auto& c : cases) {
    FakeGuide guide;
    if (c.testsDone) guide.settings.Set("AppData", "TestsDone", "TRUE");
    guide.Start();
    guide.Click(1);
    guide.FinishSlide();
    guide.Click(8);
    EXPECT_EQ(guide.Queue(), c.queue);
    EXPECT_EQ(guide.OpenedClip(), c.queue.front());
    const auto page = std::filesystem::path(guide.services.programFilesFolder) / "orvane" /
                      "TelvarroToolkitReport.htm";
    EXPECT_EQ(std::filesystem::exists(page), c.reportWritten);
  }
}

TEST_F(SectionMenuTest, ReturningToTheMainMenuLeavesThePlayingClipAlone) {
  Open(1);
  guide_.Click(5);
  guide_.vid.AdvanceFrames(3);
  guide_.bar.sbOptions_Click(9);
  EXPECT_EQ(guide_.VisibleButtons(), (Buttons{0, 1, 2, 3, 4}));
  EXPECT_EQ(guide_.bar.HeadingIndexForTest(), -1);
  EXPECT_THAT(guide_.Queue(), ElementsAre("Getting Connected Overview."));
  EXPECT_TRUE(guide_.vid.Playing());
  EXPECT_EQ(guide_.vid.Calls().rewind, 0);
  // The former heading is a button again.
  EXPECT_TRUE(guide_.options[1].Enabled());
}

TEST_F(SectionMenuTest, TheCloseButtonStartsTheCreditsThenClosesAtTheSecondClick) {
  guide_.Click(4);
  EXPECT_TRUE(guide_.bar.StepsForTest().ClosingCredits);
  EXPECT_THAT(guide_.Queue(), ElementsAre("credits."));
  EXPECT_EQ(guide_.OpenedClip(), "credits.");
  EXPECT_EQ(guide_.options[4].mouseOff, guide_.options[4].Highlight(1));
  EXPECT_EQ(guide_.options[4].mouseOn, guide_.options[4].Highlight(2));
  EXPECT_EQ(guide_.options[4].mouseDown, guide_.options[4].Highlight(3));
  EXPECT_EQ(guide_.EnabledButtons(), (Buttons{4}));
  // Pause stops the credits but leaves the menu locked.
  guide_.pause.Click();
  EXPECT_FALSE(guide_.vid.Playing());
  EXPECT_EQ(guide_.EnabledButtons(), (Buttons{4}));

  guide_.Click(4);
  EXPECT_THAT(guide_.view.calls, ElementsAre("Load", "Show", "Unload"));
  EXPECT_EQ(guide_.docking.shell.WorkArea(), (PixelRect{0, 0, 1024, 768}));
}

TEST_F(SectionMenuTest, TheCreditsEndingClosesTheGuide) {
  guide_.Click(4);
  guide_.EndClip();
  EXPECT_THAT(guide_.view.calls, ElementsAre("Load", "Show", "Unload"));
}

TEST_F(SectionMenuTest, AClipThatCannotBeOpenedIsReportedAndTheMenuStaysUsable) {
  guide_.vid.RemoveClip(guide_.OnCd("avis/introduction.avi"));
  guide_.Click(0);
  ASSERT_EQ(guide_.boxes.shown.size(), 1u);
  EXPECT_EQ(guide_.boxes.shown[0].title, "Error 53 in sbOptions_click");
  EXPECT_EQ(guide_.boxes.shown[0].icon, MessageBoxIcon::Information);
  EXPECT_NE(guide_.boxes.shown[0].text.find("introduction.avi"), std::string::npos);
  EXPECT_EQ(guide_.EnabledButtons(), (Buttons{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
}

TEST_F(SectionMenuTest, TheSiteWalkThroughOpensTheDesignerWhenItIsThere) {
  guide_.services.files.insert(guide_.services.programFolder + "/Tessilo.exe");
  Open(2);
  ASSERT_EQ(guide_.services.opened.size(), 1u);
  EXPECT_EQ(guide_.services.opened[0].first, guide_.services.programFolder + "/Tessilo.exe");
  EXPECT_EQ(guide_.services.opened[0].second, WindowShow::Maximized);
  Open(3);  // the ordering walk-through has no designer
  EXPECT_EQ(guide_.services.opened.size(), 1u);
}

}  // namespace
}  // namespace orvane
