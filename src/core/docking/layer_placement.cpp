#include "core/docking/layer_placement.h"

namespace orvane {

LayerPlacement LayerPlacementOf(AppBarPlace edge, int32_t reserved, const PixelRect& rect,
                                const PixelRect& output) {
  LayerPlacement p;
  const int32_t top = rect.Top - output.Top;
  const int32_t right = output.Right - rect.Right;
  const int32_t bottom = output.Bottom - rect.Bottom;
  const int32_t left = rect.Left - output.Left;
  const bool upright = edge == AppBarPlace::EdgeLeft || edge == AppBarPlace::EdgeRight;
  const bool lying = edge == AppBarPlace::EdgeTop || edge == AppBarPlace::EdgeBottom;
  if (upright) {
    p.Anchors = AnchorTop | AnchorBottom;
    p.Width = rect.Width();
    p.MarginTop = top;
    p.MarginBottom = bottom;
  } else if (lying) {
    p.Anchors = AnchorLeft | AnchorRight;
    p.Height = rect.Height();
    p.MarginLeft = left;
    p.MarginRight = right;
  } else {
    p.Anchors = AnchorTop | AnchorLeft;
    p.Width = rect.Width();
    p.Height = rect.Height();
    p.MarginTop = top;
    p.MarginLeft = left;
    return p;
  }
  switch (edge) {
    case AppBarPlace::EdgeLeft: p.Anchors |= AnchorLeft; p.MarginLeft = left; break;
    case AppBarPlace::EdgeRight: p.Anchors |= AnchorRight; p.MarginRight = right; break;
    case AppBarPlace::EdgeTop: p.Anchors |= AnchorTop; p.MarginTop = top; break;
    case AppBarPlace::EdgeBottom: p.Anchors |= AnchorBottom; p.MarginBottom = bottom; break;
    case AppBarPlace::EdgeNone:
    case AppBarPlace::EdgeFloat: break;
  }
  p.ExclusiveZone = reserved;
  return p;
}

}  // namespace orvane
