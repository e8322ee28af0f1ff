// The desktop shell of a bar on an EWMH window manager.
#include "platform/qt/docking/x11_app_bar_shell.h"

#include <QCoreApplication>
#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <memory>
#include <string>

namespace orvane::qt {

namespace {
constexpr size_t kStrutValues = 12;  // _NET_WM_STRUT_PARTIAL

// _NET_WM_STRUT_PARTIAL lists depths, then start and end pairs, each in the
// order left, right, top, bottom.
size_t StrutOrder(AppBarPlace edge) {
  switch (edge) {
    case AppBarPlace::EdgeLeft: return 0;
    case AppBarPlace::EdgeRight: return 1;
    case AppBarPlace::EdgeTop: return 2;
    case AppBarPlace::EdgeBottom: return 3;
    case AppBarPlace::EdgeNone:
    case AppBarPlace::EdgeFloat: break;
  }
  assert(false && "a strut lies on an edge");
  return 0;
}
}  // namespace

X11AppBarShell::X11AppBarShell(X11Connection connection, PostMessage post)
    : x_(connection), post_(std::move(post)) {
  x_.WatchProperties(x_.Root());
  workArea_ = x_.Values(x_.Root(), "_NET_WORKAREA");
  QCoreApplication::instance()->installNativeEventFilter(this);
}

X11AppBarShell::~X11AppBarShell() {
  QCoreApplication::instance()->removeNativeEventFilter(this);
}

uint64_t X11AppBarShell::Send(AppBarMessageCode message, AppBarData& data) {
  const auto window = static_cast<xcb_window_t>(data.hWnd);
  const auto edge = static_cast<AppBarPlace>(data.uEdge);
  uint64_t result = 0;
  switch (message) {
    case AppBarMessageCode::New:
      x_.SetValues(window, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM,
                   {x_.Atom("_NET_WM_WINDOW_TYPE_DOCK")});
      result = bars_.emplace(data.hWnd, data.uCallbackMessage).second ? 1 : 0;
      break;
    case AppBarMessageCode::Remove:
      WriteStrut(data.hWnd, {});
      bars_.erase(data.hWnd);
      result = 1;
      break;
    case AppBarMessageCode::QueryPos:
    case AppBarMessageCode::SetPos:
      data.rc = FreeDockRect(data.rc, edge, OtherStruts(data.hWnd), x_.ScreenWidth(),
                             x_.ScreenHeight());
      if (message == AppBarMessageCode::SetPos) {
        WriteStrut(data.hWnd, StrutOfDockedRect(data.rc, edge, x_.ScreenWidth(), x_.ScreenHeight()));
      }
      break;
    case AppBarMessageCode::GetAutoHideBar:
      result = AutoHideBar(data.uEdge);
      break;
    case AppBarMessageCode::SetAutoHideBar: {
      if (data.uEdge > 3) break;
      const WindowHandle holder = AutoHideBar(data.uEdge);
      const bool claim = data.lParam != AppBarRelease;
      if (claim && holder != 0 && holder != data.hWnd) break;
      if (!claim && holder != data.hWnd) break;
      xcb_set_selection_owner(x_.Raw(), claim ? window : xcb_window_t{XCB_WINDOW_NONE},
                              AutoHideSelection(data.uEdge), XCB_CURRENT_TIME);
      result = AutoHideBar(data.uEdge) == (claim ? data.hWnd : 0) ? 1 : 0;
      break;
    }
    case AppBarMessageCode::Activate:
    case AppBarMessageCode::WindowPosChanged:
      // The window manager stacks and tracks docks by itself.
      break;
  }
  x_.Flush();
  return result;
}

EdgeStruts X11AppBarShell::OtherStruts(WindowHandle self) {
  EdgeStruts others;
  for (const uint32_t window : x_.Values(x_.Root(), "_NET_CLIENT_LIST")) {
    if (window == self) continue;
    std::vector<uint32_t> strut = x_.Values(window, "_NET_WM_STRUT_PARTIAL");
    if (strut.size() < 4) strut = x_.Values(window, "_NET_WM_STRUT");
    if (strut.size() < 4) continue;
    // Both properties start with left, right, top, bottom.
    AddStrut(others, {static_cast<int32_t>(strut[0]), static_cast<int32_t>(strut[2]),
                      static_cast<int32_t>(strut[1]), static_cast<int32_t>(strut[3])});
  }
  return others;
}

void X11AppBarShell::WriteStrut(WindowHandle window, const DockStrut& strut) {
  const auto id = static_cast<xcb_window_t>(window);
  if (strut.Depth == 0) {
    x_.Delete(id, "_NET_WM_STRUT_PARTIAL");
    x_.Delete(id, "_NET_WM_STRUT");
    return;
  }
  std::vector<uint32_t> values(kStrutValues, 0);
  const size_t order = StrutOrder(strut.Edge);
  values[order] = static_cast<uint32_t>(strut.Depth);
  values[4 + 2 * order] = static_cast<uint32_t>(strut.Start);
  values[5 + 2 * order] = static_cast<uint32_t>(strut.End);
  if (x_.Values(id, "_NET_WM_STRUT_PARTIAL") == values) return;
  x_.SetValues(id, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL, values);
  x_.SetValues(id, "_NET_WM_STRUT", XCB_ATOM_CARDINAL, {values.begin(), values.begin() + 4});
}

xcb_atom_t X11AppBarShell::AutoHideSelection(uint32_t edge) {
  return x_.Atom("_ORVANE_AUTOHIDE_BAR_S" + std::to_string(x_.ScreenNumber()) + "_E" +
                 std::to_string(edge));
}

WindowHandle X11AppBarShell::AutoHideBar(uint32_t edge) {
  if (edge > 3) return 0;
  auto* reply = xcb_get_selection_owner_reply(
      x_.Raw(), xcb_get_selection_owner(x_.Raw(), AutoHideSelection(edge)), nullptr);
  const WindowHandle owner = reply ? reply->owner : 0;
  std::free(reply);
  return owner;
}

bool X11AppBarShell::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
  const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
  if (change->window == x_.Root() && change->atom == x_.Atom("_NET_WORKAREA")) {
    WorkAreaMayHaveChanged();
  } else if (change->window == x_.Root() && change->atom == x_.Atom("_NET_ACTIVE_WINDOW")) {
    ActiveWindowMayHaveChanged();
  } else if (change->window == activeWindow_ && change->atom == x_.Atom("_NET_WM_STATE")) {
    FullScreenMayHaveChanged();
  }
  return false;
}

void X11AppBarShell::WorkAreaMayHaveChanged() {
  std::vector<uint32_t> workArea = x_.Values(x_.Root(), "_NET_WORKAREA");
  if (workArea == workArea_) return;
  workArea_ = std::move(workArea);
  Notify(AppBarNotification::PosChanged, 0);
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
  Notify(AppBarNotification::FullScreenApp, fullScreen ? 1 : 0);
}

void X11AppBarShell::Notify(uint32_t code, intptr_t lParam) {
  for (const auto& [window, message] : bars_) post_(window, message, code, lParam);
}

}  // namespace orvane::qt
