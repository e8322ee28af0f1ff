// A thin wrapper over an xcb connection for the docking adapters: atoms,
// 32-bit properties, window states, the screen's size and monitors, the
// windows on it and the pointer. Sizes and places are the screen's own pixels.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/docking/app_bar_types.h"

namespace orvane::qt {

class X11Connection {
 public:
  // connection stays owned by the caller.
  X11Connection(xcb_connection_t* connection, int screenNumber);
  // The connection of the running QGuiApplication; empty when Qt runs on
  // another platform (Wayland, offscreen), which has none.
  static std::optional<X11Connection> OfApplication();

  xcb_connection_t* Raw() const { return connection_; }
  xcb_window_t Root() const { return screen_->root; }
  int ScreenNumber() const { return screenNumber_; }
  // The screen's width and height, read from the server each time: they
  // change with its modes.
  PixelPoint ScreenSize();
  // The monitors RandR reports, the primary one first; empty without RandR 1.5.
  std::vector<PixelRect> Monitors();
  // The current desktop's work area as the window manager publishes it;
  // empty when it publishes none.
  PixelRect WorkArea();

  xcb_atom_t Atom(const std::string& name);
  // The 32-bit values of a property (CARDINAL, ATOM, WINDOW...); empty when it is missing.
  std::vector<uint32_t> Values(xcb_window_t window, const std::string& property);
  // The same property of many windows, asked for all at once.
  std::vector<std::vector<uint32_t>> ValuesOfEach(const std::vector<xcb_window_t>& windows,
                                                  const std::string& property);
  void SetValues(xcb_window_t window, const std::string& property, xcb_atom_t type,
                 const std::vector<uint32_t>& values);
  void Delete(xcb_window_t window, const std::string& property);

  // Adds or removes one _NET_WM_STATE atom: through the window manager on a
  // mapped window, on the property itself on an unmapped one.
  void SetNetWmState(xcb_window_t window, const std::string& state, bool on);
  bool HasNetWmState(xcb_window_t window, const std::string& state);
  // Puts the window on a virtual desktop, the same two ways.
  void SetDesktop(xcb_window_t window, uint32_t desktop);

  bool Mapped(xcb_window_t window);
  // Return once the window manager has let go of an unmapped window, or has
  // mapped a window, or after a second without that.
  void WaitUntilWithdrawn(xcb_window_t window);
  void WaitUntilMapped(xcb_window_t window);
  // The mapped windows of the top three levels below the root: top-level
  // windows (override-redirect menus and tips left out), and what window
  // managers put in their frames, clients and their own panels alike.
  std::vector<xcb_window_t> MappedTopWindows();
  // Where the window itself stands on the screen, its frame left out; empty
  // when it is gone.
  PixelRect ScreenRect(xcb_window_t window);

  struct PointerState {
    PixelPoint position;
    uint16_t mask = 0;  // XCB_KEY_BUT_MASK_* bits
  };
  PointerState Pointer();

  // Adds events of window to what this client receives.
  void WatchEvents(xcb_window_t window, uint32_t eventMask);
  void WatchProperties(xcb_window_t window) { WatchEvents(window, XCB_EVENT_MASK_PROPERTY_CHANGE); }
  // Asks RandR for this client's screen and monitor changes on the root window.
  void WatchScreenChanges();
  // The event type of RandR's first event, 0 without RandR.
  uint8_t RandrFirstEvent();
  void Flush() { xcb_flush(connection_); }

 private:
  void SendToRoot(xcb_window_t window, const std::string& type, std::vector<uint32_t> data);

  xcb_connection_t* connection_;
  xcb_screen_t* screen_ = nullptr;
  int screenNumber_;
  std::map<std::string, xcb_atom_t> atoms_;
  bool randrVersionSent_ = false;
};

}  // namespace orvane::qt
