// How docks share the screen's edges.
#include "core/docking/dock_space.h"

#include <algorithm>

namespace orvane {

PixelRect FreeDockRect(const PixelRect& proposed, AppBarPlace edge, const EdgeStruts& others,
                       int32_t screenWidth, int32_t screenHeight) {
  PixelRect rect = proposed;
  const auto betweenTopAndBottom = [&] {
    rect.Top = std::max(rect.Top, others.Top);
    rect.Bottom = std::min(rect.Bottom, screenHeight - others.Bottom);
  };
  switch (edge) {
    case AppBarPlace::EdgeLeft:
      rect.Left = std::max(rect.Left, others.Left);
      betweenTopAndBottom();
      break;
    case AppBarPlace::EdgeRight:
      rect.Right = std::min(rect.Right, screenWidth - others.Right);
      betweenTopAndBottom();
      break;
    case AppBarPlace::EdgeTop:
      rect.Top = std::max(rect.Top, others.Top);
      break;
    case AppBarPlace::EdgeBottom:
      rect.Bottom = std::min(rect.Bottom, screenHeight - others.Bottom);
      break;
    case AppBarPlace::EdgeNone:
    case AppBarPlace::EdgeFloat:
      break;
  }
  return rect;
}

DockStrut StrutOfDockedRect(const PixelRect& rect, AppBarPlace edge, int32_t screenWidth,
                            int32_t screenHeight) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return {};
  switch (edge) {
    case AppBarPlace::EdgeLeft:
      return {edge, rect.Right, rect.Top, rect.Bottom - 1};
    case AppBarPlace::EdgeRight:
      return {edge, screenWidth - rect.Left, rect.Top, rect.Bottom - 1};
    case AppBarPlace::EdgeTop:
      return {edge, rect.Bottom, rect.Left, rect.Right - 1};
    case AppBarPlace::EdgeBottom:
      return {edge, screenHeight - rect.Top, rect.Left, rect.Right - 1};
    case AppBarPlace::EdgeNone:
    case AppBarPlace::EdgeFloat:
      break;
  }
  return {};
}

EdgeStruts ToEdgeStruts(const DockStrut& strut) {
  EdgeStruts struts;
  switch (strut.Edge) {
    case AppBarPlace::EdgeLeft: struts.Left = strut.Depth; break;
    case AppBarPlace::EdgeTop: struts.Top = strut.Depth; break;
    case AppBarPlace::EdgeRight: struts.Right = strut.Depth; break;
    case AppBarPlace::EdgeBottom: struts.Bottom = strut.Depth; break;
    case AppBarPlace::EdgeNone:
    case AppBarPlace::EdgeFloat: break;
  }
  return struts;
}

void AddStrut(EdgeStruts& struts, const EdgeStruts& more) {
  struts.Left = std::max(struts.Left, more.Left);
  struts.Top = std::max(struts.Top, more.Top);
  struts.Right = std::max(struts.Right, more.Right);
  struts.Bottom = std::max(struts.Bottom, more.Bottom);
}

}  // namespace orvane
