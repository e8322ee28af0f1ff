// DemoBar's buttons: the sixteen menu buttons sorted into their four groups,
// a tip for each, shown while the pointer rests on it.
#include "core/guide/demo_bar.h"

#include "core/basics/rounding.h"
#include "core/docking/app_bar_form.h"
#include "core/widgets/frm_tooltip.h"
#include "core/widgets/soft_button.h"

namespace orvane {
namespace {

struct TipText {
  const char* message;
  const char* runningTime;
};

// By button index.
constexpr TipText kTips[kMenuButtonCount] = {
    {"Overview : What's in the various sections", "Running time about 3 mins"},
    {"For beginners : to help them to connect to the web for the first time.\r\n\r\n"
     "For advanced users : useful hints and tips in optimisation section.",
     "Running time about 15 mins"},
    {"For beginners and advanced.\r\n\r\nBuild sites in minutes with no programming skills.",
     "Running time about 15 mins"},
    {"For beginners and advanced.\r\n\r\n"
     "Quickly adds ordering facilities to your web site with no programming skills needed.",
     "Running time about 15 mins"},
    {"Closes this guide\r\n\r\nYou can also access the ORVANE\r\nTessilo from the start menu.", ""},
    {"Overview : What's in the various sections", "Running time about 3 mins"},
    {"For beginners : covers modems and runs tests on your hardware.", "Running time about 5 mins"},
    {"For beginners : checks and updates your internet software.", "Running time up to 20 mins"},
    {"Useful hints and tips to optimise and troubleshoot your internet settings.",
     "Running time about 5 mins"},
    {"Return to main menu.", ""},
    {"Continue to next step.", "Running time about 1 min"},
    {"Replays the last step.", "Running time about 1 min"},
    {"Return to main menu.", ""},
    {"Continue to next step.", "Running time about 1 min"},
    {"Replays the last step.", "Running time about 1 min"},
    {"Return to main menu.", ""},
};

}  // namespace

void DemoBar::RegisterTips() {
  for (int32_t key = 0; key < kMenuButtonCount; ++key) {
    controls_.TipWindow.AddTip(kTips[key].message, kTips[key].runningTime, key);
  }
}

void DemoBar::BuildButtonGroups() {
  const auto fill = [this](ButtonGroup& group, int16_t first, int16_t last) {
    group = ButtonGroup();
    for (int16_t index = first; index <= last; ++index) {
      group.AddMember(*controls_.sbOptions[static_cast<size_t>(index)]);
    }
  };
  fill(MainGroup, 0, 4);
  fill(ConnectGroup, 5, 9);
  fill(SiteGroup, 10, 12);
  fill(OrderingGroup, 13, 15);
}

void DemoBar::sbOptions_HoverChanged(int16_t Index, bool entered) {
  if (!entered) {
    controls_.TipWindow.HideTip();
    return;
  }
  const TwipRect window = ports_.form.Placement();
  const SoftButton& button = *controls_.sbOptions[static_cast<size_t>(Index)];
  controls_.TipWindow.ShowTip(RoundHalfEven(window.Left + button.Left()),
                              RoundHalfEven(window.Top + button.Top()), Index,
                              RoundHalfEven(window.Height));
}

}  // namespace orvane
