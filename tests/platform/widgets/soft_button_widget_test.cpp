#include "platform/qt/widgets/soft_button_widget.h"

#include <gtest/gtest.h>

#include <QTest>

#include "platform/qt/widgets/qt_picture.h"
#include "platform/widgets/pointer_events.h"

namespace orvane::qt {
namespace {

const QColor kOff(90, 90, 90), kOn(250, 200, 0), kDown(200, 0, 0);

class SoftButtonWidgetTest : public ::testing::Test {
 protected:
  SoftButtonWidgetTest() {
    button_.Core().SetOnClicked([this] { ++clicks_; });
    button_.Core().SetOnHoverChanged([this](bool entered) { hovers_.push_back(entered); });
  }
  QColor Face() { return button_.grab().toImage().pixelColor(10, 5); }
  void Click() {
    test_support::Press(button_, {10, 5});
    test_support::Release(button_, {10, 5});
  }

  SoftButtonWidget button_{{MakePicture(test_support::Solid({80, 35}, kOff)),
                            MakePicture(test_support::Solid({80, 35}, kOn)),
                            MakePicture(test_support::Solid({80, 35}, kDown)), {}},
                           15};
  int clicks_ = 0;
  std::vector<bool> hovers_;
};

TEST_F(SoftButtonWidgetTest, DrawsItsFacesAndClicksOncePerPressAndRelease) {
  EXPECT_EQ(button_.size(), QSize(80, 35));
  EXPECT_EQ(Face(), kOff);
  test_support::Enter(button_);
  EXPECT_EQ(Face(), kOn);
  test_support::Press(button_, {10, 5});
  EXPECT_EQ(Face(), kDown);
  test_support::Release(button_, {10, 5});
  EXPECT_EQ(clicks_, 1);
  test_support::Press(button_, {10, 5});
  test_support::Release(button_, {200, 5});  // let go off the button
  EXPECT_EQ(clicks_, 1);
  test_support::Leave(button_);
  EXPECT_EQ(hovers_, (std::vector<bool>{true, false}));
}

TEST_F(SoftButtonWidgetTest, DisabledButtonGivesNoClick) {
  button_.Core().SetEnabled(false);
  test_support::Enter(button_);
  Click();
  EXPECT_EQ(clicks_, 0);
  EXPECT_TRUE(hovers_.empty());
  EXPECT_EQ(Face(), kOff);
}

TEST_F(SoftButtonWidgetTest, FlashReturnsAtOnceAndShowsTheEyeCatchingFace) {
  button_.Core().SetEnabled(false);
  button_.Core().Flash();
  EXPECT_TRUE(button_.Core().Flashing());
  EXPECT_EQ(Face(), kOn);
}

TEST_F(SoftButtonWidgetTest, PlacedAndShownInTwips) {
  QWidget window;
  SoftButtonWidget button({MakePicture(test_support::Solid({80, 35}, kOff)), {}, {}, {}}, 15, &window);
  button.Core().SetLeft(150);
  button.Core().SetTop(1106);
  EXPECT_EQ(button.geometry(), QRect(10, 74, 80, 35));
  EXPECT_EQ(button.Core().Width(), 1200);
  EXPECT_EQ(button.Core().Height(), 525);
  window.show();
  button.Core().SetVisible(false);
  EXPECT_FALSE(button.isVisible());
}

TEST_F(SoftButtonWidgetTest, EnterAndSpacePressAnEnabledButtonThatTakesTheFocus) {
  EXPECT_EQ(button_.focusPolicy(), Qt::TabFocus);
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(&button_, key);
  EXPECT_EQ(clicks_, 3);
  button_.Core().SetEnabled(false);
  EXPECT_EQ(button_.focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(button_.cursor().shape(), Qt::ForbiddenCursor);
  QTest::keyClick(&button_, Qt::Key_Space);
  EXPECT_EQ(clicks_, 3);
  button_.Core().SetEnabled(true);
  EXPECT_EQ(button_.focusPolicy(), Qt::TabFocus);
  EXPECT_EQ(button_.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(SoftButtonWidgetTest, TheFocusShowsAsARingAndWaitingAsASubduedFace) {
  QWidget window;
  // One face for all, wherever the pointer is.
  const PictureRef face = MakePicture(test_support::Solid({80, 35}, kOff));
  SoftButtonWidget button({face, face, face, {}}, 15, &window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const auto pixel = [&button](QPoint at) { return button.grab().toImage().pixelColor(at); };
  const QPoint ring(40, 3), middle(40, 17);
  button.clearFocus();
  EXPECT_EQ(pixel(ring), kOff);
  button.setFocus();
  EXPECT_NE(pixel(ring), kOff);
  EXPECT_EQ(pixel(middle), kOff);
  button.clearFocus();
  EXPECT_EQ(pixel(ring), kOff);

  button.Core().SetWaiting(true);
  EXPECT_NE(pixel(middle), kOff);
  button.Core().SetWaiting(false);
  EXPECT_EQ(pixel(middle), kOff);
}

}  // namespace
}  // namespace orvane::qt
