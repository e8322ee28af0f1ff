// The main window's logic: the guide's state, its start-up and its handlers.
// One class, as the window's state is one; its members are defined in files
// by concern (demo_bar_*.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/basics/one_based_list.h"
#include "core/basics/twip_rect.h"
#include "core/docking/app_bar.h"
#include "core/guide/frm_ask_int_acc.h"
#include "core/guide/menu_buttons.h"
#include "core/guide/frm_more_tests.h"
#include "core/guide/demo_bar_state.h"
#include "core/guide/frm_offer_isp.h"
#include "core/guide/media_root.h"
#include "core/guide/playback.h"
#include "core/guide/readiness.h"
#include "core/guide/report_writer.h"
#include "core/guide/section_menu.h"

namespace orvane {

class AppBarForm;
class DemoBarView;
class HttpProbe;
class MessageBoxes;
class ModemDetector;
class QuestionWindow;
class Registry;
class Scrolly;
class SettingsStore;
class Slider;
class SoftButton;
class SystemServices;
class TestRunner;
class Timer;
class VideoPlayer;
class frmTooltip;

// The ports DemoBar works through; DemoBar does not own them.
struct DemoBarPorts {
  SettingsStore& settings;
  SystemServices& services;
  Registry& registry;
  MessageBoxes& boxes;
  QuestionWindow& questions;
  ModemDetector& modems;
  HttpProbe& http;
  TestRunner& tests;
  DemoBarView& view;
  AppBarPorts docking;
  AppBarForm& form;  // the main window, as the form docked on the screen's edge
};

// The window's controls, owned by the window.
struct DemoBarControls {
  VideoPlayer& vid;
  Scrolly& scrolly;
  Slider& slider;
  std::array<SoftButton*, kMenuButtonCount> sbOptions;
  SoftButton& sbRewind;
  SoftButton& sbPlay;
  SoftButton& sbPause;
  frmTooltip& TipWindow;
  // The heading's slide; ticks every 20 ms while enabled.
  Timer& tmr;
};

// The menu hands its clicks to the clip playback through SectionMenuHost.
class DemoBar : private SectionMenuHost {
 public:
  // The window's design place and size, until it is docked.
  static constexpr TwipRect kDesignPlacement{2985, 1965, 12210, 10590};

  DemoBar(DemoBarPorts ports, DemoBarControls controls);
  ~DemoBar() override;
  DemoBar(const DemoBar&) = delete;
  DemoBar& operator=(const DemoBar&) = delete;

  // Start-up, after the single-instance rule: fixes the candidate CD roots,
  // loads the window, shows it, then handles the return switch in
  // commandLine (the command line as one string) and the dial-up
  // prerequisite. false when no CD drive could be found: the message was
  // shown and no window exists.
  bool Display(std::string_view commandLine = {});

  // The window's own events.
  void FormLoad();
  void FormUnload();
  void FormResize();
  void FormPaint();
  // A key released: its code and the shift mask (core/guide/keys.h).
  void FormKeyUp(int16_t KeyCode, int16_t Shift);

  // The buttons' and the player's events (wired by the constructor).
  void sbOptions_Click(int16_t Index);
  void sbOptions_HoverChanged(int16_t Index, bool entered);
  void sbPlay_Click();
  void sbPause_Click();
  void sbRewind_Click();
  void Slider_Repositioned(int32_t lFrameNumber);
  void tmr_Timer();
  void vid_FrameChanged(int16_t frame);
  void vid_PlaybackEnded();

  // Readiness tests and their stored results.
  void DetectModem() { readiness_.Detect(ReadinessCheck::Modem); }
  void DetectIsp() { readiness_.Detect(ReadinessCheck::Isp); }
  void TestPhoneLine() { readiness_.Detect(ReadinessCheck::PhoneLine); }
  void ApplyModemOverride() { readiness_.ApplyOverride(ReadinessCheck::Modem); }
  void ApplyPhoneOverride() { readiness_.ApplyOverride(ReadinessCheck::PhoneLine); }
  void ApplyIspOverride() { readiness_.ApplyOverride(ReadinessCheck::Isp); }
  void MarkTestsDone() { readiness_.MarkTestsDone(); }
  bool TestsAlreadyDone() const { return readiness_.TestsAlreadyDone(); }

  // The report page and the desktop shortcuts.
  void WriteReport() { report_.WriteReport(); }
  void WriteReportShortcut(const std::string& reportFolder) {
    report_.WriteReportShortcut(reportFolder);
  }
  void WriteIspShortcut() { report_.WriteIspShortcut(); }
  void CopyIspIcon() { report_.CopyIspIcon(); }

  // The CD root that holds the product's files, asking for the CD until one does.
  std::string LocateMediaRoot() { return mediaRoot_.Locate(); }

  // State, for the window and for tests.
  const OneBasedList<std::string>& CdRootListForTest() const { return mediaRoot_.CdRootsForTest(); }
  const OneBasedList<std::string>& PlayQueueForTest() const { return playQueue_; }
  const Playback& PlaybackForTest() const { return playback_; }
  const StepsState& StepsForTest() const { return steps_; }
  const MenuState& MenuForTest() const { return menu_.StateForTest(); }
  const ReadinessResults& ResultsForTest() const { return readiness_.Results(); }
  // The index of the heading's button, -1 while the main menu shows.
  int16_t HeadingIndexForTest() const { return menu_.HeadingIndexForTest(); }
  void SetResultsForTest(ReadinessResults results) {
    readiness_.SetResultsForTest(std::move(results));
  }

 private:
  // Clip playback.
  void PlayClip(FlasherUse flasherUse = FlasherUse::New);
  bool RequireSection();
  // The section is over: the transport refuses and the slider stops.
  void StopSection();
  void ReplaceQueue(std::initializer_list<std::string_view> names) override;
  void Enqueue(std::string_view name) override { playQueue_.Add(std::string(name)); }
  // The queue's head plays from its start, the slider following.
  void PlayQueued() override;
  // The close button: the credits at the first click, the end at the second.
  void Close(SoftButton& closeButton) override;

  // Transport.
  void Play();
  void EnableMenu(bool flag);

  // Buttons, tips and layout.
  void RegisterTips();
  // A length in the window's pixels across or down, as twips.
  double TwipsAcross(double pixels) const;
  double TwipsDown(double pixels) const;

  // Guided steps.
  void FollowFinishedClip(const std::string& finished);
  void FollowTestRun();
  void AskInternetAccess();
  void AskForMoreTests();
  void OfferFreeAccess();
  // The test clip loops while tests run off the user-interface thread with
  // the window's input refused; then it ends after its current pass.
  void StartTestRun(TestRun run, std::function<void()> tests);
  void FinishTestRun();
  void AllowInput(bool flag);
  void EndSection();
  // Where the question windows stand: their top at the play button's, their
  // right edge at the video's, in screen twips.
  int32_t DialogTop();
  int32_t DialogRight();
  void StartInstaller(std::initializer_list<std::string_view> pathOnCd);
  enum class ReturnSwitch { With, Without };
  // Registers the guide to start once at the next logon.
  void AddRunOnceReturn(ReturnSwitch returnSwitch);

  // Start-up's tail.
  void HandleReturnSwitch(std::string_view commandLine);
  // The introduction clip, loaded for the transport, unless a section came first.
  void OpenIntroduction();
  std::string IntroductionClip(const std::string& root);
  void CheckDialUpNetworking();

  // A failure inside a handler, which the guide reports and survives.
  void ShowRunTimeError(const std::exception& error, const std::string& where);

  DemoBarPorts ports_;
  DemoBarControls controls_;
  TAppBar AppBar;
  frmAskIntAcc askIntAcc_;
  frmOfferISP offerIsp_;
  frmMoreTests moreTests_;
  Readiness readiness_;
  MediaRoot mediaRoot_;
  ReportWriter report_;
  SectionMenu menu_;

  OneBasedList<std::string> playQueue_;
  Playback playback_;
  StepsState steps_;

  // The player's listener, forwarding to the two handlers above.
  class PlayerEvents;
  std::unique_ptr<PlayerEvents> playerEvents_;
  bool loaded_ = false;
  // The introduction is opened once the window has first been painted,
  // unless a section has opened a clip before.
  bool introductionDue_ = false;
};

}  // namespace orvane
