#include "core/guide/section_menu.h"

#include <chrono>

#include "core/basics/rounding.h"
#include "core/basics/timer.h"
#include "core/basics/twips.h"
#include "core/docking/app_bar_form.h"
#include "core/guide/demo_bar_view.h"
#include "core/guide/readiness.h"
#include "core/guide/report_writer.h"
#include "core/system/globals.h"
#include "core/system/system_services.h"
#include "core/widgets/soft_button.h"

namespace orvane {
namespace {

constexpr std::chrono::milliseconds kSlideInterval{20};
constexpr double kSlidePixelsPerTick = 10;
// The heading stops this far below the menu space's top, and its sub-menu
// starts this far below the heading, in twips.
constexpr int32_t kHeadingGap = 60;
// Above and below the menu space, in pixels.
constexpr double kMenuGapAbove = 4;
constexpr double kMenuGapBelow = 5;

}  // namespace

SectionMenu::SectionMenu(SectionMenuPorts ports, SectionMenuControls controls)
    : ports_(ports), controls_(controls) {}

void SectionMenu::Load() {
  MainGroup = ButtonGroup();
  ConnectGroup = ButtonGroup();
  SiteGroup = ButtonGroup();
  OrderingGroup = ButtonGroup();
  for (const MenuButtonRow& row : kMenuButtons) Group(row.group).AddMember(Button(row.button));
  MainGroup.SetVisibility(true);
  // The sub-menus stay hidden until their section opens.
  for (ButtonGroup* group : {&ConnectGroup, &SiteGroup, &OrderingGroup}) group->SetVisibility(false);
}

void SectionMenu::Unload() {
  controls_.tmr.Stop();
  if (state_.HeadingButton != nullptr) state_.HeadingButton->SetHeading(false);
  state_.HeadingButton = nullptr;
  state_.OpenSubMenu = nullptr;
}

void SectionMenu::Click(int16_t Index) {
  if (Index < 0 || Index >= kMenuButtonCount) return;
  const MenuButtonRow& entry = MenuButtonRowOf(MenuButton(Index));
  SoftButton& clicked = Button(entry.button);
  if (!clicked.Visible()) return;

  SectionMenuHost& host = ports_.host;
  switch (entry.role) {
    case MenuRole::PlayClip:
      host.ReplaceQueue({entry.clip});
      break;
    case MenuRole::OpenSubMenu:
      if (state_.HeadingButton != nullptr) return;
      if (entry.opens == MenuGroup::Site) state_.SitesStep = 1;
      if (entry.opens == MenuGroup::Ordering) state_.OrderingStep = 1;
      MainGroup.SetVisibility(false, PositionInGroup(entry.button));
      state_.HeadingButton = &clicked;
      state_.OpenSubMenu = &Group(entry.opens);
      controls_.tmr.Start(kSlideInterval);
      return;
    case MenuRole::Close:
      host.Close(clicked);
      return;
    case MenuRole::Optimise:
      host.ReplaceQueue({});
      if (ports_.readiness.TestsAlreadyDone()) {
        host.Enqueue(clips::kOptimiseDoneTests);
      } else {
        host.Enqueue(clips::kOptimiseFirst);
        ports_.report.WriteReport();
      }
      host.Enqueue(clips::kOptimiseTips);
      host.Enqueue(clips::kOptimiseMoreTests);
      break;
    case MenuRole::ReturnToMainMenu:
      ReturnToMainMenu();
      return;
    case MenuRole::NextStep:
    case MenuRole::ReplayStep:
      if (entry.group == MenuGroup::Site) {
        if (entry.role == MenuRole::NextStep) {
          if (state_.SitesStep == clips::kSiteSteps) return;
          ++state_.SitesStep;
          if (state_.SitesStep == clips::kSiteSteps) ports_.report.WriteIspShortcut();
        }
        host.ReplaceQueue({clips::SiteStep(state_.SitesStep)});
      } else {
        if (entry.role == MenuRole::NextStep) {
          if (state_.OrderingStep == clips::kOrderingSteps) return;
          ++state_.OrderingStep;
        }
        host.ReplaceQueue({clips::OrderingStep(state_.OrderingStep)});
      }
      break;
  }
  host.PlayQueued();
}

void SectionMenu::ReturnToMainMenu() {
  MainMenuSpace(RoundHalfEven(ports_.form.Placement().Height));
  MainGroup.Position(state_.MenuTop, state_.MenuHeight, RoundHalfEven(ports_.form.Placement().Width));
  if (state_.OpenSubMenu != nullptr) state_.OpenSubMenu->SetVisibility(false);
  MainGroup.SetVisibility(true);
  state_.OpenSubMenu = nullptr;
  if (state_.HeadingButton != nullptr) {
    state_.HeadingButton->SetHeading(false);
    state_.HeadingButton->SetEnabled(true);
  }
  state_.HeadingButton = nullptr;
}

bool SectionMenu::Tick() {
  if (state_.HeadingButton == nullptr) {
    controls_.tmr.Stop();
    return false;
  }
  const int32_t top = state_.HeadingButton->Top();
  if (top > state_.MenuTop + kHeadingGap) {
    state_.HeadingButton->SetTop(RoundHalfEven(top - TwipsDown(kSlidePixelsPerTick)));
    return false;
  }
  controls_.tmr.Stop();
  // The heading is a title from now on, not a button.
  state_.HeadingButton->SetHeading(true);
  state_.HeadingButton->SetEnabled(false);
  SubMenuSpace(RoundHalfEven(ports_.form.Placement().Height));
  state_.OpenSubMenu->Position(state_.MenuTop, state_.MenuHeight,
                               RoundHalfEven(ports_.form.Placement().Width));
  state_.OpenSubMenu->SetVisibility(true);
  return true;
}

void SectionMenu::StartWalkThrough() {
  SectionMenuHost& host = ports_.host;
  if (Button(MenuButton::SiteBuilding).Visible()) {
    host.ReplaceQueue({clips::SiteStep(1)});
    host.PlayQueued();
    const std::string designer = AppFolder(ports_.services) + "Tessilo.exe";
    if (ports_.services.FileExists(designer)) {
      ports_.services.ShellOpen(designer, WindowShow::Maximized);
    }
  } else if (Button(MenuButton::Ordering).Visible()) {
    host.ReplaceQueue({clips::OrderingStep(1)});
    host.PlayQueued();
  }
}

void SectionMenu::LayOut(double commentaryBottom, int32_t windowHeight, int32_t windowWidth) {
  commentaryBottom_ = commentaryBottom;
  if (state_.HeadingButton == nullptr) {
    MainMenuSpace(windowHeight);
    MainGroup.Position(state_.MenuTop, state_.MenuHeight, windowWidth);
  } else {
    SubMenuSpace(windowHeight);
    state_.OpenSubMenu->Position(state_.MenuTop, state_.MenuHeight, windowWidth);
  }
}

void SectionMenu::MainMenuSpace(int32_t windowHeight) {
  state_.MenuTop = RoundHalfEven(commentaryBottom_ + TwipsDown(kMenuGapAbove));
  state_.MenuHeight = RoundHalfEven(windowHeight - state_.MenuTop - TwipsDown(kMenuGapBelow));
}

void SectionMenu::SubMenuSpace(int32_t windowHeight) {
  const SoftButton& heading = *state_.HeadingButton;
  state_.MenuTop = heading.Top() + heading.Height() + kHeadingGap;
  state_.MenuHeight = RoundHalfEven(windowHeight - state_.MenuTop - TwipsDown(kMenuGapBelow));
}

void SectionMenu::Enable(bool flag) {
  // The close button stays usable at all times.
  for (const MenuButtonRow& row : kMenuButtons) {
    if (row.role == MenuRole::Close) continue;
    SoftButton& button = Button(row.button);
    button.SetEnabled(flag);
    // Seen to wait while the clip plays, the heading too.
    button.SetWaiting(!flag);
  }
  // The heading of an open sub-menu is a title, never a button.
  if (state_.HeadingButton != nullptr) state_.HeadingButton->SetEnabled(false);
}

int16_t SectionMenu::HeadingIndexForTest() const {
  for (int16_t index = 0; index < kMenuButtonCount; ++index) {
    if (controls_.sbOptions[static_cast<size_t>(index)] == state_.HeadingButton) return index;
  }
  return -1;
}

double SectionMenu::TwipsDown(double pixels) const {
  return TwipsFromPixels(pixels, ports_.view.TwipsPerPixelY());
}

SoftButton& SectionMenu::Button(MenuButton button) const {
  return *controls_.sbOptions[MenuIndex(button)];
}

ButtonGroup& SectionMenu::Group(MenuGroup group) {
  switch (group) {
    case MenuGroup::Connect: return ConnectGroup;
    case MenuGroup::Site: return SiteGroup;
    case MenuGroup::Ordering: return OrderingGroup;
    case MenuGroup::Main: break;
  }
  return MainGroup;
}

}  // namespace orvane
