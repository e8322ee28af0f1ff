// The desktop shell of a bar on an EWMH window manager.
#include "platform/qt/docking/x11_app_bar_shell.h"

#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <string>

#include "platform/qt/docking/managed_window.h"

namespace orvane::qt {

namespace {
constexpr size_t kStrutValues = 12;  // _NET_WM_STRUT_PARTIAL
constexpr uint32_t kAllDesktops = 0xFFFFFFFF;
// Property changes and the end of the root window and of every window that
// might hold a strut. Not the root's substructure: every client message sent
// to the root would reach Qt too, which warns about each.
constexpr uint32_t kWatched = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;

// Struts list depths, then (in the partial one) start and end pairs, each in
// the order left, right, top, bottom.
constexpr AppBarPlace kStrutEdges[] = {AppBarPlace::EdgeLeft, AppBarPlace::EdgeRight,
                                       AppBarPlace::EdgeTop, AppBarPlace::EdgeBottom};

size_t StrutOrder(AppBarPlace edge) {
  const auto* found = std::find(std::begin(kStrutEdges), std::end(kStrutEdges), edge);
  assert(found != std::end(kStrutEdges) && "a strut lies on an edge");
  return static_cast<size_t>(found - std::begin(kStrutEdges));
}

}  // namespace

X11AppBarShell::X11AppBarShell(X11Connection connection, AppBarRegistry::Post post)
    : x_(connection), registry_(*this, *this, std::move(post)) {
  x_.WatchEvents(x_.Root(), kWatched);
  x_.WatchScreenChanges();
  x_.Flush();
  QCoreApplication::instance()->installNativeEventFilter(this);
}

X11AppBarShell::~X11AppBarShell() {
  QCoreApplication::instance()->removeNativeEventFilter(this);
}

uint64_t X11AppBarShell::Send(AppBarMessageCode message, AppBarData& data) {
  const uint64_t result = registry_.Send(message, data);
  x_.Flush();
  return result;
}

DeskReading X11AppBarShell::Read(WindowHandle) {
  DeskReading reading;
  const PixelPoint size = x_.ScreenSize();
  reading.screenWidth = size.X;
  reading.screenHeight = size.Y;
  reading.monitors = x_.Monitors();
  reading.strips = ReadStrips(size.X, size.Y);
  reading.workArea = x_.WorkArea();
  return reading;
}

void X11AppBarShell::Reserve(WindowHandle bar, AppBarPlace place, const DockStrut& strut) {
  WriteStrut(bar, strut);
  if (place == AppBarPlace::EdgeNone) {
    ownTypes_.erase(bar);
    return;
  }
  SetDocked(bar, IsRealEdge(place));
}

std::vector<WindowStrip> X11AppBarShell::ReadStrips(int32_t width, int32_t height) {
  // Panels that the window manager draws itself reserve space too, without
  // being in its client list: every mapped window near the top counts. A
  // new one shows in the work area or the client list.
  std::vector<xcb_window_t> windows = x_.MappedTopWindows();
  for (const uint32_t client : x_.Values(x_.Root(), "_NET_CLIENT_LIST")) {
    if (std::find(windows.begin(), windows.end(), client) == windows.end()) windows.push_back(client);
  }
  std::set<xcb_window_t> seen(windows.begin(), windows.end());
  for (const xcb_window_t window : windows) {
    if (watched_.count(window) == 0) x_.WatchEvents(window, kWatched);
  }
  watched_ = std::move(seen);

  const auto partial = x_.ValuesOfEach(windows, "_NET_WM_STRUT_PARTIAL");
  const auto whole = x_.ValuesOfEach(windows, "_NET_WM_STRUT");
  std::vector<WindowStrip> strips;
  for (size_t i = 0; i < windows.size(); ++i) {
    const bool hasPartial = partial[i].size() >= kStrutValues;
    const std::vector<uint32_t>& values = hasPartial ? partial[i] : whole[i];
    if (values.size() < 4) continue;
    PixelRect place;
    bool placeRead = false;
    for (size_t order = 0; order < 4; ++order) {
      const auto depth = static_cast<int32_t>(values[order]);
      if (depth <= 0) continue;
      const AppBarPlace edge = kStrutEdges[order];
      DockStrut strut = WholeEdgeStrut(edge, depth, width, height);
      if (hasPartial) {
        strut.start = static_cast<int32_t>(values[4 + 2 * order]);
        strut.end = static_cast<int32_t>(values[5 + 2 * order]);
      }
      if (!placeRead) {
        place = x_.ScreenRect(windows[i]);
        placeRead = true;
      }
      strut.againstEdge = StandsAgainst(place, edge, width, height);
      strips.push_back({windows[i], strut});
    }
  }
  return strips;
}

void X11AppBarShell::WriteStrut(WindowHandle window, const DockStrut& strut) {
  const auto id = static_cast<xcb_window_t>(window);
  if (strut.depth == 0) {
    x_.Delete(id, "_NET_WM_STRUT_PARTIAL");
    x_.Delete(id, "_NET_WM_STRUT");
    return;
  }
  std::vector<uint32_t> values(kStrutValues, 0);
  const size_t order = StrutOrder(strut.edge);
  values[order] = static_cast<uint32_t>(strut.depth);
  values[4 + 2 * order] = static_cast<uint32_t>(strut.start);
  values[5 + 2 * order] = static_cast<uint32_t>(strut.end);
  if (x_.Values(id, "_NET_WM_STRUT_PARTIAL") == values) return;
  x_.SetValues(id, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL, values);
  x_.SetValues(id, "_NET_WM_STRUT", XCB_ATOM_CARDINAL, {values.begin(), values.begin() + 4});
}

void X11AppBarShell::SetDocked(WindowHandle window, bool docked) {
  const auto id = static_cast<xcb_window_t>(window);
  auto ownType = ownTypes_.find(window);
  if (ownType == ownTypes_.end()) {
    std::vector<uint32_t> type = x_.Values(id, "_NET_WM_WINDOW_TYPE");
    if (type.empty()) type = {x_.Atom("_NET_WM_WINDOW_TYPE_NORMAL")};
    ownType = ownTypes_.emplace(window, std::move(type)).first;
  }
  const std::vector<uint32_t> type =
      docked ? std::vector<uint32_t>{x_.Atom("_NET_WM_WINDOW_TYPE_DOCK")} : ownType->second;
  if (x_.Values(id, "_NET_WM_WINDOW_TYPE") != type) {
    // Window managers read a window's type when they take it up.
    QWidget* widget = QWidget::find(static_cast<WId>(id));
    const bool shown = widget != nullptr && widget->isVisible();
    if (shown) HideManagedWindow(*widget, x_);
    x_.SetValues(id, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM, type);
    if (shown) ShowManagedWindow(*widget, x_);
  }
  const std::vector<uint32_t> current = x_.Values(x_.Root(), "_NET_CURRENT_DESKTOP");
  x_.SetDesktop(id, docked ? kAllDesktops : (current.empty() ? 0 : current[0]));
}

xcb_atom_t X11AppBarShell::AutoHideSelection(AppBarPlace edge) {
  return x_.Atom("_ORVANE_AUTOHIDE_BAR_S" + std::to_string(x_.ScreenNumber()) + "_E" +
                 std::to_string(static_cast<int32_t>(edge)));
}

WindowHandle X11AppBarShell::Holder(AppBarPlace edge) {
  auto* reply = xcb_get_selection_owner_reply(
      x_.Raw(), xcb_get_selection_owner(x_.Raw(), AutoHideSelection(edge)), nullptr);
  const WindowHandle owner = reply ? reply->owner : 0;
  std::free(reply);
  return owner;
}

bool X11AppBarShell::Give(AppBarPlace edge, WindowHandle window) {
  // Window 0 is XCB_WINDOW_NONE: nobody holds the selection.
  xcb_set_selection_owner(x_.Raw(), static_cast<xcb_window_t>(window), AutoHideSelection(edge),
                          XCB_CURRENT_TIME);
  return Holder(edge) == window;
}

bool X11AppBarShell::ChangesTheDesk(const xcb_generic_event_t& event) {
  const uint8_t type = event.response_type & 0x7F;
  switch (type) {
    case XCB_PROPERTY_NOTIFY: {
      const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
      if (change.atom == x_.Atom("_NET_WM_STRUT") || change.atom == x_.Atom("_NET_WM_STRUT_PARTIAL")) {
        return true;
      }
      return change.window == x_.Root() &&
             (change.atom == x_.Atom("_NET_WORKAREA") || change.atom == x_.Atom("_NET_CLIENT_LIST") ||
              change.atom == x_.Atom("_NET_CURRENT_DESKTOP"));
    }
    // Of a window this shell watches, since it might hold a strut.
    case XCB_UNMAP_NOTIFY:
    case XCB_DESTROY_NOTIFY:
      return true;
    case XCB_CONFIGURE_NOTIFY:
      return reinterpret_cast<const xcb_configure_notify_event_t&>(event).window == x_.Root();
    default: {
      // RandR: the screen's size or its monitors changed.
      const uint8_t randr = x_.RandrFirstEvent();
      return randr != 0 && (type == randr || type == randr + 1);
    }
  }
}

bool X11AppBarShell::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto& event = *static_cast<const xcb_generic_event_t*>(message);
  const uint8_t type = event.response_type & 0x7F;
  if (type == XCB_PROPERTY_NOTIFY) {
    const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
    if (change.window == x_.Root() && change.atom == x_.Atom("_NET_ACTIVE_WINDOW")) {
      ActiveWindowMayHaveChanged();
    } else if (change.window == activeWindow_ && change.atom == x_.Atom("_NET_WM_STATE")) {
      FullScreenMayHaveChanged();
    }
  } else if (type == XCB_MAP_NOTIFY) {
    // A window manager that takes a dock up afresh forgets its desktops.
    const xcb_window_t window = reinterpret_cast<const xcb_map_notify_event_t&>(event).window;
    if (IsRealEdge(registry_.PlaceOf(window))) {
      x_.SetDesktop(window, kAllDesktops);
      x_.Flush();
    }
  }
  if (ChangesTheDesk(event)) registry_.DeskMayHaveChanged();
  return false;
}

void X11AppBarShell::ActiveWindowMayHaveChanged() {
  const std::vector<uint32_t> active = x_.Values(x_.Root(), "_NET_ACTIVE_WINDOW");
  const xcb_window_t window = active.empty() ? xcb_window_t{XCB_WINDOW_NONE} : active[0];
  if (window == activeWindow_) return;
  activeWindow_ = window;
  // Follow the active window's state: it may turn full-screen while active.
  if (window != XCB_WINDOW_NONE) x_.WatchProperties(window);
  FullScreenMayHaveChanged();
}

void X11AppBarShell::FullScreenMayHaveChanged() {
  const bool fullScreen = activeWindow_ != XCB_WINDOW_NONE &&
                          x_.HasNetWmState(activeWindow_, "_NET_WM_STATE_FULLSCREEN");
  if (fullScreen == fullScreen_) return;
  fullScreen_ = fullScreen;
  registry_.NotifyAll(AppBarNotification::FullScreenApp, fullScreen ? 1 : 0);
}

}  // namespace orvane::qt
