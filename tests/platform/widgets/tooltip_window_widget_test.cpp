#include "platform/qt/widgets/tooltip_window.h"

#include <gtest/gtest.h>

#include <QPalette>

namespace orvane::qt {
namespace {

TEST(TooltipWindowTest, ShowsATitlelessTipInTheTooltipColours) {
  TooltipWindow window(15);
  window.Core().AddTip("Find out how to get connected to the internet.", "Running time: 4 min", 6);
  window.Core().ShowTip(15000, 1500, 6, 30000);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowFlags() & Qt::WindowType_Mask, Qt::ToolTip);
  // 3195 twips wide, its right edge on the point given.
  EXPECT_EQ(window.width(), 213);
  EXPECT_EQ(window.geometry().right() + 1, 1000);
  EXPECT_EQ(window.geometry().y(), 100);

  const QImage picture = window.grab().toImage();
  const QColor ground = window.palette().color(QPalette::ToolTipBase);
  EXPECT_EQ(picture.pixelColor(window.width() / 2, window.height() - 4), ground);
  int text = 0;
  for (int x = 4; x < picture.width(); ++x) text += picture.pixelColor(x, 10) != ground;
  EXPECT_GT(text, 10);  // the description's first line
  window.Core().HideTip();
  EXPECT_FALSE(window.isVisible());
}

TEST(TooltipWindowTest, LongerDescriptionGrowsDownwardsAndIsMovedUp) {
  TooltipWindow window(15);
  window.Core().AddTip("One line.", "", 0);
  window.Core().AddTip("Many words that will not fit on a single line of three thousand "
                       "twips, so they wrap\r\nand a line break too.",
                       "", 1);
  window.Core().ShowTip(15000, 0, 0, 30000);
  const int oneLine = window.height();
  window.Core().ShowTip(15000, 29000, 1, 30000);
  EXPECT_GT(window.height(), oneLine + 30);
  EXPECT_EQ(window.geometry().bottom() + 1, 2000);
}

}  // namespace
}  // namespace orvane::qt
