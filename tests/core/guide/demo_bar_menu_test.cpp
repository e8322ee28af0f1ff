// The section menu: what each button queues or opens, the walk-throughs'
// steps, the heading's slide, and closing the guide.
#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

#include "support/fake_guide.h"

namespace orvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using test_support::AllMenuButtons;
using test_support::Buttons;
using test_support::FakeGuide;
using test_support::IndexOf;
using test_support::kMainMenu;

class SectionMenuTest : public ::testing::Test {
 protected:
  SectionMenuTest() { guide_.Start(); }
  // Opens a section's sub-menu and lets its heading slide up.
  void Open(MenuButton section) {
    guide_.Click(section);
    guide_.FinishSlide();
  }
  FakeGuide guide_;
};

TEST_F(SectionMenuTest, TheMainMenuShowsAtLoadWithNothingPlaying) {
  EXPECT_EQ(guide_.options.Visible(), kMainMenu);
  EXPECT_THAT(guide_.Queue(), IsEmpty());
  EXPECT_EQ(guide_.bar.HeadingIndexForTest(), -1);
}

TEST_F(SectionMenuTest, EachButtonQueuesItsClipAndPlaysIt) {
  const struct {
    std::optional<MenuButton> section;  // none: the main menu
    MenuButton button;
    std::vector<std::string> queue;
  } cases[] = {
      {std::nullopt, MenuButton::Introduction, {"introduction."}},
      {MenuButton::GettingConnected, MenuButton::ConnectOverview, {"Getting Connected Overview."}},
      {MenuButton::GettingConnected, MenuButton::Hardware, {"getting connected hardware 1."}},
      {MenuButton::GettingConnected, MenuButton::IspOverview, {"getting connected ISP overview."}},
      {MenuButton::SiteBuilding, MenuButton::SiteReplay, {"byow1."}},
      {MenuButton::SiteBuilding, MenuButton::SiteNext, {"byow2."}},
      {MenuButton::Ordering, MenuButton::OrderingReplay, {"iecom1."}},
      {MenuButton::Ordering, MenuButton::OrderingNext, {"iecom2."}},
  };
  for (const auto& c : cases) {
    FakeGuide guide;
    guide.Start();
    if (c.section) {
      guide.Click(*c.section);
      guide.FinishSlide();
      guide.EndClip();  // the walk-throughs start their first step after the slide
    }
    guide.Click(c.button);
    EXPECT_EQ(guide.Queue(), c.queue) << c.button;
    EXPECT_EQ(guide.OpenedClip(), c.queue.front()) << c.button;
    EXPECT_TRUE(guide.vid.Playing()) << c.button;
    EXPECT_TRUE(guide.bar.PlaybackForTest().IsPlaying()) << c.button;
    // While a clip plays only the close button can be used.
    EXPECT_EQ(guide.options.Enabled(), (Buttons{MenuButton::Close})) << c.button;
  }
}

TEST_F(SectionMenuTest, ASectionSlidesItsHeadingUpAndShowsItsSubMenu) {
  const struct {
    MenuButton section;
    Buttons visible;
    const char* plays;
  } cases[] = {
      {MenuButton::GettingConnected,
       {MenuButton::GettingConnected, MenuButton::ConnectOverview, MenuButton::Hardware, MenuButton::IspOverview,
        MenuButton::Optimise, MenuButton::ConnectBack},
       ""},
      {MenuButton::SiteBuilding,
       {MenuButton::SiteBuilding, MenuButton::SiteNext, MenuButton::SiteReplay, MenuButton::SiteBack},
       "byow1."},
      {MenuButton::Ordering,
       {MenuButton::Ordering, MenuButton::OrderingNext, MenuButton::OrderingReplay, MenuButton::OrderingBack},
       "iecom1."},
  };
  for (const auto& c : cases) {
    FakeGuide guide;
    guide.Start();
    guide.Click(c.section);
    EXPECT_EQ(guide.options.Visible(), (Buttons{c.section})) << c.section;
    EXPECT_THAT(guide.Queue(), IsEmpty());
    guide.FinishSlide();
    EXPECT_EQ(guide.options.Visible(), c.visible) << c.section;
    EXPECT_EQ(guide.bar.HeadingIndexForTest(), IndexOf(c.section));
    EXPECT_FALSE(guide.options[c.section].Enabled());
    EXPECT_EQ(guide.Queue().empty() ? "" : guide.Queue().front(), std::string(c.plays));
  }
}

TEST_F(SectionMenuTest, TheHeadingRisesTenPixelsATickAndStopsSixtyTwipsBelowTheMenu) {
  const int32_t menuTop = guide_.bar.MenuForTest().MenuTop;
  guide_.options[MenuButton::GettingConnected].SetTop(menuTop + 60 + 1500);
  guide_.Click(MenuButton::GettingConnected);
  std::vector<int32_t> tops;
  for (int tick = 0; tick < 10; ++tick) {
    guide_.tmr.Tick();
    tops.push_back(guide_.options[MenuButton::GettingConnected].Top());
  }
  EXPECT_EQ(tops.front(), menuTop + 60 + 1350);
  EXPECT_EQ(tops.back(), menuTop + 60);
  EXPECT_TRUE(guide_.tmr.Running());
  guide_.tmr.Tick();
  EXPECT_FALSE(guide_.tmr.Running());
  EXPECT_EQ(guide_.options[MenuButton::GettingConnected].Top(), menuTop + 60);
  EXPECT_EQ(guide_.tmr.Interval(), std::chrono::milliseconds(20));
  // The sub-menu is laid out below the heading.
  EXPECT_EQ(guide_.bar.MenuForTest().MenuTop, menuTop + 60 + 525 + 60);
}

TEST_F(SectionMenuTest, ClicksOnOtherSectionsAreRefusedWhileOneIsOpen) {
  guide_.Click(MenuButton::GettingConnected);
  guide_.bar.sbOptions_Click(IndexOf(MenuButton::SiteBuilding));  // hidden: no click reaches it
  EXPECT_EQ(guide_.bar.HeadingIndexForTest(), IndexOf(MenuButton::GettingConnected));
  guide_.FinishSlide();
  guide_.options[MenuButton::GettingConnected].SetEnabled(true);
  guide_.Click(MenuButton::GettingConnected);
  EXPECT_FALSE(guide_.tmr.Running());
}

TEST_F(SectionMenuTest, TheSiteWalkThroughStopsAtItsLastStep) {
  Open(MenuButton::SiteBuilding);
  EXPECT_EQ(guide_.OpenedClip(), "byow1.");
  for (int16_t step = 2; step <= 7; ++step) {
    guide_.EndClip();
    guide_.Click(MenuButton::SiteNext);
    EXPECT_EQ(guide_.OpenedClip(), "byow" + std::to_string(step) + ".");
  }
  const auto shortcut = std::filesystem::path(guide_.services.desktopFolder) / "tolmers.url";
  EXPECT_FALSE(std::filesystem::exists(shortcut));
  guide_.EndClip();
  guide_.Click(MenuButton::SiteNext);
  EXPECT_EQ(guide_.OpenedClip(), "byow8.");
  EXPECT_TRUE(std::filesystem::exists(shortcut));

  guide_.EndClip();
  const size_t opened = guide_.vid.Calls().opened.size();
  guide_.Click(MenuButton::SiteNext);
  EXPECT_EQ(guide_.vid.Calls().opened.size(), opened);
  EXPECT_EQ(guide_.bar.MenuForTest().SitesStep, 8);
  guide_.Click(MenuButton::SiteReplay);
  EXPECT_EQ(guide_.OpenedClip(), "byow8.");
}

TEST_F(SectionMenuTest, TheOrderingWalkThroughStopsAtItsLastStepAndStartsOverWhenReopened) {
  Open(MenuButton::Ordering);
  for (int16_t step = 2; step <= 5; ++step) {
    guide_.EndClip();
    guide_.Click(MenuButton::OrderingNext);
  }
  EXPECT_EQ(guide_.OpenedClip(), "iecom5.");
  guide_.EndClip();
  const size_t opened = guide_.vid.Calls().opened.size();
  guide_.Click(MenuButton::OrderingNext);
  EXPECT_EQ(guide_.vid.Calls().opened.size(), opened);

  guide_.Click(MenuButton::OrderingBack);
  Open(MenuButton::Ordering);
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
    guide.Click(MenuButton::GettingConnected);
    guide.FinishSlide();
    guide.Click(MenuButton::Optimise);
    EXPECT_EQ(guide.Queue(), c.queue);
    EXPECT_EQ(guide.OpenedClip(), c.queue.front());
    const auto page = std::filesystem::path(guide.services.programFilesFolder) / "orvane" /
                      "TelvarroToolkitReport.htm";
    EXPECT_EQ(std::filesystem::exists(page), c.reportWritten);
  }
}

TEST_F(SectionMenuTest, ReturningToTheMainMenuLeavesThePlayingClipAlone) {
  Open(MenuButton::GettingConnected);
  guide_.Click(MenuButton::ConnectOverview);
  guide_.vid.AdvanceFrames(3);
  guide_.bar.sbOptions_Click(IndexOf(MenuButton::ConnectBack));
  EXPECT_EQ(guide_.options.Visible(), kMainMenu);
  EXPECT_EQ(guide_.bar.HeadingIndexForTest(), -1);
  EXPECT_THAT(guide_.Queue(), ElementsAre("Getting Connected Overview."));
  EXPECT_TRUE(guide_.vid.Playing());
  EXPECT_EQ(guide_.vid.Calls().rewind, 0);
  // The former heading is a button again.
  EXPECT_TRUE(guide_.options[MenuButton::GettingConnected].Enabled());
}

TEST_F(SectionMenuTest, TheCloseButtonStartsTheCreditsThenClosesAtTheSecondClick) {
  guide_.Click(MenuButton::Close);
  EXPECT_TRUE(guide_.bar.StepsForTest().ClosingCredits);
  EXPECT_THAT(guide_.Queue(), ElementsAre("credits."));
  EXPECT_EQ(guide_.OpenedClip(), "credits.");
  EXPECT_EQ(guide_.options[MenuButton::Close].mouseOff, guide_.options[MenuButton::Close].Highlight(1));
  EXPECT_EQ(guide_.options[MenuButton::Close].mouseOn, guide_.options[MenuButton::Close].Highlight(2));
  EXPECT_EQ(guide_.options[MenuButton::Close].mouseDown, guide_.options[MenuButton::Close].Highlight(3));
  EXPECT_EQ(guide_.options.Enabled(), (Buttons{MenuButton::Close}));
  // Pause stops the credits but leaves the menu locked.
  guide_.pause.Click();
  EXPECT_FALSE(guide_.vid.Playing());
  EXPECT_EQ(guide_.options.Enabled(), (Buttons{MenuButton::Close}));

  guide_.Click(MenuButton::Close);
  EXPECT_THAT(guide_.view.calls, ElementsAre("Load", "Show", "Unload"));
  EXPECT_EQ(guide_.docking.shell.WorkArea(), (PixelRect{0, 0, 1024, 768}));
}

TEST_F(SectionMenuTest, TheCreditsEndingClosesTheGuide) {
  guide_.Click(MenuButton::Close);
  guide_.EndClip();
  EXPECT_THAT(guide_.view.calls, ElementsAre("Load", "Show", "Unload"));
}

TEST_F(SectionMenuTest, AClipThatCannotBeOpenedIsReportedAndTheMenuStaysUsable) {
  guide_.vid.RemoveClip(guide_.OnCd("avis/introduction.avi"));
  guide_.Click(MenuButton::Introduction);
  ASSERT_EQ(guide_.boxes.shown.size(), 1u);
  EXPECT_EQ(guide_.boxes.shown[0].title, "Error 53 in sbOptions_click");
  EXPECT_EQ(guide_.boxes.shown[0].icon, MessageBoxIcon::Information);
  EXPECT_NE(guide_.boxes.shown[0].text.find("introduction.avi"), std::string::npos);
  EXPECT_EQ(guide_.options.Enabled(), (AllMenuButtons()));
}

TEST_F(SectionMenuTest, TheSiteWalkThroughOpensTheDesignerWhenItIsThere) {
  guide_.services.files.insert(guide_.services.programFolder + "/Tessilo.exe");
  Open(MenuButton::SiteBuilding);
  ASSERT_EQ(guide_.services.opened.size(), 1u);
  EXPECT_EQ(guide_.services.opened[0].first, guide_.services.programFolder + "/Tessilo.exe");
  EXPECT_EQ(guide_.services.opened[0].second, WindowShow::Maximized);
  Open(MenuButton::Ordering);  // the ordering walk-through has no designer
  EXPECT_EQ(guide_.services.opened.size(), 1u);
}

}  // namespace
}  // namespace orvane
