// The menu buttons' tips, beside the button the pointer rests on.
#include <gmock/gmock.h>

#include "support/fake_guide.h"

namespace orvane {
namespace {

using testing::FakeGuide;

TEST(ButtonsTest, EachButtonHasItsTipBesideIt) {
  FakeGuide guide_;
  guide_.Start();
  guide_.options[4].Hover(true);
  EXPECT_TRUE(guide_.tipView.shown);
  EXPECT_EQ(guide_.tipView.message,
            "Closes this guide\r\n\r\nYou can also access the ORVANE\r\nTessilo from the start menu.");
  EXPECT_EQ(guide_.tipView.runningTime, "");
  const TwipRect window = guide_.docking.form.Placement();
  // The tip's right edge stands at the button's left.
  EXPECT_EQ(guide_.tipView.layout.left + guide_.tipView.layout.width,
            window.Left + guide_.options[4].Left());
  guide_.options[4].Hover(false);
  guide_.options[0].Hover(true);
  EXPECT_EQ(guide_.tipView.message, "Overview : What's in the various sections");
  EXPECT_EQ(guide_.tipView.runningTime, "Running time about 3 mins");
  guide_.options[0].Hover(false);
  EXPECT_FALSE(guide_.tipView.shown);
}

}  // namespace
}  // namespace orvane
