#include "core/guide/finished_clip.h"

#include <string>

#include "core/basics/letter_case.h"
#include "core/guide/clip_names.h"

namespace orvane {
namespace {

struct SpecialName {
  std::string_view name;
  FinishedClip end;
};

// In the order they are compared.
constexpr SpecialName kSpecialNames[] = {
    {clips::kCredits, FinishedClip::Credits},
    {clips::kHardware, FinishedClip::Hardware},
    {clips::kIspOverview, FinishedClip::IspOverview},
    {clips::kIspDontKnow, FinishedClip::IspDontKnow},
    {clips::kIspNo, FinishedClip::FreeAccessOffer},
    {clips::kIspDontKnowNo2, FinishedClip::FreeAccessOffer},
    {clips::kTestClip, FinishedClip::TestClip},
    {clips::kFoundModem1, FinishedClip::FoundModem},
    {clips::kFoundModem2, FinishedClip::HardwareDone},
    {clips::kNoModem, FinishedClip::HardwareDone},
    {clips::kOptimiseMoreTests, FinishedClip::MoreTestsQuestion},
};

}  // namespace

FinishedClip ClassifyFinishedClip(std::string_view clipName) {
  const std::string lower = LowerCase(clipName);
  for (const SpecialName& special : kSpecialNames) {
    if (lower == LowerCase(special.name)) return special.end;
  }
  return FinishedClip::Other;
}

}  // namespace orvane
