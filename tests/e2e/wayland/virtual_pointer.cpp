// virtual_pointer X Y WIDTH HEIGHT [click [SECONDS]]: moves a pointer of its
// own to (X, Y) on a Wayland output of WIDTH x HEIGHT through the wlroots
// virtual-pointer protocol, clicks the left button there when asked, and
// keeps the pointer there SECONDS more (it goes with the program); for tests
// that need a real pointer over a native surface. Exits 1 where the
// compositor offers no virtual pointer.
#include <linux/input-event-codes.h>
#include <unistd.h>
#include <wayland-client.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <string>

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

namespace {

struct Globals {
  zwlr_virtual_pointer_manager_v1* manager = nullptr;
  wl_seat* seat = nullptr;
};

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t /*version*/) {
  auto* globals = static_cast<Globals*>(data);
  if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
    globals->manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
        wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
  } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals->seat == nullptr) {
    globals->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  }
}

void GlobalRemove(void* /*data*/, wl_registry* /*registry*/, uint32_t /*name*/) {}

uint32_t NowMilliseconds() {
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::cerr << "usage: virtual_pointer X Y WIDTH HEIGHT [click [SECONDS]]" << std::endl;
    return 2;
  }
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) return 1;
  Globals globals;
  static const wl_registry_listener kListener = {Global, GlobalRemove};
  wl_registry_add_listener(wl_display_get_registry(display), &kListener, &globals);
  wl_display_roundtrip(display);
  if (globals.manager == nullptr) return 1;
  zwlr_virtual_pointer_v1* pointer =
      zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager, globals.seat);
  /* The new device reaches the clients' seats before it moves. */
  wl_display_roundtrip(display);
  usleep(200 * 1000);
  const auto number = [&](int index) { return static_cast<uint32_t>(std::stoul(argv[index])); };
  zwlr_virtual_pointer_v1_motion_absolute(pointer, NowMilliseconds(), number(1), number(2), number(3), number(4));
  zwlr_virtual_pointer_v1_frame(pointer);
  wl_display_roundtrip(display);
  usleep(100 * 1000);
  if (argc > 5 && std::strcmp(argv[5], "click") == 0) {
    zwlr_virtual_pointer_v1_button(pointer, NowMilliseconds(), BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
    zwlr_virtual_pointer_v1_frame(pointer);
    wl_display_roundtrip(display);
    usleep(50 * 1000);
    zwlr_virtual_pointer_v1_button(pointer, NowMilliseconds(), BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
    zwlr_virtual_pointer_v1_frame(pointer);
    wl_display_roundtrip(display);
    usleep(100 * 1000);
  }
  if (argc > 6) sleep(static_cast<unsigned>(std::stoul(argv[6])));
  wl_display_disconnect(display);
  return 0;
}
