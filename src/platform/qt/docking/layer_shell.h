// The layer shell (zwlr_layer_shell_v1) of the compositor that Qt's Wayland
// platform talks to, and the layer surface that makes a Qt window part of
// the desktop, as a panel is: anchored to edges of its output, with an
// exclusive zone that maximised windows keep clear of. Qt gives the window a
// plain wl_surface (Qt::BypassWindowManagerHint, with
// QT_WAYLAND_USE_BYPASSWINDOWMANAGERHINT set before the window exists); this
// gives it the layer role before Qt draws into it.
#pragma once

#include <QMargins>
#include <QObject>
#include <QSize>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

#include "core/startup/display_session.h"

struct wl_display;
struct wl_event_queue;
struct wl_surface;
struct zwlr_layer_shell_v1;
struct zwlr_layer_surface_v1;
class QWidget;
class QWindow;

namespace orvane::qt {

// Whether the compositor that WAYLAND_DISPLAY names offers the layer shell,
// answers without it, or does not answer within kCompositorAnswerTime; asked
// on a connection of its own, before Qt starts.
CompositorAnswer AskCompositor();

class LayerShell : public QObject {
 public:
  // Bits of set_anchor.
  enum Anchor : uint32_t { Top = 1, Bottom = 2, Left = 4, Right = 8 };

  // Where a window stands: the edges it is anchored to, its size (0 along
  // an axis anchored at both ends: as long as the output allows), its
  // margins from the anchored edges and its exclusive zone (0: it reserves
  // nothing). Above: the top layer, over ordinary windows; else the bottom
  // layer, under them.
  struct Placement {
    uint32_t anchors = 0;
    QSize size;
    QMargins margins;
    int32_t zone = 0;
    bool above = false;
    bool operator==(const Placement&) const = default;
  };

  // Null where Qt does not run on Wayland or its compositor has no layer shell.
  static std::unique_ptr<LayerShell> OfApplication();
  ~LayerShell() override;

  // Makes window, which must not have been shown yet, one that the layer
  // shell places.
  void Adopt(QWidget& window);
  // Gives window its placement, now if the compositor knows the window, else
  // as it first shows.
  void Place(QWidget& window, const Placement& placement);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Surface {
    QWidget* widget = nullptr;
    Placement placement;
    ::wl_surface* wlSurface = nullptr;  // the one the layer surface was made for
    zwlr_layer_surface_v1* layer = nullptr;
    bool configured = false;
    bool pointerInside = false;
  };
  LayerShell(wl_display* display, wl_event_queue* queue, zwlr_layer_shell_v1* shell, uint32_t version);

  void CreateLayerSurface(Surface& surface);
  void DestroyLayerSurface(Surface& surface);
  void Apply(Surface& surface);
  static void Configure(void* data, zwlr_layer_surface_v1* layer, uint32_t serial, uint32_t width,
                        uint32_t height);
  static void Closed(void* data, zwlr_layer_surface_v1* layer);

  wl_display* display_;
  wl_event_queue* queue_;
  zwlr_layer_shell_v1* shell_;
  uint32_t version_;
  std::map<QWindow*, Surface> surfaces_;
  // Qt's own thread reads the display; the events for this queue are
  // handled when this timer comes round.
  QTimer dispatch_;
};

}  // namespace orvane::qt
