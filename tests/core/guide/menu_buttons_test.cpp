// The menu buttons' rows, and what is read from them: the place of a button
// in its group, and every clip a button may queue.
#include "core/guide/menu_buttons.h"

#include <gmock/gmock.h>

#include <set>

#include "core/guide/clip_names.h"

namespace orvane {
namespace {

using ::testing::ElementsAre;

TEST(MenuButtonsTest, ARowIsFoundByItsButtonsName) {
  const MenuButtonRow& hardware = MenuButtonRowOf(MenuButton::Hardware);
  EXPECT_EQ(hardware.group, MenuGroup::Connect);
  EXPECT_EQ(hardware.role, MenuRole::PlayClip);
  EXPECT_EQ(std::string_view(hardware.clip), "getting connected hardware 1.");
  EXPECT_EQ(std::string_view(hardware.caption), "Hardware Tests");
  EXPECT_EQ(std::string_view(MenuButtonRowOf(MenuButton::Close).secondCaption), "Close Now");
  EXPECT_EQ(kMenuButtonCount, 16);
}

TEST(MenuButtonsTest, AButtonsPlaceInItsGroupCountsTheRowsOfTheGroupAboveIt) {
  const struct {
    MenuButton button;
    int32_t position;
  } cases[] = {
      {MenuButton::Introduction, 0}, {MenuButton::Ordering, 3},  {MenuButton::Close, 4},
      {MenuButton::ConnectOverview, 0}, {MenuButton::ConnectBack, 4}, {MenuButton::OrderingBack, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(PositionInGroup(c.button), c.position) << MenuIndex(c.button);
}

TEST(MenuButtonsTest, EveryClipAButtonOrAGuidedStepMayQueueIsListedOnce) {
  const std::vector<std::string> names = clips::AllClipNames();
  EXPECT_EQ(names.size(), 33u);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
  EXPECT_THAT(std::vector<std::string>(names.begin(), names.begin() + 6),
              ElementsAre("introduction.", "credits.", "Getting Connected Overview.", "getting connected hardware 1.",
                          "getting connected ISP overview.", "welcome optimise done tests."));
  for (const MenuButtonRow& row : kMenuButtons) {
    if (row.role != MenuRole::PlayClip) continue;
    EXPECT_THAT(names, ::testing::Contains(std::string(std::string_view(row.clip)))) << MenuIndex(row.button);
  }
  EXPECT_THAT(names, ::testing::Contains("byow8."));
  EXPECT_THAT(names, ::testing::Contains("iecom5."));
  EXPECT_EQ(names.back(), "IF you are happy.");
}

}  // namespace
}  // namespace orvane
