// TAppBar under the user's hand: the place a drag proposes, the rectangle
// shown while it goes on, what its end keeps, sizing steps and limits, and
// which parts of the window move or size it.
#include "core/docking/app_bar.h"

#include <cstdlib>

namespace orvane {

namespace {
int32_t AllowedBit(AppBarPlace edge) {
  switch (edge) {
    case AppBarPlace::EdgeLeft: return AllowLeft;
    case AppBarPlace::EdgeTop: return AllowTop;
    case AppBarPlace::EdgeRight: return AllowRight;
    case AppBarPlace::EdgeBottom: return AllowBottom;
    case AppBarPlace::EdgeNone:
    case AppBarPlace::EdgeFloat: break;
  }
  return 0;
}

bool OnAnEdge(AppBarPlace place) {
  return TAppBar::IsLeftOrRight(place) || TAppBar::IsTopOrBottom(place);
}

// The size nearest to length in whole steps above minimum, halves going up;
// a step of 0 keeps length.
int32_t InSteps(int32_t length, int32_t minimum, int32_t step) {
  if (step == 0) return length;
  return minimum + step * ((length - minimum + step / 2) / step);
}

// A floating bar's sizing border without the directions it cannot size in.
intptr_t FloatingSizingCode(intptr_t code, bool fixedWidth, bool fixedHeight) {
  if (fixedWidth && fixedHeight) return hit_test::kBorder;
  if (fixedWidth) {
    switch (code) {
      case hit_test::kLeft:
      case hit_test::kRight: return hit_test::kBorder;
      case hit_test::kTopLeft:
      case hit_test::kTopRight: return hit_test::kTop;
      case hit_test::kBottomLeft:
      case hit_test::kBottomRight: return hit_test::kBottom;
      default: return code;
    }
  }
  if (fixedHeight) {
    switch (code) {
      case hit_test::kTop:
      case hit_test::kBottom: return hit_test::kBorder;
      case hit_test::kTopLeft:
      case hit_test::kBottomLeft: return hit_test::kLeft;
      case hit_test::kTopRight:
      case hit_test::kBottomRight: return hit_test::kRight;
      default: return code;
    }
  }
  return code;
}
}  // namespace

bool TAppBar::IsLeftOrRight(AppBarPlace place) {
  return place == AppBarPlace::EdgeLeft || place == AppBarPlace::EdgeRight;
}

bool TAppBar::IsTopOrBottom(AppBarPlace place) {
  return place == AppBarPlace::EdgeTop || place == AppBarPlace::EdgeBottom;
}

void TAppBar::OnEnterSizeMove() { ProposedEdge = Edge(); }

AppBarPlace TAppBar::ProposedPlace(PixelPoint pt) {
  const bool control = ports_.windows.GetKeyState(virtual_key::kControl) < 0;
  if (control && (AllowedEdges & AllowFloat) != 0) return AppBarPlace::EdgeFloat;
  return EdgeFromPoint(AllowedEdges, pt);
}

AppBarPlace TAppBar::EdgeFromPoint(int32_t flags, PixelPoint pt) {
  WindowApi& windows = ports_.windows;
  const bool floatAllowed = (flags & AllowFloat) != 0;
  if (floatAllowed) {
    PixelRect work = windows.GetWorkArea();
    const int32_t dx = windows.SystemMetric(SystemMetricIndex::VScrollWidth);
    const int32_t dy = windows.SystemMetric(SystemMetricIndex::HScrollHeight);
    work = {work.Left + dx, work.Top + dy, work.Right - dx, work.Bottom - dy};
    if ((flags & (AllowLeft | AllowRight | AllowTop | AllowBottom)) == 0 || PointInRect(work, pt)) {
      return AppBarPlace::EdgeFloat;
    }
  }
  // The screen's diagonals, with its aspect ratio, part it into one triangle
  // per edge; a point on a diagonal goes to the left or right edge.
  const int32_t cx = windows.SystemMetric(SystemMetricIndex::ScreenWidth);
  const int32_t cy = windows.SystemMetric(SystemMetricIndex::ScreenHeight);
  const auto dx = static_cast<int16_t>(pt.X - cx / 2);
  const auto dy = static_cast<int16_t>(pt.Y - cy / 2);
  AppBarPlace edge;
  if (int64_t{std::abs(dy)} * cx <= int64_t{std::abs(dx)} * cy) {
    edge = dx < 0 ? AppBarPlace::EdgeLeft : AppBarPlace::EdgeRight;
  } else {
    edge = dy < 0 ? AppBarPlace::EdgeTop : AppBarPlace::EdgeBottom;
  }
  if ((flags & AllowedBit(edge)) != 0) return edge;
  return floatAllowed ? AppBarPlace::EdgeFloat : place_;
}

intptr_t TAppBar::OnMoving(intptr_t lParam) {
  PixelRect& rc = *reinterpret_cast<PixelRect*>(lParam);
  const PixelPoint pt = CursorPos();
  const AppBarPlace state = ProposedPlace(pt);
  if (ProposedEdge != AppBarPlace::EdgeFloat && state == AppBarPlace::EdgeFloat) {
    // Turning into floating: the saved size, centred under the pointer, its top at the pointer.
    const int32_t w = FloatRight - FloatLeft;
    const int32_t h = FloatBottom - FloatTop;
    rc.Left = pt.X - w / 2;
    rc.Top = pt.Y;
    rc.Right = rc.Left + w;
    rc.Bottom = pt.Y + h;
  }
  ProposedEdge = state;
  QueryDockedRect(state, rc);
  UpdateCaptionStyle(Dragging::Yes, state);
  return 0;
}

void TAppBar::OnExitSizeMove() {
  const AppBarPlace p = ProposedEdge;
  ProposedEdge = AppBarPlace::EdgeNone;
  WindowApi& windows = ports_.windows;
  const PixelRect wr = windows.GetWindowRect(Window());
  if (p == place_) {
    if (IsLeftOrRight(p)) DockedWidth = wr.Width();
    if (IsTopOrBottom(p)) DockedHeight = wr.Height();
  }
  if (p == AppBarPlace::EdgeFloat) {
    if (place_ == AppBarPlace::EdgeFloat) {
      FloatLeft = wr.Left;
      FloatTop = wr.Top;
      FloatRight = wr.Right;
      FloatBottom = wr.Bottom;
    } else {
      // Leaving an edge: a bar as large as the work area keeps its saved floating size.
      int32_t w = wr.Width();
      int32_t h = wr.Height();
      const PixelRect work = windows.GetWorkArea();
      if (!(h < work.Height() && w < work.Width())) {
        w = FloatRight - FloatLeft;
        h = FloatBottom - FloatTop;
      }
      FloatLeft = wr.Left;
      FloatTop = wr.Top;
      FloatRight = wr.Left + w;
      FloatBottom = wr.Top + h;
    }
  }
  SetEdge(p);
}

intptr_t TAppBar::OnSizing(uintptr_t wParam, intptr_t lParam) {
  PixelRect& rc = *reinterpret_cast<PixelRect*>(lParam);
  const bool floating = place_ == AppBarPlace::EdgeFloat;
  const int32_t minW = floating ? MinFloatWidth : MinDockedWidth;
  const int32_t minH = floating ? MinFloatHeight : MinDockedHeight;
  const int32_t w = InSteps(rc.Width(), minW, HorzSizeInc);
  const int32_t h = InSteps(rc.Height(), minH, VertSizeInc);
  // The dragged side moves; the opposite one stays.
  const auto left = [&] { rc.Left = rc.Right - w; };
  const auto right = [&] { rc.Right = rc.Left + w; };
  const auto top = [&] { rc.Top = rc.Bottom - h; };
  const auto bottom = [&] { rc.Bottom = rc.Top + h; };
  switch (wParam) {
    case sizing_side::kLeft: left(); break;
    case sizing_side::kRight: right(); break;
    case sizing_side::kTop: top(); break;
    case sizing_side::kTopLeft: left(); top(); break;
    case sizing_side::kTopRight: top(); right(); break;
    case sizing_side::kBottom: bottom(); break;
    case sizing_side::kBottomLeft: bottom(); left(); break;
    case sizing_side::kBottomRight: bottom(); right(); break;
    default: break;
  }
  return 0;
}

intptr_t TAppBar::OnGetMinMaxInfo(intptr_t lParam) {
  MinMaxInfo& info = *reinterpret_cast<MinMaxInfo*>(lParam);
  const AppBarPlace place = Edge();
  if (place == AppBarPlace::EdgeFloat) {
    info.minTrackSize = {MinFloatWidth, MinFloatHeight};
    info.maxTrackSize = {MaxFloatWidth, MaxFloatHeight};
    return 0;
  }
  WindowApi& windows = ports_.windows;
  info.minTrackSize = {MinDockedWidth, MinDockedHeight};
  info.maxTrackSize = {windows.SystemMetric(SystemMetricIndex::ScreenWidth),
                       windows.SystemMetric(SystemMetricIndex::ScreenHeight)};
  if (!IsTopOrBottom(place)) info.maxTrackSize.X = MaxDockedWidth;
  if (!IsLeftOrRight(place)) info.maxTrackSize.Y = MaxDockedHeight;
  return 0;
}

void TAppBar::OnNcHitTest(intptr_t lParam, intptr_t& result) {
  WindowApi& windows = ports_.windows;
  const int32_t x = static_cast<int32_t>(lParam & 0x7FFF);
  const int32_t y = static_cast<int32_t>((lParam >> 16) & 0x7FFF);
  const int32_t primary = windows.SystemMetric(SystemMetricIndex::SwapButton) != 0
                              ? virtual_key::kRightButton
                              : virtual_key::kLeftButton;
  const bool down = windows.GetAsyncKeyState(primary) < 0;
  // A press on the form's own inside moves the whole window, as on a caption.
  if (result == hit_test::kClient && down) result = hit_test::kCaption;

  if (!hit_test::IsSizingBorder(result)) return;
  const AppBarPlace edge = Edge();
  if (edge == AppBarPlace::EdgeFloat) {
    result = FloatingSizingCode(result, HorzSizeInc == 0, VertSizeInc == 0);
    return;
  }
  if (!OnAnEdge(edge)) return;
  if ((IsLeftOrRight(edge) && HorzSizeInc == 0) || (IsTopOrBottom(edge) && VertSizeInc == 0)) {
    result = hit_test::kBorder;
    return;
  }
  // A docked bar sizes only at its inner border, beyond its inside on that side.
  const PixelRect client = windows.GetClientRect(Window());
  const PixelPoint topLeft = windows.ClientToScreen(Window(), {client.Left, client.Top});
  const PixelPoint bottomRight = windows.ClientToScreen(Window(), {client.Right, client.Bottom});
  intptr_t inner = hit_test::kBorder;
  switch (edge) {
    case AppBarPlace::EdgeLeft:
      if (x > bottomRight.X) inner = hit_test::kRight;
      break;
    case AppBarPlace::EdgeTop:
      if (y > bottomRight.Y) inner = hit_test::kBottom;
      break;
    case AppBarPlace::EdgeRight:
      if (x < topLeft.X) inner = hit_test::kLeft;
      break;
    case AppBarPlace::EdgeBottom:
      if (y < topLeft.Y) inner = hit_test::kTop;
      break;
    case AppBarPlace::EdgeNone:
    case AppBarPlace::EdgeFloat: break;
  }
  result = inner;
}

}  // namespace orvane
