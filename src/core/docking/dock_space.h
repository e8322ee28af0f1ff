// How docks share the screen's edges: the space a new bar may take against an
// edge, and the strip a docked bar reserves. Desktops that keep reservations
// as per-edge struts (X11) answer the shell's position requests with these.
#pragma once

#include <cstdint>
#include <vector>

#include "core/docking/app_bar_types.h"

namespace orvane {

// The strip a docked bar reserves: depth pixels in from edge of the screen,
// along the edge from start to end inclusive. againstEdge says whether the
// bar itself stands against that edge, rather than beside another dock there.
struct DockStrut {
  AppBarPlace edge = AppBarPlace::EdgeNone;
  int32_t depth = 0;
  int32_t start = 0;
  int32_t end = 0;
  bool againstEdge = true;
  bool operator==(const DockStrut&) const = default;
};

// What a bar docks into: the screen, its monitors and the strips that the
// other docks hold.
struct DeskSpace {
  int32_t screenWidth = 0;
  int32_t screenHeight = 0;
  std::vector<PixelRect> monitors;  // none: the whole screen is one monitor
  std::vector<DockStrut> docks;
  bool operator==(const DeskSpace&) const = default;
};

// A strip that some window on the desktop holds.
struct WindowStrip {
  WindowHandle window = 0;
  DockStrut strut;
};

// The desk as bar sees it, from what the desktop holds: the strips of the
// other windows, and, on the edges where bar holds none, the space the
// published work area leaves out beyond them (some window managers keep
// their own panels' space without a strut). On bar's own edges the work area
// includes bar, so it does not count there. workArea empty: none published.
DeskSpace DeskSeenBy(WindowHandle bar, int32_t screenWidth, int32_t screenHeight,
                     std::vector<PixelRect> monitors, const std::vector<WindowStrip>& strips,
                     const PixelRect& workArea);

// Whether a window at rect stands against edge of the screen.
bool StandsAgainst(const PixelRect& rect, AppBarPlace edge, int32_t screenWidth, int32_t screenHeight);

// A strip depth pixels deep along the whole of edge.
DockStrut WholeEdgeStrut(AppBarPlace edge, int32_t depth, int32_t screenWidth, int32_t screenHeight);

// The part of the screen that strut covers.
PixelRect ReservedRect(const DockStrut& strut, int32_t screenWidth, int32_t screenHeight);

// The monitor a bar on edge stands in: the first monitor whose side lies on
// that edge of the screen, or the whole screen when none does.
PixelRect MonitorOfEdge(AppBarPlace edge, const DeskSpace& desk);

// proposed, cut to the monitor of edge and clear of the other docks that lie
// in that monitor: inside those standing against the same edge (a dock beside
// another one does not push it), and, on the left or right, between those at
// the top and bottom (top and bottom bars run the monitor's whole width).
// EdgeNone, EdgeFloat and an empty proposed leave proposed as it is.
PixelRect FreeDockRect(const PixelRect& proposed, AppBarPlace edge, const DeskSpace& desk);

// The strip that rect, docked on edge, reserves. An empty rect, EdgeNone or
// EdgeFloat reserve nothing (depth 0).
DockStrut StrutOfDockedRect(const PixelRect& rect, AppBarPlace edge, int32_t screenWidth,
                            int32_t screenHeight);

// The screen less the docks' strips, as one rectangle: the deepest strip on
// each edge counts.
PixelRect WorkAreaLeftBy(const DeskSpace& desk);

}  // namespace orvane
