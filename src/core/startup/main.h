// The program's entry routine: the single-instance rule, then the main window.
#pragma once

#include <string_view>

namespace orvane {

class DemoBar;
class InstanceLock;
class MessageBoxes;

enum class StartResult { WindowShown, Ended };

// A second copy shows its message and ends; otherwise DemoBar.Display runs
// with the command line (the program's arguments as one string). WindowShown
// means the event loop should run until the window unloads.
StartResult Main(InstanceLock& lock, MessageBoxes& boxes, DemoBar& demoBar,
                 std::string_view commandLine = {});

}  // namespace orvane
