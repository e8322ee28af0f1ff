// The report: the readiness texts as an HTML page made from the CD's
// template, in a folder copied from the CD, with an internet shortcut to it
// on the desktop; and the shortcut to the maker's internet provider.
#pragma once

#include <string>

namespace orvane {

class MediaRoot;
class MessageBoxes;
class Readiness;
class SettingsStore;
class SystemServices;

// The ports the report works through; ReportWriter does not own them.
struct ReportWriterPorts {
  SystemServices& services;
  SettingsStore& settings;
  MessageBoxes& boxes;
};

class ReportWriter {
 public:
  ReportWriter(ReportWriterPorts ports, const Readiness& readiness, MediaRoot& mediaRoot);

  void WriteReport();
  void WriteReportShortcut(const std::string& reportFolder);
  void WriteIspShortcut();
  // Into the report folder, unless it is there already; a failure is no error.
  void CopyIspIcon();

 private:
  std::string ReportFolder();
  // Whether the user's desktop folder is there, made when it was missing.
  bool DesktopReady();
  void ShowReportFailure();

  ReportWriterPorts ports_;
  const Readiness& readiness_;
  MediaRoot& mediaRoot_;
};

}  // namespace orvane
