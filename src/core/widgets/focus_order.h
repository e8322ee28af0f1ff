// Where the keyboard focus goes among soft buttons: Tab and Shift+Tab through
// every group, the arrow keys within one.
#pragma once

#include <span>
#include <vector>

#include "core/widgets/soft_button.h"

namespace orvane {

enum class FocusStep { Next, Previous };

// The buttons that take the focus, in order: of each group the visible,
// enabled buttons as they stand on the screen (top to bottom, and left to
// right at one height), the groups one after the other in the order given.
std::vector<const SoftButton*> FocusOrder(std::span<const std::span<SoftButton* const>> groups);

// The button after (or before) current in order, round from the end to the
// start; the first (or last) when current is not in order; null when order
// is empty.
const SoftButton* StepFocus(const std::vector<const SoftButton*>& order, const SoftButton* current,
                            FocusStep step);

}  // namespace orvane
