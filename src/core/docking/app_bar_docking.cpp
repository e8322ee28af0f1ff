// TAppBar's docking: attaching to a form, the docking routine that runs when
// the place is set, the slide, and the window styles that go with a place.
#include "core/docking/app_bar.h"

#include <algorithm>
#include <cassert>

#include "core/basics/rounding.h"
#include "core/docking/app_bar_form.h"
#include "core/docking/cb_app_bar.h"
#include "core/docking/form_twips.h"
#include "core/basics/clock.h"
#include "core/system/message_boxes.h"

namespace orvane {

namespace {
constexpr uint32_t kCaptionAndSystemMenu = kWindowStyleCaption | kWindowStyleSysMenu;

int32_t EdgeNumber(AppBarPlace place) { return static_cast<int32_t>(place); }

// Truncating integer division of a twip value by a twips-per-pixel factor,
// both first rounded to whole numbers.
int32_t TwipsToPixels(double twips, double twipsPerPixel) {
  const int32_t divisor = RoundHalfEven(twipsPerPixel);
  assert(divisor != 0 && "twips per pixel rounds to 0");
  return RoundHalfEven(twips) / divisor;
}
}  // namespace

void TAppBar::Extends(AppBarForm& form) {
  HostForm = &form;
  ports_.hook.HookWindow(form, *this);
  Attach();
}

void TAppBar::Attach() {
  const TwipRect placement = HostForm->Placement();
  const double x = ports_.windows.TwipsPerPixelX();
  const double y = ports_.windows.TwipsPerPixelY();
  FloatLeft = TwipsToPixels(placement.Left, x);
  FloatTop = TwipsToPixels(placement.Top, y);
  FloatRight = TwipsToPixels(placement.Left + placement.Width, x);
  FloatBottom = TwipsToPixels(placement.Top + placement.Height, y);

  AppBarMessage(AppBarMessageCode::New, kAppBarNoEdge, 0);
  UpdateBar();

  // A docked bar is never minimised, maximised or restored.
  for (const uint32_t command :
       {system_command::kRestore, system_command::kMinimize, system_command::kMaximize}) {
    ports_.windows.DeleteSystemMenuItem(Window(), command);
  }
}

void TAppBar::Detach() {
  SetEdge(AppBarPlace::EdgeNone);
  ports_.hook.UnhookWindow();
}

void TAppBar::UpdateBar() { SetEdge(Edge()); }

void TAppBar::SetEdge(AppBarPlace place) {
  const AppBarPlace autoHideEdge = GetAutoHideEdge();
  if (autoHideEdge != AppBarPlace::EdgeNone) {
    AppBarMessage(AppBarMessageCode::SetAutoHideBar, EdgeNumber(autoHideEdge), kAppBarRelease);
  }
  place_ = place;

  WindowApi& windows = ports_.windows;
  switch (place) {
    case AppBarPlace::EdgeNone:
      AppBarMessage(AppBarMessageCode::Remove, kAppBarNoEdge, 0);
      break;
    case AppBarPlace::EdgeFloat: {
      PixelRect nothing;
      AppBarMessage(AppBarMessageCode::SetPos, kAppBarNoEdge, 0, &nothing);
      PlaceForm({FloatLeft, FloatTop, FloatRight, FloatBottom});
      break;
    }
    case AppBarPlace::EdgeLeft:
    case AppBarPlace::EdgeTop:
    case AppBarPlace::EdgeRight:
    case AppBarPlace::EdgeBottom: {
      // The slot is claimed whatever AutoHide says; a refusal only matters to an auto-hide bar.
      const bool granted =
          AppBarMessage(AppBarMessageCode::SetAutoHideBar, EdgeNumber(Edge()), kAppBarClaim) != 0;
      if (!granted && AutoHide) {
        AutoHide = false;
        ShowAutoHideConflict();
      }
      PixelRect rect;
      QueryDockedRect(Edge(), rect);
      if (AutoHide) {
        // An auto-hide bar reserves nothing; its edge goes as 0.
        PixelRect nothing;
        AppBarMessage(AppBarMessageCode::SetPos, 0, 0, &nothing);
      } else {
        AppBarMessage(AppBarMessageCode::SetPos, EdgeNumber(place), 0, &rect);
      }
      AdjustAutoHideRect(BarShown, rect);
      SlideWindowTo(rect);
      break;
    }
  }

  ZOrder insertAfter = ZOrder::NotTopmost;
  if (AlwaysOnTop) insertAfter = FullScreenAppOpen ? ZOrder::Bottom : ZOrder::Topmost;
  windows.SetWindowPos(Window(), insertAfter, 0, 0, 0, 0,
                       swp::kNoSize | swp::kNoMove | swp::kNoActivate);
  AppBarMessage(AppBarMessageCode::Activate, kAppBarNoEdge, 0);
  UpdateCaptionStyle(Dragging::No, place);
  UpdateTaskbarButton(place);
  UpdateAutoHideTimer();
}

void TAppBar::UpdateTaskbarButton(AppBarPlace place) {
  auto button = [this](bool shown) {
    ChangeWindowLong(WindowLongIndex::ExStyle, shown ? 0 : kWindowExStyleAppWindow,
                     shown ? kWindowExStyleAppWindow : 0, 0, HideAround::Yes);
  };
  switch (TaskbarButton) {
    case TaskbarButtonAlways:
      button(true);
      break;
    case TaskbarButtonNever:
      button(false);
      break;
    case TaskbarButtonWhenFloating:
      if (place == AppBarPlace::EdgeFloat) {
        button(true);
      } else if (place != AppBarPlace::EdgeNone) {
        button(false);
      }
      break;
    default:
      break;
  }
}

void TAppBar::SlideWindowTo(const PixelRect& rect) {
  WindowApi& windows = ports_.windows;
  const WindowHandle window = Window();
  const bool full = windows.DragFullWindows();
  const PixelRect cur = windows.GetWindowRect(window);
  // A window not yet on the screen is placed: a slide nobody sees would only
  // hold back its first appearance.
  if (cur != rect && SlideEffect && full && windows.IsWindowVisible(window)) {
    const int64_t start = ports_.clock.NowMilliseconds();
    const int64_t end = start + SlideDuration;
    for (int64_t now = start; now < end; now = ports_.clock.NowMilliseconds()) {
      const auto t = static_cast<int32_t>(now - start);
      const int32_t x = cur.Left - (cur.Left - rect.Left) * t / SlideDuration;
      const int32_t y = cur.Top - (cur.Top - rect.Top) * t / SlideDuration;
      const int32_t w = cur.Width() - (cur.Width() - rect.Width()) * t / SlideDuration;
      const int32_t h = cur.Height() - (cur.Height() - rect.Height()) * t / SlideDuration;
      windows.SetWindowPos(window, ZOrder::Top, x, y, w, h,
                           swp::kNoZOrder | swp::kNoActivate | swp::kFrameChanged);
      windows.UpdateWindow(window);
      ports_.clock.SleepUntil(std::min(now + kSlideFrameInterval, end));
    }
  }
  PlaceForm(rect);
}

void TAppBar::PlaceForm(const PixelRect& rect) {
  HostForm->SetPlacement(
      FormTwips(rect, ports_.windows.TwipsPerPixelX(), ports_.windows.TwipsPerPixelY()));
}

bool TAppBar::ChangeWindowLong(WindowLongIndex index, uint32_t clearBits, uint32_t setBits,
                               uint32_t swpFlags, HideAround hideAround) {
  WindowApi& windows = ports_.windows;
  const WindowHandle window = Window();
  const uint32_t old = windows.GetWindowLong(window, index);
  const uint32_t changed = (old & ~clearBits) | setBits;
  if (changed == old) return false;
  if (hideAround == HideAround::Yes) windows.ShowWindow(window, ShowCommand::Hide);
  windows.SetWindowLong(window, index, changed);
  if (hideAround == HideAround::Yes) windows.ShowWindow(window, ShowCommand::Show);
  if (swpFlags != 0) {
    windows.SetWindowPos(window, ZOrder::Top, 0, 0, 0, 0,
                         swpFlags | swp::kNoSize | swp::kNoMove | swp::kNoZOrder | swp::kNoActivate);
  }
  return true;
}

void TAppBar::UpdateCaptionStyle(Dragging dragging, AppBarPlace place) {
  // With only an outline drawn while dragging, the frame would change under a still window.
  if (dragging == Dragging::Yes && !ports_.windows.DragFullWindows()) return;
  const bool floating = place == AppBarPlace::EdgeFloat;
  ChangeWindowLong(WindowLongIndex::Style, floating ? 0 : kCaptionAndSystemMenu,
                   floating ? kCaptionAndSystemMenu : 0, swp::kFrameChanged, HideAround::No);
}

void TAppBar::ShowAutoHideConflict() {
  ports_.boxes.Show(
      "There is already an auto hidden window on this edge.\n\r"
      "Only one auto hidden window is allowed on each edge.",
      MessageBoxIcon::Information, MessageBoxButtons::Ok, HostForm->Caption());
}

}  // namespace orvane
