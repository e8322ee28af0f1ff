// The sixteen menu buttons, sbOptions 0 to 15: their group, what a click on
// each does, and its tip. Everything that names a button by its index reads
// it here.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/guide/clip_names.h"

namespace orvane {

inline constexpr int32_t kMenuButtonCount = 16;

enum class MenuButton : int16_t {
  Introduction,
  GettingConnected,
  SiteBuilding,
  Ordering,
  Close,
  ConnectOverview,
  Hardware,
  IspOverview,
  Optimise,
  ConnectBack,
  SiteNext,
  SiteReplay,
  SiteBack,
  OrderingNext,
  OrderingReplay,
  OrderingBack,
};

enum class MenuGroup { Main, Connect, Site, Ordering };

enum class MenuRole {
  // Plays the button's clip.
  PlayClip,
  // Slides the button up as the heading of its sub-menu.
  OpenSubMenu,
  // The credits, then the end.
  Close,
  // The optimisation clips, with the report before the first tests.
  Optimise,
  ReturnToMainMenu,
  // The walk-through of the button's group: the next step, or the last again.
  NextStep,
  ReplayStep,
};

struct MenuButtonEntry {
  MenuButton button;
  MenuGroup group;
  MenuRole role;
  // PlayClip: the clip; OpenSubMenu: the group it opens.
  std::string_view clip;
  MenuGroup opens;
  const char* tip;
  const char* runningTime;
};

// By button index.
inline constexpr std::array<MenuButtonEntry, kMenuButtonCount> kMenuButtons = {{
    {MenuButton::Introduction, MenuGroup::Main, MenuRole::PlayClip, clips::kIntroduction,
     MenuGroup::Main, "Overview : What's in the various sections", "Running time about 3 mins"},
    {MenuButton::GettingConnected, MenuGroup::Main, MenuRole::OpenSubMenu, {}, MenuGroup::Connect,
     "For beginners : to help them to connect to the web for the first time.\r\n\r\n"
     "For advanced users : useful hints and tips in optimisation section.",
     "Running time about 15 mins"},
    {MenuButton::SiteBuilding, MenuGroup::Main, MenuRole::OpenSubMenu, {}, MenuGroup::Site,
     "For beginners and advanced.\r\n\r\nBuild sites in minutes with no programming skills.",
     "Running time about 15 mins"},
    {MenuButton::Ordering, MenuGroup::Main, MenuRole::OpenSubMenu, {}, MenuGroup::Ordering,
     "For beginners and advanced.\r\n\r\n"
     "Quickly adds ordering facilities to your web site with no programming skills needed.",
     "Running time about 15 mins"},
    {MenuButton::Close, MenuGroup::Main, MenuRole::Close, {}, MenuGroup::Main,
     "Closes this guide\r\n\r\nYou can also access the ORVANE\r\nTessilo from the start menu.", ""},
    {MenuButton::ConnectOverview, MenuGroup::Connect, MenuRole::PlayClip, clips::kConnectOverview,
     MenuGroup::Main, "Overview : What's in the various sections", "Running time about 3 mins"},
    {MenuButton::Hardware, MenuGroup::Connect, MenuRole::PlayClip, clips::kHardware,
     MenuGroup::Main, "For beginners : covers modems and runs tests on your hardware.",
     "Running time about 5 mins"},
    {MenuButton::IspOverview, MenuGroup::Connect, MenuRole::PlayClip, clips::kIspOverview,
     MenuGroup::Main, "For beginners : checks and updates your internet software.",
     "Running time up to 20 mins"},
    {MenuButton::Optimise, MenuGroup::Connect, MenuRole::Optimise, {}, MenuGroup::Main,
     "Useful hints and tips to optimise and troubleshoot your internet settings.",
     "Running time about 5 mins"},
    {MenuButton::ConnectBack, MenuGroup::Connect, MenuRole::ReturnToMainMenu, {}, MenuGroup::Main,
     "Return to main menu.", ""},
    {MenuButton::SiteNext, MenuGroup::Site, MenuRole::NextStep, {}, MenuGroup::Main,
     "Continue to next step.", "Running time about 1 min"},
    {MenuButton::SiteReplay, MenuGroup::Site, MenuRole::ReplayStep, {}, MenuGroup::Main,
     "Replays the last step.", "Running time about 1 min"},
    {MenuButton::SiteBack, MenuGroup::Site, MenuRole::ReturnToMainMenu, {}, MenuGroup::Main,
     "Return to main menu.", ""},
    {MenuButton::OrderingNext, MenuGroup::Ordering, MenuRole::NextStep, {}, MenuGroup::Main,
     "Continue to next step.", "Running time about 1 min"},
    {MenuButton::OrderingReplay, MenuGroup::Ordering, MenuRole::ReplayStep, {}, MenuGroup::Main,
     "Replays the last step.", "Running time about 1 min"},
    {MenuButton::OrderingBack, MenuGroup::Ordering, MenuRole::ReturnToMainMenu, {}, MenuGroup::Main,
     "Return to main menu.", ""},
}};

constexpr bool MenuTableInIndexOrder() {
  for (int32_t index = 0; index < kMenuButtonCount; ++index) {
    if (static_cast<int32_t>(kMenuButtons[static_cast<size_t>(index)].button) != index) return false;
  }
  return true;
}
static_assert(MenuTableInIndexOrder(), "kMenuButtons is indexed by button");

constexpr size_t MenuIndex(MenuButton button) { return static_cast<size_t>(button); }

}  // namespace orvane
