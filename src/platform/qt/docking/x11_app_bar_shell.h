// The desktop shell of a bar on an EWMH window manager: a bar on an edge is a
// dock window on every virtual desktop and a floating one an ordinary window,
// reserved space is its strut, the free space is its edge's monitor less the
// strips every other top-level window's strut and the window manager's work
// area hold, each edge's auto-hide slot is an X selection, and changes of the
// screen, its monitors, the other docks or the active window's full-screen
// state come back as the bar's notification messages.
#pragma once

#include <QAbstractNativeEventFilter>
#include <map>
#include <set>
#include <vector>

#include "core/docking/app_bar_registry.h"
#include "platform/qt/docking/x11_connection.h"

namespace orvane::qt {

class X11AppBarShell : public AppBarShell,
                       public QAbstractNativeEventFilter,
                       private AppBarDesk,
                       private AutoHideSlots {
 public:
  // Notifications need connection to be the application's own. post is
  // called on the user-interface thread while Qt reads X events, so it
  // should queue rather than dispatch.
  X11AppBarShell(X11Connection connection, AppBarRegistry::Post post);
  ~X11AppBarShell() override;

  uint64_t Send(AppBarMessageCode message, AppBarData& data) override;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  DeskReading Read(WindowHandle bar) override;
  void Reserve(WindowHandle bar, AppBarPlace place, const DockStrut& strut) override;
  WindowHandle Holder(AppBarPlace edge) override;
  bool Give(AppBarPlace edge, WindowHandle window) override;

  std::vector<WindowStrip> ReadStrips(int32_t width, int32_t height);
  void WriteStrut(WindowHandle window, const DockStrut& strut);
  // A docked bar is a dock window on every desktop; a floating one goes back
  // to the window type it had, on the current desktop.
  void SetDocked(WindowHandle window, bool docked);
  xcb_atom_t AutoHideSelection(AppBarPlace edge);
  void ActiveWindowMayHaveChanged();
  void FullScreenMayHaveChanged();
  // Whether an X event can change the space docks leave.
  bool ChangesTheDesk(const xcb_generic_event_t& event);

  X11Connection x_;
  AppBarRegistry registry_;
  // Each bar's window type from before it first docked, to go back to when it floats.
  std::map<WindowHandle, std::vector<uint32_t>> ownTypes_;
  std::set<xcb_window_t> watched_;   // windows whose struts this shell follows
  xcb_window_t activeWindow_ = XCB_WINDOW_NONE;
  bool fullScreen_ = false;
};

}  // namespace orvane::qt
