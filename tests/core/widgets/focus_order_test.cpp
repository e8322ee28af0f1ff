// The keyboard's way through the buttons.
#include "core/widgets/focus_order.h"

#include <gmock/gmock.h>

#include <array>

#include "support/fake_soft_button.h"

namespace orvane {
namespace {

using ::testing::ElementsAre;
using test_support::FakeSoftButton;

class FocusOrderTest : public ::testing::Test {
 protected:
  FocusOrderTest() {
    // A menu standing out of index order, and a transport row.
    const std::array<int32_t, 4> menuTops{3000, 1000, 2000, 4000};
    for (size_t k = 0; k < menu_.size(); ++k) menu_[k].SetTop(menuTops[k]);
    for (size_t k = 0; k < transport_.size(); ++k) {
      transport_[k].SetTop(500);
      transport_[k].SetLeft(static_cast<int32_t>(900 - 300 * k));
    }
  }
  // The transport's first button, the rightmost, stands for Pause.
  FocusScene Scene(const SoftButton* heading = nullptr) {
    return {menuPointers_, transportPointers_, &transport_[0], heading};
  }
  // The menu as it waits for a clip: disabled, but for its last button.
  void Wait() {
    for (size_t k = 0; k + 1 < menu_.size(); ++k) {
      menu_[k].SetEnabled(false);
      menu_[k].SetWaiting(true);
    }
  }
  std::vector<const SoftButton*> Order() {
    const std::array<std::span<SoftButton* const>, 2> groups{menuPointers_, transportPointers_};
    return FocusOrder(groups);
  }

  std::array<FakeSoftButton, 4> menu_;
  std::array<FakeSoftButton, 3> transport_;
  std::array<SoftButton*, 4> menuPointers_{&menu_[0], &menu_[1], &menu_[2], &menu_[3]};
  std::array<SoftButton*, 3> transportPointers_{&transport_[0], &transport_[1], &transport_[2]};
};

TEST_F(FocusOrderTest, GroupsInTurnEachInScreenOrder) {
  EXPECT_THAT(Order(), ElementsAre(&menu_[1], &menu_[2], &menu_[0], &menu_[3], &transport_[2],
                                   &transport_[1], &transport_[0]));
}

TEST_F(FocusOrderTest, HiddenAndDisabledButtonsAreLeftOut) {
  menu_[2].SetVisible(false);
  menu_[0].SetEnabled(false);
  transport_[1].SetEnabled(false);
  EXPECT_THAT(Order(), ElementsAre(&menu_[1], &menu_[3], &transport_[2], &transport_[0]));
}

TEST_F(FocusOrderTest, StepsGoRoundAndStartAtAnEnd) {
  const std::vector<const SoftButton*> order = Order();
  EXPECT_EQ(StepFocus(order, &menu_[1], FocusStep::Next), &menu_[2]);
  EXPECT_EQ(StepFocus(order, &menu_[2], FocusStep::Previous), &menu_[1]);
  EXPECT_EQ(StepFocus(order, &transport_[0], FocusStep::Next), &menu_[1]);
  EXPECT_EQ(StepFocus(order, &menu_[1], FocusStep::Previous), &transport_[0]);
  // Nothing focused yet, or a button that has just left the order.
  EXPECT_EQ(StepFocus(order, nullptr, FocusStep::Next), &menu_[1]);
  EXPECT_EQ(StepFocus(order, nullptr, FocusStep::Previous), &transport_[0]);
  EXPECT_EQ(StepFocus({}, &menu_[1], FocusStep::Next), nullptr);
}

TEST_F(FocusOrderTest, AKeysMoveStaysInItsScope) {
  const FocusKeyMove menuNext{FocusScope::MenuOnly, FocusStep::Next};
  const FocusKeyMove menuBack{FocusScope::MenuOnly, FocusStep::Previous};
  const FocusKeyMove allNext{FocusScope::MenuAndTransport, FocusStep::Next};
  // The menu's last button goes round to its first, not on to the transport.
  EXPECT_EQ(StepFocusInScene(Scene(), menuNext, &menu_[3]), &menu_[1]);
  EXPECT_EQ(StepFocusInScene(Scene(), menuBack, &menu_[1]), &menu_[3]);
  EXPECT_EQ(StepFocusInScene(Scene(), allNext, &menu_[3]), &transport_[2]);
  // From the transport the menu's keys lead into the menu.
  EXPECT_EQ(StepFocusInScene(Scene(), menuNext, &transport_[1]), &menu_[1]);
  Wait();
  menu_[3].SetEnabled(false);
  EXPECT_EQ(StepFocusInScene(Scene(), menuNext, &transport_[1]), nullptr);
}

TEST_F(FocusOrderTest, TheWayInIsTheMenusFirstButtonOrPauseWhileTheMenuWaits) {
  EXPECT_EQ(FocusOnEntry(Scene()).target, &menu_[1]);
  EXPECT_EQ(FocusOnEntry(Scene()).notice, FocusNotice::None);
  Wait();
  EXPECT_EQ(FocusOnEntry(Scene()).target, &transport_[0]) << "not the last button, which never waits";
  EXPECT_EQ(FocusOnEntry(Scene()).notice, FocusNotice::MenuWaits);
}

TEST_F(FocusOrderTest, AButtonDisabledByAStartingClipHandsTheFocusToPauseAndSaysSo) {
  Wait();
  const FocusMove move = FocusAfterLoss(Scene(), menu_[1]);
  EXPECT_EQ(move.target, &transport_[0]);
  EXPECT_EQ(move.notice, FocusNotice::MenuWaits);
}

TEST_F(FocusOrderTest, AButtonThatBecomesAHeadingHandsTheFocusToItsSubMenu) {
  // menu_[1] has slid up as the heading; the sub-menu shows below it.
  menu_[1].SetEnabled(false);
  menu_[1].SetHeading(true);
  menu_[0].SetVisible(false);
  const FocusMove move = FocusAfterLoss(Scene(&menu_[1]), menu_[1]);
  EXPECT_EQ(move.target, &menu_[2]);
  EXPECT_EQ(move.notice, FocusNotice::SubMenuOpened);
}

TEST_F(FocusOrderTest, AHiddenButtonHandsTheFocusToTheMenuNotTheTransport) {
  menu_[2].SetVisible(false);
  menu_[1].SetVisible(false);
  const FocusMove move = FocusAfterLoss(Scene(), menu_[2]);
  EXPECT_EQ(move.target, &menu_[0]);
  EXPECT_EQ(move.notice, FocusNotice::None);
}

TEST_F(FocusOrderTest, ABoxGivesTheFocusBackToTheButtonTheUserWasOn) {
  EXPECT_EQ(FocusAfterBox(Scene(), &menu_[3]).target, &menu_[3]);
  EXPECT_EQ(FocusAfterBox(Scene(), &transport_[1]).target, &transport_[1]);
  EXPECT_EQ(FocusAfterBox(Scene(), &menu_[3]).notice, FocusNotice::None);
}

TEST_F(FocusOrderTest, ABoxAfterWhichTheButtonWaitsGivesTheFocusToPause) {
  // The answer started a clip.
  Wait();
  const FocusMove move = FocusAfterBox(Scene(), &menu_[2]);
  EXPECT_EQ(move.target, &transport_[0]);
  EXPECT_EQ(move.notice, FocusNotice::MenuWaits);
  EXPECT_EQ(FocusAfterBox(Scene(), &menu_[3]).target, &menu_[3]) << "a button that never waits keeps it";
}

TEST_F(FocusOrderTest, ABoxShownBeforeAnyButtonHadTheFocusLeadsIn) {
  EXPECT_EQ(FocusAfterBox(Scene(), nullptr).target, &menu_[1]);
}

}  // namespace
}  // namespace orvane
