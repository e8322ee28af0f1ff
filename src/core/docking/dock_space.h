// How docks share the screen's edges: the space a new bar may take against an
// edge, and the strip a docked bar reserves. Desktops that keep reservations
// as per-edge struts (X11) answer the shell's position requests with these.
#pragma once

#include <array>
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
  bool operator==(const WindowStrip&) const = default;
};

// What the desktop holds at one moment: the screen, its monitors, the strips
// that windows hold and the work area the window manager publishes (empty:
// none published).
struct DeskReading {
  int32_t screenWidth = 0;
  int32_t screenHeight = 0;
  std::vector<PixelRect> monitors;
  std::vector<WindowStrip> strips;
  PixelRect workArea;
};

// Depths by edge, in the order of the edges' numbers.
using EdgeDepths = std::array<int32_t, 4>;

// What the published work area leaves out on each edge beyond every strip
// there: the space a window manager keeps for panels of its own that hold no
// strut. 0 where the strips account for it or no work area is published.
EdgeDepths ManagerSpaceIn(const DeskReading& reading);

// The desk as bar sees it, from what the desktop holds: the strips of the
// other windows, and the space the window manager keeps on each edge for
// panels of its own. Where bar holds no strip, that is all that the work area
// leaves out beyond the strips; on bar's own edges the work area includes
// bar, so managerSpace stands in for it there, as read while bar did not hold
// the edge.
DeskSpace DeskSeenBy(WindowHandle bar, const DeskReading& reading, const EdgeDepths& managerSpace);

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
