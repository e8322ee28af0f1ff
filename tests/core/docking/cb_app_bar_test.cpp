// CBAppBar: which messages reach the bar, before or after the form's own
// procedure, which never reach the form, and what the bar's handlers send.
#include "core/docking/cb_app_bar.h"

#include <gmock/gmock.h>

#include "support/app_bar_fixture.h"

namespace orvane::testing {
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
    log.clear();
  }
};

TEST_F(CBAppBarTest, UnlistedMessagesReachTheFormUnchanged) {
  windows.ownProcedure.answer = 77;
  EXPECT_EQ(windows.Send(0x000F, 3, 4), 77);
  EXPECT_THAT(windows.ownProcedure.received,
              ElementsAre(RecordingWindowProcedure::Message{FakeWindowApi::kWindow, 0x000F, 3, 4}));
  EXPECT_THAT(log, ElementsAre("form's procedure 0xF"));
}

class AnsweredByTheBarTest : public CBAppBarTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(AnsweredByTheBarTest, ReturnsZeroAndNeverReachesTheForm) {
  windows.ownProcedure.answer = 77;
  // Room for whatever record the message points at.
  MinMaxInfo record{};
  EXPECT_EQ(windows.Send(GetParam(), AppBarNotification::StateChange,
                         reinterpret_cast<intptr_t>(&record)),
            0);
  EXPECT_THAT(windows.ownProcedure.received, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Messages, AnsweredByTheBarTest,
                         ::testing::Values(window_message::GetMinMaxInfo, window_message::Sizing,
                                           window_message::Moving, window_message::EnterSizeMove,
                                           window_message::ExitSizeMove, AppBarNotifyMessage));

class PassedOnTest : public CBAppBarTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(PassedOnTest, ReachTheFormWhichAnswers) {
  windows.ownProcedure.answer = 5;
  EXPECT_EQ(windows.Send(GetParam()), 5);
  EXPECT_EQ(windows.ownProcedure.received.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Messages, PassedOnTest,
                         ::testing::Values(window_message::NcMouseMove, window_message::Timer,
                                           window_message::NcHitTest));

TEST_F(CBAppBarTest, ActivationAndMovesReachTheBarAfterTheForm) {
  windows.Send(window_message::Activate, 1);
  windows.Send(window_message::WindowPosChanged);
  EXPECT_THAT(log, ElementsAre("form's procedure 0x6", "ABM_ACTIVATE 5",
                               "form's procedure 0x47", "ABM_WINDOWPOSCHANGED 5"));
}

TEST_F(CBAppBarTest, DeactivationStillActivatesWithTheShell) {
  for (const uintptr_t wParam : {uintptr_t{0}, uintptr_t{0x10000}}) {
    log.clear();
    windows.Send(window_message::Activate, wParam);
    EXPECT_THAT(log, ElementsAre("form's procedure 0x6", "ABM_ACTIVATE 5"));
  }
}

TEST_F(CBAppBarTest, UnknownNotificationsDoNothing) {
  for (const uintptr_t code :
       {uintptr_t{AppBarNotification::StateChange}, uintptr_t{AppBarNotification::WindowArrange},
        uintptr_t{9}}) {
    EXPECT_EQ(windows.Send(AppBarNotifyMessage, code, 1), 0);
  }
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(CBAppBarTest, PositionChangesReDockAnOrdinaryBarOnly) {
  shell.AddOtherBar(AppBarPlace::EdgeRight, 50);
  windows.Send(AppBarNotifyMessage, AppBarNotification::PosChanged);
  EXPECT_EQ(windows.windowRect, (PixelRect{786, 0, 974, 768}));

  bar.AutoHide = true;
  log.clear();
  windows.Send(AppBarNotifyMessage, AppBarNotification::PosChanged);
  EXPECT_THAT(log, IsEmpty());

  bar.AutoHide = false;
  bar.SetEdge(AppBarPlace::EdgeFloat);
  log.clear();
  windows.Send(AppBarNotifyMessage, AppBarNotification::PosChanged);
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(CBAppBarTest, FullScreenAppsReDockInAnyPlace) {
  bar.SetEdge(AppBarPlace::EdgeFloat);
  log.clear();
  windows.Send(AppBarNotifyMessage, AppBarNotification::FullScreenApp, 1);
  EXPECT_THAT(log, Contains("ABM_SETPOS 5 (0,0,0,0)"));
}

TEST_F(CBAppBarTest, AfterDetachTheFormGetsItsMessagesDirectly) {
  bar.Detach();
  log.clear();
  windows.Send(window_message::Activate, 1);
  windows.Send(window_message::GetMinMaxInfo);
  EXPECT_THAT(log, ElementsAre("form's procedure 0x6", "form's procedure 0x24"));
  EXPECT_THAT(log, Not(Contains(StartsWith("ABM_"))));
}

}  // namespace
}  // namespace orvane::testing
