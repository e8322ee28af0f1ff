// The question whether the user has internet access.
#pragma once

#include <cstdint>

#include "core/guide/question_window.h"

namespace orvane {

class frmAskIntAcc {
 public:
  // The answers, as InternetAccess gives them.
  static constexpr int32_t kHaveAccess = 1;
  static constexpr int32_t kNoAccess = 2;
  static constexpr int32_t kDontKnow = 3;

  // The window must outlive the form.
  explicit frmAskIntAcc(QuestionWindow& window) : window_(window) {}

  static const QuestionDesign& Design();

  // Asks beside the guide's video (twips, screen: the window's top at lTop,
  // its right edge at lRight) and returns the answer, 1 to 3.
  int32_t InternetAccess(int32_t lTop, int32_t lRight);

 private:
  QuestionWindow& window_;
  // Kept from one showing to the next; 0 until the first answer.
  int32_t answer_ = 0;
};

}  // namespace orvane
