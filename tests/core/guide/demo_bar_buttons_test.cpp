// The menu buttons' tips, beside the button the pointer rests on.
#include <gmock/gmock.h>

#include "support/fake_guide.h"

namespace orvane {
namespace {

using test_support::FakeGuide;

TEST(ButtonsTest, EachButtonHasItsTipBesideIt) {
  FakeGuide guide;
  guide.Start();
  guide.options[MenuButton::Close].Hover(true);
  EXPECT_TRUE(guide.tipView.shown);
  EXPECT_EQ(guide.tipView.message,
            "Closes this guide\r\n\r\nYou can also access the ORVANE\r\nTessilo from the start menu.");
  EXPECT_EQ(guide.tipView.runningTime, "");
  const TwipRect window = guide.docking.form.Placement();
  // The tip's right edge stands at the button's left.
  EXPECT_EQ(guide.tipView.layout.left + guide.tipView.layout.width,
            window.Left + guide.options[MenuButton::Close].Left());
  guide.options[MenuButton::Close].Hover(false);
  guide.options[MenuButton::Introduction].Hover(true);
  EXPECT_EQ(guide.tipView.message, "Overview : What's in the various sections");
  EXPECT_EQ(guide.tipView.runningTime, "Running time about 3 mins");
  guide.options[MenuButton::Introduction].Hover(false);
  EXPECT_FALSE(guide.tipView.shown);
}

}  // namespace
}  // namespace orvane
