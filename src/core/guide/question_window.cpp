#include "core/guide/question_window.h"

namespace orvane {

void ShowQuestion(QuestionWindow& window, const QuestionDesign& design, int32_t lTop,
                  int32_t lRight, const std::function<void(size_t button)>& onClick) {
  window.Load(design);
  window.Move(lRight - design.width, lTop);
  window.ShowModal(onClick);
}

}  // namespace orvane
