// TAppBar makes a form a desktop toolbar: registered with the shell, docked
// against an edge of the screen with its strip of the desktop reserved, or
// floating as an ordinary captioned window.
#pragma once

#include <cstdint>

#include "core/docking/app_bar_data.h"
#include "core/docking/app_bar_types.h"
#include "core/docking/window_api.h"

namespace orvane {

class AppBarForm;
class AppBarShell;
class CBAppBar;
class Clock;
class MessageBoxes;

// The ports a bar works through; the bar owns none of them.
struct AppBarPorts {
  AppBarShell& shell;
  WindowApi& windows;
  Clock& clock;
  MessageBoxes& boxes;
  CBAppBar& hook;
};

enum class HideAround { No, Yes };
enum class Dragging { No, Yes };

// All rectangles are screen pixels; the form's placement is in twips. Setting
// a property other than Edge only stores it: it takes effect at the next
// docking (UpdateBar, SetEdge, the end of a move). Values are not validated.
// Everything runs on the user-interface thread.
class TAppBar {
 public:
  // Reads the screen size once, for the size limits.
  explicit TAppBar(AppBarPorts ports);

  int32_t AllowedEdges = AllowAll;  // AllowedEdge bits the user may move the bar to
  int32_t HorzSizeInc = 1;          // width step of user sizing; 0: fixed
  int32_t VertSizeInc = 1;          // height step of user sizing; 0: fixed
  bool AutoHide = false;
  bool AlwaysOnTop = true;
  bool SlideEffect = true;          // placements and auto-hide are animated
  int32_t DockedHeight = 188;       // of a bar on the top or bottom edge
  int32_t DockedWidth = 188;        // of a bar on the left or right edge
  int32_t FloatLeft = 0;            // the floating rectangle, set by Extends
  int32_t FloatTop = 0;
  int32_t FloatRight = 0;
  int32_t FloatBottom = 0;
  int32_t MinFloatWidth = 0;
  int32_t MinFloatHeight = 0;
  int32_t MaxFloatWidth;            // screen width
  int32_t MaxFloatHeight;           // screen height
  int32_t MinDockedHeight = 0;
  int32_t MaxDockedHeight;          // half the screen height
  int32_t MinDockedWidth = 0;
  int32_t MaxDockedWidth;           // half the screen width
  int32_t TaskbarButton = TaskbarButtonWhenFloating;  // a TaskbarButtonMode

  // The place a move in progress proposes, else the stored place.
  AppBarPlace Edge() const;
  // Stores the place and docks the form there: shell registration, reserved
  // space, placement (animated), z-order, caption and taskbar button. Only
  // after Extends.
  void SetEdge(AppBarPlace place);

  // Hooks form's window procedure and docks it at the stored place (the
  // right edge unless changed). Set other properties first.
  void Extends(AppBarForm& form);
  // Gives the edge back to the shell and unhooks the window, which stays
  // where it is. Call before the form's window is destroyed.
  void Detach();
  // Docks again at the place Edge() reads, for changed properties or space.
  void UpdateBar();

  // Handlers of the window's messages, called by the hook.
  intptr_t OnAppBarNotify(uintptr_t code, intptr_t lParam);
  // Deactivation (wParam 0 exactly) slides an auto-hide bar out.
  void OnActivate(uintptr_t wParam);
  void OnWindowPosChanged();
  // The pointer over the window's frame, where a hidden bar's strip lies,
  // slides an auto-hide bar in.
  void OnNcMouseMove();
  // Slides an auto-hide bar out once another window is active and the
  // pointer has left the bar's neighbourhood.
  void OnTimer();
  // Size limits: floating ones while floating, docked ones on an edge (a left
  // or right bar at most MaxDockedWidth wide and screen-high, a top or bottom
  // one screen-wide and at most MaxDockedHeight high). lParam: a MinMaxInfo*.
  intptr_t OnGetMinMaxInfo(intptr_t lParam);
  // Rounds the size being dragged to whole steps above the minimum, halves
  // up, moving only the dragged side. lParam: the PixelRect*.
  intptr_t OnSizing(uintptr_t wParam, intptr_t lParam);
  // Proposes a place from the pointer and turns the proposed rectangle into
  // the one the bar would have there. lParam: the PixelRect*.
  intptr_t OnMoving(intptr_t lParam);
  void OnEnterSizeMove();
  // Docks at the place the move proposed, keeping a docked bar's new width or
  // height and a floating bar's new rectangle.
  void OnExitSizeMove();
  // A primary-button press on the form's inside moves the window; a floating
  // bar sizes only along the steps it has, a docked one only at its inner
  // border.
  void OnNcHitTest(intptr_t lParam, intptr_t& result);

  // Routines the handlers share.

  // Sends message about the form's window; with rect, rect goes to the shell
  // and comes back as the shell changed it. Returns the shell's result.
  uint64_t AppBarMessage(AppBarMessageCode message, int32_t edge, int32_t lParam,
                         PixelRect* rect = nullptr);
  // The first edge (left, top, right, bottom) whose auto-hide bar is the
  // form's window, or EdgeNone.
  AppBarPlace GetAutoHideEdge();
  // rect becomes what a bar docked on edge occupies: the space the shell
  // leaves free there (the whole screen for an auto-hide bar), cut to
  // DockedWidth or DockedHeight. EdgeFloat and EdgeNone leave rect alone.
  void QueryDockedRect(AppBarPlace edge, PixelRect& rect);
  // For an auto-hide bar on an edge, moves rect to the bar's shown place, or
  // its hidden one (a strip two borders deep left on screen), and returns
  // true. Otherwise returns false and leaves rect alone.
  bool AdjustAutoHideRect(bool show, PixelRect& rect);
  // Places the form at rect, animated over 400 ms when it moves, SlideEffect
  // is on and windows are dragged whole. Blocks until it is there.
  void SlideWindowTo(const PixelRect& rect);
  // Clears and sets bits of a window long; returns whether it changed.
  // swpFlags other than 0 refresh the frame with those flags.
  bool ChangeWindowLong(WindowLongIndex index, uint32_t clearBits, uint32_t setBits, uint32_t swpFlags,
                        HideAround hideAround);
  // Caption and system menu on while floating, off elsewhere; left alone
  // while the user drags with only an outline drawn.
  void UpdateCaptionStyle(Dragging dragging, AppBarPlace place);

  // Slides an auto-hide bar on an edge in or out. Any other bar only counts
  // as shown from then on.
  void SlideAutoHide(bool show);
  // The pointer's position when the message being handled was sent, each
  // coordinate cut to 15 bits: a point left of or above the screen comes out
  // far right or far down.
  PixelPoint CursorPos();
  // Whether pt lies in rect, its right and bottom boundaries included.
  static bool PointInRect(const PixelRect& rect, PixelPoint pt);
  // Floating while Ctrl is held (if floating is allowed), else as EdgeFromPoint.
  AppBarPlace ProposedPlace(PixelPoint pt);
  // Floating inside the work area less a scroll bar's size all round (if
  // flags allow floating); otherwise the edge of the screen's quarter, cut
  // along the diagonals, that pt lies in. A place flags do not allow gives
  // floating if allowed, else the stored place.
  AppBarPlace EdgeFromPoint(int32_t flags, PixelPoint pt);
  static bool IsLeftOrRight(AppBarPlace place);
  static bool IsTopOrBottom(AppBarPlace place);

 private:
  static constexpr int32_t SlideDuration = 400;  // milliseconds
  // A slide's frames come no faster than the screen shows them.
  static constexpr int32_t kSlideFrameInterval = 16;  // milliseconds
  // The check that slides a shown auto-hide bar out runs on this timer.
  static constexpr uintptr_t kAutoHideTimer = 1;
  static constexpr uint32_t kAutoHideTimerMilliseconds = 250;

  void Attach();
  void ShowAutoHideConflict();
  void UpdateTaskbarButton(AppBarPlace place);
  // Runs the auto-hide timer exactly while an auto-hide bar stands shown on an edge.
  void UpdateAutoHideTimer();
  // Sets the form's twip placement to rect, at once.
  void PlaceForm(const PixelRect& rect);
  WindowHandle Window();

  AppBarPorts ports_;
  int32_t screenWidth_;
  int32_t screenHeight_;
  AppBarPlace place_ = AppBarPlace::EdgeRight;

  AppBarForm* HostForm = nullptr;
  AppBarPlace ProposedEdge = AppBarPlace::EdgeNone;
  bool FullScreenAppOpen = false;
  bool BarShown = false;
  bool autoHideTimerRunning_ = false;
};

}  // namespace orvane
