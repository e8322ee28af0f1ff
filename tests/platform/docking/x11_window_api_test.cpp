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
    ASSERT_TRUE(server_.Running()) << "Xvfb did not start";
    window_.setGeometry(100, 100, 200, 400);
    window_.show();
    // Qt measures a frame of its own around the window, as it does on X
    // while the window manager is still building one.
    ASSERT_NE(window_.frameGeometry(), window_.geometry());
  }

  test_support::PrivateXServer server_;
  X11WindowApi windows_{X11Connection(server_.Connection(), 0)};
  QWidget window_;
};

struct Placing {
  uint32_t flags;
  PixelRect expected;
};

TEST_F(X11WindowApiTest, PlacesTheOuterRectangleWithTheFrameOnlyTheWindowManagerPublishes) {
  const Placing cases[] = {
      {swp::kNoZOrder, {836, 10, 1024, 768}},
      {swp::kNoZOrder | swp::kNoMove, {100, 100, 288, 858}},
      {swp::kNoZOrder | swp::kNoSize, {836, 10, 1036, 410}},
  };
  for (const Placing& placing : cases) {
    window_.setGeometry(100, 100, 200, 400);
    windows_.SetWindowPos(window_.winId(), ZOrder::Top, 836, 10, 188, 758, placing.flags);
    EXPECT_EQ(windows_.GetWindowRect(window_.winId()), placing.expected) << "flags " << placing.flags;
  }
}

TEST_F(X11WindowApiTest, ACaptionlessWindowWithAThickFrameDrawsItsOwnFrame) {
  const WindowHandle id = window_.winId();
  EXPECT_EQ(windows_.GetClientRect(id), (PixelRect{0, 0, 200, 400}));
  windows_.SetWindowLong(id, WindowLongIndex::Style, kWindowStyleThickFrame);
  EXPECT_EQ(windows_.GetClientRect(id), (PixelRect{0, 0, 192, 392}));
  EXPECT_EQ(windows_.ClientToScreen(id, {0, 0}), (PixelPoint{104, 104}));
  windows_.SetWindowLong(id, WindowLongIndex::Style, kWindowStyleThickFrame | kWindowStyleCaption);
  EXPECT_EQ(windows_.GetClientRect(id), (PixelRect{0, 0, 200, 400}));
  EXPECT_EQ(windows_.ClientToScreen(id, {0, 0}), (PixelPoint{100, 100}));
}

TEST_F(X11WindowApiTest, TheWorkAreaIsTheCurrentDesktops) {
  X11Connection x(server_.Connection(), 0);
  EXPECT_EQ(windows_.GetWorkArea(), (PixelRect{0, 0, 1024, 768}));
  x.SetValues(server_.Root(), "_NET_WORKAREA", XCB_ATOM_CARDINAL,
              {0, 0, 1024, 768, 0, 30, 836, 738});
  x.SetValues(server_.Root(), "_NET_CURRENT_DESKTOP", XCB_ATOM_CARDINAL, {1});
  EXPECT_EQ(windows_.GetWorkArea(), (PixelRect{0, 30, 836, 768}));
}

TEST_F(X11WindowApiTest, ThePointerComesFromTheServer) {
  xcb_warp_pointer(server_.Connection(), XCB_WINDOW_NONE, server_.Root(), 0, 0, 0, 0, 321, 123);
  EXPECT_EQ(UnpackPoint(windows_.GetMessagePos()), (PixelPoint{321, 123}));
  EXPECT_EQ(windows_.GetAsyncKeyState(virtual_key::kLeftButton), 0);
  EXPECT_EQ(windows_.GetKeyState(virtual_key::kControl), 0);
  EXPECT_EQ(windows_.SystemMetric(SystemMetricIndex::SwapButton), 0);
}

}  // namespace
}  // namespace orvane::qt
