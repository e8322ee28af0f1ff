#include "core/startup/display_session.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using ::testing::HasSubstr;

struct PlatformCase {
  const char* what;
  DisplaySession session;
  PlatformRequest expected;
};

TEST(DisplaySessionTest, PlatformForEachSession) {
  const PlatformCase cases[] = {
      {"X11 session", {"", "x11", false, true, false}, PlatformRequest::Unchanged},
      {"no session type, an X server", {"", "", false, true, false}, PlatformRequest::Unchanged},
      {"KDE or GNOME without the layer shell: XWayland", {"", "wayland", true, true, false},
       PlatformRequest::X11},
      {"sway or KWin with the layer shell: native", {"", "wayland", true, true, true},
       PlatformRequest::Wayland},
      {"layer shell, no session type set", {"", "", true, true, true}, PlatformRequest::Wayland},
      {"Wayland display but no session type: still Wayland", {"", "", true, true, false},
       PlatformRequest::X11},
      {"Wayland without XWayland or layer shell: a window for the message",
       {"", "wayland", true, false, false}, PlatformRequest::Wayland},
      {"session type alone, no display of either kind", {"", "wayland", false, false, false},
       PlatformRequest::NoDisplay},
      {"session type Wayland, X server only", {"", "wayland", false, true, false},
       PlatformRequest::X11},
      {"nothing at all", {"", "tty", false, false, false}, PlatformRequest::NoDisplay},
      {"the user's wayland is kept", {"wayland", "wayland", true, true, false},
       PlatformRequest::Unchanged},
      {"the user's xcb is kept", {"xcb", "wayland", true, true, true}, PlatformRequest::Unchanged},
      {"the user's offscreen is kept without a display", {"offscreen", "", false, false, false},
       PlatformRequest::Unchanged},
  };
  for (const PlatformCase& c : cases) {
    EXPECT_EQ(PlatformFor(c.session), c.expected) << c.what;
  }
}

struct AdapterCase {
  const char* platform;
  bool layerShell;
  DockingAdapter expected;
};

TEST(DisplaySessionTest, TheAdaptersFollowThePlatformQtRunsOnNotTheOneAskedFor) {
  const AdapterCase cases[] = {
      {"xcb", false, DockingAdapter::X11},
      {"xcb", true, DockingAdapter::X11},
      {"wayland", true, DockingAdapter::LayerShell},
      {"wayland-egl", true, DockingAdapter::LayerShell},
      {"wayland", false, DockingAdapter::None},
      {"offscreen", true, DockingAdapter::None},
      {"minimal", false, DockingAdapter::None},
      {"", false, DockingAdapter::None},
  };
  for (const AdapterCase& c : cases) {
    EXPECT_EQ(DockingAdapterFor(c.platform, c.layerShell), c.expected)
        << c.platform << (c.layerShell ? " with" : " without") << " the layer shell";
  }
}

TEST(DisplaySessionTest, TheMessagesNameWhatTheGuideNeeds) {
  for (const std::string& text : {CannotDockText("wayland"), NoDisplayText()}) {
    EXPECT_THAT(text, HasSubstr("X11"));
    EXPECT_THAT(text, HasSubstr("XWayland"));
    EXPECT_THAT(text, HasSubstr("zwlr_layer_shell_v1"));
  }
  EXPECT_THAT(CannotDockText("wayland"), HasSubstr("\"wayland\""));
  EXPECT_THAT(NoDisplayText(), HasSubstr("WAYLAND_DISPLAY"));
}

}  // namespace
}  // namespace orvane
