// Modal message boxes: the few messages the guide shows.
#pragma once

#include <string>

namespace orvane {

enum class MessageBoxIcon { None, Critical, Question, Exclamation, Information };
enum class MessageBoxButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MessageBoxResult { Ok, Cancel, Yes, No, Retry };

// The title of the guide's own messages.
inline constexpr const char* kGuideMessageTitle = "ORVANE Guide";
// The program's title, which titles the few messages that carry no title of their own.
inline constexpr const char* kProgramTitle = "Guide";

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Shows the box and waits for the user's answer.
  virtual MessageBoxResult Show(const std::string& text, MessageBoxIcon icon,
                                MessageBoxButtons buttons, const std::string& title) = 0;
};

}  // namespace orvane
