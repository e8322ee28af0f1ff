/*
 * Takes the single-instance lock before anything else. A second copy shows a message and ends;
 * otherwise the demo bar's Display result decides whether the event loop runs.
 */
#include "core/startup/main.h"

#include "core/guide/demo_bar.h"
#include "core/startup/instance_lock.h"
#include "core/system/message_boxes.h"

namespace orvane {

StartResult Main(InstanceLock& lock, MessageBoxes& boxes, DemoBar& demoBar,
                 std::string_view commandLine) {
  if (!lock.TryAcquire()) {
    boxes.Show("You already have the ORVANE Guide open", MessageBoxIcon::Exclamation,
               MessageBoxButtons::Ok, kGuideMessageTitle);
    return StartResult::Ended;
  }
  return demoBar.Display(commandLine) ? StartResult::WindowShown : StartResult::Ended;
}

}  // namespace orvane
