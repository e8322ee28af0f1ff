#include "core/startup/display_session.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr auto kLayerShell = CompositorAnswer::LayerShell;
constexpr auto kWithout = CompositorAnswer::WithoutLayerShell;
constexpr auto kSilent = CompositorAnswer::None;
constexpr auto kOpens = XServerAnswer::Opens;
constexpr auto kFails = XServerAnswer::Fails;
constexpr auto kUnasked = XServerAnswer::Unasked;

struct PlatformCase {
  const char* what;
  DisplaySession session;
  PlatformRequest expected;
  bool asksXServer;  // with the X server not asked yet
};

TEST(DisplaySessionTest, PlatformForEachSession) {
  const PlatformCase cases[] = {
      {"X11 session", {"", "x11", "", ":0", kSilent, kOpens}, PlatformRequest::Unchanged, true},
      {"no session type, an X server", {"", "", "", ":0", kSilent, kOpens}, PlatformRequest::Unchanged,
       true},
      {"KDE or GNOME without the layer shell: XWayland", {"", "wayland", "wayland-0", ":0", kWithout, kOpens},
       PlatformRequest::X11, true},
      {"sway or KWin with the layer shell: native", {"", "wayland", "wayland-0", ":0", kLayerShell, kUnasked},
       PlatformRequest::Wayland, false},
      {"layer shell, no session type set", {"", "", "wayland-0", ":0", kLayerShell, kUnasked},
       PlatformRequest::Wayland, false},
      {"Wayland display but no session type: still Wayland", {"", "", "wayland-0", ":0", kWithout, kOpens},
       PlatformRequest::X11, true},
      {"Wayland without XWayland or layer shell: a window for the message",
       {"", "wayland", "wayland-0", "", kWithout, kUnasked}, PlatformRequest::Wayland, false},
      {"session type alone, no display of either kind", {"", "wayland", "", "", kSilent, kUnasked},
       PlatformRequest::NoDisplay, false},
      {"session type Wayland, X server only", {"", "wayland", "", ":0", kSilent, kOpens},
       PlatformRequest::X11, true},
      {"nothing at all", {"", "tty", "", "", kSilent, kUnasked}, PlatformRequest::NoDisplay, false},
      {"the user's wayland is kept", {"wayland", "wayland", "wayland-0", ":0", kWithout, kUnasked},
       PlatformRequest::Unchanged, false},
      {"the user's xcb is kept", {"xcb", "wayland", "wayland-0", ":0", kLayerShell, kUnasked},
       PlatformRequest::Unchanged, false},
      {"the user's offscreen is kept without a display", {"offscreen", "", "", "", kSilent, kUnasked},
       PlatformRequest::Unchanged, false},
      // A compositor that does not answer would keep the toolkit's Wayland platform waiting too.
      {"compositor silent, an X server: X11", {"", "wayland", "wayland-0", ":0", kSilent, kOpens},
       PlatformRequest::X11, true},
      {"compositor silent, no X server: the guide says so",
       {"", "wayland", "wayland-0", "", kSilent, kUnasked}, PlatformRequest::NoDisplay, false},
      {"compositor silent, the X server fails", {"", "wayland", "wayland-0", ":0", kSilent, kFails},
       PlatformRequest::NoDisplay, true},
      {"X11 session, the X server fails", {"", "x11", "", "garbage", kSilent, kFails},
       PlatformRequest::NoDisplay, true},
      {"no session type, the X server fails", {"", "", "", ":9999", kSilent, kFails},
       PlatformRequest::NoDisplay, true},
      {"the X server fails, the compositor offers the layer shell",
       {"", "", "wayland-0", ":9", kLayerShell, kFails}, PlatformRequest::Wayland, false},
      {"the X server fails, the compositor answers without the layer shell: a window for the message",
       {"", "wayland", "wayland-0", ":9", kWithout, kFails}, PlatformRequest::Wayland, true},
      {"the user's xcb is kept though the X server fails", {"xcb", "", "", "garbage", kSilent, kFails},
       PlatformRequest::Unchanged, false},
  };
  for (const PlatformCase& c : cases) {
    EXPECT_EQ(PlatformFor(c.session), c.expected) << c.what;
    DisplaySession unasked = c.session;
    unasked.xServer = XServerAnswer::Unasked;
    EXPECT_EQ(AsksXServer(unasked), c.asksXServer) << c.what;
    if (c.session.xServer != XServerAnswer::Unasked) {
      EXPECT_FALSE(AsksXServer(c.session)) << "asked again: " << c.what;
    }
  }
}

struct DisplayNameCase {
  std::vector<std::string> arguments;
  const char* variable;
  const char* expected;
};

TEST(DisplaySessionTest, TheXServerIsTheOneTheToolkitOpens) {
  const DisplayNameCase cases[] = {
      {{}, ":0", ":0"},
      {{}, "", ""},
      {{"-i"}, ":1", ":1"},
      {{"-display", ":9999"}, ":0", ":9999"},
      {{"--display", "host:2"}, "", "host:2"},
      {{"-i", "-display", ":3", "-display", ":4"}, ":0", ":4"},
      {{"-display"}, ":0", ":0"},
      {{"-display", "-display", ":5"}, ":0", "-display"},
  };
  for (const DisplayNameCase& c : cases) {
    EXPECT_EQ(X11DisplayName(c.arguments, c.variable), c.expected)
        << ::testing::PrintToString(c.arguments) << " with DISPLAY " << c.variable;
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
  for (const std::string& text : {CannotDockText("wayland"), NoDisplayText({})}) {
    EXPECT_THAT(text, HasSubstr("X11"));
    EXPECT_THAT(text, HasSubstr("XWayland"));
    EXPECT_THAT(text, HasSubstr("zwlr_layer_shell_v1"));
  }
  EXPECT_THAT(CannotDockText("wayland"), HasSubstr("\"wayland\""));
  EXPECT_THAT(NoDisplayText({}), HasSubstr("WAYLAND_DISPLAY"));
}

TEST(DisplaySessionTest, TheNoDisplayMessageNamesTheDisplayThatFailed) {
  const std::string silent = NoDisplayText({"", "wayland", "wayland-1", "", kSilent, kUnasked});
  EXPECT_THAT(silent, HasSubstr("The Wayland compositor \"wayland-1\" does not answer."));
  EXPECT_THAT(silent, Not(HasSubstr("neither")));
  const std::string garbage = NoDisplayText({"", "", "", "garbage", kSilent, kFails});
  EXPECT_THAT(garbage, HasSubstr("Cannot open the display \"garbage\"."));
  EXPECT_THAT(garbage, Not(HasSubstr("does not answer")));
  const std::string both = NoDisplayText({"", "", "wayland-1", ":9999", kSilent, kFails});
  EXPECT_THAT(both, HasSubstr("\"wayland-1\" does not answer"));
  EXPECT_THAT(both, HasSubstr("\":9999\""));
  for (const std::string& text : {silent, garbage, both}) {
    EXPECT_THAT(text, HasSubstr("zwlr_layer_shell_v1"));
  }
}

}  // namespace
}  // namespace orvane
