// A QWidget window as the form that a bar docks: placement in twips.
#include "platform/qt/docking/qt_app_bar_form.h"

#include <gmock/gmock.h>

#include <QWidget>

#include "platform/docking/private_x_server.h"
#include "platform/qt/docking/x11_window_api.h"

namespace orvane::qt {
namespace {

TEST(QtAppBarFormTest, PlacesTheWindowInTwipsOfTheScreen) {
  test_support::PrivateXServer server;
  ASSERT_TRUE(server.Running()) << "Xvfb did not start";
  X11WindowApi windows{X11Connection(server.Connection(), 0)};  // 15 twips a pixel at 96 dpi
  QWidget window;
  window.setWindowTitle("The Telvarro Toolkit");
  window.show();
  QtAppBarForm form(window, windows);

  form.SetPlacement({12540, 450, 2820, 11070});
  EXPECT_EQ(windows.GetWindowRect(window.winId()), (PixelRect{836, 30, 1024, 768}));
  EXPECT_EQ(form.Placement(), (TwipRect{12540, 450, 2820, 11070}));
  EXPECT_EQ(form.Caption(), "The Telvarro Toolkit");
  EXPECT_EQ(form.Handle(), window.winId());
}

}  // namespace
}  // namespace orvane::qt
