#include "support/fake_guide.h"

#include <fstream>

#include "core/basics/path.h"
#include "core/guide/clip_names.h"
#include "core/guide/report_template.h"

namespace orvane::test_support {
namespace {

namespace fs = std::filesystem;

void WriteBytes(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// A picture that is only ever handed from place to place.
class TestPicture : public Picture {};

}  // namespace

FakeGuide::FakeGuide()
    : bar({.settings = settings,
           .services = services,
           .registry = registry,
           .boxes = boxes,
           .questions = questions,
           .modems = modems,
           .http = http,
           .tests = tests,
           .view = view,
           .docking = docking.Ports(boxes),
           .form = docking.form},
          {.vid = vid,
           .scrolly = scrolly,
           .slider = slider,
           .sbOptions = options.Pointers(),
           .sbRewind = rewind,
           .sbPlay = play,
           .sbPause = pause,
           .TipWindow = tips,
           .tmr = tmr}),
      cdRoot_(WithTrailingSeparator((folder.Path() / "cd").string())) {
  view.onShow = [this] { bar.FormResize(); };
  view.onUnload = [this] { bar.FormUnload(); };
  // Dial-up networking is present and recent.
  services.files.insert("/usr/sbin/pppd");
  services.modifiedYears["/usr/sbin/pppd"] = 2002;
  for (int32_t number = 1; number <= 5; ++number) {
    options[MenuButton::Close].SetHighlight(number, std::make_shared<TestPicture>());
  }

  WriteBytes(OnCd("ORVANE/orvaneicon.ico"), "report icon");
  WriteBytes(OnCd("ORVANE/tolmer.ico"), "provider icon");
  WriteBytes(OnCd("ORVANE/bin/msdun13.exe"), "dial-up installer");
  WriteBytes(OnCd("dornelisp/ie5setup.exe"), "free-access installer");
  std::string report = "<html><body>\r\n";
  for (const ReportPlaceholder& placeholder : kReportPlaceholders) {
    report += "<p>" + std::string(placeholder.text) + "</p>\r\n";
  }
  report += "</body></html>\r\n";
  WriteBytes(OnCd("flash/TelvarroToolkitReport.fla"), report);
  for (const std::string& name : clips::AllClipNames()) {
    SetClip(name, kClipFrames, "0:" + name + "\r\n15:more of " + name + "\r\n", "");
  }
}

FakeGuide::~FakeGuide() = default;

std::string FakeGuide::OnCd(std::string_view relative) const { return cdRoot_ + std::string(relative); }

void FakeGuide::SetClip(std::string_view name, int32_t frames, std::string_view speech,
                        std::string_view flash) {
  const std::string base(name);
  WriteBytes(OnCd("avis/" + base + "avi"), "video");
  vid.AddClip(OnCd("avis/" + base + "avi"), frames);
  WriteBytes(OnCd("scripts/" + base + "spe"), speech);
  const fs::path flashFile = OnCd("flash/" + base + "fla");
  if (flash.empty()) {
    fs::remove(flashFile);
  } else {
    WriteBytes(flashFile, flash);
  }
}

void FakeGuide::RemoveCdFile(std::string_view relative) { fs::remove_all(OnCd(relative)); }

void FakeGuide::Start(std::string_view commandLine) {
  settings.Set("Force", "CD*", cdRoot_);
  bar.Display(commandLine);
}

void FakeGuide::FinishSlide() {
  for (int ticks = 0; tmr.Running() && ticks < 1000; ++ticks) tmr.Tick();
}

std::vector<std::string> FakeGuide::Queue() const {
  return {bar.PlayQueueForTest().begin(), bar.PlayQueueForTest().end()};
}

std::string FakeGuide::OpenedClip() const {
  const auto& opened = vid.Calls().opened;
  if (opened.empty()) return {};
  const std::string path = opened.back();
  const std::string prefix = OnCd("avis/");
  return path.substr(prefix.size(), path.size() - prefix.size() - 3);
}

std::string FakeGuide::AppData(const std::string& key) const {
  const auto found = settings.values.find({kSettingsApplication, "AppData", key});
  return found == settings.values.end() ? "(none)" : found->second;
}

}  // namespace orvane::test_support
