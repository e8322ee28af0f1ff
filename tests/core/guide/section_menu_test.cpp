// The section menu on its own: the groups, what each click asks of the clip
// playback, the walk-throughs' steps, the heading's slide and the menu lock.
#include "core/guide/section_menu.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

#include "support/fake_demo_bar_view.h"
#include "support/fake_menu_buttons.h"
#include "support/fake_window_api.h"
#include "support/manual_timer.h"
#include "support/report_on_fakes.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using test_support::AllMenuButtons;
using test_support::Buttons;
using test_support::IndexOf;
using test_support::kMainMenu;
using Calls = std::vector<std::string>;

// The clip playback's side, as a log.
class RecordingHost : public SectionMenuHost {
 public:
  void ReplaceQueue(std::initializer_list<std::string_view> names) override {
    std::string call = "replace";
    for (const std::string_view name : names) call += " " + std::string(name);
    calls.push_back(call);
  }
  void Enqueue(std::string_view name) override { calls.push_back("enqueue " + std::string(name)); }
  void PlayQueued() override { calls.push_back("play"); }
  void Close(SoftButton& closeButton) override {
    calls.push_back("close");
    closed = &closeButton;
  }
  Calls calls;
  SoftButton* closed = nullptr;
};

class SectionMenuOnFakesTest : public ::testing::Test {
 protected:
  SectionMenuOnFakesTest() {
    form_.placementOverridden = true;
    form_.placement = {0, 0, 2820, 9000};
    menu_.Load();
    menu_.LayOut(3000, 9000, 2820);
  }
  // Opens a section's sub-menu and lets its heading slide up.
  void Open(MenuButton section) {
    Click(section);
    Slide();
  }
  // Ticks until the slide ends; gives how many ticks said the heading had arrived.
  int Slide() {
    int arrived = 0;
    for (int ticks = 0; tmr_.Running() && ticks < 1000; ++ticks) arrived += menu_.Tick() ? 1 : 0;
    return arrived;
  }
  void Click(MenuButton button) { menu_.Click(IndexOf(button)); }

  test_support::ReportOnFakes fakes_;
  test_support::InMemorySettingsStore& settings_ = fakes_.settings;
  test_support::FolderSystemServices& services_ = fakes_.services;
  test_support::FakeDemoBarView view_;
  std::vector<std::string> log_;
  test_support::FakeWindowApi windows_{log_};
  test_support::FakeAppBarForm form_{windows_, log_};
  RecordingHost host_;
  test_support::FakeMenuButtons buttons_;
  test_support::ManualTimer tmr_;
  SectionMenu menu_{{.services = services_,
                     .view = view_,
                     .form = form_,
                     .readiness = fakes_.readiness,
                     .report = fakes_.report,
                     .host = host_},
                    {.sbOptions = buttons_.Pointers(), .tmr = tmr_}};
};

TEST_F(SectionMenuOnFakesTest, TheMainMenuShowsAtLoad) {
  EXPECT_EQ(buttons_.Visible(), kMainMenu);
  EXPECT_EQ(menu_.HeadingIndexForTest(), -1);
  EXPECT_FALSE(tmr_.Running());
}

TEST_F(SectionMenuOnFakesTest, EachClickAsksThePlaybackForItsClips) {
  const struct {
    std::optional<MenuButton> section;  // none: the main menu
    MenuButton button;
    Calls calls;
    // Back to the main menu after.
    std::optional<MenuButton> back;
  } cases[] = {
      {std::nullopt, MenuButton::Introduction, {"replace introduction.", "play"}, std::nullopt},
      {MenuButton::GettingConnected, MenuButton::ConnectOverview, {"replace Getting Connected Overview.", "play"},
       MenuButton::ConnectBack},
      {MenuButton::GettingConnected, MenuButton::Hardware, {"replace getting connected hardware 1.", "play"},
       MenuButton::ConnectBack},
      {MenuButton::GettingConnected, MenuButton::IspOverview, {"replace getting connected ISP overview.", "play"},
       MenuButton::ConnectBack},
      {MenuButton::GettingConnected,
       MenuButton::Optimise,
       {"replace", "enqueue One b.", "enqueue well thats the, take 2.", "enqueue you'll see that some.", "play"},
       MenuButton::ConnectBack},
      {MenuButton::SiteBuilding, MenuButton::SiteNext, {"replace byow2.", "play"}, MenuButton::SiteBack},
      {MenuButton::SiteBuilding, MenuButton::SiteReplay, {"replace byow1.", "play"}, MenuButton::SiteBack},
      {MenuButton::Ordering, MenuButton::OrderingNext, {"replace iecom2.", "play"}, MenuButton::OrderingBack},
      {MenuButton::Ordering, MenuButton::OrderingReplay, {"replace iecom1.", "play"}, MenuButton::OrderingBack},
      {std::nullopt, MenuButton::Close, {"close"}, std::nullopt},
  };
  for (const auto& c : cases) {
    if (c.section) Open(*c.section);
    host_.calls.clear();
    Click(c.button);
    EXPECT_EQ(host_.calls, c.calls) << c.button;
    if (c.back) Click(*c.back);
  }
  EXPECT_EQ(host_.closed, &buttons_[MenuButton::Close]);
}

TEST_F(SectionMenuOnFakesTest, OptimisationWritesTheReportOnlyBeforeTheFirstTests) {
  Open(MenuButton::GettingConnected);
  const fs::path page = fs::path(services_.programFilesFolder) / "orvane" / "TelvarroToolkitReport.htm";
  settings_.Set("AppData", "TestsDone", "TRUE");
  host_.calls.clear();
  Click(MenuButton::Optimise);
  EXPECT_THAT(host_.calls, ElementsAre("replace", "enqueue welcome optimise done tests.",
                                       "enqueue well thats the, take 2.",
                                       "enqueue you'll see that some.", "play"));
  EXPECT_FALSE(fs::exists(page));
  settings_.Set("AppData", "TestsDone", "FALSE");
  Click(MenuButton::Optimise);
  EXPECT_TRUE(fs::exists(page));
}

TEST_F(SectionMenuOnFakesTest, TheHeadingSlidesUpThenItsSubMenuShowsBelowIt) {
  const struct {
    MenuButton section;
    Buttons visible;
  } cases[] = {
      {MenuButton::GettingConnected,
       {MenuButton::GettingConnected, MenuButton::ConnectOverview, MenuButton::Hardware, MenuButton::IspOverview,
        MenuButton::Optimise, MenuButton::ConnectBack}},
      {MenuButton::SiteBuilding,
       {MenuButton::SiteBuilding, MenuButton::SiteNext, MenuButton::SiteReplay, MenuButton::SiteBack}},
      {MenuButton::Ordering,
       {MenuButton::Ordering, MenuButton::OrderingNext, MenuButton::OrderingReplay, MenuButton::OrderingBack}},
  };
  for (const auto& c : cases) {
    const int32_t menuTop = menu_.StateForTest().MenuTop;
    buttons_[c.section].SetTop(menuTop + 60 + 1500);
    Click(c.section);
    EXPECT_EQ(buttons_.Visible(), Buttons{c.section}) << c.section;
    EXPECT_EQ(tmr_.Interval(), std::chrono::milliseconds(20));
    EXPECT_FALSE(menu_.Tick());
    EXPECT_FALSE(buttons_[c.section].Heading()) << "a button while it slides";
    // Ten pixels a tick, at 15 twips a pixel.
    EXPECT_EQ(buttons_[c.section].Top(), menuTop + 60 + 1350);
    EXPECT_EQ(Slide(), 1) << c.section;
    EXPECT_EQ(buttons_[c.section].Top(), menuTop + 60);
    EXPECT_EQ(buttons_.Visible(), c.visible) << c.section;
    EXPECT_EQ(menu_.HeadingIndexForTest(), IndexOf(c.section));
    EXPECT_FALSE(buttons_[c.section].Enabled());
    EXPECT_TRUE(buttons_[c.section].Heading());
    EXPECT_EQ(menu_.StateForTest().MenuTop, menuTop + 60 + 525 + 60);
    EXPECT_THAT(host_.calls, IsEmpty()) << "the walk-through starts on the guide's word";

    Click(c.visible.back());  // back to the main menu
    EXPECT_EQ(buttons_.Visible(), kMainMenu);
    EXPECT_EQ(menu_.HeadingIndexForTest(), -1);
    EXPECT_TRUE(buttons_[c.section].Enabled());
    EXPECT_FALSE(buttons_[c.section].Heading());
    EXPECT_EQ(menu_.StateForTest().MenuTop, menuTop);
  }
}

TEST_F(SectionMenuOnFakesTest, AnotherSectionWaitsUntilTheOpenOneCloses) {
  Click(MenuButton::GettingConnected);
  buttons_[MenuButton::SiteBuilding].SetVisible(true);
  Click(MenuButton::SiteBuilding);
  EXPECT_EQ(menu_.HeadingIndexForTest(), IndexOf(MenuButton::GettingConnected));
  // Indexes that name no button.
  menu_.Click(-1);
  menu_.Click(kMenuButtonCount);
  EXPECT_THAT(host_.calls, IsEmpty());
}

TEST_F(SectionMenuOnFakesTest, TheWalkThroughsStartAtStepOneAndStopAtTheirLast) {
  services_.files.insert(services_.programFolder + "/Tessilo.exe");
  Open(MenuButton::SiteBuilding);
  menu_.StartWalkThrough();
  EXPECT_THAT(host_.calls, ElementsAre("replace byow1.", "play"));
  ASSERT_EQ(services_.opened.size(), 1u);
  EXPECT_EQ(services_.opened[0].second, WindowShow::Maximized);
  const fs::path shortcut = fs::path(services_.desktopFolder) / "tolmers.url";
  for (int16_t step = 2; step <= 8; ++step) {
    EXPECT_FALSE(fs::exists(shortcut)) << step;
    Click(MenuButton::SiteNext);
    EXPECT_EQ(menu_.StateForTest().SitesStep, step);
  }
  EXPECT_TRUE(fs::exists(shortcut));
  host_.calls.clear();
  Click(MenuButton::SiteNext);
  EXPECT_THAT(host_.calls, IsEmpty());
  Click(MenuButton::SiteReplay);
  EXPECT_THAT(host_.calls, ElementsAre("replace byow8.", "play"));

  Click(MenuButton::SiteBack);
  Open(MenuButton::Ordering);
  host_.calls.clear();
  menu_.StartWalkThrough();
  EXPECT_THAT(host_.calls, ElementsAre("replace iecom1.", "play"));
  EXPECT_EQ(services_.opened.size(), 1u) << "the ordering walk-through has no designer";
  for (int16_t step = 2; step <= 6; ++step) Click(MenuButton::OrderingNext);
  EXPECT_EQ(menu_.StateForTest().OrderingStep, 5);
  Click(MenuButton::OrderingBack);
  Open(MenuButton::Ordering);
  EXPECT_EQ(menu_.StateForTest().OrderingStep, 1);
}

TEST_F(SectionMenuOnFakesTest, TheLockLeavesTheCloseButtonAndKeepsTheHeadingATitle) {
  menu_.Enable(false);
  EXPECT_EQ(buttons_.Enabled(), (Buttons{MenuButton::Close}));
  menu_.Enable(true);
  EXPECT_EQ(buttons_.Enabled(), (AllMenuButtons()));
  Open(MenuButton::GettingConnected);
  menu_.Enable(true);
  EXPECT_FALSE(buttons_[MenuButton::GettingConnected].Enabled());
}

TEST_F(SectionMenuOnFakesTest, TheMenuSpaceLiesBetweenTheCommentaryAndTheWindowsFoot) {
  menu_.LayOut(4000.4, 11520, 2820);
  EXPECT_EQ(menu_.StateForTest().MenuTop, 4060);
  EXPECT_EQ(menu_.StateForTest().MenuHeight, 11520 - 4060 - 75);
  Open(MenuButton::GettingConnected);
  const int32_t headingBottom = buttons_[MenuButton::GettingConnected].Top() + 525;
  menu_.LayOut(4000, 9000, 2820);
  EXPECT_EQ(menu_.StateForTest().MenuTop, headingBottom + 60);
  EXPECT_EQ(menu_.StateForTest().MenuHeight, 9000 - (headingBottom + 60) - 75);
}

TEST_F(SectionMenuOnFakesTest, UnloadStopsTheSlideAndForgetsTheHeading) {
  Click(MenuButton::Ordering);
  menu_.Unload();
  EXPECT_FALSE(tmr_.Running());
  EXPECT_EQ(menu_.HeadingIndexForTest(), -1);
}

}  // namespace
}  // namespace orvane
