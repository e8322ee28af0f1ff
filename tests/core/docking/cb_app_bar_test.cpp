// CBAppBar: which messages reach the bar, before or after the form's own
// procedure, which never reach the form, and what the bar's handlers send.
#include "core/docking/cb_app_bar.h"

#include <gmock/gmock.h>

#include "support/app_bar_fixture.h"

namespace orvane::test_support {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

class CBAppBarTest : public AppBarFixture {
 protected:
  void SetUp() override {
    ExtendsAsGuide();
    log_.clear();
  }
};

TEST_F(CBAppBarTest, UnlistedMessagesReachTheFormUnchanged) {
  windows_.ownProcedure.answer = 77;
  EXPECT_EQ(windows_.Send(0x000F, 3, 4), 77);
  EXPECT_THAT(windows_.ownProcedure.received,
              ElementsAre(RecordingWindowProcedure::Message{FakeWindowApi::kWindow, 0x000F, 3, 4}));
  EXPECT_THAT(log_, ElementsAre("form's procedure 0xF"));
}

class AnsweredByTheBarTest : public CBAppBarTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(AnsweredByTheBarTest, ReturnsZeroAndNeverReachesTheForm) {
  windows_.ownProcedure.answer = 77;
  // Room for whatever record the message points at.
  MinMaxInfo record{};
  EXPECT_EQ(windows_.Send(GetParam(), AppBarNotification::StateChange,
                         reinterpret_cast<intptr_t>(&record)),
            0);
  EXPECT_THAT(windows_.ownProcedure.received, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Messages, AnsweredByTheBarTest,
                         ::testing::Values(window_message::kGetMinMaxInfo, window_message::kSizing,
                                           window_message::kMoving, window_message::kEnterSizeMove,
                                           window_message::kExitSizeMove, AppBarNotifyMessage));

class PassedOnTest : public CBAppBarTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(PassedOnTest, ReachTheFormWhichAnswers) {
  windows_.ownProcedure.answer = 5;
  EXPECT_EQ(windows_.Send(GetParam()), 5);
  EXPECT_EQ(windows_.ownProcedure.received.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Messages, PassedOnTest,
                         ::testing::Values(window_message::kNcMouseMove, window_message::kTimer,
                                           window_message::kNcHitTest));

TEST_F(CBAppBarTest, ActivationAndMovesReachTheBarAfterTheForm) {
  windows_.Send(window_message::kActivate, 1);
  windows_.Send(window_message::kWindowPosChanged);
  EXPECT_THAT(log_, ElementsAre("form's procedure 0x6", "ABM_ACTIVATE 5",
                               "form's procedure 0x47", "ABM_WINDOWPOSCHANGED 5"));
}

TEST_F(CBAppBarTest, DeactivationStillActivatesWithTheShell) {
  for (const uintptr_t wParam : {uintptr_t{0}, uintptr_t{0x10000}}) {
    log_.clear();
    windows_.Send(window_message::kActivate, wParam);
    EXPECT_THAT(log_, ElementsAre("form's procedure 0x6", "ABM_ACTIVATE 5"));
  }
}

TEST_F(CBAppBarTest, UnknownNotificationsDoNothing) {
  for (const uintptr_t code :
       {uintptr_t{AppBarNotification::StateChange}, uintptr_t{AppBarNotification::WindowArrange},
        uintptr_t{9}}) {
    EXPECT_EQ(windows_.Send(AppBarNotifyMessage, code, 1), 0);
  }
  EXPECT_THAT(log_, IsEmpty());
}

TEST_F(CBAppBarTest, PositionChangesReDockAnOrdinaryBarOnly) {
  shell_.AddOtherBar(AppBarPlace::EdgeRight, 50);
  windows_.Send(AppBarNotifyMessage, AppBarNotification::PosChanged);
  EXPECT_EQ(windows_.windowRect, (PixelRect{786, 0, 974, 768}));

  bar_.AutoHide = true;
  log_.clear();
  windows_.Send(AppBarNotifyMessage, AppBarNotification::PosChanged);
  EXPECT_THAT(log_, IsEmpty());

  bar_.AutoHide = false;
  bar_.SetEdge(AppBarPlace::EdgeFloat);
  log_.clear();
  windows_.Send(AppBarNotifyMessage, AppBarNotification::PosChanged);
  EXPECT_THAT(log_, IsEmpty());
}

TEST_F(CBAppBarTest, FullScreenAppsReDockInAnyPlace) {
  bar_.SetEdge(AppBarPlace::EdgeFloat);
  log_.clear();
  windows_.Send(AppBarNotifyMessage, AppBarNotification::FullScreenApp, 1);
  EXPECT_THAT(log_, Contains("ABM_SETPOS 5 (0,0,0,0)"));
}

TEST_F(CBAppBarTest, AfterDetachTheFormGetsItsMessagesDirectly) {
  bar_.Detach();
  log_.clear();
  windows_.Send(window_message::kActivate, 1);
  windows_.Send(window_message::kGetMinMaxInfo);
  EXPECT_THAT(log_, ElementsAre("form's procedure 0x6", "form's procedure 0x24"));
  EXPECT_THAT(log_, Not(Contains(StartsWith("ABM_"))));
}

}  // namespace
}  // namespace orvane::test_support
