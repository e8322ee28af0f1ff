#include "core/docking/layer_placement.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

constexpr PixelRect kOutput{0, 0, 1024, 768};

struct PlacementCase {
  const char* what;
  AppBarPlace edge;
  int32_t reserved;
  PixelRect rect;
  LayerPlacement expected;
};

TEST(LayerPlacementTest, EachPlaceOfABarAsALayerSurface) {
  const PlacementCase cases[] = {
      {"docked on the right: the whole height, its width reserved", AppBarPlace::EdgeRight, 188,
       {836, 0, 1024, 768}, {AnchorTop | AnchorBottom | AnchorRight, 188, 0, 0, 0, 0, 0, 188}},
      {"docked on the left below a 30 px panel", AppBarPlace::EdgeLeft, 100, {0, 30, 100, 768},
       {AnchorTop | AnchorBottom | AnchorLeft, 100, 0, 30, 0, 0, 0, 100}},
      {"docked on the top", AppBarPlace::EdgeTop, 60, {0, 0, 1024, 60},
       {AnchorLeft | AnchorRight | AnchorTop, 0, 60, 0, 0, 0, 0, 60}},
      {"docked on the bottom", AppBarPlace::EdgeBottom, 60, {0, 708, 1024, 768},
       {AnchorLeft | AnchorRight | AnchorBottom, 0, 60, 0, 0, 0, 0, 60}},
      {"auto-hidden on the right: slid out but 2 px, reserving nothing", AppBarPlace::EdgeRight, 0,
       {1022, 0, 1210, 768}, {AnchorTop | AnchorBottom | AnchorRight, 188, 0, 0, -186, 0, 0, 0}},
      {"floating: held at its place from the top left", AppBarPlace::EdgeFloat, 0,
       {199, 131, 1013, 837}, {AnchorTop | AnchorLeft, 814, 706, 131, 0, 0, 199, 0}},
      {"unregistered: the same", AppBarPlace::EdgeNone, 0, {10, 20, 110, 220},
       {AnchorTop | AnchorLeft, 100, 200, 20, 0, 0, 10, 0}},
  };
  for (const PlacementCase& c : cases) {
    EXPECT_EQ(LayerPlacementOf(c.edge, c.reserved, c.rect, kOutput), c.expected) << c.what;
  }
}

TEST(LayerPlacementTest, MarginsCountFromTheOutputNotTheScreenOrigin) {
  const PixelRect second{1280, 0, 2304, 768};
  EXPECT_EQ(LayerPlacementOf(AppBarPlace::EdgeRight, 188, {2116, 0, 2304, 768}, second),
            (LayerPlacement{AnchorTop | AnchorBottom | AnchorRight, 188, 0, 0, 0, 0, 0, 188}));
}

// Focus on demand where the compositor has it; on older ones every key
// while the pointer is over the bar, and none once it leaves.
TEST(LayerPlacementTest, TheKeyboardOnDemandOrWhileThePointerIsOverTheBar) {
  const struct {
    uint32_t version;
    bool pointerInside;
    LayerKeyboard expected;
  } cases[] = {
      {4, false, LayerKeyboard::OnDemand}, {4, true, LayerKeyboard::OnDemand},
      {5, false, LayerKeyboard::OnDemand}, {3, true, LayerKeyboard::Exclusive},
      {2, true, LayerKeyboard::Exclusive}, {2, false, LayerKeyboard::None},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LayerKeyboardFor(c.version, c.pointerInside), c.expected)
        << "version " << c.version << (c.pointerInside ? ", pointer over the bar" : "");
  }
}

}  // namespace
}  // namespace orvane
