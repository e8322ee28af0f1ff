// A thin wrapper over an xcb connection for the docking adapters.
#include "platform/qt/docking/x11_connection.h"

#include <QGuiApplication>
#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <memory>

namespace orvane::qt {

namespace {
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Own(T* reply) {
  return Reply<T>(reply, &std::free);
}

// _NET_WM_STATE client message actions.
constexpr uint32_t kStateRemove = 0;
constexpr uint32_t kStateAdd = 1;
constexpr uint32_t kSourceApplication = 1;
}  // namespace

X11Connection::X11Connection(xcb_connection_t* connection, int screenNumber)
    : connection_(connection), screenNumber_(screenNumber) {
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
  screen_ = screens.data;
  assert(screen_ != nullptr && "no such X screen");
}

X11Connection X11Connection::OfApplication() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  assert(x11 != nullptr && "the docking adapters need the xcb platform");
  // Qt keeps its windows on the display's default screen.
  return X11Connection(x11->connection(), 0);
}

xcb_atom_t X11Connection::Atom(const std::string& name) {
  const auto known = atoms_.find(name);
  if (known != atoms_.end()) return known->second;
  auto reply = Own(xcb_intern_atom_reply(
      connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(name.size()), name.c_str()),
      nullptr));
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  atoms_[name] = atom;
  return atom;
}

std::vector<uint32_t> X11Connection::Values(xcb_window_t window, const std::string& property) {
  auto reply = Own(xcb_get_property_reply(
      connection_,
      xcb_get_property(connection_, 0, window, Atom(property), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
      nullptr));
  if (!reply || reply->format != 32) return {};
  const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

void X11Connection::SetValues(xcb_window_t window, const std::string& property, xcb_atom_t type,
                              const std::vector<uint32_t>& values) {
  xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, Atom(property), type, 32,
                      static_cast<uint32_t>(values.size()), values.data());
}

void X11Connection::Delete(xcb_window_t window, const std::string& property) {
  xcb_delete_property(connection_, window, Atom(property));
}

bool X11Connection::Mapped(xcb_window_t window) {
  auto reply = Own(xcb_get_window_attributes_reply(
      connection_, xcb_get_window_attributes(connection_, window), nullptr));
  return reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
}

void X11Connection::SetNetWmState(xcb_window_t window, const std::string& state, bool on) {
  const xcb_atom_t atom = Atom(state);
  if (Mapped(window)) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = Atom("_NET_WM_STATE");
    event.data.data32[0] = on ? kStateAdd : kStateRemove;
    event.data.data32[1] = atom;
    event.data.data32[3] = kSourceApplication;
    xcb_send_event(connection_, 0, Root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    return;
  }
  std::vector<uint32_t> states = Values(window, "_NET_WM_STATE");
  states.erase(std::remove(states.begin(), states.end(), atom), states.end());
  if (on) states.push_back(atom);
  SetValues(window, "_NET_WM_STATE", XCB_ATOM_ATOM, states);
}

bool X11Connection::HasNetWmState(xcb_window_t window, const std::string& state) {
  const std::vector<uint32_t> states = Values(window, "_NET_WM_STATE");
  return std::find(states.begin(), states.end(), Atom(state)) != states.end();
}

void X11Connection::WatchProperties(xcb_window_t window) {
  auto reply = Own(xcb_get_window_attributes_reply(
      connection_, xcb_get_window_attributes(connection_, window), nullptr));
  if (!reply) return;
  const uint32_t mask = reply->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
}

}  // namespace orvane::qt
