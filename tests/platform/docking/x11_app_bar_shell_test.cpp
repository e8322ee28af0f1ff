// The EWMH shell on an X server of the test's own: struts, the position
// query, auto-hide selections and the notifications it posts.
#include "platform/qt/docking/x11_app_bar_shell.h"

#include <gmock/gmock.h>

#include <tuple>

#include "platform/docking/private_x_server.h"

namespace orvane::qt {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Posted = std::tuple<WindowHandle, uint32_t, uintptr_t, intptr_t>;

class X11AppBarShellTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.Running()) << "Xvfb did not start"; }

  AppBarData Data(xcb_window_t window, AppBarPlace edge, PixelRect rect = {}) {
    AppBarData data;
    data.hWnd = window;
    data.uEdge = static_cast<uint32_t>(edge);
    data.rc = rect;
    return data;
  }
  uint64_t Send(AppBarMessageCode message, xcb_window_t window, AppBarPlace edge,
                int32_t lParam = 0) {
    AppBarData data = Data(window, edge);
    data.lParam = lParam;
    return shell.Send(message, data);
  }
  // Stands in for the window manager's list of the windows it manages.
  void SetClientList(const std::vector<uint32_t>& windows) {
    x.SetValues(server.Root(), "_NET_CLIENT_LIST", XCB_ATOM_WINDOW, windows);
  }
  // Lets the shell see a root property change, as Qt would hand it over.
  void RootPropertyChanged(const std::string& property) {
    xcb_property_notify_event_t event{};
    event.response_type = XCB_PROPERTY_NOTIFY;
    event.window = server.Root();
    event.atom = x.Atom(property);
    shell.nativeEventFilter("xcb_generic_event_t", &event, nullptr);
  }

  testing::PrivateXServer server;
  X11Connection x{server.Connection(), 0};
  std::vector<Posted> posted;
  X11AppBarShell shell{x, [this](WindowHandle window, uint32_t message, uintptr_t wParam,
                                 intptr_t lParam) {
                         posted.emplace_back(window, message, wParam, lParam);
                       }};
  const xcb_window_t bar = server.NewWindow();
  const xcb_window_t other = server.NewWindow();
};

TEST_F(X11AppBarShellTest, RegistrationMarksADock) {
  EXPECT_EQ(Send(AppBarMessageCode::New, bar, AppBarPlace::EdgeFloat), 1u);
  EXPECT_THAT(x.Values(bar, "_NET_WM_WINDOW_TYPE"),
              ElementsAre(x.Atom("_NET_WM_WINDOW_TYPE_DOCK")));
}

TEST_F(X11AppBarShellTest, QueryLeavesOutTheOtherDocksStruts) {
  x.SetValues(other, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL,
              {0, 50, 0, 0, 0, 0, 0, 767, 0, 0, 0, 0});
  const xcb_window_t top = server.NewWindow();
  x.SetValues(top, "_NET_WM_STRUT", XCB_ATOM_CARDINAL, {0, 0, 30, 0});
  SetClientList({bar, other, top});

  AppBarData data = Data(bar, AppBarPlace::EdgeRight, {0, 0, 1024, 768});
  shell.Send(AppBarMessageCode::QueryPos, data);
  EXPECT_EQ(data.rc, (PixelRect{0, 30, 974, 768}));
}

TEST_F(X11AppBarShellTest, SetPosReservesTheStripAndRemoveGivesItBack) {
  SetClientList({bar});
  Send(AppBarMessageCode::New, bar, AppBarPlace::EdgeFloat);
  AppBarData data = Data(bar, AppBarPlace::EdgeRight, {836, 0, 1024, 768});
  shell.Send(AppBarMessageCode::SetPos, data);
  EXPECT_EQ(data.rc, (PixelRect{836, 0, 1024, 768}));
  EXPECT_THAT(x.Values(bar, "_NET_WM_STRUT_PARTIAL"),
              ElementsAre(0, 188, 0, 0, 0, 0, 0, 767, 0, 0, 0, 0));
  EXPECT_THAT(x.Values(bar, "_NET_WM_STRUT"), ElementsAre(0, 188, 0, 0));

  // The bar's own strut does not narrow its next query.
  AppBarData query = Data(bar, AppBarPlace::EdgeRight, {0, 0, 1024, 768});
  shell.Send(AppBarMessageCode::QueryPos, query);
  EXPECT_EQ(query.rc, (PixelRect{0, 0, 1024, 768}));

  Send(AppBarMessageCode::Remove, bar, AppBarPlace::EdgeFloat);
  EXPECT_THAT(x.Values(bar, "_NET_WM_STRUT_PARTIAL"), IsEmpty());
  EXPECT_THAT(x.Values(bar, "_NET_WM_STRUT"), IsEmpty());
}

TEST_F(X11AppBarShellTest, AnEmptyRectangleReservesNothing) {
  x.SetValues(bar, "_NET_WM_STRUT", XCB_ATOM_CARDINAL, {0, 188, 0, 0});
  AppBarData data = Data(bar, AppBarPlace::EdgeFloat);
  shell.Send(AppBarMessageCode::SetPos, data);
  EXPECT_THAT(x.Values(bar, "_NET_WM_STRUT"), IsEmpty());
}

TEST_F(X11AppBarShellTest, EachEdgeHasOneAutoHideBar) {
  const auto right = AppBarPlace::EdgeRight;
  EXPECT_EQ(Send(AppBarMessageCode::GetAutoHideBar, bar, right), 0u);
  EXPECT_EQ(Send(AppBarMessageCode::SetAutoHideBar, bar, right, AppBarClaim), 1u);
  EXPECT_EQ(Send(AppBarMessageCode::GetAutoHideBar, other, right), bar);
  EXPECT_EQ(Send(AppBarMessageCode::SetAutoHideBar, other, right, AppBarClaim), 0u);
  EXPECT_EQ(Send(AppBarMessageCode::SetAutoHideBar, other, right, AppBarRelease), 0u);
  EXPECT_EQ(Send(AppBarMessageCode::GetAutoHideBar, other, AppBarPlace::EdgeLeft), 0u);

  EXPECT_EQ(Send(AppBarMessageCode::SetAutoHideBar, bar, right, AppBarRelease), 1u);
  EXPECT_EQ(Send(AppBarMessageCode::SetAutoHideBar, other, right, AppBarClaim), 1u);
  EXPECT_EQ(Send(AppBarMessageCode::GetAutoHideBar, bar, right), other);
}

TEST_F(X11AppBarShellTest, WorkAreaChangesReachEveryBarOnce) {
  Send(AppBarMessageCode::New, bar, AppBarPlace::EdgeFloat);
  x.SetValues(server.Root(), "_NET_WORKAREA", XCB_ATOM_CARDINAL, {0, 30, 1024, 738});
  RootPropertyChanged("_NET_WORKAREA");
  RootPropertyChanged("_NET_WORKAREA");
  EXPECT_THAT(posted, ElementsAre(Posted{bar, AppBarNotifyMessage, AppBarNotification::PosChanged, 0}));
}

TEST_F(X11AppBarShellTest, AFullScreenActiveWindowIsReportedOpenAndClosed) {
  Send(AppBarMessageCode::New, bar, AppBarPlace::EdgeFloat);
  x.SetValues(other, "_NET_WM_STATE", XCB_ATOM_ATOM, {x.Atom("_NET_WM_STATE_FULLSCREEN")});
  x.SetValues(server.Root(), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW, {other});
  RootPropertyChanged("_NET_ACTIVE_WINDOW");
  x.SetValues(server.Root(), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW, {bar});
  RootPropertyChanged("_NET_ACTIVE_WINDOW");
  EXPECT_THAT(posted, ElementsAre(
      Posted{bar, AppBarNotifyMessage, AppBarNotification::FullScreenApp, 1},
      Posted{bar, AppBarNotifyMessage, AppBarNotification::FullScreenApp, 0}));
}

}  // namespace
}  // namespace orvane::qt
