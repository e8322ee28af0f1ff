/*
 * Loads libmpv with dlopen, once, on a std::async thread, resolving each function it needs into an
 * MpvLibrary, and shares the result through a shared_future. Get waits on that future, so callers
 * block until the load ends, and an exception from the load is thrown again to every caller.
 */
#include "platform/qt/media/mpv_library.h"

#include <dlfcn.h>

#include <future>
#include <mutex>
#include <stdexcept>
#include <string>

namespace orvane::qt {
namespace {

// The soname of the libmpv the guide is built against.
constexpr const char* kLibraryName = "libmpv.so.2";

template <typename Function>
void Resolve(void* library, Function& function, const char* name) {
  // Any missing symbol throws, so a returned MpvLibrary has every member set.
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (function == nullptr) throw std::runtime_error(std::string(kLibraryName) + " has no " + name);
}

MpvLibrary Load() {
  // Never unloaded: mpv's threads may outlive any object that could close it.
  void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  // dlerror's message goes into the exception at once, before another dl call can replace it.
  if (library == nullptr) throw std::runtime_error(std::string("cannot load ") + dlerror());
  MpvLibrary mpv{};
  Resolve(library, mpv.create, "mpv_create");
  Resolve(library, mpv.initialize, "mpv_initialize");
  Resolve(library, mpv.terminateDestroy, "mpv_terminate_destroy");
  Resolve(library, mpv.setOptionString, "mpv_set_option_string");
  Resolve(library, mpv.setProperty, "mpv_set_property");
  Resolve(library, mpv.setPropertyString, "mpv_set_property_string");
  Resolve(library, mpv.getProperty, "mpv_get_property");
  Resolve(library, mpv.observeProperty, "mpv_observe_property");
  Resolve(library, mpv.command, "mpv_command");
  Resolve(library, mpv.commandAsync, "mpv_command_async");
  Resolve(library, mpv.waitEvent, "mpv_wait_event");
  Resolve(library, mpv.setWakeupCallback, "mpv_set_wakeup_callback");
  Resolve(library, mpv.errorString, "mpv_error_string");
  Resolve(library, mpv.renderContextCreate, "mpv_render_context_create");
  Resolve(library, mpv.renderContextFree, "mpv_render_context_free");
  Resolve(library, mpv.renderContextRender, "mpv_render_context_render");
  Resolve(library, mpv.renderContextUpdate, "mpv_render_context_update");
  Resolve(library, mpv.renderContextSetUpdateCallback, "mpv_render_context_set_update_callback");
  return mpv;
}

std::once_flag started;
std::shared_future<MpvLibrary> loaded;

}  // namespace

void MpvLibrary::LoadInBackground() {
  // The future is set inside call_once, so a Get racing with the first call waits there until
  // loaded holds it rather than reading an empty future.
  std::call_once(started, [] { loaded = std::async(std::launch::async, Load).share(); });
}

const MpvLibrary& MpvLibrary::Get() {
  LoadInBackground();
  return loaded.get();
}

}  // namespace orvane::qt
