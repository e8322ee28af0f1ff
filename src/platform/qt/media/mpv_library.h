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
  decltype(&mpv_terminate_destroy) terminateDestroy;
  decltype(&mpv_set_option_string) setOptionString;
  decltype(&mpv_set_property) setProperty;
  decltype(&mpv_set_property_string) setPropertyString;
  decltype(&mpv_get_property) getProperty;
  decltype(&mpv_observe_property) observeProperty;
  decltype(&mpv_command) command;
  decltype(&mpv_command_async) commandAsync;
  decltype(&mpv_wait_event) waitEvent;
  decltype(&mpv_set_wakeup_callback) setWakeupCallback;
  decltype(&mpv_error_string) errorString;
  decltype(&mpv_render_context_create) renderContextCreate;
  decltype(&mpv_render_context_free) renderContextFree;
  decltype(&mpv_render_context_render) renderContextRender;
  decltype(&mpv_render_context_update) renderContextUpdate;
  decltype(&mpv_render_context_set_update_callback) renderContextSetUpdateCallback;
};

}  // namespace orvane::qt
