#include "core/guide/frm_offer_isp.h"

namespace orvane {

const QuestionDesign& frmOfferISP::Design() {
  static const QuestionDesign kDesign{
      "Free Access",
      5205,
      2760,
      {{"Free Access &Now", 322, 180, 4560, 390},
       {"&More About Free Access", 322, 660, 4560, 390},
       {"&Close - Not Interested In Free Access", 322, 1155, 4560, 390}},
      QuestionControl{"NB - Choosing the 'Free Access Now' button will install Internet Explorer 5 "
                    "and Outlook Express configured to the Vantry Dial Up. If you do not want to "
                    "use Vantry email choose the 'Cutomise Your Browser' setting during the "
                    "installation of Intenet Explorer.",
                    180, 1785, 4965, 780}};
  return kDesign;
}

bool frmOfferISP::WouldLikeOurISP(int32_t lTop, int32_t lRight, bool& bMoreAbout) {
  ShowQuestion(window_, Design(), lTop, lRight, [this](size_t button) {
    switch (static_cast<Button>(button)) {
      case cmdNow:
        answer_ = true;
        window_.Unload();
        break;
      case cmdMoreAbout:
        answer_ = false;
        moreAbout_ = true;
        boxes_.Show(
            "An entry has been made in your Telvarro Report file. You can find this on your "
            "desktop.",
            MessageBoxIcon::None, MessageBoxButtons::Ok, kProgramTitle);
        window_.SetButtonCaption(cmdClose, "&Close");
        break;
      case cmdClose:
        answer_ = false;
        window_.Unload();
        break;
    }
  });
  bMoreAbout = moreAbout_;
  return answer_;
}

}  // namespace orvane
