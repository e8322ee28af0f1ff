// Question windows that press the buttons a test queued and record what was shown.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/guide/question_window.h"

namespace orvane::test_support {

class ScriptedQuestionWindow : public QuestionWindow {
 public:
  struct Showing {
    std::string caption;
    int32_t left = 0;
    int32_t top = 0;
    // The buttons' captions as they stood when the window was unloaded.
    std::vector<std::string> finalCaptions;
  };

  // Queues a press of the button at that place in the design.
  void Press(size_t button) { presses.push_back(button); }

  void Load(const QuestionDesign& design) override;
  void Move(int32_t left, int32_t top) override;
  // Presses the queued buttons until one unloads the window; a showing that
  // runs out of presses fails the test.
  void ShowModal(const std::function<void(size_t button)>& onClick) override;
  void SetButtonCaption(size_t button, const std::string& caption) override;
  void Unload() override;

  std::deque<size_t> presses;
  std::vector<Showing> showings;

 private:
  std::vector<std::string> captions_;
  bool loaded_ = false;
};

}  // namespace orvane::test_support
