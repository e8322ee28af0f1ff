#include "core/widgets/focus_order.h"

#include <algorithm>
#include <array>

namespace orvane {
namespace {

bool MenuWaits(const FocusScene& scene) {
  return std::any_of(scene.menu.begin(), scene.menu.end(),
                     [](const SoftButton* button) { return button->Visible() && button->Waiting(); });
}

bool TakesFocus(const SoftButton* button) {
  return button != nullptr && button->Visible() && button->Enabled();
}

const SoftButton* FirstOfMenu(const FocusScene& scene) {
  const std::array<std::span<SoftButton* const>, 1> groups{scene.menu};
  const std::vector<const SoftButton*> order = FocusOrder(groups);
  return order.empty() ? nullptr : order.front();
}

}  // namespace

std::vector<const SoftButton*> FocusOrder(std::span<const std::span<SoftButton* const>> groups) {
  std::vector<const SoftButton*> order;
  for (const std::span<SoftButton* const> group : groups) {
    const auto groupStart = static_cast<std::ptrdiff_t>(order.size());
    for (const SoftButton* button : group) {
      if (TakesFocus(button)) order.push_back(button);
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

const SoftButton* StepFocusInScene(const FocusScene& scene, FocusKeyMove move, const SoftButton* current) {
  const std::array<std::span<SoftButton* const>, 2> groups{scene.menu, scene.transport};
  const size_t groupCount = move.scope == FocusScope::MenuOnly ? 1 : 2;
  return StepFocus(FocusOrder(std::span(groups).first(groupCount)), current, move.step);
}

FocusMove FocusOnEntry(const FocusScene& scene) {
  if (MenuWaits(scene) && TakesFocus(scene.pause)) return {scene.pause, FocusNotice::MenuWaits};
  return {FirstOfMenu(scene), FocusNotice::None};
}

FocusMove FocusAfterLoss(const FocusScene& scene, const SoftButton& lost) {
  if (MenuWaits(scene) && TakesFocus(scene.pause)) return {scene.pause, FocusNotice::MenuWaits};
  const SoftButton* first = FirstOfMenu(scene);
  if (&lost == scene.heading && first != nullptr) return {first, FocusNotice::SubMenuOpened};
  return {first, FocusNotice::None};
}

FocusMove FocusAfterBox(const FocusScene& scene, const SoftButton* before) {
  if (before == nullptr) return FocusOnEntry(scene);
  if (TakesFocus(before)) return {before, FocusNotice::None};
  return FocusAfterLoss(scene, *before);
}

}  // namespace orvane
