// The question whether to go on with further tests.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/guide/question_window.h"

namespace orvane {

class frmMoreTests {
 public:
  // The question's buttons, in the design's order.
  enum Button : size_t { cmdYes, cmdNo };

  // The window must outlive the form.
  explicit frmMoreTests(QuestionWindow& window) : window_(window) {}

  static const QuestionDesign& Design();

  // Asks beside the guide's video (twips, screen); true to continue with
  // more tests.
  bool MoreTests(int32_t lTop, int32_t lRight);

 private:
  QuestionWindow& window_;
  bool answer_ = false;
};

}  // namespace orvane
