#include "core/guide/demo_bar.h"

#include "core/basics/path.h"
#include "core/basics/twips.h"
#include "core/guide/demo_bar_view.h"
#include "core/system/globals.h"
#include "core/system/message_boxes.h"
#include "core/system/settings_store.h"

namespace orvane {
namespace {

constexpr const char* kForceSection = "Force";
// The docked window's design width: 188 pixels at 15 twips a pixel.
constexpr double kDockedWidthTwips = 2820;

}  // namespace

DemoBar::DemoBar(DemoBarPorts ports) : ports_(ports), AppBar(ports.docking) {}

bool DemoBar::Display() {
  cdRootList_.Clear();
  std::string forcedRoot =
      ports_.settings.GetSetting(kSettingsApplication, kForceSection, "CD*", "");
  if (forcedRoot.empty()) {
    forcedRoot = ports_.settings.GetSetting(kSettingsApplication, kForceSection, "CD", "");
    if (!forcedRoot.empty()) forcedRoot += std::string(":") + kPathSeparator;
  }

  if (!forcedRoot.empty()) {
    cdRootList_.Add(forcedRoot);
  } else if (!FindCdDrives(ports_.services, cdRootList_)) {
    cdRootList_.Clear();
    ports_.boxes.Show("Unable to Establish CD drives. Please call for technical support.",
                      MessageBoxIcon::Exclamation, MessageBoxButtons::Ok, kGuideMessageTitle);
    return false;
  }

  ports_.view.Load();
  FormLoad();
  ports_.view.Show();
  return true;
}

void DemoBar::FormLoad() {
  // Docked on the right edge only, and not above the windows the user works in.
  AppBar.AllowedEdges = AllowRight;
  AppBar.AlwaysOnTop = false;
  AppBar.DockedWidth = PixelsFromTwips(kDockedWidthTwips, ports_.docking.windows.TwipsPerPixelX());
  AppBar.Extends(ports_.form);
}

void DemoBar::FormUnload() {
  cdRootList_.Clear();
  // The window is destroyed next: it gives its edge back first.
  AppBar.Detach();
}

}  // namespace orvane
