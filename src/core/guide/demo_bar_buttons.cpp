// DemoBar's tips: one for each menu button, shown while the pointer rests on it.
#include "core/guide/demo_bar.h"

#include "core/basics/rounding.h"
#include "core/docking/app_bar_form.h"
#include "core/widgets/frm_tooltip.h"
#include "core/widgets/soft_button.h"

namespace orvane {

void DemoBar::RegisterTips() {
  for (int16_t key = 0; key < kMenuButtonCount; ++key) {
    const MenuButtonRow& row = MenuButtonRowOf(MenuButton(key));
    controls_.TipWindow.AddTip(std::string(row.tip), std::string(row.runningTime), key);
  }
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
