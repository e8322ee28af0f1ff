// The window-procedure hook of a docked form: hands the messages that matter
// to its TAppBar and everything else to the form's own procedure.
#pragma once

#include <cstdint>

#include "core/docking/window_api.h"

namespace orvane {

class AppBarForm;
class TAppBar;

// One hook holds one window: hooking a second window forgets the first. The
// program keeps one for its whole life; the bar is not owned, and the hook
// keeps it after UnhookWindow.
class CBAppBar : public WindowProcedure {
 public:
  explicit CBAppBar(WindowApi& windows) : windows_(windows) {}

  // Puts AppBarWindowProc in front of the form's window procedure.
  void HookWindow(AppBarForm& form, TAppBar& bar);
  // Gives the window its own procedure back. Only after HookWindow.
  void UnhookWindow();

  // Some messages go to the bar before the form's own procedure, and those
  // answered there never reach it; activation, position changes and hit
  // tests go to the bar after it.
  intptr_t AppBarWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);

  intptr_t Call(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) override {
    return AppBarWindowProc(window, message, wParam, lParam);
  }

 private:
  WindowApi& windows_;
  WindowHandle HookedWindow = 0;
  TAppBar* HookedBar = nullptr;
  WindowProcedure* PreviousWindowProc = nullptr;
};

}  // namespace orvane
