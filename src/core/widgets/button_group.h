// The buttons of one menu, stacked in a centred column with equal gaps and
// shown or hidden together.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/widgets/soft_button.h"

namespace orvane {

class ButtonGroup {
 public:
  // Appends a button; the group refers to it and does not own it.
  void AddMember(SoftButton& member);

  // Lays the members out top to bottom in the space: every left edge centres
  // the first member's width across lHorzSpaceForButtons, and equal gaps
  // (halves to even, negative when the space is too low) stand above the
  // first, between each two and below the last. The group must have members.
  void Position(int32_t lTopOfSpace, int32_t lVertSpaceForButtons, int32_t lHorzSpaceForButtons);

  // Shows or hides every member except the one at vExcept, counted from 0.
  void SetVisibility(bool bVisible, std::optional<int32_t> vExcept = std::nullopt);

 private:
  std::vector<SoftButton*> members_;
};

}  // namespace orvane
