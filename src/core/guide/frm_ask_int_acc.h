// The question whether the user has internet access.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/guide/question_window.h"

namespace orvane {

// The answers, by their buttons; None until the first answer.
enum class InternetAccessAnswer : int32_t { None, HaveAccess, NoAccess, DontKnow };

class frmAskIntAcc {
 public:
  // The question's buttons, in the design's order.
  enum Button : size_t { cmdYes, cmdNo, cmdDontKnow };

  // The window must outlive the form.
  explicit frmAskIntAcc(QuestionWindow& window) : window_(window) {}

  static const QuestionDesign& Design();

  // Asks beside the guide's video (twips, screen: the window's top at lTop,
  // its right edge at lRight) and returns the answer.
  InternetAccessAnswer InternetAccess(int32_t lTop, int32_t lRight);

 private:
  QuestionWindow& window_;
  // Kept from one showing to the next.
  InternetAccessAnswer answer_ = InternetAccessAnswer::None;
};

}  // namespace orvane
