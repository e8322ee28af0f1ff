// The end of start-up: the return switch after the free-access installer,
// and the dial-up networking prerequisite; and finding the CD.
#include <gmock/gmock.h>

#include "support/fake_guide.h"

namespace orvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using test_support::FakeGuide;
using test_support::IndexOf;

constexpr const char* kDialUpQuestion =
    "The guide has detected that you need an updated version\r\n"
    "of Dial Up Networking installed. If you choose 'No' then this\r\n"
    "program will terminate. Install latest version now ?";

TEST(ReturnSwitchTest, DashIAnywhereInAnyCaseOpensTheGettingConnectedMenu) {
  const struct {
    const char* commandLine;
    bool opens;
  } cases[] = {
      {"-i", true}, {"/x -I", true}, {"abc-ixyz", true}, {"", false}, {"/i", false}, {"i-", false},
  };
  for (const auto& c : cases) {
    FakeGuide guide;
    guide.services.files.insert(guide.services.desktopFolder + "/connect to the internet.lnk");
    guide.Start(c.commandLine);
    EXPECT_EQ(guide.bar.HeadingIndexForTest(), c.opens ? IndexOf(MenuButton::GettingConnected) : -1) << c.commandLine;
    EXPECT_EQ(guide.tmr.Running(), c.opens) << c.commandLine;
    if (c.opens) {
      guide.FinishSlide();
      EXPECT_TRUE(guide.options[MenuButton::ConnectOverview].Visible()) << c.commandLine;
      EXPECT_THAT(guide.services.removed,
                  ElementsAre(guide.services.desktopFolder + "/connect to the internet.lnk"));
    } else {
      EXPECT_THAT(guide.services.removed, IsEmpty()) << c.commandLine;
    }
  }
}

TEST(DialUpTest, TheLibrarysYearDecidesWhetherToAsk) {
  const struct {
    const char* name;
    std::set<std::string> files;
    std::map<std::string, int32_t> years;
    bool asks;
  } cases[] = {
      {"1 January 1998", {"/usr/sbin/pppd"}, {{"/usr/sbin/pppd", 1998}}, false},
      {"31 December 1997", {"/usr/sbin/pppd"}, {{"/usr/sbin/pppd", 1997}}, true},
      {"none", {}, {}, true},
      {"an unreadable date", {"/usr/sbin/pppd"}, {}, true},
      {"only the Windows folder's copy", {"/sbin/pppd"}, {{"/sbin/pppd", 2001}}, false},
      {"the system folder's copy decides",
       {"/sbin/pppd", "/usr/sbin/pppd"},
       {{"/sbin/pppd", 2001}, {"/usr/sbin/pppd", 1996}},
       true},
  };
  for (const auto& c : cases) {
    FakeGuide guide;
    guide.services.files = c.files;
    guide.services.modifiedYears = c.years;
    guide.boxes.Answer(MessageBoxResult::No);
    guide.Start();
    EXPECT_EQ(guide.boxes.Texts() == std::vector<std::string>{kDialUpQuestion}, c.asks) << c.name;
  }
}

TEST(DialUpTest, YesStartsTheInstallerAndTheGuideStaysUsable) {
  FakeGuide guide;
  guide.services.files.clear();
  guide.boxes.Answer(MessageBoxResult::Yes);
  guide.Start();
  ASSERT_EQ(guide.boxes.shown.size(), 1u);
  EXPECT_EQ(guide.boxes.shown[0].icon, MessageBoxIcon::Information);
  EXPECT_EQ(guide.boxes.shown[0].buttons, MessageBoxButtons::YesNo);
  EXPECT_EQ(guide.boxes.shown[0].title, "ORVANE Guide");
  // The guide comes back after the installer's restart, without the switch.
  EXPECT_EQ(guide.registry.runOnce.at("Guide").program, guide.services.programFolder + "/orvane-guide");
  EXPECT_THAT(guide.registry.runOnce.at("Guide").arguments, IsEmpty());
  ASSERT_EQ(guide.services.started.size(), 1u);
  EXPECT_EQ(guide.services.started[0].program, guide.OnCd("ORVANE/bin/msdun13.exe"));
  EXPECT_THAT(guide.view.calls, ElementsAre("Load", "Show"));
  guide.Click(MenuButton::Introduction);
  EXPECT_EQ(guide.OpenedClip(), "introduction.");
}

TEST(DialUpTest, NoClosesTheGuide) {
  FakeGuide guide;
  guide.services.files.clear();
  guide.boxes.Answer(MessageBoxResult::No);
  guide.Start();
  EXPECT_THAT(guide.view.calls, ElementsAre("Load", "Show", "Unload"));
  EXPECT_THAT(guide.services.started, IsEmpty());
  EXPECT_EQ(guide.docking.shell.WorkArea(), (PixelRect{0, 0, 1024, 768}));
}

TEST(MediaRootTest, TheRootHoldingTheCdMovesToTheFront) {
  FakeGuide guide;
  guide.services.cdDriveRoots = std::vector<std::string>{"/media/empty/", guide.CdRoot()};
  guide.bar.Display();
  EXPECT_THAT(guide.bar.CdRootListForTest(), ElementsAre(guide.CdRoot(), "/media/empty/"));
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
  guide.Click(MenuButton::Introduction);
  EXPECT_EQ(prompts, 3);
  EXPECT_EQ(guide.OpenedClip(), "introduction.");
  EXPECT_THAT(guide.bar.CdRootListForTest(), ElementsAre(guide.CdRoot()));
}

TEST(MediaRootTest, AClipStartWithAnEmptyQueueStillAsksForTheCd) {
  FakeGuide guide;
  guide.Start();
  guide.Click(MenuButton::GettingConnected);
  guide.FinishSlide();  // nothing is queued for the getting-connected section
  std::filesystem::rename(guide.OnCd("ORVANE"), guide.OnCd("elsewhere"));
  guide.boxes.onShow = [&](const auto&) {
    std::filesystem::rename(guide.OnCd("elsewhere"), guide.OnCd("ORVANE"));
  };
  guide.Click(MenuButton::Hardware);
  EXPECT_EQ(guide.boxes.shown.size(), 1u);
}

}  // namespace
}  // namespace orvane
