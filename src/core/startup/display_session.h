// Which of the toolkit's window-system platforms the guide asks for before
// the toolkit starts, and which docking adapters it wires once it runs: the
// guide docks through X11 (an X server or XWayland) or through a Wayland
// compositor's layer shell, and never assumes one of them is there.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// How long the guide waits for a display server's first answer before it
// starts without it. A compositor answers its globals at once; an X server
// that the Wayland desktop starts on the first connection (XWayland on demand)
// may take a few seconds.
constexpr std::chrono::milliseconds kCompositorAnswerTime{1500};
constexpr std::chrono::milliseconds kXServerAnswerTime{4000};

// What the compositor that WAYLAND_DISPLAY names answered when asked for its globals.
enum class CompositorAnswer {
  LayerShell,         // it offers the layer shell (zwlr_layer_shell_v1)
  WithoutLayerShell,  // it answered without it
  None,               // it could not be reached or did not answer in time
};

// Whether the X server that the toolkit would open can be opened.
enum class XServerAnswer {
  Unasked,  // nothing depended on it (see AsksXServer): not tried
  Opens,
  Fails,  // garbage, no server there, refused, or no answer in time
};

// The session the guide starts in, as its environment describes it.
struct DisplaySession {
  std::string platformSet;     // the platform the user named (QT_QPA_PLATFORM); empty when none
  std::string sessionType;     // XDG_SESSION_TYPE: "wayland", "x11", "tty" or empty
  std::string waylandDisplay;  // the compositor WAYLAND_DISPLAY names; empty when none
  std::string x11Display;      // the X server the toolkit would open (XWayland on a Wayland desktop)
  CompositorAnswer compositor = CompositorAnswer::None;  // asked only where waylandDisplay is set
  XServerAnswer xServer = XServerAnswer::Unasked;
};

// The X server the toolkit opens: the one "-display NAME" names on the
// command line (arguments without the program's name), else DISPLAY's.
std::string X11DisplayName(const std::vector<std::string>& arguments, std::string_view displayVariable);

enum class PlatformRequest {
  Unchanged,  // the user's own choice, or the toolkit's default on an X11 session
  X11,        // XWayland: a Wayland desktop without the layer shell, or a compositor that does not answer
  Wayland,    // the compositor docks the guide natively through its layer shell
  NoDisplay,  // nothing to show a window on: the guide says so and ends
};

// Whether the platform to ask for depends on the X server opening: only where
// the guide would otherwise run on it. Not asked elsewhere, as opening it may
// start XWayland for nothing.
bool AsksXServer(const DisplaySession& session);

// The platform to ask for. A platform the user named is always kept; an X
// server that was not asked counts as one that opens.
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
// What it prints where PlatformFor finds no display: which display did not
// answer or open, else that none is set.
std::string NoDisplayText(const DisplaySession& session);

}  // namespace orvane
