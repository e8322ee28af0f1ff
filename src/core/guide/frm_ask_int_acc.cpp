#include "core/guide/frm_ask_int_acc.h"

namespace orvane {

const QuestionDesign& frmAskIntAcc::Design() {
  static const QuestionDesign kDesign{
      "Internet Access",
      4710,
      1680,
      {{"I &Have Internet Access", 308, 180, 4095, 390},
       {"I Do &Not Have Internet Access", 308, 645, 4095, 390},
       {"I Do Not &Know If I Have Internet Access", 308, 1110, 4095, 390}},
      std::nullopt};
  return kDesign;
}

InternetAccessAnswer frmAskIntAcc::InternetAccess(int32_t lTop, int32_t lRight) {
  ShowQuestion(window_, Design(), lTop, lRight, [this](size_t button) {
    switch (static_cast<Button>(button)) {
      case cmdYes: answer_ = InternetAccessAnswer::HaveAccess; break;
      case cmdNo: answer_ = InternetAccessAnswer::NoAccess; break;
      case cmdDontKnow: answer_ = InternetAccessAnswer::DontKnow; break;
    }
    window_.Unload();
  });
  return answer_;
}

}  // namespace orvane
