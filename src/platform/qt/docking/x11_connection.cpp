// A thin wrapper over an xcb connection for the docking adapters.
#include "platform/qt/docking/x11_connection.h"

#include <xcb/randr.h>

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <thread>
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
// The RandR events Qt itself asks for on the root window: a client has one
// selection there, so asking again must not narrow Qt's.
constexpr uint16_t kRandrEvents = XCB_RANDR_NOTIFY_MASK_SCREEN_CHANGE |
                                  XCB_RANDR_NOTIFY_MASK_OUTPUT_CHANGE |
                                  XCB_RANDR_NOTIFY_MASK_CRTC_CHANGE |
                                  XCB_RANDR_NOTIFY_MASK_OUTPUT_PROPERTY;
}  // namespace

X11Connection::X11Connection(xcb_connection_t* connection, int screenNumber)
    : connection_(connection), screenNumber_(screenNumber) {
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
  screen_ = screens.data;
  assert(screen_ != nullptr && "no such X screen");
}

std::optional<X11Connection> X11Connection::OfApplication() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return std::nullopt;
  // Qt keeps its windows on the display's default screen.
  return X11Connection(x11->connection(), 0);
}

PixelPoint X11Connection::ScreenSize() {
  auto root = Own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, Root()), nullptr));
  return root ? PixelPoint{root->width, root->height} : PixelPoint{};
}

std::vector<PixelRect> X11Connection::Monitors() {
  if (RandrFirstEvent() == 0) return {};
  if (!randrVersionSent_) {
    // The server answers monitor requests for clients that said they know them.
    std::free(xcb_randr_query_version_reply(connection_, xcb_randr_query_version(connection_, 1, 5),
                                            nullptr));
    randrVersionSent_ = true;
  }
  auto reply = Own(xcb_randr_get_monitors_reply(
      connection_, xcb_randr_get_monitors(connection_, Root(), 1), nullptr));
  std::vector<PixelRect> monitors;
  if (!reply) return monitors;
  for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem > 0;
       xcb_randr_monitor_info_next(&it)) {
    const xcb_randr_monitor_info_t& m = *it.data;
    const PixelRect rect{m.x, m.y, m.x + m.width, m.y + m.height};
    if (m.primary != 0) {
      monitors.insert(monitors.begin(), rect);
    } else {
      monitors.push_back(rect);
    }
  }
  return monitors;
}

PixelRect X11Connection::WorkArea() {
  const std::vector<uint32_t> desktop = Values(Root(), "_NET_CURRENT_DESKTOP");
  const std::vector<uint32_t> areas = Values(Root(), "_NET_WORKAREA");
  const size_t first = 4 * (desktop.empty() ? 0 : desktop[0]);
  if (areas.size() < first + 4) return {};
  const auto x = static_cast<int32_t>(areas[first]);
  const auto y = static_cast<int32_t>(areas[first + 1]);
  return {x, y, x + static_cast<int32_t>(areas[first + 2]), y + static_cast<int32_t>(areas[first + 3])};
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
  return ValuesOfEach({window}, property)[0];
}

std::vector<std::vector<uint32_t>> X11Connection::ValuesOfEach(
    const std::vector<xcb_window_t>& windows, const std::string& property) {
  const xcb_atom_t atom = Atom(property);
  std::vector<xcb_get_property_cookie_t> cookies;
  cookies.reserve(windows.size());
  for (const xcb_window_t window : windows) {
    cookies.push_back(
        xcb_get_property(connection_, 0, window, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024));
  }
  std::vector<std::vector<uint32_t>> all;
  all.reserve(windows.size());
  for (const xcb_get_property_cookie_t cookie : cookies) {
    auto reply = Own(xcb_get_property_reply(connection_, cookie, nullptr));
    if (!reply || reply->format != 32) {
      all.emplace_back();
      continue;
    }
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    all.emplace_back(values, values + xcb_get_property_value_length(reply.get()) / 4);
  }
  return all;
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

void X11Connection::SendToRoot(xcb_window_t window, const std::string& type,
                               std::vector<uint32_t> data) {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = Atom(type);
  data.resize(5);
  std::copy(data.begin(), data.end(), event.data.data32);
  xcb_send_event(connection_, 0, Root(),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&event));
}

void X11Connection::SetNetWmState(xcb_window_t window, const std::string& state, bool on) {
  const xcb_atom_t atom = Atom(state);
  if (Mapped(window)) {
    SendToRoot(window, "_NET_WM_STATE", {on ? kStateAdd : kStateRemove, atom, 0, kSourceApplication});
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

void X11Connection::SetDesktop(xcb_window_t window, uint32_t desktop) {
  if (Mapped(window)) {
    SendToRoot(window, "_NET_WM_DESKTOP", {desktop, kSourceApplication});
    return;
  }
  SetValues(window, "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL, {desktop});
}

namespace {
// Asks done every millisecond for up to a second: a window manager answers
// a map within one or two, and the window's first paint waits on this.
template <typename Done>
void WaitFor(Done done) {
  for (int wait = 0; wait < 1000 && !done(); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}
}  // namespace

void X11Connection::WaitUntilWithdrawn(xcb_window_t window) {
  constexpr uint32_t kWithdrawnState = 0;
  WaitFor([&] {
    const std::vector<uint32_t> state = Values(window, "WM_STATE");
    return state.empty() || state[0] == kWithdrawnState;
  });
}

void X11Connection::WaitUntilMapped(xcb_window_t window) {
  WaitFor([&] {
    auto reply = Own(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr));
    return !reply || reply->map_state == XCB_MAP_STATE_VIEWABLE;
  });
}

std::vector<xcb_window_t> X11Connection::MappedTopWindows() {
  constexpr int kLevels = 3;
  std::vector<xcb_window_t> mapped;
  std::vector<xcb_window_t> parents{Root()};
  for (int level = 1; level <= kLevels && !parents.empty(); ++level) {
    std::vector<xcb_query_tree_cookie_t> trees;
    for (const xcb_window_t parent : parents) trees.push_back(xcb_query_tree(connection_, parent));
    std::vector<xcb_window_t> children;
    for (const xcb_query_tree_cookie_t cookie : trees) {
      auto tree = Own(xcb_query_tree_reply(connection_, cookie, nullptr));
      if (!tree) continue;
      const xcb_window_t* first = xcb_query_tree_children(tree.get());
      children.insert(children.end(), first, first + xcb_query_tree_children_length(tree.get()));
    }
    std::vector<xcb_get_window_attributes_cookie_t> attributes;
    for (const xcb_window_t child : children) {
      attributes.push_back(xcb_get_window_attributes(connection_, child));
    }
    parents.clear();
    for (size_t i = 0; i < children.size(); ++i) {
      auto reply = Own(xcb_get_window_attributes_reply(connection_, attributes[i], nullptr));
      if (!reply || reply->map_state != XCB_MAP_STATE_VIEWABLE) continue;
      if (level == 1 && reply->override_redirect != 0) continue;
      mapped.push_back(children[i]);
      parents.push_back(children[i]);
    }
  }
  return mapped;
}

PixelRect X11Connection::ScreenRect(xcb_window_t window) {
  const auto geometryCookie = xcb_get_geometry(connection_, window);
  const auto placeCookie = xcb_translate_coordinates(connection_, window, Root(), 0, 0);
  auto geometry = Own(xcb_get_geometry_reply(connection_, geometryCookie, nullptr));
  auto place = Own(xcb_translate_coordinates_reply(connection_, placeCookie, nullptr));
  if (!geometry || !place) return {};
  return {place->dst_x, place->dst_y, place->dst_x + geometry->width,
          place->dst_y + geometry->height};
}

X11Connection::PointerState X11Connection::Pointer() {
  auto reply = Own(xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, Root()), nullptr));
  if (!reply) return {};
  return {{reply->root_x, reply->root_y}, reply->mask};
}

void X11Connection::WatchEvents(xcb_window_t window, uint32_t eventMask) {
  auto reply = Own(xcb_get_window_attributes_reply(
      connection_, xcb_get_window_attributes(connection_, window), nullptr));
  if (!reply || (reply->your_event_mask & eventMask) == eventMask) return;
  const uint32_t mask = reply->your_event_mask | eventMask;
  xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
}

void X11Connection::WatchScreenChanges() {
  if (RandrFirstEvent() != 0) xcb_randr_select_input(connection_, Root(), kRandrEvents);
}

uint8_t X11Connection::RandrFirstEvent() {
  const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection_, &xcb_randr_id);
  return randr != nullptr && randr->present ? randr->first_event : 0;
}

}  // namespace orvane::qt
