#include "core/guide/report_writer.h"

#include <algorithm>

#include "core/basics/path.h"
#include "core/basics/text_file.h"
#include "core/guide/media_root.h"
#include "core/guide/readiness.h"
#include "core/guide/report_template.h"
#include "core/system/message_boxes.h"
#include "core/system/settings_names.h"
#include "core/system/settings_store.h"
#include "core/system/system_services.h"

namespace orvane {
namespace {

constexpr const char* kReportPage = "TelvarroToolkitReport.htm";
constexpr const char* kReportIcon = "orvaneicon.ico";
constexpr const char* kProviderIcon = "tolmer.ico";

// A value on one line: a line break inside would start a key of its own.
std::string OneLine(std::string value) {
  std::erase_if(value, [](char c) { return c == '\r' || c == '\n'; });
  return value;
}

std::string InternetShortcut(const std::string& url, const std::string& iconFile) {
  const std::string lineEnd(kLineEnd);
  return "[InternetShortcut]" + lineEnd + "URL=" + OneLine(url) + lineEnd + "IconFile=" +
         OneLine(iconFile) + lineEnd + "IconIndex=0" + lineEnd;
}

}  // namespace

ReportWriter::ReportWriter(ReportWriterPorts ports, const Readiness& readiness, MediaRoot& mediaRoot)
    : ports_(ports), readiness_(readiness), mediaRoot_(mediaRoot) {}

std::string ReportWriter::ReportFolder() {
  return ports_.services.ActualPath(JoinPath(ports_.services.ProgramFilesFolder(), "orvane"));
}

void ReportWriter::WriteReport() {
  const std::string root = mediaRoot_.Locate();
  SystemServices& services = ports_.services;
  std::string reportFolder = ReportFolder();
  if (!services.FileExists(reportFolder)) {
    // The copy becomes the report folder, with the report's icon in it.
    if (!services.CopyItem(mediaRoot_.CdPath(root, {"ORVANE"}), reportFolder)) {
      ShowReportFailure();
      return;
    }
    reportFolder = ReportFolder();
  }

  std::string page;
  for (std::string line :
       ReadTextLines(mediaRoot_.CdPath(root, {"flash", "TelvarroToolkitReport.fla"}))) {
    FillPlaceholders(line, [this](const ReadinessCheckRow& row, const ReportPlaceholder& placeholder) {
      return readiness_.ReportText(row, placeholder);
    });
    page += line;
    page += kLineEnd;
  }
  WriteText(JoinPath(reportFolder, kReportPage), page);
  WriteReportShortcut(reportFolder);
}

void ReportWriter::ShowReportFailure() {
  ports_.boxes.Show("Unable to generate report. Please call for technical support.",
                    MessageBoxIcon::Exclamation, MessageBoxButtons::Ok, kProgramTitle);
}

bool ReportWriter::DesktopReady() {
  // A user may have removed it, or never had one: it is made as the
  // desktop's own user-folder tool makes it, when it can be.
  SystemServices& services = ports_.services;
  const std::string desktop = services.DesktopFolder();
  return !desktop.empty() && (services.FileExists(desktop) || services.CreateFolder(desktop));
}

void ReportWriter::WriteReportShortcut(const std::string& reportFolder) {
  if (!DesktopReady()) {
    ShowReportFailure();
    return;
  }
  WriteText(JoinPath(ports_.services.DesktopFolder(), "TelvarroToolkitReport.url"),
            InternetShortcut(FileUrl(JoinPath(reportFolder, kReportPage)),
                             JoinPath(reportFolder, kReportIcon)));
}

void ReportWriter::WriteIspShortcut() {
  CopyIspIcon();
  const std::string provider = ports_.settings.GetSetting(
      kSettingsApplication, kNetworkSection, kProviderAddressKey, kDefaultProviderAddress);
  // Where no desktop can be made, the write below fails as any other would.
  DesktopReady();
  WriteText(JoinPath(ports_.services.DesktopFolder(), "tolmers.url"),
            InternetShortcut(provider, JoinPath(ReportFolder(), kProviderIcon)));
}

void ReportWriter::CopyIspIcon() {
  try {
    SystemServices& services = ports_.services;
    const std::string reportFolder = ReportFolder();
    if (!services.FileExists(reportFolder)) services.CreateFolder(reportFolder);
    const std::string icon = JoinPath(reportFolder, kProviderIcon);
    if (services.FileExists(icon)) return;
    services.CopyItem(mediaRoot_.CdPath(mediaRoot_.Locate(), {"ORVANE", kProviderIcon}), icon);
  } catch (const std::exception&) {
    // Without the icon the shortcut still works.
  }
}

}  // namespace orvane
