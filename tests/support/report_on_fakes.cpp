#include "support/report_on_fakes.h"

#include <filesystem>

namespace orvane::test_support {

namespace fs = std::filesystem;

ReportOnFakes::ReportOnFakes() {
  folder.WriteFile("cd/ORVANE/orvaneicon.ico", "report icon");
  folder.WriteFile("cd/ORVANE/tolmer.ico", "provider icon");
  folder.WriteFile("cd/flash/TelvarroToolkitReport.fla", "<html></html>\r\n");
  settings.Set("Force", "CD*", cdRoot_);
  mediaRoot.FixCdRoots();
}

void ReportOnFakes::RemoveCdFile(std::string_view relative) { fs::remove_all(OnCd(relative)); }

}  // namespace orvane::test_support
