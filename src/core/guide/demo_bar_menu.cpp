// DemoBar's section menu: clicks and the heading's slide go to the menu,
// which hands what they play back here; the close button closes the guide.
#include "core/guide/demo_bar.h"

#include "core/guide/clip_names.h"
#include "core/guide/demo_bar_view.h"
#include "core/widgets/soft_button.h"

namespace orvane {

void DemoBar::sbOptions_Click(int16_t Index) {
  try {
    menu_.Click(Index);
  } catch (const std::exception& error) {
    ShowRunTimeError(error, "sbOptions_click");
  }
}

void DemoBar::tmr_Timer() {
  if (!menu_.Tick()) return;
  try {
    menu_.StartWalkThrough();
  } catch (const std::exception& error) {
    ShowRunTimeError(error, "tmr_Timer");
    EndSection();
  }
}

void DemoBar::Close(SoftButton& closeButton) {
  if (steps_.ClosingCredits) {
    ports_.view.Unload();
    return;
  }
  steps_.ClosingCredits = true;
  ReplaceQueue({clips::kCredits});
  // The button's second face says the guide is closing.
  closeButton.SetMouseOffPicture(closeButton.Highlight(1));
  closeButton.SetMouseDownPicture(closeButton.Highlight(3));
  closeButton.SetMouseOnPicture(closeButton.Highlight(2));
  EnableMenu(false);
  PlayQueued();
}

}  // namespace orvane
