// The EWMH shell on an X server of the test's own, where the test plays the
// window manager: the shell contract with two programs' shells, dock windows,
// whose struts count, and the notifications it posts.
#include "platform/qt/docking/x11_app_bar_shell.h"

#include <gmock/gmock.h>

#include <tuple>

#include "core/docking/app_bar_shell_contract.h"
#include "platform/docking/private_x_server.h"

namespace orvane::qt {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Posted = std::tuple<WindowHandle, uint32_t, uintptr_t, intptr_t>;

void Ignore(WindowHandle, uint32_t, uintptr_t, intptr_t) {}

// A strut along all of edge, as _NET_WM_STRUT_PARTIAL holds it on a 1024 x 768 screen.
std::vector<uint32_t> PartialStrut(AppBarPlace edge, uint32_t depth) {
  const std::vector<AppBarPlace> order = {AppBarPlace::EdgeLeft, AppBarPlace::EdgeRight,
                                          AppBarPlace::EdgeTop, AppBarPlace::EdgeBottom};
  const auto i = static_cast<size_t>(std::find(order.begin(), order.end(), edge) - order.begin());
  std::vector<uint32_t> strut(12, 0);
  strut[i] = depth;
  strut[5 + 2 * i] = i < 2 ? 767 : 1023;
  return strut;
}

// A shell whose every request has reached the server when Send returns, so
// that the other program's shell sees it.
class SyncedShell : public AppBarShell {
 public:
  SyncedShell(xcb_connection_t* connection) : connection_(connection) {}
  uint64_t Send(AppBarMessageCode message, AppBarData& data) override {
    const uint64_t result = shell_.Send(message, data);
    test_support::PrivateXServer::Sync(connection_);
    return result;
  }

 private:
  xcb_connection_t* connection_;
  X11AppBarShell shell_{X11Connection(connection_, 0), Ignore};
};

// The contract's two bars belong to two programs: two connections, two shells.
class X11ShellHarness : public test_support::AppBarShellHarness {
 public:
  X11ShellHarness() {
    first_ = server_.NewWindow();
    second_ = server_.NewWindow();
    server_.Show(first_, 0, 0, 10, 10);
    server_.Show(second_, 0, 0, 10, 10);
  }
  WindowHandle FirstBar() override { return first_; }
  WindowHandle SecondBar() override { return second_; }
  AppBarShell& ShellOf(WindowHandle bar) override { return bar == first_ ? firstShell_ : secondShell_; }
  void Place(WindowHandle bar, const PixelRect& r) override {
    server_.Show(static_cast<xcb_window_t>(bar), r.Left, r.Top, r.Width(), r.Height());
  }
  void AddOtherDock(AppBarPlace edge, int32_t depth) override {
    const xcb_window_t dock = server_.NewWindow();
    const PixelRect r = ReservedRect(WholeEdgeStrut(edge, depth, 1024, 768), 1024, 768);
    x_.SetValues(dock, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL,
                 PartialStrut(edge, static_cast<uint32_t>(depth)));  // sent before Show syncs
    server_.Show(dock, r.Left, r.Top, r.Width(), r.Height());
  }

 private:
  test_support::PrivateXServer server_;
  X11Connection x_{server_.Connection(), 0};
  SyncedShell firstShell_{server_.Connection()};
  SyncedShell secondShell_{server_.NewConnection()};
  xcb_window_t first_ = 0;
  xcb_window_t second_ = 0;
};

class X11AppBarShellTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server_.Running()) << "Xvfb did not start"; }

  uint64_t Send(AppBarMessageCode message, xcb_window_t window, AppBarPlace edge,
                PixelRect* rect = nullptr) {
    AppBarData data;
    data.hWnd = window;
    data.uEdge = static_cast<uint32_t>(edge);
    if (rect != nullptr) data.rc = *rect;
    const uint64_t result = shell_.Send(message, data);
    if (rect != nullptr) *rect = data.rc;
    return result;
  }
  PixelRect Query(AppBarPlace edge) {
    PixelRect rect{0, 0, 1024, 768};
    Send(AppBarMessageCode::QueryPos, bar_, edge, &rect);
    return rect;
  }
  // Stands in for the window manager's list of the windows it manages.
  void SetClientList(const std::vector<uint32_t>& windows) {
    x_.SetValues(server_.Root(), "_NET_CLIENT_LIST", XCB_ATOM_WINDOW, windows);
  }
  // Lets the shell see an event, as Qt would hand it over.
  void Event(uint8_t type, xcb_window_t window, const std::string& property = {}) {
    xcb_property_notify_event_t event{};
    event.response_type = type;
    event.window = window;
    if (!property.empty()) event.atom = x_.Atom(property);
    shell_.nativeEventFilter("xcb_generic_event_t", &event, nullptr);
  }
  std::vector<uint32_t> Type(xcb_window_t window) { return x_.Values(window, "_NET_WM_WINDOW_TYPE"); }

  test_support::PrivateXServer server_;
  X11Connection x_{server_.Connection(), 0};
  std::vector<Posted> posted_;
  X11AppBarShell shell_{x_, [this](WindowHandle window, uint32_t message, uintptr_t wParam,
                                 intptr_t lParam) {
                         posted_.emplace_back(window, message, wParam, lParam);
                       }};
  const xcb_window_t bar_ = server_.NewWindow();
  const xcb_window_t other_ = server_.NewWindow();
  const Posted posChanged_{bar_, AppBarNotifyMessage, AppBarNotification::PosChanged, 0};
};

TEST_F(X11AppBarShellTest, ADockedBarIsADockOnEveryDesktopAndAFloatingOneAsBefore) {
  x_.SetValues(bar_, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM, {x_.Atom("_NET_WM_WINDOW_TYPE_UTILITY")});
  x_.SetValues(server_.Root(), "_NET_CURRENT_DESKTOP", XCB_ATOM_CARDINAL, {2});
  EXPECT_EQ(Send(AppBarMessageCode::New, bar_, AppBarPlace::EdgeFloat), 1u);
  EXPECT_THAT(Type(bar_), ElementsAre(x_.Atom("_NET_WM_WINDOW_TYPE_UTILITY")));

  PixelRect rect{836, 0, 1024, 768};
  Send(AppBarMessageCode::SetPos, bar_, AppBarPlace::EdgeRight, &rect);
  EXPECT_THAT(Type(bar_), ElementsAre(x_.Atom("_NET_WM_WINDOW_TYPE_DOCK")));
  EXPECT_THAT(x_.Values(bar_, "_NET_WM_DESKTOP"), ElementsAre(0xFFFFFFFF));

  PixelRect nothing;
  Send(AppBarMessageCode::SetPos, bar_, AppBarPlace::EdgeFloat, &nothing);
  EXPECT_THAT(Type(bar_), ElementsAre(x_.Atom("_NET_WM_WINDOW_TYPE_UTILITY")));
  EXPECT_THAT(x_.Values(bar_, "_NET_WM_DESKTOP"), ElementsAre(2));
}

TEST_F(X11AppBarShellTest, SetPosWritesBothStrutsAndRemoveDeletesThem) {
  Send(AppBarMessageCode::New, bar_, AppBarPlace::EdgeFloat);
  server_.Show(bar_, 836, 0, 188, 700);
  PixelRect rect{836, 0, 1024, 700};
  Send(AppBarMessageCode::SetPos, bar_, AppBarPlace::EdgeRight, &rect);
  EXPECT_THAT(x_.Values(bar_, "_NET_WM_STRUT_PARTIAL"),
              ElementsAre(0, 188, 0, 0, 0, 0, 0, 699, 0, 0, 0, 0));
  EXPECT_THAT(x_.Values(bar_, "_NET_WM_STRUT"), ElementsAre(0, 188, 0, 0));
  Send(AppBarMessageCode::Remove, bar_, AppBarPlace::EdgeFloat);
  EXPECT_THAT(x_.Values(bar_, "_NET_WM_STRUT_PARTIAL"), IsEmpty());
  EXPECT_THAT(x_.Values(bar_, "_NET_WM_STRUT"), IsEmpty());
}

TEST_F(X11AppBarShellTest, EveryTopLevelWindowsStrutCountsTheClientListsToo) {
  // A taskbar the window manager draws itself: mapped, never in the client list.
  x_.SetValues(other_, "_NET_WM_STRUT", XCB_ATOM_CARDINAL, {0, 0, 0, 30});
  server_.Show(other_, 0, 738, 1024, 30);
  // A client inside a window manager's frame: listed, not a top-level window.
  const xcb_window_t frame = server_.NewWindow();
  const xcb_window_t client = server_.NewWindow();
  xcb_reparent_window(server_.Connection(), client, frame, 0, 0);
  x_.SetValues(client, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL, PartialStrut(AppBarPlace::EdgeTop, 20));
  SetClientList({client});
  // Unmapped and unlisted: gone as far as the desktop is concerned.
  const xcb_window_t hidden = server_.NewWindow();
  x_.SetValues(hidden, "_NET_WM_STRUT", XCB_ATOM_CARDINAL, {0, 300, 0, 0});
  EXPECT_EQ(Query(AppBarPlace::EdgeRight), (PixelRect{0, 20, 1024, 738}));
}

TEST_F(X11AppBarShellTest, TheWorkAreaCountsBeyondTheStrutsExceptOnTheBarsOwnEdge) {
  Send(AppBarMessageCode::New, bar_, AppBarPlace::EdgeFloat);
  server_.Show(bar_, 836, 0, 188, 768);
  PixelRect rect{836, 0, 1024, 768};
  Send(AppBarMessageCode::SetPos, bar_, AppBarPlace::EdgeRight, &rect);
  // The window manager keeps 25 pixels at the bottom for a panel without a strut.
  x_.SetValues(server_.Root(), "_NET_WORKAREA", XCB_ATOM_CARDINAL, {0, 0, 836, 743});
  EXPECT_EQ(Query(AppBarPlace::EdgeRight), (PixelRect{0, 0, 1024, 743}));
  EXPECT_EQ(Query(AppBarPlace::EdgeLeft), (PixelRect{0, 0, 1024, 743}));
}

TEST_F(X11AppBarShellTest, ADockBesideAnotherOnTheEdgePushesNobody) {
  x_.SetValues(other_, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL, PartialStrut(AppBarPlace::EdgeRight, 376));
  server_.Show(other_, 648, 0, 188, 768);
  EXPECT_EQ(Query(AppBarPlace::EdgeRight), (PixelRect{0, 0, 1024, 768}));
  server_.Show(other_, 648, 0, 376, 768);
  EXPECT_EQ(Query(AppBarPlace::EdgeRight), (PixelRect{0, 0, 648, 768}));
}

TEST_F(X11AppBarShellTest, AnotherDocksStrutOrEndReachesTheBarOnce) {
  x_.SetValues(other_, "_NET_WM_STRUT", XCB_ATOM_CARDINAL, {0, 50, 0, 0});
  server_.Show(other_, 974, 0, 50, 768);
  Send(AppBarMessageCode::New, bar_, AppBarPlace::EdgeFloat);
  Event(XCB_PROPERTY_NOTIFY, other_, "_NET_WM_STRUT");
  EXPECT_THAT(posted_, IsEmpty());

  x_.SetValues(other_, "_NET_WM_STRUT", XCB_ATOM_CARDINAL, {0, 60, 0, 0});
  Event(XCB_PROPERTY_NOTIFY, other_, "_NET_WM_STRUT");
  Event(XCB_PROPERTY_NOTIFY, other_, "_NET_WM_STRUT");
  EXPECT_THAT(posted_, ElementsAre(posChanged_));

  xcb_destroy_window(server_.Connection(), other_);
  test_support::PrivateXServer::Sync(server_.Connection());
  xcb_destroy_notify_event_t destroyed{};
  destroyed.response_type = XCB_DESTROY_NOTIFY;
  destroyed.event = other_;
  destroyed.window = other_;
  shell_.nativeEventFilter("xcb_generic_event_t", &destroyed, nullptr);
  EXPECT_THAT(posted_, ElementsAre(posChanged_, posChanged_));
}

TEST_F(X11AppBarShellTest, ADockThatEndsBetweenQueryAndReservationIsStillReported) {
  x_.SetValues(other_, "_NET_WM_STRUT", XCB_ATOM_CARDINAL, {0, 50, 0, 0});
  server_.Show(other_, 974, 0, 50, 768);
  Send(AppBarMessageCode::New, bar_, AppBarPlace::EdgeFloat);
  EXPECT_EQ(Query(AppBarPlace::EdgeRight), (PixelRect{0, 0, 974, 768}));
  xcb_destroy_window(server_.Connection(), other_);
  test_support::PrivateXServer::Sync(server_.Connection());
  PixelRect rect{786, 0, 974, 768};
  Send(AppBarMessageCode::SetPos, bar_, AppBarPlace::EdgeRight, &rect);
  // The bar docked by the query, beside the dock: it must hear that the dock is gone.
  xcb_destroy_notify_event_t destroyed{};
  destroyed.response_type = XCB_DESTROY_NOTIFY;
  destroyed.event = other_;
  destroyed.window = other_;
  shell_.nativeEventFilter("xcb_generic_event_t", &destroyed, nullptr);
  EXPECT_THAT(posted_, ElementsAre(posChanged_));
}

TEST_F(X11AppBarShellTest, WorkAreaChangesReachEveryBarOnce) {
  Send(AppBarMessageCode::New, bar_, AppBarPlace::EdgeFloat);
  x_.SetValues(server_.Root(), "_NET_WORKAREA", XCB_ATOM_CARDINAL, {0, 30, 1024, 738});
  Event(XCB_PROPERTY_NOTIFY, server_.Root(), "_NET_WORKAREA");
  Event(XCB_PROPERTY_NOTIFY, server_.Root(), "_NET_WORKAREA");
  EXPECT_THAT(posted_, ElementsAre(posChanged_));
}

TEST_F(X11AppBarShellTest, AFullScreenActiveWindowIsReportedOpenAndClosed) {
  Send(AppBarMessageCode::New, bar_, AppBarPlace::EdgeFloat);
  x_.SetValues(other_, "_NET_WM_STATE", XCB_ATOM_ATOM, {x_.Atom("_NET_WM_STATE_FULLSCREEN")});
  x_.SetValues(server_.Root(), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW, {other_});
  Event(XCB_PROPERTY_NOTIFY, server_.Root(), "_NET_ACTIVE_WINDOW");
  x_.SetValues(server_.Root(), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW, {bar_});
  Event(XCB_PROPERTY_NOTIFY, server_.Root(), "_NET_ACTIVE_WINDOW");
  EXPECT_THAT(posted_, ElementsAre(
      Posted{bar_, AppBarNotifyMessage, AppBarNotification::FullScreenApp, 1},
      Posted{bar_, AppBarNotifyMessage, AppBarNotification::FullScreenApp, 0}));
}

}  // namespace

}  // namespace orvane::qt

namespace orvane::test_support {
namespace {
std::unique_ptr<AppBarShellHarness> MakeX11ShellHarness() { return std::make_unique<qt::X11ShellHarness>(); }
}  // namespace
ORVANE_APP_BAR_SHELL_CONTRACT(X11, MakeX11ShellHarness);
}  // namespace orvane::test_support
