#include "core/startup/display_session.h"

namespace orvane {

namespace {
constexpr std::string_view kNeeds =
    "The guide docks on the right edge of the screen. It needs an X11 display (on a Wayland "
    "desktop: XWayland, with DISPLAY set) or a Wayland compositor that offers the layer shell "
    "(zwlr_layer_shell_v1), such as KWin or sway.";
}  // namespace

PlatformRequest PlatformFor(const DisplaySession& session) {
  if (!session.platformSet.empty()) return PlatformRequest::Unchanged;
  const bool wayland = session.waylandDisplay || session.sessionType == "wayland";
  if (!wayland) return session.x11Display ? PlatformRequest::Unchanged : PlatformRequest::NoDisplay;
  if (session.waylandDisplay && session.layerShell) return PlatformRequest::Wayland;
  if (session.x11Display) return PlatformRequest::X11;
  // A plain Wayland window at least shows the message that the guide cannot dock.
  return session.waylandDisplay ? PlatformRequest::Wayland : PlatformRequest::NoDisplay;
}

DockingAdapter DockingAdapterFor(std::string_view runningPlatform, bool layerShell) {
  if (runningPlatform == "xcb") return DockingAdapter::X11;
  // Qt names its Wayland platforms "wayland", "wayland-egl" and so on.
  if (runningPlatform.starts_with("wayland") && layerShell) return DockingAdapter::LayerShell;
  return DockingAdapter::None;
}

std::string CannotDockText(std::string_view runningPlatform) {
  return std::string(kNeeds) + " It runs on \"" + std::string(runningPlatform) +
         "\" here, which offers neither.";
}

std::string NoDisplayText() {
  return std::string(kNeeds) + " No display was found: neither DISPLAY nor WAYLAND_DISPLAY is set.";
}

}  // namespace orvane
