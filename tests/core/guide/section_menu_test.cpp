// The section menu on its own: the groups, what each click asks of the clip
// playback, the walk-throughs' steps, the heading's slide and the menu lock.
#include "core/guide/section_menu.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "support/fake_demo_bar_view.h"
#include "support/fake_soft_button.h"
#include "support/fake_window_api.h"
#include "support/manual_timer.h"
#include "support/report_on_fakes.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Buttons = std::vector<int16_t>;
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
    buttons_.fill(test_support::FakeSoftButton(2400, 525));
    menu_.Load();
    menu_.LayOut(3000, 9000, 2820);
  }
  // Opens a section's sub-menu and lets its heading slide up.
  void Open(int16_t section) {
    menu_.Click(section);
    Slide();
  }
  // Ticks until the slide ends; gives how many ticks said the heading had arrived.
  int Slide() {
    int arrived = 0;
    for (int ticks = 0; tmr_.Running() && ticks < 1000; ++ticks) arrived += menu_.Tick() ? 1 : 0;
    return arrived;
  }
  Buttons Visible() const {
    Buttons visible;
    for (int16_t k = 0; k < kMenuButtonCount; ++k) {
      if (buttons_[static_cast<size_t>(k)].Visible()) visible.push_back(k);
    }
    return visible;
  }
  Buttons Enabled() const {
    Buttons enabled;
    for (int16_t k = 0; k < kMenuButtonCount; ++k) {
      if (buttons_[static_cast<size_t>(k)].Enabled()) enabled.push_back(k);
    }
    return enabled;
  }
  std::array<SoftButton*, kMenuButtonCount> Pointers() {
    std::array<SoftButton*, kMenuButtonCount> pointers{};
    for (size_t k = 0; k < buttons_.size(); ++k) pointers[k] = &buttons_[k];
    return pointers;
  }

  test_support::ReportOnFakes fakes_;
  test_support::InMemorySettingsStore& settings_ = fakes_.settings;
  test_support::FolderSystemServices& services_ = fakes_.services;
  test_support::FakeDemoBarView view_;
  std::vector<std::string> log_;
  test_support::FakeWindowApi windows_{log_};
  test_support::FakeAppBarForm form_{windows_, log_};
  RecordingHost host_;
  std::array<test_support::FakeSoftButton, kMenuButtonCount> buttons_;
  test_support::ManualTimer tmr_;
  SectionMenu menu_{{.services = services_,
                     .view = view_,
                     .form = form_,
                     .readiness = fakes_.readiness,
                     .report = fakes_.report,
                     .host = host_},
                    {.sbOptions = Pointers(), .tmr = tmr_}};
};

TEST_F(SectionMenuOnFakesTest, TheMainMenuShowsAtLoad) {
  EXPECT_EQ(Visible(), (Buttons{0, 1, 2, 3, 4}));
  EXPECT_EQ(menu_.HeadingIndexForTest(), -1);
  EXPECT_FALSE(tmr_.Running());
}

TEST_F(SectionMenuOnFakesTest, EachClickAsksThePlaybackForItsClips) {
  const struct {
    int16_t section;  // -1: the main menu
    int16_t button;
    Calls calls;
  } cases[] = {
      {-1, 0, {"replace introduction.", "play"}},
      {1, 5, {"replace Getting Connected Overview.", "play"}},
      {1, 6, {"replace getting connected hardware 1.", "play"}},
      {1, 7, {"replace getting connected ISP overview.", "play"}},
      {1, 8, {"replace", "enqueue One b.", "enqueue well thats the, take 2.",
              "enqueue you'll see that some.", "play"}},
      {2, 10, {"replace byow2.", "play"}},
      {2, 11, {"replace byow1.", "play"}},
      {3, 13, {"replace iecom2.", "play"}},
      {3, 14, {"replace iecom1.", "play"}},
      {-1, 4, {"close"}},
  };
  for (const auto& c : cases) {
    if (c.section >= 0) Open(c.section);
    host_.calls.clear();
    menu_.Click(c.button);
    EXPECT_EQ(host_.calls, c.calls) << c.button;
    // Back to the main menu, by the sub-menu's last button.
    if (c.section >= 0) menu_.Click(static_cast<int16_t>(c.section == 1 ? 9 : c.section == 2 ? 12 : 15));
  }
  EXPECT_EQ(host_.closed, &buttons_[4]);
}

TEST_F(SectionMenuOnFakesTest, OptimisationWritesTheReportOnlyBeforeTheFirstTests) {
  Open(1);
  const fs::path page = fs::path(services_.programFilesFolder) / "orvane" / "TelvarroToolkitReport.htm";
  settings_.Set("AppData", "TestsDone", "TRUE");
  host_.calls.clear();
  menu_.Click(8);
  EXPECT_THAT(host_.calls, ElementsAre("replace", "enqueue welcome optimise done tests.",
                                       "enqueue well thats the, take 2.",
                                       "enqueue you'll see that some.", "play"));
  EXPECT_FALSE(fs::exists(page));
  settings_.Set("AppData", "TestsDone", "FALSE");
  menu_.Click(8);
  EXPECT_TRUE(fs::exists(page));
}

TEST_F(SectionMenuOnFakesTest, TheHeadingSlidesUpThenItsSubMenuShowsBelowIt) {
  const struct {
    int16_t section;
    Buttons visible;
  } cases[] = {
      {1, {1, 5, 6, 7, 8, 9}},
      {2, {2, 10, 11, 12}},
      {3, {3, 13, 14, 15}},
  };
  for (const auto& c : cases) {
    const int32_t menuTop = menu_.StateForTest().MenuTop;
    buttons_[static_cast<size_t>(c.section)].SetTop(menuTop + 60 + 1500);
    menu_.Click(c.section);
    EXPECT_EQ(Visible(), (Buttons{c.section})) << c.section;
    EXPECT_EQ(tmr_.Interval(), std::chrono::milliseconds(20));
    EXPECT_FALSE(menu_.Tick());
    EXPECT_FALSE(buttons_[static_cast<size_t>(c.section)].Heading()) << "a button while it slides";
    // Ten pixels a tick, at 15 twips a pixel.
    EXPECT_EQ(buttons_[static_cast<size_t>(c.section)].Top(), menuTop + 60 + 1350);
    EXPECT_EQ(Slide(), 1) << c.section;
    EXPECT_EQ(buttons_[static_cast<size_t>(c.section)].Top(), menuTop + 60);
    EXPECT_EQ(Visible(), c.visible) << c.section;
    EXPECT_EQ(menu_.HeadingIndexForTest(), c.section);
    EXPECT_FALSE(buttons_[static_cast<size_t>(c.section)].Enabled());
    EXPECT_TRUE(buttons_[static_cast<size_t>(c.section)].Heading());
    EXPECT_EQ(menu_.StateForTest().MenuTop, menuTop + 60 + 525 + 60);
    EXPECT_THAT(host_.calls, IsEmpty()) << "the walk-through starts on the guide's word";

    menu_.Click(c.visible.back());  // back to the main menu
    EXPECT_EQ(Visible(), (Buttons{0, 1, 2, 3, 4}));
    EXPECT_EQ(menu_.HeadingIndexForTest(), -1);
    EXPECT_TRUE(buttons_[static_cast<size_t>(c.section)].Enabled());
    EXPECT_FALSE(buttons_[static_cast<size_t>(c.section)].Heading());
    EXPECT_EQ(menu_.StateForTest().MenuTop, menuTop);
  }
}

TEST_F(SectionMenuOnFakesTest, AnotherSectionWaitsUntilTheOpenOneCloses) {
  menu_.Click(1);
  buttons_[2].SetVisible(true);
  menu_.Click(2);
  EXPECT_EQ(menu_.HeadingIndexForTest(), 1);
  menu_.Click(-1);
  menu_.Click(kMenuButtonCount);
  EXPECT_THAT(host_.calls, IsEmpty());
}

TEST_F(SectionMenuOnFakesTest, TheWalkThroughsStartAtStepOneAndStopAtTheirLast) {
  services_.files.insert(services_.programFolder + "/Tessilo.exe");
  Open(2);
  menu_.StartWalkThrough();
  EXPECT_THAT(host_.calls, ElementsAre("replace byow1.", "play"));
  ASSERT_EQ(services_.opened.size(), 1u);
  EXPECT_EQ(services_.opened[0].second, WindowShow::Maximized);
  const fs::path shortcut = fs::path(services_.desktopFolder) / "tolmers.url";
  for (int16_t step = 2; step <= 8; ++step) {
    EXPECT_FALSE(fs::exists(shortcut)) << step;
    menu_.Click(10);
    EXPECT_EQ(menu_.StateForTest().SitesStep, step);
  }
  EXPECT_TRUE(fs::exists(shortcut));
  host_.calls.clear();
  menu_.Click(10);
  EXPECT_THAT(host_.calls, IsEmpty());
  menu_.Click(11);
  EXPECT_THAT(host_.calls, ElementsAre("replace byow8.", "play"));

  menu_.Click(12);
  Open(3);
  host_.calls.clear();
  menu_.StartWalkThrough();
  EXPECT_THAT(host_.calls, ElementsAre("replace iecom1.", "play"));
  EXPECT_EQ(services_.opened.size(), 1u) << "the ordering walk-through has no designer";
  for (int16_t step = 2; step <= 6; ++step) menu_.Click(13);
  EXPECT_EQ(menu_.StateForTest().OrderingStep, 5);
  menu_.Click(15);
  Open(3);
  EXPECT_EQ(menu_.StateForTest().OrderingStep, 1);
}

TEST_F(SectionMenuOnFakesTest, TheLockLeavesTheCloseButtonAndKeepsTheHeadingATitle) {
  menu_.Enable(false);
  EXPECT_EQ(Enabled(), (Buttons{4}));
  menu_.Enable(true);
  EXPECT_EQ(Enabled(), (Buttons{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  Open(1);
  menu_.Enable(true);
  EXPECT_FALSE(buttons_[1].Enabled());
}

TEST_F(SectionMenuOnFakesTest, TheMenuSpaceLiesBetweenTheCommentaryAndTheWindowsFoot) {
  menu_.LayOut(4000.4, 11520, 2820);
  EXPECT_EQ(menu_.StateForTest().MenuTop, 4060);
  EXPECT_EQ(menu_.StateForTest().MenuHeight, 11520 - 4060 - 75);
  Open(1);
  const int32_t headingBottom = buttons_[1].Top() + 525;
  menu_.LayOut(4000, 9000, 2820);
  EXPECT_EQ(menu_.StateForTest().MenuTop, headingBottom + 60);
  EXPECT_EQ(menu_.StateForTest().MenuHeight, 9000 - (headingBottom + 60) - 75);
}

TEST_F(SectionMenuOnFakesTest, UnloadStopsTheSlideAndForgetsTheHeading) {
  menu_.Click(3);
  menu_.Unload();
  EXPECT_FALSE(tmr_.Running());
  EXPECT_EQ(menu_.HeadingIndexForTest(), -1);
}

}  // namespace
}  // namespace orvane
