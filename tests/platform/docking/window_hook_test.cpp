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
    if (message == window_message::Timer) timers.push_back(wParam);
    if (message == window_message::Moving) {
      moving.push_back(*reinterpret_cast<PixelRect*>(lParam));
    }
    return message == window_message::NcHitTest ? hit_test::Caption : 42;
  }
  std::vector<uint32_t> messages;
  std::vector<uintptr_t> timers;
  std::vector<PixelRect> moving;
};

class WindowHookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Running()) << "Xvfb did not start";
    window.setGeometry(10, 20, 188, 300);
    window.show();
  }
  void MovePointer(int x, int y) {
    xcb_warp_pointer(server.Connection(), XCB_WINDOW_NONE, server.Root(), 0, 0, 0, 0,
                     static_cast<int16_t>(x), static_cast<int16_t>(y));
    xcb_flush(server.Connection());
    std::free(xcb_get_input_focus_reply(server.Connection(),
                                        xcb_get_input_focus(server.Connection()), nullptr));
  }
  void Mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(5, 5), QPointF(15, 25), button, held, Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
  }

  testing::PrivateXServer server;
  X11WindowApi windows{X11Connection(server.Connection(), 0)};
  Recorder recorder;  // outlives the window, whose last events it may get
  QWidget window;
};

TEST_F(WindowHookTest, ChainsProceduresAndFeedsMovesToTheInstalledOne) {
  WindowHook& hook = WindowHook::Of(window, windows);
  EXPECT_EQ(&WindowHook::Of(window, windows), &hook);

  WindowProcedure* own = hook.Replace(&recorder);
  EXPECT_EQ(own->Call(window.winId(), window_message::Timer, 0, 0), 0);
  EXPECT_EQ(hook.Deliver(window_message::Timer, 0, 0), 42);

  window.move(30, 20);
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(&window, &enter);
  EXPECT_THAT(recorder.messages, Contains(window_message::WindowPosChanged));
  EXPECT_THAT(recorder.messages, Contains(window_message::NcMouseMove));

  EXPECT_EQ(hook.Replace(own), &recorder);
  recorder.messages.clear();
  window.move(40, 20);
  EXPECT_THAT(recorder.messages, IsEmpty());
}

TEST_F(WindowHookTest, TheOwnProcedureTellsTheInsideFromOutside) {
  WindowHook& hook = WindowHook::Of(window, windows);
  EXPECT_EQ(hook.Deliver(window_message::NcHitTest, 0, PackPoint({20, 30})), hit_test::Client);
  EXPECT_EQ(hook.Deliver(window_message::NcHitTest, 0, PackPoint({500, 30})), hit_test::Nowhere);
}

TEST_F(WindowHookTest, TimersTickWithTheirIdUntilKilled) {
  WindowHook& hook = WindowHook::Of(window, windows);
  hook.Replace(&recorder);
  hook.SetTimer(7, 10);
  QElapsedTimer waited;
  waited.start();
  while (recorder.timers.size() < 2 && waited.elapsed() < 5000) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  EXPECT_THAT(recorder.timers, Contains(7u));
  hook.KillTimer(7);
  recorder.timers.clear();
  waited.restart();
  while (waited.elapsed() < 60) QApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_THAT(recorder.timers, IsEmpty());
}

TEST_F(WindowHookTest, ADragIsTheMoveLoopAndTheWindowFollowsThePointer) {
  WindowHook& hook = WindowHook::Of(window, windows);
  hook.Replace(&recorder);
  MovePointer(100, 100);
  Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  MovePointer(130, 90);
  Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
  std::vector<uint32_t> loop;
  for (const uint32_t message : recorder.messages) {
    if (message != window_message::WindowPosChanged) loop.push_back(message);
  }
  EXPECT_THAT(loop, ElementsAre(window_message::NcHitTest, window_message::EnterSizeMove,
                                window_message::Moving, window_message::ExitSizeMove));
  EXPECT_THAT(recorder.moving, ElementsAre(PixelRect{40, 10, 228, 310}));
  EXPECT_EQ(windows.GetWindowRect(window.winId()), (PixelRect{40, 10, 228, 310}));
}

}  // namespace
}  // namespace orvane::qt
