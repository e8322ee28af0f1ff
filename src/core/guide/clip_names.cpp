#include "core/guide/clip_names.h"

#include <algorithm>

#include "core/guide/menu_buttons.h"

namespace orvane::clips {
namespace {

// What a click on the button may queue.
std::vector<std::string> ClipsOf(const MenuButtonRow& row) {
  std::vector<std::string> names;
  switch (row.role) {
    case MenuRole::PlayClip: names.emplace_back(row.clip); break;
    case MenuRole::Close: names.emplace_back(kCredits); break;
    case MenuRole::Optimise:
      for (const std::string_view name : {kOptimiseDoneTests, kOptimiseFirst, kOptimiseTips, kOptimiseMoreTests}) {
        names.emplace_back(name);
      }
      break;
    case MenuRole::NextStep:
    case MenuRole::ReplayStep:
      if (row.group == MenuGroup::Site) {
        for (int16_t step = 1; step <= kSiteSteps; ++step) names.push_back(SiteStep(step));
      } else {
        for (int16_t step = 1; step <= kOrderingSteps; ++step) names.push_back(OrderingStep(step));
      }
      break;
    case MenuRole::OpenSubMenu:
    case MenuRole::ReturnToMainMenu: break;
  }
  return names;
}

}  // namespace

std::string SiteStep(int16_t step) { return "byow" + std::to_string(step) + "."; }

std::string OrderingStep(int16_t step) { return "iecom" + std::to_string(step) + "."; }

std::vector<std::string> AllClipNames() {
  std::vector<std::string> names;
  const auto add = [&names](std::string_view name) {
    if (std::ranges::find(names, name) == names.end()) names.emplace_back(name);
  };
  for (int16_t index = 0; index < kMenuButtonCount; ++index) {
    for (const std::string& name : ClipsOf(MenuButtonRowOf(MenuButton(index)))) add(name);
  }
  for (const std::string_view name :
       {kTestClip, kIspYes, kIspNo, kIspDontKnow, kNoModem, kFoundModem1, kFoundModem2,
        kIspDontKnowYes, kIspDontKnowNo1, kIspDontKnowNo2, kIfYouAreHappy}) {
    add(name);
  }
  return names;
}

}  // namespace orvane::clips
