// The window calls on Qt windows: the outer rectangle is the window's own plus
// the frame the window manager publishes, never a frame Qt measured itself;
// the inside, the work area and the pointer.
#include "platform/qt/docking/x11_window_api.h"

#include <gmock/gmock.h>

#include <QWidget>

#include "platform/docking/private_x_server.h"

namespace orvane::qt {
namespace {

class X11WindowApiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Running()) << "Xvfb did not start";
    window.setGeometry(100, 100, 200, 400);
    window.show();
    // Qt measures a frame of its own around the window, as it does on X
    // while the window manager is still building one.
    ASSERT_NE(window.frameGeometry(), window.geometry());
  }

  testing::PrivateXServer server;
  X11WindowApi windows{X11Connection(server.Connection(), 0)};
  QWidget window;
};

struct Placing {
  uint32_t flags;
  PixelRect expected;
};

TEST_F(X11WindowApiTest, PlacesTheOuterRectangleWithTheFrameOnlyTheWindowManagerPublishes) {
  const Placing cases[] = {
      {swp::NoZOrder, {836, 10, 1024, 768}},
      {swp::NoZOrder | swp::NoMove, {100, 100, 288, 858}},
      {swp::NoZOrder | swp::NoSize, {836, 10, 1036, 410}},
  };
  for (const Placing& placing : cases) {
    window.setGeometry(100, 100, 200, 400);
    windows.SetWindowPos(window.winId(), ZOrder::Top, 836, 10, 188, 758, placing.flags);
    EXPECT_EQ(windows.GetWindowRect(window.winId()), placing.expected) << "flags " << placing.flags;
  }
}

TEST_F(X11WindowApiTest, ACaptionlessWindowWithAThickFrameDrawsItsOwnFrame) {
  const WindowHandle id = window.winId();
  EXPECT_EQ(windows.GetClientRect(id), (PixelRect{0, 0, 200, 400}));
  windows.SetWindowLong(id, WindowLongIndex::Style, WindowStyleThickFrame);
  EXPECT_EQ(windows.GetClientRect(id), (PixelRect{0, 0, 192, 392}));
  EXPECT_EQ(windows.ClientToScreen(id, {0, 0}), (PixelPoint{104, 104}));
  windows.SetWindowLong(id, WindowLongIndex::Style, WindowStyleThickFrame | WindowStyleCaption);
  EXPECT_EQ(windows.GetClientRect(id), (PixelRect{0, 0, 200, 400}));
  EXPECT_EQ(windows.ClientToScreen(id, {0, 0}), (PixelPoint{100, 100}));
}

TEST_F(X11WindowApiTest, TheWorkAreaIsTheCurrentDesktops) {
  X11Connection x(server.Connection(), 0);
  EXPECT_EQ(windows.GetWorkArea(), (PixelRect{0, 0, 1024, 768}));
  x.SetValues(server.Root(), "_NET_WORKAREA", XCB_ATOM_CARDINAL,
              {0, 0, 1024, 768, 0, 30, 836, 738});
  x.SetValues(server.Root(), "_NET_CURRENT_DESKTOP", XCB_ATOM_CARDINAL, {1});
  EXPECT_EQ(windows.GetWorkArea(), (PixelRect{0, 30, 836, 768}));
}

TEST_F(X11WindowApiTest, ThePointerComesFromTheServer) {
  xcb_warp_pointer(server.Connection(), XCB_WINDOW_NONE, server.Root(), 0, 0, 0, 0, 321, 123);
  EXPECT_EQ(UnpackPoint(windows.GetMessagePos()), (PixelPoint{321, 123}));
  EXPECT_EQ(windows.GetAsyncKeyState(virtual_key::LeftButton), 0);
  EXPECT_EQ(windows.GetKeyState(virtual_key::Control), 0);
  EXPECT_EQ(windows.SystemMetric(SystemMetricIndex::SwapButton), 0);
}

}  // namespace
}  // namespace orvane::qt
