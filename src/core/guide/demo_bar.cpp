// DemoBar's life: start-up, load and unload, the return switch and the
// dial-up prerequisite, and the wiring of the controls' events.
#include "core/guide/demo_bar.h"

#include <optional>

#include "core/basics/letter_case.h"
#include "core/basics/path.h"
#include "core/basics/text_file.h"
#include "core/basics/twips.h"
#include "core/docking/app_bar_form.h"
#include "core/guide/clip_names.h"
#include "core/guide/demo_bar_view.h"
#include "core/media/scrolly.h"
#include "core/media/slider.h"
#include "core/media/video_player.h"
#include "core/system/globals.h"
#include "core/system/message_boxes.h"
#include "core/system/mod_registry.h"
#include "core/widgets/frm_tooltip.h"
#include "core/widgets/soft_button.h"

namespace orvane {
namespace {

// The dial-up library must be from 1998 or later.
constexpr int32_t kFirstRecentDialUpYear = 1998;
constexpr const char* kConnectShortcut = "connect to the internet.lnk";

// The number in the title of a failure's message.
int32_t RunTimeErrorNumber(const std::exception& error) {
  constexpr int32_t kFileNotFound = 53;
  constexpr int32_t kFileAccessError = 75;
  constexpr int32_t kOtherError = 5;
  if (dynamic_cast<const MediaError*>(&error) != nullptr) return kFileNotFound;
  if (dynamic_cast<const TextFileError*>(&error) != nullptr) return kFileAccessError;
  return kOtherError;
}
// The docked window's design width: 188 pixels at 15 twips a pixel.
constexpr double kDockedWidthTwips = 2820;

}  // namespace

class DemoBar::PlayerEvents : public VideoPlayerListener {
 public:
  explicit PlayerEvents(DemoBar& bar) : bar_(bar) {}
  void FrameChanged(int16_t frame) override { bar_.vid_FrameChanged(frame); }
  void PlaybackEnded() override { bar_.vid_PlaybackEnded(); }

 private:
  DemoBar& bar_;
};

DemoBar::DemoBar(DemoBarPorts ports, DemoBarControls controls)
    : ports_(ports),
      controls_(controls),
      AppBar(ports.docking),
      askIntAcc_(ports.questions),
      offerIsp_(ports.questions, ports.boxes),
      moreTests_(ports.questions),
      readiness_({.settings = ports.settings,
                  .registry = ports.registry,
                  .modems = ports.modems,
                  .http = ports.http}),
      mediaRoot_({.settings = ports.settings, .services = ports.services, .boxes = ports.boxes}),
      report_({.services = ports.services, .settings = ports.settings, .boxes = ports.boxes},
              readiness_, mediaRoot_),
      menu_({.services = ports.services,
             .view = ports.view,
             .form = ports.form,
             .readiness = readiness_,
             .report = report_,
             .host = *this},
            {.sbOptions = controls.sbOptions, .tmr = controls.tmr}),
      playerEvents_(std::make_unique<PlayerEvents>(*this)) {
  for (int16_t index = 0; index < kMenuButtonCount; ++index) {
    SoftButton& button = *controls_.sbOptions[static_cast<size_t>(index)];
    button.SetOnClicked([this, index] { sbOptions_Click(index); });
    button.SetOnHoverChanged([this, index](bool entered) { sbOptions_HoverChanged(index, entered); });
  }
  controls_.sbPlay.SetOnClicked([this] { sbPlay_Click(); });
  controls_.sbPause.SetOnClicked([this] { sbPause_Click(); });
  controls_.sbRewind.SetOnClicked([this] { sbRewind_Click(); });
  controls_.slider.SetOnRepositioned([this](int32_t frame) { Slider_Repositioned(frame); });
  controls_.tmr.SetTick([this] { tmr_Timer(); });
  controls_.vid.AddListener(playerEvents_.get());
}

DemoBar::~DemoBar() { controls_.vid.RemoveListener(playerEvents_.get()); }

bool DemoBar::Display(std::string_view commandLine) {
  if (!mediaRoot_.FixCdRoots()) {
    ports_.boxes.Show("Unable to Establish CD drives. Please call for technical support.",
                      MessageBoxIcon::Exclamation, MessageBoxButtons::Ok, kGuideMessageTitle);
    return false;
  }

  ports_.view.Load(kDesignPlacement);
  FormLoad();
  ports_.view.Show();
  HandleReturnSwitch(commandLine);
  CheckDialUpNetworking();
  return true;
}

void DemoBar::FormLoad() {
  RegisterTips();

  playback_.Load();
  readiness_.ForgetModem();
  steps_.TestRunning = false;
  steps_.ClosingCredits = false;

  menu_.Load();

  playQueue_.Clear();

  controls_.scrolly.Video(&controls_.vid);
  controls_.slider.Video(&controls_.vid);
  controls_.slider.Commentary(&controls_.scrolly);

  // The window can be laid out from here on; docking and opening a clip may
  // already resize it.
  loaded_ = true;

  // Docked on the right edge only, and not above the windows the user works in.
  AppBar.AllowedEdges = AllowRight;
  AppBar.AlwaysOnTop = false;
  AppBar.DockedWidth = PixelsFromTwips(kDockedWidthTwips, ports_.docking.windows.TwipsPerPixelX());
  AppBar.Extends(ports_.form);

  // The player takes a moment to start: the window shows first, with what
  // the player has of the introduction meanwhile.
  if (const std::optional<std::string> root = mediaRoot_.Find()) {
    controls_.vid.Cue(IntroductionClip(*root));
  }
  introductionDue_ = true;
  ports_.view.AfterFirstPaint([this] { OpenIntroduction(); });
}

void DemoBar::OpenIntroduction() {
  // A section chosen meanwhile has opened a clip of its own.
  if (!introductionDue_ || !loaded_) return;
  introductionDue_ = false;
  // Loaded, not played: the transport refuses until a section is chosen.
  try {
    controls_.vid.Open(IntroductionClip(LocateMediaRoot()));
  } catch (const std::exception& error) {
    ShowRunTimeError(error, "Form_Load");
  }
}

void DemoBar::FormUnload() {
  if (!loaded_) return;
  loaded_ = false;
  menu_.Unload();
  controls_.TipWindow.HideTip();
  playQueue_.Clear();
  mediaRoot_.ForgetCdRoots();
  // The window is destroyed next: it gives its edge back first.
  AppBar.Detach();
}

void DemoBar::HandleReturnSwitch(std::string_view commandLine) {
  if (LowerCase(commandLine).find("-i") == std::string::npos) return;
  sbOptions_Click(static_cast<int16_t>(MenuButton::GettingConnected));
  // The installer also leaves a shortcut for all users, in a fixed Windows
  // folder that has no counterpart here; only the user's own is removed.
  DeleteFile(ports_.services, JoinPath(ports_.services.DesktopFolder(), kConnectShortcut));
}

void DemoBar::CheckDialUpNetworking() {
  if (DunInstalled(ports_.services)) {
    const std::optional<int32_t> year =
        ports_.services.LastModifiedYear(DunLibraryPath(ports_.services));
    if (year && *year >= kFirstRecentDialUpYear) return;
  }
  const MessageBoxResult answer = ports_.boxes.Show(
      "The guide has detected that you need an updated version\r\n"
      "of Dial Up Networking installed. If you choose 'No' then this\r\n"
      "program will terminate. Install latest version now ?",
      MessageBoxIcon::Information, MessageBoxButtons::YesNo, kGuideMessageTitle);
  if (answer != MessageBoxResult::Yes) {
    ports_.view.Unload();
    return;
  }
  AddRunOnceReturn(ReturnSwitch::Without);
  StartInstaller({"orvane", "bin", "msdun13.exe"});
}

void DemoBar::AddRunOnceReturn(ReturnSwitch returnSwitch) {
  const std::string program =
      JoinPath(AppFolder(ports_.services, FolderForm::Raw), ports_.services.ExecutableBaseName());
  AddRunOnceCommand(ports_.registry, program,
                    returnSwitch == ReturnSwitch::With ? std::vector<std::string>{"-i"}
                                                       : std::vector<std::string>{});
}

std::string DemoBar::IntroductionClip(const std::string& root) {
  return mediaRoot_.CdPath(root, {"avis", "introduction.avi"});
}

void DemoBar::ShowRunTimeError(const std::exception& error, const std::string& where) {
  ports_.boxes.Show(error.what(), MessageBoxIcon::Information, MessageBoxButtons::Ok,
                    "Error " + std::to_string(RunTimeErrorNumber(error)) + " in " + where);
}

}  // namespace orvane
