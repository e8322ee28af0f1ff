#include "core/widgets/frm_tooltip.h"

#include <gtest/gtest.h>

#include "support/measuring_tooltip_view.h"

namespace orvane {
namespace {

using MeasuringView = test_support::MeasuringTooltipView;

class TooltipTest : public ::testing::Test {
 protected:
  MeasuringView view_;
  frmTooltip tooltip_{view_};
};

TEST_F(TooltipTest, OneLineTipIsLaidOutBesideThePoint) {
  tooltip_.AddTip("Getting connected", "Running time: 4 minutes", 6);
  tooltip_.ShowTip(9000, 1000, 6, 8000);
  EXPECT_TRUE(view_.shown);
  EXPECT_EQ(view_.message, "Getting connected");
  EXPECT_EQ(view_.runningTime, "Running time: 4 minutes");
  // 3015 + 180 wide; the running time 120 below the description's last line.
  EXPECT_EQ(view_.layout, (TooltipLayout{60, 60 + 195 + 120, 9000 - 3195, 1000, 3195,
                                         60 + 195 + 120 + 195 + 180}));
}

TEST_F(TooltipTest, MovesUpToEndExactlyAtTheParentsHeight) {
  tooltip_.AddTip("one\r\ntwo", "", 1);  // 60 + 390 + 120 + 195 + 180 = 945 high
  const struct {
    int32_t top, parentHeight, shownTop;
  } cases[] = {{1000, 1945, 1000}, {1000, 1944, 999}, {5000, 2000, 1055}, {0, 500, -445}};
  for (const auto& c : cases) {
    tooltip_.ShowTip(4000, c.top, 1, c.parentHeight);
    EXPECT_EQ(view_.layout.height, 945);
    EXPECT_EQ(view_.layout.top, c.shownTop) << c.top << " in " << c.parentHeight;
  }
}

TEST_F(TooltipTest, ShowingAnotherKeyReplacesTextsAndSize) {
  tooltip_.AddTip("short", "1 min", 0);
  tooltip_.AddTip("a\r\nb\r\nc", "9 min", 1);
  tooltip_.ShowTip(4000, 0, 0, 9000);
  tooltip_.HideTip();
  EXPECT_FALSE(view_.shown);
  tooltip_.ShowTip(4000, 0, 1, 9000);
  EXPECT_EQ(view_.message, "a\r\nb\r\nc");
  EXPECT_EQ(view_.runningTime, "9 min");
  EXPECT_EQ(view_.layout.runningTimeTop, 60 + 3 * 195 + 120);
  EXPECT_TRUE(view_.shown);
}

TEST_F(TooltipTest, UnknownKeyChangesNothing) {
  tooltip_.AddTip("kept", "", 3);
  tooltip_.ShowTip(4000, 0, 3, 9000);
  const TooltipLayout before = view_.layout;
  tooltip_.HideTip();
  tooltip_.ShowTip(1, 2, 99, 9000);
  EXPECT_FALSE(view_.shown);
  EXPECT_EQ(view_.layout, before);
  EXPECT_EQ(view_.message, "kept");
}

TEST_F(TooltipTest, SecondTipUnderOneKeyIsAnError) {
  tooltip_.AddTip("first", "", 5);
  EXPECT_THROW(tooltip_.AddTip("second", "", 5), DuplicateTipError);
  tooltip_.ShowTip(4000, 0, 5, 9000);
  EXPECT_EQ(view_.message, "first");
}

}  // namespace
}  // namespace orvane
