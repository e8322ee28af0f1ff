// Where the keyboard focus goes among soft buttons: Tab and Shift+Tab through
// every group, the arrow keys within one, and where the guide itself puts the
// focus when the user could not: on the way in, when the focused button goes
// away, and when a box or question window gives the keyboard back.
#pragma once

#include <span>
#include <vector>

#include "core/widgets/soft_button.h"

namespace orvane {

enum class FocusStep { Next, Previous };

// The buttons a key steps the focus among.
enum class FocusScope { MenuOnly, MenuAndTransport };

struct FocusKeyMove {
  FocusScope scope;
  FocusStep step;
  bool operator==(const FocusKeyMove&) const = default;
};

// The buttons that take the focus, in order: of each group the visible,
// enabled buttons as they stand on the screen (top to bottom, and left to
// right at one height), the groups one after the other in the order given.
std::vector<const SoftButton*> FocusOrder(std::span<const std::span<SoftButton* const>> groups);

// The button after (or before) current in order, round from the end to the
// start; the first (or last) when current is not in order; null when order
// is empty.
const SoftButton* StepFocus(const std::vector<const SoftButton*>& order, const SoftButton* current,
                            FocusStep step);

// What a screen reader should hear besides the button the guide moved the
// focus to.
enum class FocusNotice {
  None,
  // The menu waits for the playing clip.
  MenuWaits,
  // A sub-menu has opened, under its heading.
  SubMenuOpened,
};

// The words of FocusNotice::MenuWaits.
inline constexpr const char* kMenuWaitsNotice = "The menu waits while the clip plays.";

// Where the guide puts the focus; target null: where it is.
struct FocusMove {
  const SoftButton* target = nullptr;
  FocusNotice notice = FocusNotice::None;
};

// The window's buttons as the keyboard finds them.
struct FocusScene {
  std::span<SoftButton* const> menu;
  std::span<SoftButton* const> transport;
  // Where the keys go while the menu waits for a clip.
  const SoftButton* pause = nullptr;
  // The open sub-menu's heading; null while the main menu shows.
  const SoftButton* heading = nullptr;
};

// The button a key's move lands on from current within the scene; null when
// no button takes the focus.
const SoftButton* StepFocusInScene(const FocusScene& scene, FocusKeyMove move, const SoftButton* current);

// The way in (the guide starts, or the user calls it with its key): the
// menu's first button, or Pause while the menu waits.
FocusMove FocusOnEntry(const FocusScene& scene);
// The focused button has been hidden or disabled: Pause while the menu waits
// (the clip the user started plays), the first button of a sub-menu whose
// heading it has become, else the menu's first button.
FocusMove FocusAfterLoss(const FocusScene& scene, const SoftButton& lost);
// A box or question window has closed: the button the user was on while it
// can still take the focus; otherwise as after its loss, or the way in when
// no button had the focus.
FocusMove FocusAfterBox(const FocusScene& scene, const SoftButton* before);

}  // namespace orvane
