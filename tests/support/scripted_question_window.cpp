#include "support/scripted_question_window.h"

#include <gtest/gtest.h>

namespace orvane::test_support {

void ScriptedQuestionWindow::Load(const QuestionDesign& design) {
  loaded_ = true;
  captions_.clear();
  for (const QuestionControl& button : design.buttons) captions_.push_back(button.text);
  showings.push_back({design.caption, 0, 0, {}});
}

void ScriptedQuestionWindow::Move(int32_t left, int32_t top) {
  showings.back().left = left;
  showings.back().top = top;
}

void ScriptedQuestionWindow::ShowModal(const std::function<void(size_t button)>& onClick) {
  while (loaded_) {
    if (presses.empty()) {
      ADD_FAILURE() << "the window \"" << showings.back().caption << "\" waits for a press";
      Unload();
      return;
    }
    const size_t button = presses.front();
    presses.pop_front();
    onClick(button);
  }
}

void ScriptedQuestionWindow::SetButtonCaption(size_t button, const std::string& caption) {
  captions_.at(button) = caption;
}

void ScriptedQuestionWindow::Unload() {
  loaded_ = false;
  showings.back().finalCaptions = captions_;
}

}  // namespace orvane::test_support
