// The section menu: the sixteen buttons in their four groups, what each
// click queues or opens, the walk-throughs' steps, and the slide that turns a
// main-menu button into the heading of its sub-menu.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "core/guide/menu_buttons.h"
#include "core/widgets/button_group.h"

namespace orvane {

class AppBarForm;
class DemoBarView;
class Readiness;
class ReportWriter;
class SoftButton;
class SystemServices;
class Timer;

// The section menu and the space it is laid out in.
struct MenuState {
  // The main-menu button whose sub-menu is open; none while the main menu shows.
  SoftButton* HeadingButton = nullptr;
  ButtonGroup* OpenSubMenu = nullptr;
  // The walk-throughs' steps, 1 to 8 and 1 to 5.
  int16_t SitesStep = 0;
  int16_t OrderingStep = 0;
  // Where the showing group is laid out, in twips.
  int32_t MenuTop = 0;
  int32_t MenuHeight = 0;
};

// What the menu's clicks ask of the clip playback, which the guide keeps.
class SectionMenuHost {
 public:
  virtual ~SectionMenuHost() = default;
  virtual void ReplaceQueue(std::initializer_list<std::string_view> names) = 0;
  virtual void Enqueue(std::string_view name) = 0;
  // The queue's head plays from its start.
  virtual void PlayQueued() = 0;
  // The close button: the credits at the first click, the end at the second.
  virtual void Close(SoftButton& closeButton) = 0;
};

struct SectionMenuPorts {
  SystemServices& services;
  DemoBarView& view;
  AppBarForm& form;
  Readiness& readiness;
  ReportWriter& report;
  SectionMenuHost& host;
};

struct SectionMenuControls {
  std::array<SoftButton*, kMenuButtonCount> sbOptions;
  // The heading's slide; ticks every 20 ms while enabled.
  Timer& tmr;
};

class SectionMenu {
 public:
  SectionMenu(SectionMenuPorts ports, SectionMenuControls controls);
  SectionMenu(const SectionMenu&) = delete;
  SectionMenu& operator=(const SectionMenu&) = delete;

  // The window's load: the four groups, the main menu showing.
  void Load();
  // The window's unload: no slide, no heading.
  void Unload();

  // What a visible button does; throws what the clip playback throws.
  void Click(int16_t Index);
  // One step of the heading's slide; true when it has arrived and the
  // sub-menu shows: the walk-through starts next.
  bool Tick();
  // The walk-through whose heading has just slid up starts.
  void StartWalkThrough();

  // On every resize: the showing group laid out below the commentary's frame
  // (commentaryBottom, in twips) or below the open sub-menu's heading.
  void LayOut(double commentaryBottom, int32_t windowHeight, int32_t windowWidth);
  // Every button but the close button; an open sub-menu's heading stays a title.
  void Enable(bool flag);

  const MenuState& StateForTest() const { return state_; }
  // The index of the heading's button, -1 while the main menu shows.
  int16_t HeadingIndexForTest() const;

 private:
  void ReturnToMainMenu();
  void MainMenuSpace(int32_t windowHeight);
  void SubMenuSpace(int32_t windowHeight);
  // A length in the window's pixels down, as twips.
  double TwipsDown(double pixels) const;
  SoftButton& Button(MenuButton button) const;
  ButtonGroup& Group(MenuGroup group);

  SectionMenuPorts ports_;
  SectionMenuControls controls_;
  ButtonGroup MainGroup;
  ButtonGroup ConnectGroup;
  ButtonGroup SiteGroup;
  ButtonGroup OrderingGroup;
  MenuState state_;
  // Where the layout left the commentary's frame: the main menu starts below it.
  double commentaryBottom_ = 0;
};

}  // namespace orvane
