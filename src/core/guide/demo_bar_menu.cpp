// DemoBar's section menu: what each of the sixteen buttons queues or opens,
// the walk-throughs' steps, and the slide that turns a main-menu button into
// the heading of its sub-menu.
#include "core/guide/demo_bar.h"

#include <chrono>

#include "core/basics/path.h"
#include "core/basics/rounding.h"
#include "core/basics/timer.h"
#include "core/guide/clip_names.h"
#include "core/guide/demo_bar_view.h"
#include "core/media/slider.h"
#include "core/system/globals.h"
#include "core/system/system_services.h"
#include "core/widgets/soft_button.h"

namespace orvane {
namespace {

constexpr std::chrono::milliseconds kSlideInterval{20};
// The heading stops this far below the menu space's top, in twips.
constexpr int32_t kHeadingGap = 60;
constexpr double kSlidePixelsPerTick = 10;

}  // namespace

void DemoBar::sbOptions_Click(int16_t Index) {
  try {
    ClickOption(Index);
  } catch (const std::exception& error) {
    ShowRunTimeError(error, "sbOptions_click");
  }
}

void DemoBar::ClickOption(int16_t Index) {
  if (Index < 0 || Index >= kMenuButtonCount) return;
  SoftButton& clicked = *controls_.sbOptions[static_cast<size_t>(Index)];
  if (!clicked.Visible()) return;

  switch (Index) {
    case 0:
      ReplaceQueue({clips::kIntroduction});
      break;
    case 1:
    case 2:
    case 3:
      if (menu_.HeadingButton != nullptr) return;
      if (Index == 2) menu_.SitesStep = 1;
      if (Index == 3) menu_.OrderingStep = 1;
      MainGroup.SetVisibility(false, Index);
      menu_.HeadingButton = &clicked;
      menu_.OpenSubMenu = Index == 1 ? &ConnectGroup : Index == 2 ? &SiteGroup : &OrderingGroup;
      controls_.tmr.Start(kSlideInterval);
      return;
    case 4:
      if (playback_.ClosingCredits) {
        ports_.view.Unload();
        return;
      }
      playback_.ClosingCredits = true;
      ReplaceQueue({clips::kCredits});
      // The button's second face says the guide is closing.
      clicked.SetMouseOffPicture(clicked.Highlight(1));
      clicked.SetMouseDownPicture(clicked.Highlight(3));
      clicked.SetMouseOnPicture(clicked.Highlight(2));
      EnableMenu(false);
      controls_.slider.SetEnabled(true);
      PlayClip();
      return;
    case 5:
      ReplaceQueue({clips::kConnectOverview});
      break;
    case 6:
      ReplaceQueue({clips::kHardware});
      break;
    case 7:
      ReplaceQueue({clips::kIspOverview});
      break;
    case 8:
      playQueue_.Clear();
      if (TestsAlreadyDone()) {
        Enqueue(clips::kOptimiseDoneTests);
      } else {
        Enqueue(clips::kOptimiseFirst);
        WriteReport();
      }
      Enqueue(clips::kOptimiseTips);
      Enqueue(clips::kOptimiseMoreTests);
      break;
    case 9:
    case 12:
    case 15:
      ReturnToMainMenu();
      return;
    case 10:
      if (menu_.SitesStep == clips::kSiteSteps) return;
      ++menu_.SitesStep;
      if (menu_.SitesStep == clips::kSiteSteps) WriteIspShortcut();
      [[fallthrough]];
    case 11:
      ReplaceQueue({clips::SiteStep(menu_.SitesStep)});
      break;
    case 13:
      if (menu_.OrderingStep == clips::kOrderingSteps) return;
      ++menu_.OrderingStep;
      [[fallthrough]];
    case 14:
      ReplaceQueue({clips::OrderingStep(menu_.OrderingStep)});
      break;
    default:
      return;
  }
  controls_.slider.SetEnabled(true);
  PlayClip();
}

void DemoBar::ReturnToMainMenu() {
  MainMenuSpace(WindowHeight());
  MainGroup.Position(menu_.MenuTop, menu_.MenuHeight, WindowWidth());
  if (menu_.OpenSubMenu != nullptr) menu_.OpenSubMenu->SetVisibility(false);
  MainGroup.SetVisibility(true);
  menu_.OpenSubMenu = nullptr;
  if (menu_.HeadingButton != nullptr) menu_.HeadingButton->SetEnabled(true);
  menu_.HeadingButton = nullptr;
}

void DemoBar::tmr_Timer() {
  if (menu_.HeadingButton == nullptr) {
    controls_.tmr.Stop();
    return;
  }
  const int32_t top = menu_.HeadingButton->Top();
  if (top > menu_.MenuTop + kHeadingGap) {
    menu_.HeadingButton->SetTop(RoundHalfEven(top - PixelsDown(kSlidePixelsPerTick)));
    return;
  }
  controls_.tmr.Stop();
  // The heading is a title from now on, not a button.
  menu_.HeadingButton->SetEnabled(false);
  SubMenuSpace(WindowHeight());
  menu_.OpenSubMenu->Position(menu_.MenuTop, menu_.MenuHeight, WindowWidth());
  menu_.OpenSubMenu->SetVisibility(true);
  try {
    StartWalkThrough();
  } catch (const std::exception& error) {
    ShowRunTimeError(error, "tmr_Timer");
    EndSection();
  }
}

void DemoBar::StartWalkThrough() {
  if (controls_.sbOptions[2]->Visible()) {
    ReplaceQueue({clips::SiteStep(1)});
    controls_.slider.SetEnabled(true);
    PlayClip();
    const std::string designer = AppFolder(ports_.services) + "Tessilo.exe";
    if (ports_.services.FileExists(designer)) {
      ports_.services.ShellOpen(designer, WindowShow::Maximized);
    }
  } else if (controls_.sbOptions[3]->Visible()) {
    ReplaceQueue({clips::OrderingStep(1)});
    controls_.slider.SetEnabled(true);
    PlayClip();
  }
}

int16_t DemoBar::HeadingIndex() const {
  for (int16_t index = 0; index < kMenuButtonCount; ++index) {
    if (controls_.sbOptions[static_cast<size_t>(index)] == menu_.HeadingButton) return index;
  }
  return -1;
}

}  // namespace orvane
