// Dispatch of the docked form's window messages.
#include "core/docking/cb_app_bar.h"

#include <cassert>

#include "core/docking/app_bar.h"
#include "core/docking/app_bar_data.h"
#include "core/docking/app_bar_form.h"

namespace orvane {

namespace {
// Marks a message that no handler has answered.
constexpr intptr_t kUnanswered = -1;
}  // namespace

void CBAppBar::HookWindow(AppBarForm& form, TAppBar& bar) {
  HookedWindow = form.Handle();
  HookedBar = &bar;
  PreviousWindowProc = windows_.SetWindowProcedure(HookedWindow, this);
}

void CBAppBar::UnhookWindow() {
  assert(PreviousWindowProc != nullptr && "UnhookWindow before HookWindow");
  windows_.SetWindowProcedure(HookedWindow, PreviousWindowProc);
}

intptr_t CBAppBar::AppBarWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam,
                                    intptr_t lParam) {
  TAppBar& bar = *HookedBar;
  intptr_t result = kUnanswered;
  switch (message) {
    case window_message::kGetMinMaxInfo:
      bar.OnGetMinMaxInfo(lParam);
      result = 0;
      break;
    case window_message::kNcMouseMove:
      bar.OnNcMouseMove();
      break;
    case window_message::kTimer:
      bar.OnTimer();
      break;
    case window_message::kSizing:
      result = bar.OnSizing(wParam, lParam);
      break;
    case window_message::kMoving:
      result = bar.OnMoving(lParam);
      break;
    case window_message::kEnterSizeMove:
      bar.OnEnterSizeMove();
      result = 0;
      break;
    case window_message::kExitSizeMove:
      bar.OnExitSizeMove();
      result = 0;
      break;
    case AppBarNotifyMessage:
      result = bar.OnAppBarNotify(wParam, lParam);
      break;
    default:
      break;
  }

  if (result == kUnanswered) {
    result = windows_.CallWindowProcedure(PreviousWindowProc, window, message, wParam, lParam);
  }

  switch (message) {
    case window_message::kActivate:
      bar.OnActivate(wParam);
      break;
    case window_message::kWindowPosChanged:
      bar.OnWindowPosChanged();
      break;
    case window_message::kNcHitTest:
      bar.OnNcHitTest(lParam, result);
      break;
    default:
      break;
  }
  return result;
}

}  // namespace orvane
