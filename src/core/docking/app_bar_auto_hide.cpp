// TAppBar's auto-hide: what slides a bar that hides on its edge in and out.
#include "core/docking/app_bar.h"

namespace orvane {

void TAppBar::SlideAutoHide(bool show) {
  PixelRect rect = ports_.windows.GetWindowRect(Window());
  BarShown = true;
  if (AdjustAutoHideRect(show, rect)) {
    BarShown = show;
    SlideWindowTo(rect);
  }
  UpdateAutoHideTimer();
}

void TAppBar::OnNcMouseMove() { SlideAutoHide(true); }

void TAppBar::OnTimer() {
  WindowApi& windows = ports_.windows;
  // An active bar stays shown wherever the pointer is.
  if (windows.GetActiveWindow() == Window()) return;
  const PixelPoint pt = CursorPos();
  PixelRect rect = windows.GetWindowRect(Window());
  const int32_t dx = 2 * windows.SystemMetric(SystemMetricIndex::DoubleClickWidth);
  const int32_t dy = 2 * windows.SystemMetric(SystemMetricIndex::DoubleClickHeight);
  rect = {rect.Left - dx, rect.Top - dy, rect.Right + dx, rect.Bottom + dy};
  if (!PointInRect(rect, pt)) SlideAutoHide(false);
}

PixelPoint TAppBar::CursorPos() {
  const uint32_t position = ports_.windows.GetMessagePos();
  return {static_cast<int32_t>(position & 0x7FFF), static_cast<int32_t>((position >> 16) & 0x7FFF)};
}

bool TAppBar::PointInRect(const PixelRect& rect, PixelPoint pt) {
  return rect.Left <= pt.X && pt.X <= rect.Right && rect.Top <= pt.Y && pt.Y <= rect.Bottom;
}

void TAppBar::UpdateAutoHideTimer() {
  const AppBarPlace edge = Edge();
  const bool wanted = AutoHide && BarShown && IsRealEdge(edge);
  if (wanted == autoHideTimerRunning_) return;
  autoHideTimerRunning_ = wanted;
  if (wanted) {
    ports_.windows.SetTimer(Window(), kAutoHideTimer, kAutoHideTimerMilliseconds);
  } else {
    ports_.windows.KillTimer(Window(), kAutoHideTimer);
  }
}

}  // namespace orvane
