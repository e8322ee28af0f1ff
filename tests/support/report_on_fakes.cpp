#include "support/report_on_fakes.h"

#include <filesystem>

#include "core/system/message_boxes.h"

namespace orvane::test_support {

namespace fs = std::filesystem;

ReportOnFakes::ReportOnFakes() {
  folder.WriteFile("cd/ORVANE/orvaneicon.ico", "report icon");
  folder.WriteFile("cd/ORVANE/tolmer.ico", "provider icon");
  folder.WriteFile("cd/flash/TelvarroToolkitReport.fla", "<html></html>\r\n");
}

void ReportOnFakes::RemoveCdFile(std::string_view relative) { fs::remove_all(OnCd(relative)); }

std::string ReportOnFakes::LocateCd() {
  if (!fs::exists(OnCd("ORVANE"))) {
    boxes.Show("Please replace the ORVANE CD and click OK.", MessageBoxIcon::Information,
               MessageBoxButtons::Ok, kGuideMessageTitle);
  }
  return cdRoot_;
}

}  // namespace orvane::test_support
