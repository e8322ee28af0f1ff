#include "platform/qt/docking/layer_shell.h"

#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWidget>
#include <QWindow>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "core/docking/layer_placement.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"

namespace orvane::qt {

namespace {
// set_layer came with version 2, the keyboard on demand with version 4.
constexpr uint32_t kVersion = kOnDemandKeyboardVersion;
// How often the events that Qt's thread has read for the layer surfaces are handled.
constexpr int kDispatchMilliseconds = 50;

struct FoundGlobal {
  uint32_t name = 0;
  uint32_t version = 0;
};

void Global(void* data, wl_registry*, uint32_t name, const char* interface, uint32_t version) {
  if (std::strcmp(interface, zwlr_layer_shell_v1_interface.name) != 0) return;
  *static_cast<FoundGlobal*>(data) = {name, version};
}
void GlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener{Global, GlobalRemove};

// The layer shell among the globals that registry announces in one roundtrip.
FoundGlobal FindLayerShell(wl_display* display, wl_event_queue* queue, wl_registry* registry) {
  FoundGlobal found;
  wl_registry_add_listener(registry, &kRegistryListener, &found);
  wl_display_roundtrip_queue(display, queue);
  return found;
}

void SyncDone(void* data, wl_callback*, uint32_t) { *static_cast<bool*>(data) = true; }
const wl_callback_listener kSyncListener{SyncDone};

// A roundtrip that gives up at the deadline: wl_display_roundtrip would wait
// for ever on a compositor that accepts and never answers.
bool RoundtripBefore(wl_display* display, std::chrono::steady_clock::time_point deadline) {
  using std::chrono::milliseconds;
  bool done = false;
  wl_callback* callback = wl_display_sync(display);
  wl_callback_add_listener(callback, &kSyncListener, &done);
  while (!done) {
    if (wl_display_prepare_read(display) != 0) {
      if (wl_display_dispatch_pending(display) < 0) break;
      continue;
    }
    const auto left = std::chrono::ceil<milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd descriptor{wl_display_get_fd(display), POLLIN, 0};
    const bool sent = wl_display_flush(display) >= 0 || errno == EAGAIN;
    const int ready = sent && left.count() > 0 ? poll(&descriptor, 1, static_cast<int>(left.count())) : 0;
    if (ready < 0 && errno == EINTR) {
      wl_display_cancel_read(display);
      continue;
    }
    if (ready <= 0) {
      wl_display_cancel_read(display);
      break;
    }
    if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0) break;
  }
  wl_callback_destroy(callback);
  return done;
}

QPlatformNativeInterface* Native() { return QGuiApplication::platformNativeInterface(); }
}  // namespace

CompositorAnswer AskCompositor() {
  const auto deadline = std::chrono::steady_clock::now() + kCompositorAnswerTime;
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) return CompositorAnswer::None;
  wl_registry* registry = wl_display_get_registry(display);
  FoundGlobal found;
  wl_registry_add_listener(registry, &kRegistryListener, &found);
  const bool answered = RoundtripBefore(display, deadline);
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  if (!answered) return CompositorAnswer::None;
  return found.name != 0 ? CompositorAnswer::LayerShell : CompositorAnswer::WithoutLayerShell;
}

std::unique_ptr<LayerShell> LayerShell::OfApplication() {
  if (!QGuiApplication::platformName().startsWith("wayland") || Native() == nullptr) return nullptr;
  auto* display = static_cast<wl_display*>(Native()->nativeResourceForIntegration("wl_display"));
  if (display == nullptr) return nullptr;
  // Qt dispatches its own queue; the layer objects live on one of their own.
  wl_event_queue* queue = wl_display_create_queue(display);
  auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue);
  wl_registry* registry = wl_display_get_registry(wrapper);
  wl_proxy_wrapper_destroy(wrapper);
  const FoundGlobal found = FindLayerShell(display, queue, registry);
  zwlr_layer_shell_v1* shell = nullptr;
  const uint32_t version = std::min(found.version, kVersion);
  if (found.name != 0) {
    shell = static_cast<zwlr_layer_shell_v1*>(
        wl_registry_bind(registry, found.name, &zwlr_layer_shell_v1_interface, version));
  }
  wl_registry_destroy(registry);
  if (shell == nullptr) {
    wl_event_queue_destroy(queue);
    return nullptr;
  }
  // Qt then gives windows with Qt::BypassWindowManagerHint no shell role of its own.
  qputenv("QT_WAYLAND_USE_BYPASSWINDOWMANAGERHINT", "1");
  return std::unique_ptr<LayerShell>(new LayerShell(display, queue, shell, version));
}

LayerShell::LayerShell(wl_display* display, wl_event_queue* queue, zwlr_layer_shell_v1* shell,
                       uint32_t version)
    : display_(display), queue_(queue), shell_(shell), version_(version) {
  connect(&dispatch_, &QTimer::timeout, this,
          [this] { wl_display_dispatch_queue_pending(display_, queue_); });
  dispatch_.start(kDispatchMilliseconds);
}

LayerShell::~LayerShell() {
  for (auto& [window, surface] : surfaces_) {
    window->removeEventFilter(this);
    DestroyLayerSurface(surface);
  }
  zwlr_layer_shell_v1_destroy(shell_);
  wl_display_flush(display_);
  wl_event_queue_destroy(queue_);
}

void LayerShell::Adopt(QWidget& window) {
  window.setWindowFlag(Qt::BypassWindowManagerHint, true);
  window.winId();
  QWindow* native = window.windowHandle();
  native->installEventFilter(this);
  surfaces_[native].widget = &window;
  connect(native, &QObject::destroyed, this, [this, native] { surfaces_.erase(native); });
}

void LayerShell::Place(QWidget& window, const Placement& placement) {
  const auto found = surfaces_.find(window.windowHandle());
  if (found == surfaces_.end() || found->second.placement == placement) return;
  found->second.placement = placement;
  Apply(found->second);
}

bool LayerShell::eventFilter(QObject* watched, QEvent* event) {
  const auto found = surfaces_.find(static_cast<QWindow*>(watched));
  if (found == surfaces_.end()) return false;
  Surface& surface = found->second;
  switch (event->type()) {
    case QEvent::Expose:
      // The layer role comes before the first buffer, which Qt draws for
      // this very event.
      if (found->first->isExposed() &&
          (surface.layer == nullptr ||
           Native()->nativeResourceForWindow("surface", found->first) != surface.wlSurface)) {
        CreateLayerSurface(surface);
      }
      break;
    case QEvent::Hide:
      DestroyLayerSurface(surface);
      break;
    case QEvent::Enter:
    case QEvent::Leave: {
      const LayerKeyboard before = LayerKeyboardFor(version_, surface.pointerInside);
      surface.pointerInside = event->type() == QEvent::Enter;
      if (LayerKeyboardFor(version_, surface.pointerInside) != before) Apply(surface);
      break;
    }
    case QEvent::PlatformSurface:
      // The role goes before the surface it belongs to.
      if (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
          QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed) {
        DestroyLayerSurface(surface);
      }
      break;
    default:
      break;
  }
  return false;
}

void LayerShell::CreateLayerSurface(Surface& surface) {
  DestroyLayerSurface(surface);
  auto* wlSurface = static_cast<::wl_surface*>(
      Native()->nativeResourceForWindow("surface", surface.widget->windowHandle()));
  if (wlSurface == nullptr) return;
  static const zwlr_layer_surface_v1_listener kListener{Configure, Closed};
  surface.wlSurface = wlSurface;
  surface.configured = false;
  surface.layer = zwlr_layer_shell_v1_get_layer_surface(
      shell_, wlSurface, nullptr,
      surface.placement.above ? ZWLR_LAYER_SHELL_V1_LAYER_TOP : ZWLR_LAYER_SHELL_V1_LAYER_BOTTOM,
      "orvane-guide");
  zwlr_layer_surface_v1_add_listener(surface.layer, &kListener, this);
  Apply(surface);
  // The compositor answers the first commit, which has no buffer, with the
  // size it gives; only then may a buffer follow.
  for (int round = 0; round < 3 && surface.layer != nullptr && !surface.configured; ++round) {
    if (wl_display_roundtrip_queue(display_, queue_) < 0) break;
  }
}

void LayerShell::DestroyLayerSurface(Surface& surface) {
  if (surface.layer == nullptr) return;
  zwlr_layer_surface_v1_destroy(surface.layer);
  surface.layer = nullptr;
  surface.wlSurface = nullptr;
  wl_display_flush(display_);
}

void LayerShell::Apply(Surface& surface) {
  if (surface.layer == nullptr) return;
  const Placement& p = surface.placement;
  zwlr_layer_surface_v1_set_anchor(surface.layer, p.anchors);
  zwlr_layer_surface_v1_set_size(surface.layer, static_cast<uint32_t>(std::max(0, p.size.width())),
                                 static_cast<uint32_t>(std::max(0, p.size.height())));
  zwlr_layer_surface_v1_set_margin(surface.layer, p.margins.top(), p.margins.right(),
                                   p.margins.bottom(), p.margins.left());
  zwlr_layer_surface_v1_set_exclusive_zone(surface.layer, p.zone);
  zwlr_layer_surface_v1_set_keyboard_interactivity(
      surface.layer, static_cast<uint32_t>(LayerKeyboardFor(version_, surface.pointerInside)));
  if (version_ >= ZWLR_LAYER_SURFACE_V1_SET_LAYER_SINCE_VERSION) {
    zwlr_layer_surface_v1_set_layer(surface.layer, p.above ? ZWLR_LAYER_SHELL_V1_LAYER_TOP
                                                           : ZWLR_LAYER_SHELL_V1_LAYER_BOTTOM);
  }
  // The layer state takes effect with the surface's next commit; Qt commits
  // only when it draws.
  wl_surface_commit(surface.wlSurface);
  wl_display_flush(display_);
}

void LayerShell::Configure(void* data, zwlr_layer_surface_v1* layer, uint32_t serial,
                           uint32_t width, uint32_t height) {
  auto* self = static_cast<LayerShell*>(data);
  zwlr_layer_surface_v1_ack_configure(layer, serial);
  for (auto& [window, surface] : self->surfaces_) {
    if (surface.layer != layer) continue;
    surface.configured = true;
    const QSize given(width != 0 ? static_cast<int>(width) : surface.widget->width(),
                      height != 0 ? static_cast<int>(height) : surface.widget->height());
    if (given != surface.widget->size()) surface.widget->resize(given);
  }
}

void LayerShell::Closed(void* data, zwlr_layer_surface_v1* layer) {
  auto* self = static_cast<LayerShell*>(data);
  for (auto& [window, surface] : self->surfaces_) {
    if (surface.layer == layer) self->DestroyLayerSurface(surface);
  }
}

}  // namespace orvane::qt
