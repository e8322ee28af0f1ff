// A QWidget window as the form that a bar docks: placement in twips.
#include "platform/qt/docking/qt_app_bar_form.h"

#include <gmock/gmock.h>

#include <QWidget>
#include <string>
#include <vector>

#include "support/fake_window_api.h"

namespace orvane::qt {
namespace {

TEST(QtAppBarFormTest, PlacesTheWindowInTwipsOfTheScreen) {
  std::vector<std::string> log;
  testing::FakeWindowApi windows(log);  // 15 twips a pixel
  QWidget window;
  window.setWindowTitle("The Telvarro Toolkit");
  QtAppBarForm form(window, windows);

  form.SetPlacement({12540, 0, 2820, 11520});
  EXPECT_EQ(window.geometry(), QRect(836, 0, 188, 768));
  EXPECT_EQ(form.Placement(), (TwipRect{12540, 0, 2820, 11520}));
  EXPECT_EQ(form.Caption(), "The Telvarro Toolkit");
  EXPECT_EQ(form.Handle(), window.winId());
}

}  // namespace
}  // namespace orvane::qt
