// The readiness results and the report on fakes, with a CD of the report's
// files (the template, the folder copied for the report) in a temporary
// folder, forced as the CD's root: for the tests of the report and of the
// owners that write it.
#pragma once

#include <string>
#include <string_view>

#include "core/guide/media_root.h"
#include "core/guide/readiness.h"
#include "core/guide/report_writer.h"
#include "support/fake_readiness.h"
#include "support/folder_system_services.h"
#include "support/in_memory_registry.h"
#include "support/in_memory_settings_store.h"
#include "support/message_box_recorder.h"
#include "support/temp_folder.h"

namespace orvane::test_support {

class ReportOnFakes {
 public:
  ReportOnFakes();

  std::string OnCd(std::string_view relative) const { return cdRoot_ + std::string(relative); }
  void RemoveCdFile(std::string_view relative);

  TempFolder folder;
  InMemorySettingsStore settings;
  FolderSystemServices services{folder.Path()};
  InMemoryRegistry registry;
  MessageBoxRecorder boxes;
  FakeModemDetector modems;
  FakeHttpProbe http;
  Readiness readiness{{.settings = settings, .registry = registry, .modems = modems, .http = http}};
  MediaRoot mediaRoot{{.settings = settings, .services = services, .boxes = boxes}};
  ReportWriter report{
      {.services = services, .settings = settings, .boxes = boxes}, readiness, mediaRoot};

 private:
  std::string cdRoot_ = (folder.Path() / "cd").string() + "/";
};

}  // namespace orvane::test_support
