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
    p.anchors = AnchorTop | AnchorBottom;
    p.Width = rect.Width();
    p.marginTop = top;
    p.marginBottom = bottom;
  } else if (lying) {
    p.anchors = AnchorLeft | AnchorRight;
    p.Height = rect.Height();
    p.marginLeft = left;
    p.marginRight = right;
  } else {
    p.anchors = AnchorTop | AnchorLeft;
    p.Width = rect.Width();
    p.Height = rect.Height();
    p.marginTop = top;
    p.marginLeft = left;
    return p;
  }
  switch (edge) {
    case AppBarPlace::EdgeLeft: p.anchors |= AnchorLeft; p.marginLeft = left; break;
    case AppBarPlace::EdgeRight: p.anchors |= AnchorRight; p.marginRight = right; break;
    case AppBarPlace::EdgeTop: p.anchors |= AnchorTop; p.marginTop = top; break;
    case AppBarPlace::EdgeBottom: p.anchors |= AnchorBottom; p.marginBottom = bottom; break;
    case AppBarPlace::EdgeNone:
    case AppBarPlace::EdgeFloat: break;
  }
  p.exclusiveZone = reserved;
  return p;
}

LayerKeyboard LayerKeyboardFor(uint32_t protocolVersion, bool pointerInside) {
  if (protocolVersion >= kOnDemandKeyboardVersion) return LayerKeyboard::OnDemand;
  return pointerInside ? LayerKeyboard::Exclusive : LayerKeyboard::None;
}

}  // namespace orvane
