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
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (function == nullptr) throw std::runtime_error(std::string(kLibraryName) + " has no " + name);
}

MpvLibrary Load() {
  // Never unloaded: mpv's threads may outlive any object that could close it.
  void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) throw std::runtime_error(std::string("cannot load ") + dlerror());
  MpvLibrary mpv{};
  Resolve(library, mpv.create, "mpv_create");
  Resolve(library, mpv.initialize, "mpv_initialize");
  Resolve(library, mpv.terminate_destroy, "mpv_terminate_destroy");
  Resolve(library, mpv.set_option_string, "mpv_set_option_string");
  Resolve(library, mpv.set_property, "mpv_set_property");
  Resolve(library, mpv.set_property_string, "mpv_set_property_string");
  Resolve(library, mpv.get_property, "mpv_get_property");
  Resolve(library, mpv.observe_property, "mpv_observe_property");
  Resolve(library, mpv.command, "mpv_command");
  Resolve(library, mpv.command_async, "mpv_command_async");
  Resolve(library, mpv.wait_event, "mpv_wait_event");
  Resolve(library, mpv.set_wakeup_callback, "mpv_set_wakeup_callback");
  Resolve(library, mpv.error_string, "mpv_error_string");
  Resolve(library, mpv.render_context_create, "mpv_render_context_create");
  Resolve(library, mpv.render_context_free, "mpv_render_context_free");
  Resolve(library, mpv.render_context_render, "mpv_render_context_render");
  Resolve(library, mpv.render_context_update, "mpv_render_context_update");
  Resolve(library, mpv.render_context_set_update_callback, "mpv_render_context_set_update_callback");
  return mpv;
}

std::once_flag started;
std::shared_future<MpvLibrary> loaded;

}  // namespace

void MpvLibrary::LoadInBackground() {
  std::call_once(started, [] { loaded = std::async(std::launch::async, Load).share(); });
}

const MpvLibrary& MpvLibrary::Get() {
  LoadInBackground();
  return loaded.get();
}

}  // namespace orvane::qt
