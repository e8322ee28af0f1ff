// The offer of free dial-up access with a browser from the CD.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/guide/question_window.h"
#include "core/system/message_boxes.h"

namespace orvane {

class frmOfferISP {
 public:
  // The question's buttons, in the design's order.
  enum Button : size_t { cmdNow, cmdMoreAbout, cmdClose };

  // The window and the message boxes must outlive the form.
  frmOfferISP(QuestionWindow& window, MessageBoxes& boxes) : window_(window), boxes_(boxes) {}

  static const QuestionDesign& Design();

  // Offers beside the guide's video (twips, screen); true for "Free Access
  // Now". bMoreAbout becomes true once the user has asked for more about
  // the offer in this run, at this showing or an earlier one.
  bool WouldLikeOurISP(int32_t lTop, int32_t lRight, bool& bMoreAbout);

 private:
  QuestionWindow& window_;
  MessageBoxes& boxes_;
  bool answer_ = false;
  bool moreAbout_ = false;
};

}  // namespace orvane
