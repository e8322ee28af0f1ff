// Window placement on Qt windows: the outer rectangle is the widget's own plus
// the frame the window manager publishes, never a frame Qt measured itself.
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
  QRect expected;
};

TEST_F(X11WindowApiTest, PlacesTheOuterRectangleWithTheFrameOnlyTheWindowManagerPublishes) {
  const Placing cases[] = {
      {swp::NoZOrder, QRect(836, 0, 188, 768)},
      {swp::NoZOrder | swp::NoMove, QRect(100, 100, 188, 768)},
      {swp::NoZOrder | swp::NoSize, QRect(836, 0, 200, 400)},
  };
  for (const Placing& placing : cases) {
    window.setGeometry(100, 100, 200, 400);
    windows.SetWindowPos(window.winId(), ZOrder::Top, 836, 0, 188, 768, placing.flags);
    EXPECT_EQ(window.geometry(), placing.expected) << "flags " << placing.flags;
    const QRect& r = placing.expected;
    EXPECT_EQ(windows.GetWindowRect(window.winId()),
              (PixelRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}));
  }
}

}  // namespace
}  // namespace orvane::qt
