// DemoBar's guided steps: each time a clip ends, the finished clip leaves
// the queue and its name decides what follows: the next clip, a question, a
// test run behind the looping test clip, the report, the free-access offer,
// or the end of the section or of the guide.
#include "core/guide/demo_bar.h"

#include "core/basics/rounding.h"
#include "core/docking/app_bar_form.h"
#include "core/guide/clip_names.h"
#include "core/guide/demo_bar_view.h"
#include "core/guide/finished_clip.h"
#include "core/guide/test_runner.h"
#include "core/media/scrolly.h"
#include "core/media/slider.h"
#include "core/media/video_player.h"
#include "core/system/globals.h"
#include "core/system/message_boxes.h"
#include "core/widgets/soft_button.h"

namespace orvane {
void DemoBar::vid_PlaybackEnded() {
  if (!loaded_) return;
  playback_.SetPlaying(false);
  controls_.scrolly.Finish();
  controls_.slider.Reset();
  controls_.slider.SetEnabled(false);
  if (playQueue_.Empty()) return;
  const std::string finished = playQueue_.Item(1);
  playQueue_.Remove(1);
  try {
    FollowFinishedClip(finished);
  } catch (const std::exception& error) {
    ShowRunTimeError(error, "vid_PlaybackEnded");
    steps_.TestRunning = false;
    AllowInput(true);
    EndSection();
  }
}

void DemoBar::FollowFinishedClip(const std::string& finished) {
  switch (ClassifyFinishedClip(finished)) {
    case FinishedClip::Credits:
      ports_.view.Unload();
      return;
    case FinishedClip::Hardware:
      if (!DunInstalled(ports_.services)) {
        // The section stays active and the menu locked until the user pauses.
        ports_.boxes.Show(
            "Your PC does not have DUN installed. To do this goto the start menu, select "
            "settings, control panel and then Add/Remove Programs.",
            MessageBoxIcon::Information, MessageBoxButtons::Ok, kProgramTitle);
        return;
      }
      StartTestRun(TestRun::Hardware, [this] { DetectModem(); });
      return;
    case FinishedClip::IspOverview:
      AskInternetAccess();
      return;
    case FinishedClip::IspDontKnow:
      StartTestRun(TestRun::IspDontKnow, [this] {
        DetectIsp();
        if (readiness_.Results().IspFound) TestPhoneLine();
      });
      return;
    case FinishedClip::FreeAccessOffer:
      OfferFreeAccess();
      return;
    case FinishedClip::TestClip:
      FollowTestRun();
      return;
    case FinishedClip::FoundModem:
      // The test clip plays once more, without a test.
      Enqueue(clips::kTestClip);
      steps_.GuideState = TestRun::FoundModem;
      PlayClip();
      // The test clip comes without its tests this time: the window is held
      // as for a test run and let go at once, which hands the keyboard back
      // as the end of a run does.
      AllowInput(false);
      AllowInput(true);
      return;
    case FinishedClip::HardwareDone:
      StopSection();
      WriteReport();
      EnableMenu(true);
      return;
    case FinishedClip::MoreTestsQuestion:
      AskForMoreTests();
      return;
    case FinishedClip::Other:
      if (playQueue_.Empty()) {
        EndSection();
        return;
      }
      controls_.slider.SetEnabled(true);
      PlayClip(FlasherUse::Same);
      return;
  }
}

void DemoBar::AskInternetAccess() {
  switch (askIntAcc_.InternetAccess(DialogTop(), DialogRight())) {
    case InternetAccessAnswer::HaveAccess:
      Enqueue(clips::kIspYes);
      readiness_.RecordOwnAccess();
      WriteReport();
      break;
    case InternetAccessAnswer::NoAccess:
      Enqueue(clips::kIspNo);
      break;
    case InternetAccessAnswer::DontKnow:
      Enqueue(clips::kIspDontKnow);
      break;
    default:
      break;
  }
  PlayQueued();
}

void DemoBar::AskForMoreTests() {
  if (!moreTests_.MoreTests(DialogTop(), DialogRight())) {
    EndSection();
    return;
  }
  const bool dialUpPresent = DunInstalled(ports_.services);
  StartTestRun(TestRun::MoreTests, [this, dialUpPresent] {
    if (dialUpPresent) DetectModem();
    DetectIsp();
    TestPhoneLine();
  });
}

void DemoBar::FollowTestRun() {
  switch (steps_.GuideState) {
    case TestRun::Hardware:
      ApplyModemOverride();
      Enqueue(readiness_.Results().ModemFound ? clips::kFoundModem1 : clips::kNoModem);
      MarkTestsDone();
      break;
    case TestRun::FoundModem:
      ApplyPhoneOverride();
      Enqueue(clips::kFoundModem2);
      break;
    case TestRun::IspDontKnow:
      ApplyIspOverride();
      ApplyPhoneOverride();
      if (readiness_.Results().IspFound && readiness_.Results().PhoneWorking) {
        Enqueue(clips::kIspDontKnowYes);
      } else {
        Enqueue(clips::kIspDontKnowNo1);
        Enqueue(clips::kIspDontKnowNo2);
      }
      break;
    case TestRun::MoreTests:
      WriteReport();
      Enqueue(clips::kIfYouAreHappy);
      break;
    case TestRun::None:
      break;
  }
  PlayQueued();
}

void DemoBar::StartTestRun(TestRun run, std::function<void()> tests) {
  steps_.TestRunning = true;
  Enqueue(clips::kTestClip);
  steps_.GuideState = run;
  // The test clip repeats until the tests are done.
  PlayClip();
  AllowInput(false);
  ports_.tests.Run(
      [tests = std::move(tests)] {
        try {
          tests();
        } catch (...) {
          // A test that fails finds nothing; the run still ends.
        }
      },
      [this] { FinishTestRun(); });
}

void DemoBar::FinishTestRun() {
  if (!loaded_) return;
  AllowInput(true);
  steps_.TestRunning = false;
  // The test clip ends after its current pass.
  controls_.vid.SetLooping(false);
  controls_.vid.Play();
}

void DemoBar::OfferFreeAccess() {
  StopSection();
  bool moreAbout = readiness_.Results().MoreAboutFreeAccess;
  const bool installNow = offerIsp_.WouldLikeOurISP(DialogTop(), DialogRight(), moreAbout);
  if (installNow) {
    // The guide comes back after the installer's restart, on the getting-connected menu.
    AddRunOnceReturn(ReturnSwitch::With);
    StartInstaller({"dornelisp", "ie5setup.exe"});
  }
  readiness_.RecordAnswer(ReadinessCheck::FreeAccess, moreAbout);
  WriteReport();
  EnableMenu(true);
}

void DemoBar::StartInstaller(std::initializer_list<std::string_view> pathOnCd) {
  const std::string installer = mediaRoot_.CdPath(mediaRoot_.Locate(), pathOnCd);
  if (ports_.services.StartProgram(installer, {})) return;
  ports_.boxes.Show("Unable to start " + installer + ". Please call for technical support.",
                    MessageBoxIcon::Exclamation, MessageBoxButtons::Ok, kGuideMessageTitle);
}

void DemoBar::EndSection() {
  StopSection();
  EnableMenu(true);
}

void DemoBar::AllowInput(bool flag) { ports_.view.AllowInput(flag); }

int32_t DemoBar::DialogTop() {
  return RoundHalfEven(ports_.form.Placement().Top + controls_.sbPlay.Top());
}

int32_t DemoBar::DialogRight() {
  const TwipRect video = controls_.vid.Placement();
  return RoundHalfEven(ports_.form.Placement().Left + video.Left + video.Width);
}

}  // namespace orvane
