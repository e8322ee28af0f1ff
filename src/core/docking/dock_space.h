// How docks share the screen's edges: the space a new bar may take against an
// edge, and the strip a docked bar reserves. Desktops that keep reservations
// as per-edge struts (X11) answer the shell's position requests with these.
#pragma once

#include <cstdint>

#include "core/docking/app_bar_types.h"

namespace orvane {

// How far other docks reach in from each edge of the screen, in pixels.
struct EdgeStruts {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  bool operator==(const EdgeStruts&) const = default;
};

// The strip a docked bar reserves: Depth pixels in from Edge, along the edge
// from Start to End inclusive.
struct DockStrut {
  AppBarPlace Edge = AppBarPlace::EdgeNone;
  int32_t Depth = 0;
  int32_t Start = 0;
  int32_t End = 0;
  bool operator==(const DockStrut&) const = default;
};

// proposed, cut so that a bar against edge stays clear of the other docks:
// inside those on the same edge, and, on the left or right, between those at
// the top and bottom (top and bottom bars run the screen's whole width).
// EdgeNone and EdgeFloat leave proposed as it is.
PixelRect FreeDockRect(const PixelRect& proposed, AppBarPlace edge, const EdgeStruts& others,
                       int32_t screenWidth, int32_t screenHeight);

// The strip that rect, docked on edge, reserves. An empty rect, EdgeNone or
// EdgeFloat reserve nothing (Depth 0).
DockStrut StrutOfDockedRect(const PixelRect& rect, AppBarPlace edge, int32_t screenWidth,
                            int32_t screenHeight);

// strut as depths from all four edges, 0 on the three it does not touch.
EdgeStruts ToEdgeStruts(const DockStrut& strut);

// Adds more to struts: the deepest on each edge counts.
void AddStrut(EdgeStruts& struts, const EdgeStruts& more);

}  // namespace orvane
