#include "support/message_box_recorder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace orvane::test_support {

MessageBoxResult MessageBoxRecorder::Show(const std::string& text, MessageBoxIcon icon,
                                          MessageBoxButtons buttons, const std::string& title) {
  shown.push_back({text, icon, buttons, title});
  // A prompt that repeats until something changes would otherwise hang the test.
  if (shown.size() > kMostBoxes) {
    ADD_FAILURE() << "more than " << kMostBoxes << " message boxes; the last: " << text;
    throw std::runtime_error("too many message boxes");
  }
  if (onShow) onShow(shown.back());
  if (!answers.empty()) {
    const MessageBoxResult answer = answers.front();
    answers.pop_front();
    return answer;
  }
  switch (buttons) {
    case MessageBoxButtons::Ok:
    case MessageBoxButtons::OkCancel:
      return MessageBoxResult::Ok;
    case MessageBoxButtons::YesNo:
    case MessageBoxButtons::YesNoCancel:
      return MessageBoxResult::Yes;
    case MessageBoxButtons::RetryCancel:
      return MessageBoxResult::Retry;
  }
  return MessageBoxResult::Ok;
}

std::vector<std::string> MessageBoxRecorder::Texts() const {
  std::vector<std::string> texts;
  for (const Shown& box : shown) texts.push_back(box.text);
  return texts;
}

}  // namespace orvane::test_support
