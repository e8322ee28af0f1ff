#include "core/guide/clip_names.h"

namespace orvane::clips {

std::string SiteStep(int16_t step) { return "byow" + std::to_string(step) + "."; }

std::string OrderingStep(int16_t step) { return "iecom" + std::to_string(step) + "."; }

std::vector<std::string> AllClipNames() {
  std::vector<std::string> names;
  for (const std::string_view name :
       {kIntroduction, kCredits, kConnectOverview, kHardware, kIspOverview, kOptimiseDoneTests,
        kOptimiseFirst, kOptimiseTips, kOptimiseMoreTests}) {
    names.emplace_back(name);
  }
  for (int16_t step = 1; step <= kSiteSteps; ++step) names.push_back(SiteStep(step));
  for (int16_t step = 1; step <= kOrderingSteps; ++step) names.push_back(OrderingStep(step));
  for (const std::string_view name :
       {kTestClip, kIspYes, kIspNo, kIspDontKnow, kNoModem, kFoundModem1, kFoundModem2,
        kIspDontKnowYes, kIspDontKnowNo1, kIspDontKnowNo2, kIfYouAreHappy}) {
    names.emplace_back(name);
  }
  return names;
}

}  // namespace orvane::clips
