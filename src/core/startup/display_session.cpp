/*
 * Chooses the window-system platform from the environment and the display servers' answers, and
 * picks the docking adapter for the platform that actually runs. It also words the messages for
 * having no way to dock or no display. AsksXServer returns true only where an X server that was
 * not asked already leads PlatformFor to Unchanged or X11. So opening the server is tried only
 * when its failure could change the request.
 */
#include "core/startup/display_session.h"

namespace orvane {

namespace {
constexpr std::string_view kNeeds =
    "The guide docks on the right edge of the screen. It needs an X11 display (on a Wayland "
    "desktop: XWayland, with DISPLAY set) or a Wayland compositor that offers the layer shell "
    "(zwlr_layer_shell_v1), such as KWin or sway.";
}  // namespace

std::string X11DisplayName(const std::vector<std::string>& arguments, std::string_view displayVariable) {
  // As the toolkit's X11 platform reads it: "-display" or "--display" with a
  // value after it, the last one counting.
  std::string name(displayVariable);
  // Requiring i + 1 to be in range keeps a trailing "-display" with no value from being read.
  // Advancing i skips the value so it is not taken as a switch: {"-display", ":1", "--display",
  // ":2"} gives ":2".
  for (size_t i = 0; i + 1 < arguments.size(); ++i) {
    if (arguments[i] == "-display" || arguments[i] == "--display") name = arguments[++i];
  }
  return name;
}

bool AsksXServer(const DisplaySession& session) {
  if (!session.platformSet.empty() || session.x11Display.empty()) return false;
  if (session.xServer != XServerAnswer::Unasked) return false;
  const PlatformRequest request = PlatformFor(session);
  return request == PlatformRequest::X11 || request == PlatformRequest::Unchanged;
}

PlatformRequest PlatformFor(const DisplaySession& session) {
  if (!session.platformSet.empty()) return PlatformRequest::Unchanged;
  // Only an X server that was tried and failed rules X11 out; Unasked counts as opening.
  const bool x11 = !session.x11Display.empty() && session.xServer != XServerAnswer::Fails;
  const bool wayland = !session.waylandDisplay.empty() || session.sessionType == "wayland";
  if (!wayland) return x11 ? PlatformRequest::Unchanged : PlatformRequest::NoDisplay;
  // The compositor counts as answered only when WAYLAND_DISPLAY is set. So
  // XDG_SESSION_TYPE=wayland with neither WAYLAND_DISPLAY nor DISPLAY set gives NoDisplay.
  const bool answered = !session.waylandDisplay.empty() && session.compositor != CompositorAnswer::None;
  if (answered && session.compositor == CompositorAnswer::LayerShell) return PlatformRequest::Wayland;
  if (x11) return PlatformRequest::X11;
  // A plain Wayland window at least shows the message that the guide cannot dock.
  return answered ? PlatformRequest::Wayland : PlatformRequest::NoDisplay;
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

std::string NoDisplayText(const DisplaySession& session) {
  std::string text(kNeeds);
  if (!session.waylandDisplay.empty() && session.compositor == CompositorAnswer::None) {
    text += " The Wayland compositor \"" + session.waylandDisplay + "\" does not answer.";
  }
  if (!session.x11Display.empty() && session.xServer == XServerAnswer::Fails) {
    text += " Cannot open the display \"" + session.x11Display + "\".";
  }
  // This sentence is added only when both names are empty; a display that was set and answered
  // adds nothing.
  if (session.waylandDisplay.empty() && session.x11Display.empty()) {
    text += " No display was found: neither DISPLAY nor WAYLAND_DISPLAY is set.";
  }
  return text;
}

}  // namespace orvane
