// The event filter that feeds a window's messages to its installed procedure.
#include "platform/qt/docking/window_hook.h"

#include <gmock/gmock.h>

#include <QWidget>
#include <vector>

namespace orvane::qt {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;

class Recorder : public WindowProcedure {
 public:
  intptr_t Call(WindowHandle, uint32_t message, uintptr_t, intptr_t) override {
    messages.push_back(message);
    return 42;
  }
  std::vector<uint32_t> messages;
};

TEST(WindowHookTest, ChainsProceduresAndFeedsMovesToTheInstalledOne) {
  QWidget window;
  WindowHook& hook = WindowHook::Of(window);
  EXPECT_EQ(&WindowHook::Of(window), &hook);

  Recorder recorder;
  WindowProcedure* own = hook.Replace(&recorder);
  EXPECT_EQ(own->Call(window.winId(), window_message::Timer, 0, 0), 0);
  EXPECT_EQ(hook.Deliver(window_message::Timer, 0, 0), 42);

  window.setGeometry(10, 20, 188, 300);
  window.show();
  window.move(30, 20);
  EXPECT_THAT(recorder.messages, Contains(window_message::WindowPosChanged));

  EXPECT_EQ(hook.Replace(own), &recorder);
  recorder.messages.clear();
  window.move(40, 20);
  EXPECT_THAT(recorder.messages, IsEmpty());
}

}  // namespace
}  // namespace orvane::qt
