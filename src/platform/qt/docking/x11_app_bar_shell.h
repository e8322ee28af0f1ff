// The desktop shell of a bar on an EWMH window manager: a bar on an edge is a
// dock window on every virtual desktop and a floating one an ordinary window,
// reserved space is its strut, the free space is its edge's monitor less the
// strips every other top-level window's strut and the window manager's work
// area hold, each edge's auto-hide slot is an X selection, and changes of the
// screen, its monitors, the other docks or the active window's full-screen
// state come back as the bar's notification messages.
#pragma once

#include <QAbstractNativeEventFilter>
#include <functional>
#include <map>
#include <set>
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
  struct Bar {
    uint32_t message = 0;              // the notification message
    std::vector<uint32_t> ownType;     // its window type before it docked
    bool docked = false;               // on an edge, as a dock window
    DeskSpace desk;                    // the desk as it was when it last heard of a change
  };
  // What the screen holds now, for any bar to take its view from.
  struct Screen {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<PixelRect> monitors;
    std::vector<WindowStrip> strips;
    PixelRect workArea;  // of the current desktop; empty when none is published
  };

  Screen ReadScreen();
  static DeskSpace DeskFor(const Screen& screen, WindowHandle bar);
  std::vector<WindowStrip> ReadStrips(int32_t width, int32_t height);
  void WriteStrut(WindowHandle window, const DockStrut& strut);
  // A docked bar is a dock window on every desktop; a floating one goes back
  // to the window type it had, on the current desktop.
  void SetDocked(WindowHandle window, bool docked);
  xcb_atom_t AutoHideSelection(uint32_t edge);
  WindowHandle AutoHideBar(uint32_t edge);
  void DeskMayHaveChanged();
  void ActiveWindowMayHaveChanged();
  void FullScreenMayHaveChanged();
  void Notify(uint32_t code, intptr_t lParam);
  // Whether an X event can change the space docks leave.
  bool ChangesTheDesk(const xcb_generic_event_t& event);

  X11Connection x_;
  PostMessage post_;
  std::map<WindowHandle, Bar> bars_;
  std::set<xcb_window_t> watched_;   // windows whose struts this shell follows
  xcb_window_t activeWindow_ = XCB_WINDOW_NONE;
  bool fullScreen_ = false;
};

}  // namespace orvane::qt
