// Which of the toolkit's window-system platforms the guide asks for before
// the toolkit starts, and which docking adapters it wires once it runs: the
// guide docks through X11 (an X server or XWayland) or through a Wayland
// compositor's layer shell, and never assumes one of them is there.
#pragma once

#include <string>
#include <string_view>

namespace orvane {

// The session the guide starts in, as its environment describes it.
struct DisplaySession {
  std::string platformSet;      // the platform the user named (QT_QPA_PLATFORM); empty when none
  std::string sessionType;      // XDG_SESSION_TYPE: "wayland", "x11", "tty" or empty
  bool waylandDisplay = false;  // WAYLAND_DISPLAY names a compositor
  bool x11Display = false;      // DISPLAY names an X server (XWayland on a Wayland desktop)
  bool layerShell = false;      // the compositor offers the layer shell (zwlr_layer_shell_v1)
};

enum class PlatformRequest {
  Unchanged,  // the user's own choice, or the toolkit's default on an X11 session
  X11,        // XWayland: a Wayland desktop without the layer shell
  Wayland,    // the compositor docks the guide natively through its layer shell
  NoDisplay,  // nothing to show a window on: the guide says so and ends
};

// The platform to ask for. A platform the user named is always kept.
PlatformRequest PlatformFor(const DisplaySession& session);

enum class DockingAdapter {
  X11,         // the EWMH adapters on the application's X connection
  LayerShell,  // a layer surface on the right edge of a Wayland output
  None,        // nothing can dock the guide here
};

// The adapters for the platform the toolkit runs on (its platform name, such
// as "xcb", "wayland" or "offscreen"), whatever was asked for.
DockingAdapter DockingAdapterFor(std::string_view runningPlatform, bool layerShell);

// What the guide says, in a message box or on its error output, where it
// cannot dock; names what it needs.
std::string CannotDockText(std::string_view runningPlatform);
// What it prints where there is no display at all.
std::string NoDisplayText();

}  // namespace orvane
