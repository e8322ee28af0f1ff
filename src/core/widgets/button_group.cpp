#include "core/widgets/button_group.h"

#include <cassert>

#include "core/basics/rounding.h"

namespace orvane {

void ButtonGroup::AddMember(SoftButton& member) { members_.push_back(&member); }

void ButtonGroup::Position(int32_t lTopOfSpace, int32_t lVertSpaceForButtons,
                           int32_t lHorzSpaceForButtons) {
  assert(!members_.empty() && "a group without members has no width to centre");
  const int32_t left = RoundHalfEven((lHorzSpaceForButtons - members_.front()->Width()) / 2.0);
  int64_t totalHeight = 0;
  for (SoftButton* member : members_) {
    totalHeight += member->Height();
    member->SetLeft(left);
  }
  const int32_t gap = RoundHalfEven(static_cast<double>(lVertSpaceForButtons - totalHeight) /
                                    static_cast<double>(members_.size() + 1));
  int32_t top = lTopOfSpace + gap;
  for (SoftButton* member : members_) {
    member->SetTop(top);
    top += member->Height() + gap;
  }
}

void ButtonGroup::SetVisibility(bool bVisible, std::optional<int32_t> vExcept) {
  for (size_t position = 0; position < members_.size(); ++position) {
    if (vExcept && *vExcept == static_cast<int32_t>(position)) continue;
    members_[position]->SetVisible(bVisible);
  }
}

}  // namespace orvane
