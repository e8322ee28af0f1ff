// How docks share the screen's edges.
#include "core/docking/dock_space.h"

#include <algorithm>
#include <cstddef>

namespace orvane {

namespace {
bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
}

bool LeftOrRight(AppBarPlace edge) {
  return edge == AppBarPlace::EdgeLeft || edge == AppBarPlace::EdgeRight;
}

// What the work area leaves out on each edge; nothing when none is published.
EdgeDepths LeftOutBy(const DeskReading& reading) {
  const PixelRect& area = reading.workArea;
  if (area.Width() <= 0 || area.Height() <= 0) return {};
  return {area.Left, area.Top, reading.screenWidth - area.Right, reading.screenHeight - area.Bottom};
}
}  // namespace

EdgeDepths ManagerSpaceIn(const DeskReading& reading) {
  EdgeDepths space = LeftOutBy(reading);
  for (const WindowStrip& strip : reading.strips) {
    if (strip.strut.depth <= 0) continue;
    int32_t& depth = space[static_cast<size_t>(strip.strut.edge)];
    if (strip.strut.depth >= depth) depth = 0;
  }
  return space;
}

DeskSpace DeskSeenBy(WindowHandle bar, const DeskReading& reading, const EdgeDepths& managerSpace) {
  DeskSpace desk{reading.screenWidth, reading.screenHeight, reading.monitors, {}};
  EdgeDepths kept = LeftOutBy(reading);
  for (const WindowStrip& strip : reading.strips) {
    if (strip.window != bar) {
      desk.docks.push_back(strip.strut);
    } else if (strip.strut.depth > 0) {
      const auto edge = static_cast<size_t>(strip.strut.edge);
      kept[edge] = managerSpace[edge];
    }
  }
  for (const AppBarPlace edge : kScreenEdges) {
    const int32_t depth = kept[static_cast<size_t>(edge)];
    if (depth > 0) desk.docks.push_back(WholeEdgeStrut(edge, depth, reading.screenWidth, reading.screenHeight));
  }
  return desk;
}

bool StandsAgainst(const PixelRect& rect, AppBarPlace edge, int32_t screenWidth, int32_t screenHeight) {
  switch (edge) {
    case AppBarPlace::EdgeLeft: return rect.Left <= 0;
    case AppBarPlace::EdgeTop: return rect.Top <= 0;
    case AppBarPlace::EdgeRight: return rect.Right >= screenWidth;
    case AppBarPlace::EdgeBottom: return rect.Bottom >= screenHeight;
    case AppBarPlace::EdgeNone:
    case AppBarPlace::EdgeFloat: break;
  }
  return false;
}

DockStrut WholeEdgeStrut(AppBarPlace edge, int32_t depth, int32_t screenWidth, int32_t screenHeight) {
  return {edge, depth, 0, (LeftOrRight(edge) ? screenHeight : screenWidth) - 1};
}

PixelRect ReservedRect(const DockStrut& strut, int32_t screenWidth, int32_t screenHeight) {
  const int32_t end = strut.end + 1;
  switch (strut.edge) {
    case AppBarPlace::EdgeLeft: return {0, strut.start, strut.depth, end};
    case AppBarPlace::EdgeRight: return {screenWidth - strut.depth, strut.start, screenWidth, end};
    case AppBarPlace::EdgeTop: return {strut.start, 0, end, strut.depth};
    case AppBarPlace::EdgeBottom: return {strut.start, screenHeight - strut.depth, end, screenHeight};
    case AppBarPlace::EdgeNone:
    case AppBarPlace::EdgeFloat: break;
  }
  return {};
}

PixelRect MonitorOfEdge(AppBarPlace edge, const DeskSpace& desk) {
  for (const PixelRect& monitor : desk.monitors) {
    const bool onEdge = (edge == AppBarPlace::EdgeLeft && monitor.Left == 0) ||
                        (edge == AppBarPlace::EdgeTop && monitor.Top == 0) ||
                        (edge == AppBarPlace::EdgeRight && monitor.Right == desk.screenWidth) ||
                        (edge == AppBarPlace::EdgeBottom && monitor.Bottom == desk.screenHeight);
    if (onEdge) return monitor;
  }
  return {0, 0, desk.screenWidth, desk.screenHeight};
}

PixelRect FreeDockRect(const PixelRect& proposed, AppBarPlace edge, const DeskSpace& desk) {
  if (!IsRealEdge(edge)) return proposed;
  if (proposed.Width() <= 0 || proposed.Height() <= 0) return proposed;
  const PixelRect monitor = MonitorOfEdge(edge, desk);
  PixelRect rect = Intersection(proposed, monitor);
  for (const DockStrut& dock : desk.docks) {
    if (dock.depth <= 0) continue;
    const PixelRect reserved = ReservedRect(dock, desk.screenWidth, desk.screenHeight);
    if (!Overlap(reserved, monitor)) continue;
    const bool sameEdge = dock.edge == edge && dock.againstEdge;
    const bool acrossTheEnds = LeftOrRight(edge) && !LeftOrRight(dock.edge);
    if (!sameEdge && !acrossTheEnds) continue;
    switch (dock.edge) {
      case AppBarPlace::EdgeLeft: rect.Left = std::max(rect.Left, reserved.Right); break;
      case AppBarPlace::EdgeRight: rect.Right = std::min(rect.Right, reserved.Left); break;
      case AppBarPlace::EdgeTop: rect.Top = std::max(rect.Top, reserved.Bottom); break;
      case AppBarPlace::EdgeBottom: rect.Bottom = std::min(rect.Bottom, reserved.Top); break;
      case AppBarPlace::EdgeNone:
      case AppBarPlace::EdgeFloat: break;
    }
  }
  return rect;
}

DockStrut StrutOfDockedRect(const PixelRect& rect, AppBarPlace edge, int32_t screenWidth,
                            int32_t screenHeight) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return {};
  const bool against = StandsAgainst(rect, edge, screenWidth, screenHeight);
  switch (edge) {
    case AppBarPlace::EdgeLeft:
      return {edge, rect.Right, rect.Top, rect.Bottom - 1, against};
    case AppBarPlace::EdgeRight:
      return {edge, screenWidth - rect.Left, rect.Top, rect.Bottom - 1, against};
    case AppBarPlace::EdgeTop:
      return {edge, rect.Bottom, rect.Left, rect.Right - 1, against};
    case AppBarPlace::EdgeBottom:
      return {edge, screenHeight - rect.Top, rect.Left, rect.Right - 1, against};
    case AppBarPlace::EdgeNone:
    case AppBarPlace::EdgeFloat:
      break;
  }
  return {};
}

PixelRect WorkAreaLeftBy(const DeskSpace& desk) {
  PixelRect work{0, 0, desk.screenWidth, desk.screenHeight};
  for (const DockStrut& dock : desk.docks) {
    if (dock.depth <= 0) continue;
    switch (dock.edge) {
      case AppBarPlace::EdgeLeft: work.Left = std::max(work.Left, dock.depth); break;
      case AppBarPlace::EdgeTop: work.Top = std::max(work.Top, dock.depth); break;
      case AppBarPlace::EdgeRight:
        work.Right = std::min(work.Right, desk.screenWidth - dock.depth);
        break;
      case AppBarPlace::EdgeBottom:
        work.Bottom = std::min(work.Bottom, desk.screenHeight - dock.depth);
        break;
      case AppBarPlace::EdgeNone:
      case AppBarPlace::EdgeFloat: break;
    }
  }
  return work;
}

}  // namespace orvane
