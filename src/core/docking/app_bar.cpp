// TAppBar's properties, its messages to the shell and where a docked bar stands.
#include "core/docking/app_bar.h"

#include <cassert>

#include "core/docking/app_bar_form.h"
#include "core/docking/app_bar_shell.h"

namespace orvane {

TAppBar::TAppBar(AppBarPorts ports)
    : ports_(ports),
      screenWidth_(ports.windows.SystemMetric(SystemMetricIndex::ScreenWidth)),
      screenHeight_(ports.windows.SystemMetric(SystemMetricIndex::ScreenHeight)) {
  MaxFloatWidth = screenWidth_;
  MaxFloatHeight = screenHeight_;
  MaxDockedHeight = screenHeight_ / 2;
  MaxDockedWidth = screenWidth_ / 2;
}

AppBarPlace TAppBar::Edge() const {
  return ProposedEdge != AppBarPlace::EdgeNone ? ProposedEdge : place_;
}

WindowHandle TAppBar::Window() {
  assert(HostForm != nullptr && "the bar has no form before Extends");
  return HostForm->Handle();
}

uint64_t TAppBar::AppBarMessage(AppBarMessageCode message, int32_t edge, int32_t lParam,
                                PixelRect* rect) {
  AppBarData data;
  data.hWnd = Window();
  data.uEdge = static_cast<uint32_t>(edge);
  data.lParam = lParam;
  if (rect != nullptr) data.rc = *rect;
  const uint64_t result = ports_.shell.Send(message, data);
  if (rect != nullptr) *rect = data.rc;
  return result;
}

AppBarPlace TAppBar::GetAutoHideEdge() {
  for (const AppBarPlace edge : kScreenEdges) {
    if (AppBarMessage(AppBarMessageCode::GetAutoHideBar, static_cast<int32_t>(edge), 0) ==
        Window()) {
      return edge;
    }
  }
  return AppBarPlace::EdgeNone;
}

void TAppBar::QueryDockedRect(AppBarPlace edge, PixelRect& rect) {
  if (edge == AppBarPlace::EdgeFloat) return;
  rect = {0, 0, ports_.windows.SystemMetric(SystemMetricIndex::ScreenWidth),
          ports_.windows.SystemMetric(SystemMetricIndex::ScreenHeight)};
  if (!AutoHide) {
    AppBarMessage(AppBarMessageCode::QueryPos, static_cast<int32_t>(edge), 0, &rect);
  }
  switch (edge) {
    case AppBarPlace::EdgeLeft: rect.Right = rect.Left + DockedWidth; break;
    case AppBarPlace::EdgeTop: rect.Bottom = rect.Top + DockedHeight; break;
    case AppBarPlace::EdgeRight: rect.Left = rect.Right - DockedWidth; break;
    case AppBarPlace::EdgeBottom: rect.Top = rect.Bottom - DockedHeight; break;
    case AppBarPlace::EdgeNone:
    case AppBarPlace::EdgeFloat: break;
  }
}

bool TAppBar::AdjustAutoHideRect(bool show, PixelRect& rect) {
  const AppBarPlace edge = Edge();
  if (!AutoHide || !IsRealEdge(edge)) return false;
  WindowApi& windows = ports_.windows;
  const int32_t w = rect.Width();
  const int32_t h = rect.Height();
  const int32_t screenWidth = windows.SystemMetric(SystemMetricIndex::ScreenWidth);
  const int32_t screenHeight = windows.SystemMetric(SystemMetricIndex::ScreenHeight);
  // A hidden bar keeps a strip two borders deep on the screen.
  const int32_t stripWidth = 2 * windows.SystemMetric(SystemMetricIndex::BorderWidth);
  const int32_t stripHeight = 2 * windows.SystemMetric(SystemMetricIndex::BorderHeight);
  int32_t x = 0;
  int32_t y = 0;
  switch (edge) {
    case AppBarPlace::EdgeLeft:
      if (!show) x = stripWidth - w;
      break;
    case AppBarPlace::EdgeTop:
      if (!show) y = stripHeight - h;
      break;
    case AppBarPlace::EdgeRight:
      x = show ? screenWidth - w : screenWidth - stripWidth;
      break;
    case AppBarPlace::EdgeBottom:
      y = show ? screenHeight - h : screenHeight - stripHeight;
      break;
    case AppBarPlace::EdgeNone:
    case AppBarPlace::EdgeFloat: break;
  }
  rect = {x, y, x + w, y + h};
  return true;
}

intptr_t TAppBar::OnAppBarNotify(uintptr_t code, intptr_t lParam) {
  switch (code) {
    case AppBarNotification::PosChanged:
      // An auto-hide bar reserves nothing, and a floating one stands where the user put it.
      if (!AutoHide && Edge() != AppBarPlace::EdgeFloat) UpdateBar();
      break;
    case AppBarNotification::FullScreenApp:
      FullScreenAppOpen = lParam != 0;
      UpdateBar();
      break;
    default:
      break;
  }
  return 0;
}

void TAppBar::OnActivate(uintptr_t wParam) {
  // Only plain deactivation counts: a minimized flag in the high half makes wParam nonzero.
  if (wParam == 0) SlideAutoHide(false);
  AppBarMessage(AppBarMessageCode::Activate, kAppBarNoEdge, 0);
}

void TAppBar::OnWindowPosChanged() {
  AppBarMessage(AppBarMessageCode::WindowPosChanged, kAppBarNoEdge, 0);
}

}  // namespace orvane
