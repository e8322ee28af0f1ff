// The modal move and size loop of a window that draws its own frame.
#include "core/docking/move_size_loop.h"

#include <algorithm>

namespace orvane {

namespace {
// How far along a sizing border from a corner sizes at that corner.
constexpr int32_t kCornerGrip = 16;

bool Inside(const PixelRect& rect, PixelPoint point) {
  return rect.Left <= point.X && point.X < rect.Right && rect.Top <= point.Y && point.Y < rect.Bottom;
}

bool SizesLeft(uintptr_t side) {
  return side == sizing_side::kLeft || side == sizing_side::kTopLeft || side == sizing_side::kBottomLeft;
}
bool SizesRight(uintptr_t side) {
  return side == sizing_side::kRight || side == sizing_side::kTopRight ||
         side == sizing_side::kBottomRight;
}
bool SizesTop(uintptr_t side) {
  return side == sizing_side::kTop || side == sizing_side::kTopLeft || side == sizing_side::kTopRight;
}
bool SizesBottom(uintptr_t side) {
  return side == sizing_side::kBottom || side == sizing_side::kBottomLeft ||
         side == sizing_side::kBottomRight;
}
}  // namespace

bool MoveSizeLoop::Begin(PixelPoint point) {
  const intptr_t hit = windows_.SendMessage(window_, window_message::kNcHitTest, 0,
                                            static_cast<intptr_t>(PackPoint(point)));
  if (hit == hit_test::kCaption) {
    mode_ = Mode::Moving;
  } else if (hit_test::IsSizingBorder(hit)) {
    mode_ = Mode::Sizing;
    side_ = static_cast<uintptr_t>(hit - 9);
  } else {
    return false;
  }
  start_ = point;
  last_ = point;
  startRect_ = windows_.GetWindowRect(window_);
  rect_ = startRect_;
  windows_.SendMessage(window_, window_message::kEnterSizeMove, 0, 0);
  if (mode_ == Mode::Sizing) {
    limits_ = {};
    limits_.minTrackSize = {1, 1};
    limits_.maxTrackSize = {windows_.SystemMetric(SystemMetricIndex::ScreenWidth),
                            windows_.SystemMetric(SystemMetricIndex::ScreenHeight)};
    windows_.SendMessage(window_, window_message::kGetMinMaxInfo, 0,
                         reinterpret_cast<intptr_t>(&limits_));
  }
  return true;
}

PixelRect MoveSizeLoop::Sized(PixelPoint offset) const {
  PixelRect rect = startRect_;
  if (SizesLeft(side_)) rect.Left += offset.X;
  if (SizesRight(side_)) rect.Right += offset.X;
  if (SizesTop(side_)) rect.Top += offset.Y;
  if (SizesBottom(side_)) rect.Bottom += offset.Y;
  // Within the track sizes, the side that is not dragged stays.
  const int32_t width = std::clamp(rect.Width(), limits_.minTrackSize.X,
                                   std::max(limits_.minTrackSize.X, limits_.maxTrackSize.X));
  const int32_t height = std::clamp(rect.Height(), limits_.minTrackSize.Y,
                                    std::max(limits_.minTrackSize.Y, limits_.maxTrackSize.Y));
  if (SizesLeft(side_)) {
    rect.Left = rect.Right - width;
  } else {
    rect.Right = rect.Left + width;
  }
  if (SizesTop(side_)) {
    rect.Top = rect.Bottom - height;
  } else {
    rect.Bottom = rect.Top + height;
  }
  return rect;
}

void MoveSizeLoop::Track(PixelPoint point) {
  switch (mode_) {
    case Mode::Idle:
      return;
    case Mode::Moving: {
      // The rectangle moves on from where the window last went, so a
      // rectangle WM_MOVING changed to (a bar turning to floating under the
      // pointer) keeps moving with the pointer.
      const int32_t dx = point.X - last_.X;
      const int32_t dy = point.Y - last_.Y;
      rect_ = {rect_.Left + dx, rect_.Top + dy, rect_.Right + dx, rect_.Bottom + dy};
      windows_.SendMessage(window_, window_message::kMoving, 0, reinterpret_cast<intptr_t>(&rect_));
      break;
    }
    case Mode::Sizing:
      // The size follows the whole way the pointer went, so steps that round
      // each size do not hold the border back.
      rect_ = Sized({point.X - start_.X, point.Y - start_.Y});
      windows_.SendMessage(window_, window_message::kSizing, side_, reinterpret_cast<intptr_t>(&rect_));
      break;
  }
  last_ = point;
  windows_.SetWindowPos(window_, ZOrder::Top, rect_.Left, rect_.Top, rect_.Width(), rect_.Height(),
                        swp::kNoZOrder | swp::kNoActivate);
}

void MoveSizeLoop::End() {
  if (mode_ == Mode::Idle) return;
  mode_ = Mode::Idle;
  windows_.SendMessage(window_, window_message::kExitSizeMove, 0, 0);
}

intptr_t DefaultNcHitTest(WindowApi& windows, WindowHandle window, PixelPoint point) {
  const PixelRect outer = windows.GetWindowRect(window);
  if (!Inside(outer, point)) return hit_test::kNowhere;
  const PixelRect inside = windows.GetClientRect(window);
  const PixelPoint topLeft = windows.ClientToScreen(window, {inside.Left, inside.Top});
  const PixelPoint bottomRight = windows.ClientToScreen(window, {inside.Right, inside.Bottom});
  const PixelRect client{topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y};
  if (Inside(client, point)) return hit_test::kClient;
  if ((windows.GetWindowLong(window, WindowLongIndex::Style) & kWindowStyleThickFrame) == 0) {
    return hit_test::kBorder;
  }
  bool left = point.X < client.Left;
  bool right = point.X >= client.Right;
  bool top = point.Y < client.Top;
  bool bottom = point.Y >= client.Bottom;
  if ((left || right) && !(top || bottom)) {
    top = point.Y < outer.Top + kCornerGrip;
    bottom = !top && point.Y >= outer.Bottom - kCornerGrip;
  } else if ((top || bottom) && !(left || right)) {
    left = point.X < outer.Left + kCornerGrip;
    right = !left && point.X >= outer.Right - kCornerGrip;
  }
  if (top) return left ? hit_test::kTopLeft : right ? hit_test::kTopRight : hit_test::kTop;
  if (bottom) return left ? hit_test::kBottomLeft : right ? hit_test::kBottomRight : hit_test::kBottom;
  return left ? hit_test::kLeft : hit_test::kRight;
}

}  // namespace orvane
