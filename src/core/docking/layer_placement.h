// A bar's place as a layer-shell compositor takes it: a surface anchored to
// edges of its output, sized, set in by margins from those edges, and
// holding an exclusive zone that ordinary windows keep clear of. The
// compositor, not the bar, then puts it beside the other panels of its edge.
#pragma once

#include <cstdint>

#include "core/docking/app_bar_types.h"

namespace orvane {

// Bits of the anchor: the output's edges the surface holds to.
enum LayerAnchor : uint32_t { AnchorTop = 1, AnchorBottom = 2, AnchorLeft = 4, AnchorRight = 8 };

struct LayerPlacement {
  uint32_t anchors = 0;
  int32_t Width = 0;   // 0: as wide as the output allows (anchored left and right)
  int32_t Height = 0;  // 0: as tall as the output allows (anchored top and bottom)
  int32_t marginTop = 0;
  int32_t marginRight = 0;
  int32_t marginBottom = 0;
  int32_t marginLeft = 0;
  int32_t exclusiveZone = 0;  // pixels in from the anchored edge; 0 reserves nothing
  bool operator==(const LayerPlacement&) const = default;
};

// The placement of a window at rect on output, for a bar on edge that
// reserves reserved pixels there (0: none, as an auto-hide bar). On an edge
// the surface holds to that edge and runs along it, its margin on that edge
// the distance rect keeps from it (negative while an auto-hide bar is slid
// out); a floating or unregistered bar holds to the top left corner at
// rect's place.
LayerPlacement LayerPlacementOf(AppBarPlace edge, int32_t reserved, const PixelRect& rect,
                                const PixelRect& output);

// How a layer surface takes the keyboard, as the protocol numbers it.
enum class LayerKeyboard : uint32_t { None = 0, Exclusive = 1, OnDemand = 2 };

// The layer-shell version that first offers keyboard focus on demand.
inline constexpr uint32_t kOnDemandKeyboardVersion = 4;

// How the bar asks for the keyboard. Where the compositor gives focus on
// demand, the bar takes it as any window does, by a click. Older
// compositors only know all or nothing: the bar takes every key while the
// pointer is over it, so a click and Tab work there, and gives them back
// when the pointer leaves, so no other window loses its keys to the bar.
LayerKeyboard LayerKeyboardFor(uint32_t protocolVersion, bool pointerInside);

}  // namespace orvane
