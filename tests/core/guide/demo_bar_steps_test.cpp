// The guided steps: what each clip's end leads to, through whole sections as
// a user plays them.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/guide/frm_ask_int_acc.h"
#include "core/guide/frm_more_tests.h"
#include "core/guide/frm_offer_isp.h"
#include "support/fake_guide.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using test_support::FakeGuide;
using Clips = std::vector<std::string>;

class GuidedStepsTest : public ::testing::Test {
 protected:
  GuidedStepsTest() { guide_.Start(); }

  // Opens the getting-connected sub-menu and clicks one of its buttons.
  void StartConnectSection(MenuButton button) {
    guide_.Click(MenuButton::GettingConnected);
    guide_.FinishSlide();
    guide_.Click(button);
  }
  // Ends each clip in turn until nothing plays; gives every clip opened since
  // the start, by name.
  Clips PlayThrough() {
    for (int clip = 0; clip < 30 && guide_.vid.Playing(); ++clip) guide_.EndClip();
    Clips names;
    const auto& opened = guide_.vid.Calls().opened;
    for (auto path = opened.begin() + 1; path != opened.end(); ++path) {
      const std::string prefix = guide_.OnCd("avis/");
      names.push_back(path->substr(prefix.size(), path->size() - prefix.size() - 3));
    }
    return names;
  }
  bool ReportWritten() const {
    return fs::exists(fs::path(guide_.services.programFilesFolder) / "orvane" /
                      "TelvarroToolkitReport.htm");
  }
  std::string Report() const {
    std::ifstream page(fs::path(guide_.services.programFilesFolder) / "orvane" /
                       "TelvarroToolkitReport.htm");
    std::ostringstream text;
    text << page.rdbuf();
    return text.str();
  }
  // The section is over: nothing plays, the menu works, the transport refuses.
  void ExpectSectionEnded() {
    EXPECT_FALSE(guide_.vid.Playing());
    EXPECT_FALSE(guide_.bar.PlaybackForTest().SectionActive());
    EXPECT_TRUE(guide_.options[MenuButton::ConnectOverview].Enabled());
    EXPECT_TRUE(guide_.view.inputAllowed);
  }

  FakeGuide guide_;
};

TEST_F(GuidedStepsTest, HardwareWithAModem) {
  guide_.modems.result = true;
  guide_.modems.names = {"Acme V.90"};
  StartConnectSection(MenuButton::Hardware);
  EXPECT_THAT(PlayThrough(),
              ElementsAre("getting connected hardware 1.", "HWDetect3.", "getting connected found modem 1.",
                          "HWDetect3.", "getting connected found modem 2."));
  EXPECT_EQ(guide_.modems.calls, 1);
  EXPECT_EQ(guide_.tests.runs, 1);
  // The test clip loops while its test runs, with input refused; the second pass is no test.
  EXPECT_THAT(guide_.vid.Calls().looping, ::testing::Contains(true));
  EXPECT_THAT(guide_.view.allowInputCalls, ElementsAre(false, true, false, true));
  EXPECT_EQ(guide_.AppData("Modem"), "True");
  EXPECT_EQ(guide_.AppData("Manu"), "Acme V.90");
  EXPECT_EQ(guide_.AppData("TestsDone"), "TRUE");
  EXPECT_TRUE(ReportWritten());
  EXPECT_NE(Report().find("Acme V.90"), std::string::npos);
  EXPECT_EQ(guide_.bar.StepsForTest().GuideState, TestRun::FoundModem);
  ExpectSectionEnded();
}

TEST_F(GuidedStepsTest, HardwareWithoutAModem) {
  StartConnectSection(MenuButton::Hardware);
  EXPECT_THAT(PlayThrough(), ElementsAre("getting connected hardware 1.", "HWDetect3.",
                                         "getting connected no modem."));
  EXPECT_EQ(guide_.AppData("Modem"), "False");
  EXPECT_EQ(guide_.AppData("TestsDone"), "TRUE");
  EXPECT_TRUE(ReportWritten());
  ExpectSectionEnded();
}

TEST_F(GuidedStepsTest, HardwareWithAModemForcedOnceByTheOverride) {
  guide_.settings.Set("Force", "Modem", "TRUE");
  StartConnectSection(MenuButton::Hardware);
  EXPECT_THAT(PlayThrough(),
              ElementsAre("getting connected hardware 1.", "HWDetect3.", "getting connected found modem 1.",
                          "HWDetect3.", "getting connected found modem 2."));
  EXPECT_FALSE(guide_.settings.Has("Force", "Modem"));
  // The stored result keeps what the test found.
  EXPECT_EQ(guide_.AppData("Modem"), "False");
}

TEST_F(GuidedStepsTest, HardwareWithoutDialUpNetworkingOnlySaysSo) {
  guide_.services.files.clear();
  StartConnectSection(MenuButton::Hardware);
  guide_.EndClip();
  ASSERT_EQ(guide_.boxes.shown.size(), 1u);
  EXPECT_EQ(guide_.boxes.shown[0].text,
            "Your PC does not have DUN installed. To do this goto the start menu, select settings, "
            "control panel and then Add/Remove Programs.");
  EXPECT_EQ(guide_.boxes.shown[0].title, "Guide");
  EXPECT_EQ(guide_.tests.runs, 0);
  EXPECT_FALSE(guide_.vid.Playing());
  // The section stays on and the menu locked until the user pauses.
  EXPECT_TRUE(guide_.bar.PlaybackForTest().SectionActive());
  EXPECT_FALSE(guide_.options[MenuButton::ConnectOverview].Enabled());
  guide_.pause.Click();
  EXPECT_TRUE(guide_.options[MenuButton::ConnectOverview].Enabled());
}

TEST_F(GuidedStepsTest, ProviderAnsweredWithAccessWritesTheReportBeforeTheNextClip) {
  guide_.questions.Press(frmAskIntAcc::cmdYes);
  StartConnectSection(MenuButton::IspOverview);
  guide_.EndClip();
  EXPECT_TRUE(ReportWritten());
  EXPECT_NE(Report().find("You said that you had internet access"), std::string::npos);
  EXPECT_EQ(guide_.OpenedClip(), "getting connected ISP yes.");
  EXPECT_THAT(PlayThrough(), ElementsAre("getting connected ISP overview.", "getting connected ISP yes."));
  EXPECT_THAT(guide_.bar.ResultsForTest().IspNames, ElementsAre("You said that you had internet access"));
  EXPECT_EQ(guide_.AppData("ISP"), "You said that you had internet access");
  ExpectSectionEnded();
}

TEST_F(GuidedStepsTest, TheQuestionsStandBesideTheVideo) {
  guide_.questions.Press(frmAskIntAcc::cmdYes);
  StartConnectSection(MenuButton::IspOverview);
  guide_.EndClip();
  ASSERT_EQ(guide_.questions.showings.size(), 1u);
  // Docked at x = 836 pixels; the video's right edge is 210 + 2400 twips in,
  // the play button's top 2760 twips down.
  EXPECT_EQ(guide_.questions.showings[0].left, 12540 + 210 + 2400 - 4710);
  EXPECT_EQ(guide_.questions.showings[0].top, 2760);
}

TEST_F(GuidedStepsTest, ProviderAnsweredWithoutAccessOffersFreeAccess) {
  guide_.questions.Press(frmAskIntAcc::cmdNo);
  guide_.questions.Press(frmOfferISP::cmdClose);
  StartConnectSection(MenuButton::IspOverview);
  EXPECT_THAT(PlayThrough(), ElementsAre("getting connected ISP overview.", "getting connected ISP no."));
  EXPECT_THAT(guide_.questions.showings.size(), 2u);
  EXPECT_EQ(guide_.questions.showings[1].caption, "Free Access");
  EXPECT_EQ(guide_.AppData("FreeAccess"), "False");
  EXPECT_TRUE(ReportWritten());
  EXPECT_THAT(guide_.services.started, IsEmpty());
  EXPECT_THAT(guide_.registry.runOnce, IsEmpty());
  ExpectSectionEnded();
}

TEST_F(GuidedStepsTest, FreeAccessNowRegistersTheReturnBeforeTheInstallerStarts) {
  guide_.questions.Press(frmAskIntAcc::cmdNo);
  guide_.questions.Press(frmOfferISP::cmdNow);
  std::map<std::string, RunOnceCommand> runOnceAtStart;
  guide_.services.onStart = [&] { runOnceAtStart = guide_.registry.runOnce; };
  StartConnectSection(MenuButton::IspOverview);
  PlayThrough();
  const std::string program = guide_.services.programFolder + "/orvane-guide";
  EXPECT_EQ(runOnceAtStart.at("Guide").program, program);
  EXPECT_THAT(runOnceAtStart.at("Guide").arguments, ElementsAre("-i"));
  ASSERT_EQ(guide_.services.started.size(), 1u);
  EXPECT_EQ(guide_.services.started[0].program, guide_.OnCd("dornelisp/ie5setup.exe"));
  EXPECT_THAT(guide_.services.started[0].arguments, IsEmpty());
  EXPECT_EQ(guide_.AppData("FreeAccess"), "False");
  ExpectSectionEnded();
}

TEST_F(GuidedStepsTest, MoreAboutFreeAccessThenCloseIsStoredAndStartsNothing) {
  guide_.questions.Press(frmAskIntAcc::cmdNo);
  guide_.questions.Press(frmOfferISP::cmdMoreAbout);
  guide_.questions.Press(frmOfferISP::cmdClose);
  StartConnectSection(MenuButton::IspOverview);
  PlayThrough();
  EXPECT_EQ(guide_.AppData("FreeAccess"), "True");
  EXPECT_NE(Report().find("Yes"), std::string::npos);
  EXPECT_THAT(guide_.services.started, IsEmpty());
  EXPECT_TRUE(guide_.bar.ResultsForTest().MoreAboutFreeAccess);
}

TEST_F(GuidedStepsTest, AnInstallerThatCannotStartIsReported) {
  guide_.services.startFails = true;
  guide_.questions.Press(frmAskIntAcc::cmdNo);
  guide_.questions.Press(frmOfferISP::cmdNow);
  StartConnectSection(MenuButton::IspOverview);
  PlayThrough();
  ASSERT_EQ(guide_.boxes.shown.size(), 1u);
  EXPECT_EQ(guide_.boxes.shown[0].text,
            "Unable to start " + guide_.OnCd("dornelisp/ie5setup.exe") +
                ". Please call for technical support.");
  ExpectSectionEnded();
}

TEST_F(GuidedStepsTest, ProviderUnknownWithEntriesAndAWorkingLine) {
  guide_.questions.Press(frmAskIntAcc::cmdDontKnow);
  guide_.registry.keys["RemoteAccess\\Addresses"] = {"Vantry"};
  guide_.http.result = true;
  StartConnectSection(MenuButton::IspOverview);
  EXPECT_THAT(PlayThrough(), ElementsAre("getting connected ISP overview.", "getting connected ISP dont know.",
                                         "HWDetect3.", "getting connected ISP dont know post YES."));
  EXPECT_EQ(guide_.AppData("ISP"), "Vantry");
  EXPECT_EQ(guide_.AppData("Phone"), "True");
  EXPECT_EQ(guide_.questions.showings.size(), 1u);
  EXPECT_FALSE(ReportWritten());
  ExpectSectionEnded();
}

TEST_F(GuidedStepsTest, ProviderUnknownWithoutEntriesSkipsTheLineAndOffersFreeAccess) {
  guide_.questions.Press(frmAskIntAcc::cmdDontKnow);
  guide_.questions.Press(frmOfferISP::cmdClose);
  guide_.http.result = true;
  StartConnectSection(MenuButton::IspOverview);
  EXPECT_THAT(PlayThrough(),
              ElementsAre("getting connected ISP overview.", "getting connected ISP dont know.", "HWDetect3.",
                          "getting connected ISP dont know post NO part1.",
                          "getting connected ISP dont know post NO part2."));
  EXPECT_THAT(guide_.http.requests, IsEmpty());
  EXPECT_EQ(guide_.AppData("Phone"), "(none)");
  EXPECT_EQ(guide_.questions.showings.back().caption, "Free Access");
  EXPECT_TRUE(ReportWritten());
  ExpectSectionEnded();
}

TEST_F(GuidedStepsTest, ProviderUnknownWithAPhoneOverrideThatStays) {
  guide_.questions.Press(frmAskIntAcc::cmdDontKnow);
  guide_.registry.keys["RemoteAccess\\Addresses"] = {"Vantry"};
  guide_.http.result = true;
  guide_.settings.Set("Force", "Phone", "False");
  guide_.questions.Press(frmOfferISP::cmdClose);
  StartConnectSection(MenuButton::IspOverview);
  EXPECT_EQ(PlayThrough().back(), "getting connected ISP dont know post NO part2.");
  EXPECT_TRUE(guide_.settings.Has("Force", "Phone"));
}

TEST_F(GuidedStepsTest, OptimisationWithMoreTests) {
  guide_.questions.Press(frmMoreTests::cmdYes);
  guide_.modems.result = true;
  guide_.http.result = true;
  StartConnectSection(MenuButton::Optimise);
  EXPECT_THAT(PlayThrough(), ElementsAre("One b.", "well thats the, take 2.", "you'll see that some.",
                                         "HWDetect3.", "IF you are happy."));
  EXPECT_EQ(guide_.questions.showings[0].caption, "More Tests");
  EXPECT_EQ(guide_.modems.calls, 1);
  EXPECT_EQ(guide_.http.requests.size(), 1u);
  EXPECT_EQ(guide_.AppData("Modem"), "True");
  EXPECT_NE(Report().find("Yes, your telephone line is working"), std::string::npos);
  ExpectSectionEnded();
}

TEST_F(GuidedStepsTest, OptimisationWithoutDialUpNetworkingStillTestsTheRest) {
  guide_.questions.Press(frmMoreTests::cmdYes);
  guide_.services.files.clear();
  StartConnectSection(MenuButton::Optimise);
  PlayThrough();
  EXPECT_EQ(guide_.modems.calls, 0);
  EXPECT_EQ(guide_.http.requests.size(), 1u);
  EXPECT_EQ(guide_.AppData("ISP"), "");
}

TEST_F(GuidedStepsTest, OptimisationWithoutMoreTestsEndsAtOnce) {
  guide_.settings.Set("AppData", "TestsDone", "TRUE");
  guide_.questions.Press(frmMoreTests::cmdNo);
  StartConnectSection(MenuButton::Optimise);
  EXPECT_THAT(PlayThrough(), ElementsAre("welcome optimise done tests.", "well thats the, take 2.",
                                         "you'll see that some."));
  EXPECT_EQ(guide_.tests.runs, 0);
  EXPECT_FALSE(ReportWritten());
  ExpectSectionEnded();
}

TEST_F(GuidedStepsTest, DuringATestRunTheWindowRefusesInputAndTheTestClipLoops) {
  guide_.tests.holdFinish = true;
  StartConnectSection(MenuButton::Hardware);
  guide_.EndClip();
  EXPECT_TRUE(guide_.bar.StepsForTest().TestRunning);
  EXPECT_FALSE(guide_.view.inputAllowed);
  EXPECT_TRUE(guide_.vid.Looping());
  guide_.vid.AdvanceFrames(3 * FakeGuide::kClipFrames);
  EXPECT_TRUE(guide_.vid.Playing());
  EXPECT_EQ(guide_.OpenedClip(), "HWDetect3.");

  guide_.tests.FinishHeld();
  EXPECT_TRUE(guide_.view.inputAllowed);
  EXPECT_FALSE(guide_.bar.StepsForTest().TestRunning);
  EXPECT_FALSE(guide_.vid.Looping());
  guide_.EndClip();
  EXPECT_EQ(guide_.OpenedClip(), "getting connected no modem.");
}

TEST_F(GuidedStepsTest, ATestThatFailsStillGivesInputBackAndFindsNothing) {
  guide_.modems.fails = true;
  guide_.http.fails = true;
  guide_.questions.Press(frmMoreTests::cmdYes);
  StartConnectSection(MenuButton::Optimise);
  EXPECT_EQ(PlayThrough().back(), "IF you are happy.");
  EXPECT_TRUE(guide_.view.inputAllowed);
  EXPECT_FALSE(guide_.bar.StepsForTest().TestRunning);
  ExpectSectionEnded();
}

TEST_F(GuidedStepsTest, AClipThatCannotBeOpenedEndsTheSectionWithAMessage) {
  guide_.vid.RemoveClip(guide_.OnCd("avis/HWDetect3.avi"));
  StartConnectSection(MenuButton::Hardware);
  guide_.EndClip();
  ASSERT_EQ(guide_.boxes.shown.size(), 1u);
  EXPECT_EQ(guide_.boxes.shown[0].title, "Error 53 in vid_PlaybackEnded");
  EXPECT_FALSE(guide_.bar.StepsForTest().TestRunning);
  ExpectSectionEnded();
}

TEST_F(GuidedStepsTest, AReportThatCannotBeWrittenEndsTheSectionWithAMessage) {
  guide_.RemoveCdFile("flash/TelvarroToolkitReport.fla");
  StartConnectSection(MenuButton::Hardware);
  PlayThrough();
  ASSERT_EQ(guide_.boxes.shown.size(), 1u);
  EXPECT_EQ(guide_.boxes.shown[0].title, "Error 75 in vid_PlaybackEnded");
  ExpectSectionEnded();
}

TEST_F(GuidedStepsTest, TheOverviewPlaysOnceAndEndsTheSection) {
  guide_.Click(MenuButton::Introduction);
  EXPECT_THAT(PlayThrough(), ElementsAre("introduction."));
  ExpectSectionEnded();
  EXPECT_THAT(guide_.Queue(), IsEmpty());
}

}  // namespace
}  // namespace orvane
