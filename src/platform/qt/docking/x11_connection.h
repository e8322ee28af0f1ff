// A thin wrapper over an xcb connection for the docking adapters: atoms,
// 32-bit properties, window states and the screen's size.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace orvane::qt {

class X11Connection {
 public:
  // connection stays owned by the caller.
  X11Connection(xcb_connection_t* connection, int screenNumber);
  // The connection of the running QGuiApplication on the xcb platform.
  static X11Connection OfApplication();

  xcb_connection_t* Raw() const { return connection_; }
  xcb_window_t Root() const { return screen_->root; }
  int ScreenNumber() const { return screenNumber_; }
  int32_t ScreenWidth() const { return screen_->width_in_pixels; }
  int32_t ScreenHeight() const { return screen_->height_in_pixels; }

  xcb_atom_t Atom(const std::string& name);
  // The 32-bit values of a property (CARDINAL, ATOM, WINDOW...); empty when it is missing.
  std::vector<uint32_t> Values(xcb_window_t window, const std::string& property);
  void SetValues(xcb_window_t window, const std::string& property, xcb_atom_t type,
                 const std::vector<uint32_t>& values);
  void Delete(xcb_window_t window, const std::string& property);

  // Adds or removes one _NET_WM_STATE atom: through the window manager on a
  // mapped window, on the property itself on an unmapped one.
  void SetNetWmState(xcb_window_t window, const std::string& state, bool on);
  bool HasNetWmState(xcb_window_t window, const std::string& state);

  // Adds PropertyNotify events of window to what this client receives.
  void WatchProperties(xcb_window_t window);
  void Flush() { xcb_flush(connection_); }

 private:
  bool Mapped(xcb_window_t window);

  xcb_connection_t* connection_;
  xcb_screen_t* screen_ = nullptr;
  int screenNumber_;
  std::map<std::string, xcb_atom_t> atoms_;
};

}  // namespace orvane::qt
