#include "core/guide/frm_more_tests.h"

namespace orvane {

const QuestionDesign& frmMoreTests::Design() {
  static const QuestionDesign kDesign{"More Tests",
                                     3945,
                                     1260,
                                     {{"&Continue - More Tests", 412, 218, 3120, 390},
                                      {"Close - &No More Tests", 412, 653, 3120, 390}},
                                     std::nullopt};
  return kDesign;
}

bool frmMoreTests::MoreTests(int32_t lTop, int32_t lRight) {
  ShowQuestion(window_, Design(), lTop, lRight, [this](size_t button) {
    answer_ = static_cast<Button>(button) == cmdYes;
    window_.Unload();
  });
  return answer_;
}

}  // namespace orvane
