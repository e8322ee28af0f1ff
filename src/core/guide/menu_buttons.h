// The menu buttons, sbOptions: one row each, holding everything the guide
// knows of a button. The groups, the clicks, the menu lock, the tips, the
// pictures (drawn by the skin painter, loaded by the window), cd-check and the
// sample CD builder all read the rows, so a new button is a name and a row
// here, plus the clips it plays on the CD.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "core/basics/required.h"
#include "core/guide/clip_names.h"

namespace orvane {

// A button's name. Its value is its index in sbOptions: the number the CD's
// flash cues give it and its pictures are named by, so it never changes.
enum class MenuButton : int16_t {
  Introduction = 0,
  GettingConnected = 1,
  SiteBuilding = 2,
  Ordering = 3,
  Close = 4,
  ConnectOverview = 5,
  Hardware = 6,
  IspOverview = 7,
  Optimise = 8,
  ConnectBack = 9,
  SiteNext = 10,
  SiteReplay = 11,
  SiteBack = 12,
  OrderingNext = 13,
  OrderingReplay = 14,
  OrderingBack = 15,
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

// The pictures a button has besides its three faces (pointer off, on, down).
enum class MenuHighlights {
  // The five frames of its flash, faint to full.
  Flash,
  // A second set of three faces, worn while the credits run.
  SecondFace,
  // None: its clip's cues never flash it.
  None,
};

struct MenuButtonRow {
  Required<MenuButton> button;
  Required<MenuGroup> group;
  Required<MenuRole> role;
  // PlayClip: the clip it plays; "" for the other roles.
  Required<std::string_view> clip;
  // OpenSubMenu: the group it opens; Main for the other roles.
  Required<MenuGroup> opens;
  // The tip: its message (lines end with CR LF) and its running time ("" shows none).
  Required<std::string_view> tip;
  Required<std::string_view> runningTime;
  // What its pictures say.
  Required<std::string_view> caption;
  Required<MenuHighlights> highlights;
  // SecondFace: what the second faces say; "" for the others.
  Required<std::string_view> secondCaption;
};

// In the order the menus show them, each group top to bottom.
inline constexpr std::array kMenuButtons = {
    MenuButtonRow{.button = MenuButton::Introduction,
     .group = MenuGroup::Main,
     .role = MenuRole::PlayClip,
     .clip = clips::kIntroduction,
     .opens = MenuGroup::Main,
     .tip = "Overview : What's in the various sections",
     .runningTime = "Running time about 3 mins",
     .caption = "Overview",
     .highlights = MenuHighlights::Flash,
     .secondCaption = ""},
    MenuButtonRow{.button = MenuButton::GettingConnected,
     .group = MenuGroup::Main,
     .role = MenuRole::OpenSubMenu,
     .clip = "",
     .opens = MenuGroup::Connect,
     .tip = "For beginners : to help them to connect to the web for the first time.\r\n\r\n"
            "For advanced users : useful hints and tips in optimisation section.",
     .runningTime = "Running time about 15 mins",
     .caption = "Getting Connected",
     .highlights = MenuHighlights::Flash,
     .secondCaption = ""},
    MenuButtonRow{.button = MenuButton::SiteBuilding,
     .group = MenuGroup::Main,
     .role = MenuRole::OpenSubMenu,
     .clip = "",
     .opens = MenuGroup::Site,
     .tip = "For beginners and advanced.\r\n\r\nBuild sites in minutes with no programming skills.",
     .runningTime = "Running time about 15 mins",
     .caption = "Build a Web Site",
     .highlights = MenuHighlights::Flash,
     .secondCaption = ""},
    MenuButtonRow{.button = MenuButton::Ordering,
     .group = MenuGroup::Main,
     .role = MenuRole::OpenSubMenu,
     .clip = "",
     .opens = MenuGroup::Ordering,
     .tip = "For beginners and advanced.\r\n\r\n"
            "Quickly adds ordering facilities to your web site with no programming skills needed.",
     .runningTime = "Running time about 15 mins",
     .caption = "Add Ordering",
     .highlights = MenuHighlights::Flash,
     .secondCaption = ""},
    MenuButtonRow{.button = MenuButton::Close,
     .group = MenuGroup::Main,
     .role = MenuRole::Close,
     .clip = "",
     .opens = MenuGroup::Main,
     .tip = "Closes this guide\r\n\r\nYou can also access the ORVANE\r\nTessilo from the start menu.",
     .runningTime = "",
     .caption = "Close Guide",
     .highlights = MenuHighlights::SecondFace,
     .secondCaption = "Close Now"},
    MenuButtonRow{.button = MenuButton::ConnectOverview,
     .group = MenuGroup::Connect,
     .role = MenuRole::PlayClip,
     .clip = clips::kConnectOverview,
     .opens = MenuGroup::Main,
     .tip = "Overview : What's in the various sections",
     .runningTime = "Running time about 3 mins",
     .caption = "Overview",
     .highlights = MenuHighlights::Flash,
     .secondCaption = ""},
    MenuButtonRow{.button = MenuButton::Hardware,
     .group = MenuGroup::Connect,
     .role = MenuRole::PlayClip,
     .clip = clips::kHardware,
     .opens = MenuGroup::Main,
     .tip = "For beginners : covers modems and runs tests on your hardware.",
     .runningTime = "Running time about 5 mins",
     .caption = "Hardware Tests",
     .highlights = MenuHighlights::Flash,
     .secondCaption = ""},
    MenuButtonRow{.button = MenuButton::IspOverview,
     .group = MenuGroup::Connect,
     .role = MenuRole::PlayClip,
     .clip = clips::kIspOverview,
     .opens = MenuGroup::Main,
     .tip = "For beginners : checks and updates your internet software.",
     .runningTime = "Running time up to 20 mins",
     .caption = "Internet Provider",
     .highlights = MenuHighlights::Flash,
     .secondCaption = ""},
    MenuButtonRow{.button = MenuButton::Optimise,
     .group = MenuGroup::Connect,
     .role = MenuRole::Optimise,
     .clip = "",
     .opens = MenuGroup::Main,
     .tip = "Useful hints and tips to optimise and troubleshoot your internet settings.",
     .runningTime = "Running time about 5 mins",
     .caption = "Optimise",
     .highlights = MenuHighlights::Flash,
     .secondCaption = ""},
    MenuButtonRow{.button = MenuButton::ConnectBack,
     .group = MenuGroup::Connect,
     .role = MenuRole::ReturnToMainMenu,
     .clip = "",
     .opens = MenuGroup::Main,
     .tip = "Return to main menu.",
     .runningTime = "",
     .caption = "Main Menu",
     .highlights = MenuHighlights::Flash,
     .secondCaption = ""},
    MenuButtonRow{.button = MenuButton::SiteNext,
     .group = MenuGroup::Site,
     .role = MenuRole::NextStep,
     .clip = "",
     .opens = MenuGroup::Main,
     .tip = "Continue to next step.",
     .runningTime = "Running time about 1 min",
     .caption = "Next Step",
     .highlights = MenuHighlights::None,
     .secondCaption = ""},
    MenuButtonRow{.button = MenuButton::SiteReplay,
     .group = MenuGroup::Site,
     .role = MenuRole::ReplayStep,
     .clip = "",
     .opens = MenuGroup::Main,
     .tip = "Replays the last step.",
     .runningTime = "Running time about 1 min",
     .caption = "Replay Step",
     .highlights = MenuHighlights::None,
     .secondCaption = ""},
    MenuButtonRow{.button = MenuButton::SiteBack,
     .group = MenuGroup::Site,
     .role = MenuRole::ReturnToMainMenu,
     .clip = "",
     .opens = MenuGroup::Main,
     .tip = "Return to main menu.",
     .runningTime = "",
     .caption = "Main Menu",
     .highlights = MenuHighlights::None,
     .secondCaption = ""},
    MenuButtonRow{.button = MenuButton::OrderingNext,
     .group = MenuGroup::Ordering,
     .role = MenuRole::NextStep,
     .clip = "",
     .opens = MenuGroup::Main,
     .tip = "Continue to next step.",
     .runningTime = "Running time about 1 min",
     .caption = "Next Step",
     .highlights = MenuHighlights::None,
     .secondCaption = ""},
    MenuButtonRow{.button = MenuButton::OrderingReplay,
     .group = MenuGroup::Ordering,
     .role = MenuRole::ReplayStep,
     .clip = "",
     .opens = MenuGroup::Main,
     .tip = "Replays the last step.",
     .runningTime = "Running time about 1 min",
     .caption = "Replay Step",
     .highlights = MenuHighlights::None,
     .secondCaption = ""},
    MenuButtonRow{.button = MenuButton::OrderingBack,
     .group = MenuGroup::Ordering,
     .role = MenuRole::ReturnToMainMenu,
     .clip = "",
     .opens = MenuGroup::Main,
     .tip = "Return to main menu.",
     .runningTime = "",
     .caption = "Main Menu",
     .highlights = MenuHighlights::None,
     .secondCaption = ""},
};

inline constexpr int32_t kMenuButtonCount = static_cast<int32_t>(kMenuButtons.size());

constexpr size_t MenuIndex(MenuButton button) { return static_cast<size_t>(button); }

// The row of a button; a name with no row fails the compile where the answer
// is needed at compile time, and throws otherwise.
constexpr const MenuButtonRow& MenuButtonRowOf(MenuButton button) {
  for (const MenuButtonRow& row : kMenuButtons) {
    if (row.button == button) return row;
  }
  throw std::out_of_range("a menu button without a row");
}

// Where the button stands in its group, counted from 0 at the top.
constexpr int32_t PositionInGroup(MenuButton button) {
  const MenuGroup group = MenuButtonRowOf(button).group;
  int32_t position = 0;
  for (const MenuButtonRow& row : kMenuButtons) {
    if (row.button == button) break;
    if (row.group == group) ++position;
  }
  return position;
}

// Every index from 0 to the last is one button's, as sbOptions is an array.
constexpr bool IndexesUniqueAndDense() {
  std::array<int32_t, kMenuButtons.size()> rowsOfIndex{};
  for (const MenuButtonRow& row : kMenuButtons) {
    const auto index = static_cast<int32_t>(MenuButton(row.button));
    if (index < 0 || index >= kMenuButtonCount) return false;
    ++rowsOfIndex[static_cast<size_t>(index)];
  }
  return std::ranges::all_of(rowsOfIndex, [](int32_t rows) { return rows == 1; });
}
static_assert(IndexesUniqueAndDense(), "each index from 0 to the last names exactly one button's row");

// The fields that only some roles and pictures use are given by exactly those.
constexpr bool FieldsFitTheirRoles() {
  return std::ranges::all_of(kMenuButtons, [](const MenuButtonRow& row) {
    const bool plays = row.role == MenuRole::PlayClip;
    const bool opens = row.role == MenuRole::OpenSubMenu;
    const bool secondFace = row.highlights == MenuHighlights::SecondFace;
    const auto given = [](std::string_view text) { return !text.empty(); };
    return plays == given(row.clip) && opens == (row.opens != MenuGroup::Main) &&
           (!opens || row.group == MenuGroup::Main) && secondFace == given(row.secondCaption) &&
           // The close button wears its second face while the credits run.
           (row.role != MenuRole::Close || secondFace) && given(row.caption) && given(row.tip);
  });
}
static_assert(FieldsFitTheirRoles(),
              "a clip only for PlayClip, a sub-menu only for OpenSubMenu (in the main menu), a second caption "
              "only with SecondFace (which Close needs), and a caption and a tip for every button");

}  // namespace orvane
