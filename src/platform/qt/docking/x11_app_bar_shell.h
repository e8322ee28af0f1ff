// The desktop shell of a bar on an EWMH window manager: registration marks a
// dock window, reserved space is its strut, the free space is the screen
// minus the other docks' struts, each edge's auto-hide slot is an X selection,
// and changes of the work area or of the active window's full-screen state
// come back as the bar's notification messages.
#pragma once

#include <QAbstractNativeEventFilter>
#include <functional>
#include <map>
#include <vector>

#include "core/docking/app_bar_shell.h"
#include "core/docking/dock_space.h"
#include "platform/qt/docking/x11_connection.h"

namespace orvane::qt {

class X11AppBarShell : public AppBarShell, public QAbstractNativeEventFilter {
 public:
  // Hands a notification to a bar's window; called on the user-interface
  // thread while Qt reads X events, so it should queue rather than dispatch.
  using PostMessage =
      std::function<void(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)>;

  // Notifications need connection to be the application's own.
  X11AppBarShell(X11Connection connection, PostMessage post);
  ~X11AppBarShell() override;

  uint64_t Send(AppBarMessageCode message, AppBarData& data) override;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  EdgeStruts OtherStruts(WindowHandle self);
  void WriteStrut(WindowHandle window, const DockStrut& strut);
  xcb_atom_t AutoHideSelection(uint32_t edge);
  WindowHandle AutoHideBar(uint32_t edge);
  void WorkAreaMayHaveChanged();
  void ActiveWindowMayHaveChanged();
  void FullScreenMayHaveChanged();
  void Notify(uint32_t code, intptr_t lParam);

  X11Connection x_;
  PostMessage post_;
  std::map<WindowHandle, uint32_t> bars_;  // registered bars and their notification messages
  std::vector<uint32_t> workArea_;
  xcb_window_t activeWindow_ = XCB_WINDOW_NONE;
  bool fullScreen_ = false;
};

}  // namespace orvane::qt
