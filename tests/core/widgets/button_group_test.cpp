#include "core/widgets/button_group.h"

#include <gtest/gtest.h>

#include <deque>

#include "support/fake_soft_button.h"

namespace orvane {
namespace {

struct Group {
  std::deque<test_support::FakeSoftButton> buttons;
  ButtonGroup group;
  void Add(int32_t width, int32_t height) {
    group.AddMember(buttons.emplace_back(width, height));
  }
  std::vector<int32_t> Tops() const {
    std::vector<int32_t> tops;
    for (const auto& button : buttons) tops.push_back(button.Top());
    return tops;
  }
};

TEST(ButtonGroupTest, StacksMembersWithEqualGaps) {
  const struct {
    int32_t height;  // of each of three members
    int32_t space;
    std::vector<int32_t> tops;
  } cases[] = {
      {525, 2000, {1106, 1737, 2368}},  // gap 106.25 -> 106
      {525, 2001, {1106, 1737, 2368}},  // gap 106.5 -> 106
      {525, 2005, {1108, 1741, 2374}},  // gap 107.5 -> 108
      {525, 1000, {856, 1237, 1618}},   // gap -143.75 -> -144: overlapping, above the space
  };
  for (const auto& c : cases) {
    Group g;
    for (int k = 0; k < 3; ++k) g.Add(1200, c.height);
    g.group.Position(1000, c.space, 2000);
    EXPECT_EQ(g.Tops(), c.tops) << c.space;
  }
}

TEST(ButtonGroupTest, CentresEveryMemberByTheFirstMembersWidth) {
  Group g;
  g.Add(1001, 300);
  g.Add(500, 400);
  g.Add(1800, 200);
  g.group.Position(0, 1300, 2000);  // left 499.5 -> 500 (halves to even)
  for (const auto& button : g.buttons) EXPECT_EQ(button.Left(), 500);
  EXPECT_EQ(g.Tops(), (std::vector<int32_t>{100, 500, 1000}));
}

TEST(ButtonGroupTest, SetVisibilitySkipsOnlyTheExceptedPosition) {
  const struct {
    std::optional<int32_t> except;
    std::vector<bool> visible;
  } cases[] = {{std::nullopt, {false, false, false}},
               {0, {true, false, false}},
               {2, {false, false, true}},
               {7, {false, false, false}}};
  for (const auto& c : cases) {
    Group g;
    for (int k = 0; k < 3; ++k) g.Add(100, 100);
    g.group.SetVisibility(false, c.except);
    std::vector<bool> visible;
    for (const auto& button : g.buttons) visible.push_back(button.Visible());
    EXPECT_EQ(visible, c.visible);
    g.group.SetVisibility(true);
    for (const auto& button : g.buttons) EXPECT_TRUE(button.Visible());
  }
}

}  // namespace
}  // namespace orvane
