// The main window's state, by the concern that owns it.
#pragma once

#include <cstdint>

namespace orvane {

class ButtonGroup;
class SoftButton;

// Clip playback, the transport and the guided steps.
struct PlaybackState {
  // From play until pause or the clip's end.
  bool IsPlaying = false;
  // From the first clip start until a section ends; the transport refuses before.
  bool SectionActive = false;
  // From the start of a test run until its tests finish; the test clip loops meanwhile.
  bool TestRunning = false;
  // The close button has started the credits.
  bool ClosingCredits = false;
  // The frame of the next flash cue of the playing clip.
  int32_t NextCueFrame = 0;
  // Speed in thousandths of normal.
  int32_t PlaybackRate = 1000;
  // The test run that the queued or playing test clip belongs to, 1 to 4; 0 before the first.
  int32_t GuideState = 0;
};

// The menu buttons, sbOptions 0 to 15.
inline constexpr int32_t kMenuButtonCount = 16;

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

}  // namespace orvane
