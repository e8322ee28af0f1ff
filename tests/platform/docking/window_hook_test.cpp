// The event filter that feeds a window's messages to its installed procedure:
// moves, the pointer coming in, timers, and a drag run as the move loop.
#include "platform/qt/docking/window_hook.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QWidget>
#include <vector>

#include "platform/docking/private_x_server.h"
#include "platform/qt/docking/x11_window_api.h"

namespace orvane::qt {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Records each message; a press anywhere answers as a caption.
class Recorder : public WindowProcedure {
 public:
  intptr_t Call(WindowHandle, uint32_t message, uintptr_t wParam, intptr_t lParam) override {
    messages.push_back(message);
    if (message == window_message::kTimer) timers.push_back(wParam);
    if (message == window_message::kMoving) {
      moving.push_back(*reinterpret_cast<PixelRect*>(lParam));
    }
    return message == window_message::kNcHitTest ? hit_test::kCaption : 42;
  }
  std::vector<uint32_t> messages;
  std::vector<uintptr_t> timers;
  std::vector<PixelRect> moving;
};

class WindowHookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.Running()) << "Xvfb did not start";
    window_.setGeometry(10, 20, 188, 300);
    window_.show();
  }
  void MovePointer(int x, int y) {
    xcb_warp_pointer(server_.Connection(), XCB_WINDOW_NONE, server_.Root(), 0, 0, 0, 0,
                     static_cast<int16_t>(x), static_cast<int16_t>(y));
    xcb_flush(server_.Connection());
    std::free(xcb_get_input_focus_reply(server_.Connection(),
                                        xcb_get_input_focus(server_.Connection()), nullptr));
  }
  void Mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(5, 5), QPointF(15, 25), button, held, Qt::NoModifier);
    QApplication::sendEvent(&window_, &event);
  }

  test_support::PrivateXServer server_;
  X11WindowApi windows_{X11Connection(server_.Connection(), 0)};
  Recorder recorder_;  // outlives the window, whose last events it may get
  QWidget window_;
};

TEST_F(WindowHookTest, ChainsProceduresAndFeedsMovesToTheInstalledOne) {
  WindowHook& hook = WindowHook::Of(window_, windows_);
  EXPECT_EQ(&WindowHook::Of(window_, windows_), &hook);

  WindowProcedure* own = hook.Replace(&recorder_);
  EXPECT_EQ(own->Call(window_.winId(), window_message::kTimer, 0, 0), 0);
  EXPECT_EQ(hook.Deliver(window_message::kTimer, 0, 0), 42);

  window_.move(30, 20);
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(&window_, &enter);
  EXPECT_THAT(recorder_.messages, Contains(window_message::kWindowPosChanged));
  EXPECT_THAT(recorder_.messages, Contains(window_message::kNcMouseMove));

  EXPECT_EQ(hook.Replace(own), &recorder_);
  recorder_.messages.clear();
  window_.move(40, 20);
  EXPECT_THAT(recorder_.messages, IsEmpty());
}

TEST_F(WindowHookTest, TheOwnProcedureTellsTheInsideFromOutside) {
  WindowHook& hook = WindowHook::Of(window_, windows_);
  EXPECT_EQ(hook.Deliver(window_message::kNcHitTest, 0, PackPoint({20, 30})), hit_test::kClient);
  EXPECT_EQ(hook.Deliver(window_message::kNcHitTest, 0, PackPoint({500, 30})), hit_test::kNowhere);
}

TEST_F(WindowHookTest, TimersTickWithTheirIdUntilKilled) {
  WindowHook& hook = WindowHook::Of(window_, windows_);
  hook.Replace(&recorder_);
  hook.SetTimer(7, 10);
  QElapsedTimer waited;
  waited.start();
  while (recorder_.timers.size() < 2 && waited.elapsed() < 5000) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  EXPECT_THAT(recorder_.timers, Contains(7u));
  hook.KillTimer(7);
  recorder_.timers.clear();
  waited.restart();
  while (waited.elapsed() < 60) QApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_THAT(recorder_.timers, IsEmpty());
}

TEST_F(WindowHookTest, ADragIsTheMoveLoopAndTheWindowFollowsThePointer) {
  WindowHook& hook = WindowHook::Of(window_, windows_);
  hook.Replace(&recorder_);
  MovePointer(100, 100);
  Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  MovePointer(130, 90);
  Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
  std::vector<uint32_t> loop;
  for (const uint32_t message : recorder_.messages) {
    if (message != window_message::kWindowPosChanged) loop.push_back(message);
  }
  EXPECT_THAT(loop, ElementsAre(window_message::kNcHitTest, window_message::kEnterSizeMove,
                                window_message::kMoving, window_message::kExitSizeMove));
  EXPECT_THAT(recorder_.moving, ElementsAre(PixelRect{40, 10, 228, 310}));
  EXPECT_EQ(windows_.GetWindowRect(window_.winId()), (PixelRect{40, 10, 228, 310}));
}

}  // namespace
}  // namespace orvane::qt
