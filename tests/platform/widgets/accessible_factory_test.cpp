// The guide's own widgets as assistive technology sees them through Qt.
#include "platform/qt/widgets/accessible_factory.h"

#include <gtest/gtest.h>

#include <QAccessible>

#include "platform/qt/media/scrolly_widget.h"
#include "platform/qt/media/slider_widget.h"
#include "platform/qt/resources/picture_names.h"
#include "platform/qt/widgets/qt_picture.h"
#include "platform/qt/widgets/soft_button_widget.h"
#include "platform/widgets/pointer_events.h"
#include "support/temp_folder.h"

namespace orvane::qt {
namespace {

class AccessibleFactoryTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { InstallAccessibleInterfaces(); }
};

QImage Captioned(const QString& caption) {
  QImage face = test_support::Solid({80, 35}, Qt::gray);
  face.setText(pictures::kCaptionKey, caption);
  return face;
}

TEST_F(AccessibleFactoryTest, ASoftButtonIsAPushButtonNamedDescribedAndPressedThroughItsAction) {
  const PictureRef face = MakePicture(Captioned("Overview"));
  SoftButtonWidget button({face, face, face, {}}, 15);
  button.setAccessibleDescription("Overview : What's in the various sections");
  int clicks = 0;
  button.Core().SetOnClicked([&clicks] { ++clicks; });
  QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(&button);
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(seen->role(), QAccessible::Button);
  EXPECT_EQ(seen->text(QAccessible::Name), "Overview");
  EXPECT_EQ(seen->text(QAccessible::Description), "Overview : What's in the various sections");
  EXPECT_FALSE(seen->state().disabled);
  EXPECT_TRUE(seen->state().focusable);
  seen->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(clicks, 1);

  button.Core().SetEnabled(false);
  EXPECT_TRUE(seen->state().disabled);
  EXPECT_FALSE(seen->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  seen->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(clicks, 1);
}

TEST_F(AccessibleFactoryTest, AButtonIsNamedByTheCaptionOfTheFaceItShows) {
  const PictureRef face = MakePicture(Captioned("Close Guide"));
  SoftButtonWidget button({face, face, face, {}}, 15);
  QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(&button);
  EXPECT_EQ(seen->text(QAccessible::Name), "Close Guide");
  const QImage second = Captioned("Close Now");
  button.Core().SetMouseOffPicture(MakePicture(second));
  EXPECT_EQ(seen->text(QAccessible::Name), "Close Now");
}

TEST_F(AccessibleFactoryTest, TheCommentaryIsReadOnlyTextHoldingTheSpokenLine) {
  test_support::TempFolder folder;
  ScrollyWidget scrolly(test_support::Solid({161, 60}, Qt::white));
  scrolly.Core().SpeechFile(folder.WriteFile("c.spe", "0:Welcome &to the guide\r\n10:second && last\r\n20:\r\n"));
  QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(&scrolly);
  ASSERT_NE(seen, nullptr);
  EXPECT_TRUE(seen->state().readOnly);
  ASSERT_NE(seen->textInterface(), nullptr);
  EXPECT_EQ(seen->textInterface()->text(0, -1), "Welcome to the guide");
  scrolly.Core().Position(10);
  EXPECT_EQ(seen->textInterface()->text(0, -1), "second & last");
  EXPECT_EQ(seen->textInterface()->characterCount(), 13);
}

TEST_F(AccessibleFactoryTest, TheSliderIsASliderWhoseValueIsHowFarThroughTheClip) {
  SliderWidget slider({test_support::Solid({178, 35}, Qt::gray), test_support::Solid({16, 16}, Qt::red),
                       test_support::Solid({16, 16}, Qt::green), test_support::Solid({15, 20}, Qt::yellow)},
                      15);
  QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(&slider);
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(seen->role(), QAccessible::Slider);
  ASSERT_NE(seen->valueInterface(), nullptr);
  EXPECT_EQ(seen->valueInterface()->currentValue().toInt(), 0);
  EXPECT_EQ(seen->valueInterface()->maximumValue().toInt(), 100);
}

}  // namespace
}  // namespace orvane::qt
