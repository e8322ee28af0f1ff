#include "platform/qt/media/slider_widget.h"

#include <gtest/gtest.h>

#include "platform/widgets/pointer_events.h"
#include "support/frame_source_stub.h"

namespace orvane::qt {
namespace {

const QColor kGround(230, 230, 230), kRed(220, 0, 0), kGreen(0, 200, 0), kThumb(0, 0, 180);

// 15 twips a pixel, 177 frames: 10 twips (2/3 pixel) a frame. The thumb is
// centred at 112 twips, 7 pixels from the top.
class SliderWidgetTest : public ::testing::Test {
 protected:
  SliderWidgetTest() {
    player_.SetFrameCount(177);
    widget_.Core().Video(&player_);
    widget_.Core().SetOnRepositioned([this](int32_t frame) { reported_.push_back(frame); });
  }
  QColor At(int x, int y) { return widget_.grab().toImage().pixelColor(x, y); }

  testing::FrameSourceStub player_;
  SliderWidget widget_{{testing::Solid({178, 35}, kGround), testing::Solid({16, 16}, kRed),
                        testing::Solid({16, 16}, kGreen), testing::Solid({15, 20}, kThumb)},
                       15};
  std::vector<int32_t> reported_;
};

TEST_F(SliderWidgetTest, DrawsTheLampAndTheThumbWhereTheCoreSays) {
  EXPECT_EQ(widget_.size(), QSize(178, 35));
  EXPECT_EQ(At(20, 17), kRed);
  EXPECT_EQ(At(36, 7), kThumb);
  EXPECT_EQ(At(35, 17), kGround);
  widget_.Core().Start();
  player_.Show(177);  // thumb's left edge at the track end, 154 pixels
  EXPECT_EQ(At(20, 17), kGreen);
  EXPECT_EQ(At(154, 7), kThumb);
  EXPECT_EQ(At(168, 26), kThumb);
  EXPECT_EQ(At(153, 17), kGround);
}

TEST_F(SliderWidgetTest, DraggingTheThumbSeeksAndReports) {
  testing::Press(widget_, {40, 15});
  testing::Move(widget_, {400, 15});
  testing::Release(widget_, {400, 15});
  EXPECT_EQ(reported_, std::vector<int32_t>{177});
  ASSERT_EQ(player_.seeks.size(), 1u);
  EXPECT_EQ(player_.seeks[0].frame, 176);
  EXPECT_EQ(At(160, 17), kThumb);
}

TEST_F(SliderWidgetTest, ClickingTheTrackSeeksWithoutMovingTheThumb) {
  testing::Press(widget_, {96, 15}, Qt::RightButton);
  testing::Release(widget_, {96, 15}, Qt::RightButton);
  // (96 - 36) pixels = 900 twips = 90 frames.
  EXPECT_EQ(reported_, std::vector<int32_t>{90});
  EXPECT_EQ(At(36, 7), kThumb);
}

}  // namespace
}  // namespace orvane::qt
