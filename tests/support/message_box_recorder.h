// Message boxes that record what they were asked and answer from a script.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/system/message_boxes.h"

namespace orvane::test_support {

class MessageBoxRecorder : public MessageBoxes {
 public:
  struct Shown {
    std::string text;
    MessageBoxIcon icon;
    MessageBoxButtons buttons;
    std::string title;
  };

  // Answers queued with Answer() come first; then Ok, or Yes for a Yes/No box.
  MessageBoxResult Show(const std::string& text, MessageBoxIcon icon, MessageBoxButtons buttons,
                        const std::string& title) override;

  static constexpr size_t kMostBoxes = 100;

  void Answer(MessageBoxResult result) { answers.push_back(result); }
  std::vector<std::string> Texts() const;

  std::vector<Shown> shown;
  std::deque<MessageBoxResult> answers;
  // Called with each box as it shows, before it is answered.
  std::function<void(const Shown&)> onShow;
};

}  // namespace orvane::test_support
