// libmpv, opened at run time rather than linked: it brings some two hundred
// libraries whose loading would hold back the window's first appearance, so
// they load on a thread of their own while the window comes up.
#pragma once

#include <mpv/client.h>
#include <mpv/render.h>

namespace orvane::qt {

struct MpvLibrary {
  // Starts loading on a thread of its own and returns at once; later calls do
  // nothing. Best called once the toolkit has loaded its own plug-ins, which
  // would otherwise wait for this load.
  static void LoadInBackground();
  // The functions, once loaded (waits for the load, starting it if need be).
  // Throws std::runtime_error, naming the library, when it cannot be loaded.
  static const MpvLibrary& Get();

  decltype(&mpv_create) create;
  decltype(&mpv_initialize) initialize;
  decltype(&mpv_terminate_destroy) terminate_destroy;
  decltype(&mpv_set_option_string) set_option_string;
  decltype(&mpv_set_property) set_property;
  decltype(&mpv_set_property_string) set_property_string;
  decltype(&mpv_get_property) get_property;
  decltype(&mpv_observe_property) observe_property;
  decltype(&mpv_command) command;
  decltype(&mpv_command_async) command_async;
  decltype(&mpv_wait_event) wait_event;
  decltype(&mpv_set_wakeup_callback) set_wakeup_callback;
  decltype(&mpv_error_string) error_string;
  decltype(&mpv_render_context_create) render_context_create;
  decltype(&mpv_render_context_free) render_context_free;
  decltype(&mpv_render_context_render) render_context_render;
  decltype(&mpv_render_context_update) render_context_update;
  decltype(&mpv_render_context_set_update_callback) render_context_set_update_callback;
};

}  // namespace orvane::qt
