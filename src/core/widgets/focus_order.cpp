#include "core/widgets/focus_order.h"

#include <algorithm>

namespace orvane {

std::vector<const SoftButton*> FocusOrder(std::span<const std::span<SoftButton* const>> groups) {
  std::vector<const SoftButton*> order;
  for (const std::span<SoftButton* const> group : groups) {
    const auto groupStart = static_cast<std::ptrdiff_t>(order.size());
    for (const SoftButton* button : group) {
      if (button->Visible() && button->Enabled()) order.push_back(button);
    }
    std::stable_sort(order.begin() + groupStart, order.end(), [](const SoftButton* a, const SoftButton* b) {
      return a->Top() != b->Top() ? a->Top() < b->Top() : a->Left() < b->Left();
    });
  }
  return order;
}

const SoftButton* StepFocus(const std::vector<const SoftButton*>& order, const SoftButton* current,
                            FocusStep step) {
  if (order.empty()) return nullptr;
  const auto found = std::find(order.begin(), order.end(), current);
  if (found == order.end()) return step == FocusStep::Next ? order.front() : order.back();
  const auto index = static_cast<size_t>(found - order.begin());
  const size_t count = order.size();
  return order[step == FocusStep::Next ? (index + 1) % count : (index + count - 1) % count];
}

}  // namespace orvane
