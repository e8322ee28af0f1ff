#include "support/fake_menu_buttons.h"

#include <algorithm>

namespace orvane::test_support {

Buttons AllMenuButtons() {
  Buttons all;
  for (int16_t index = 0; index < kMenuButtonCount; ++index) all.push_back(MenuButton(index));
  return all;
}

Buttons AllMenuButtonsBut(MenuButton left) {
  Buttons all = AllMenuButtons();
  std::erase(all, left);
  return all;
}

FakeMenuButtons::FakeMenuButtons() { buttons_.fill(FakeSoftButton(2400, 525)); }

std::array<SoftButton*, kMenuButtonCount> FakeMenuButtons::Pointers() {
  std::array<SoftButton*, kMenuButtonCount> pointers{};
  std::ranges::transform(buttons_, pointers.begin(), [](FakeSoftButton& button) { return &button; });
  return pointers;
}

template <typename Has>
Buttons FakeMenuButtons::Which(Has has) const {
  Buttons which;
  for (const MenuButton button : AllMenuButtons()) {
    if (has((*this)[button])) which.push_back(button);
  }
  return which;
}

Buttons FakeMenuButtons::Visible() const {
  return Which([](const FakeSoftButton& button) { return button.Visible(); });
}

Buttons FakeMenuButtons::Enabled() const {
  return Which([](const FakeSoftButton& button) { return button.Enabled(); });
}

Buttons FakeMenuButtons::Waiting() const {
  return Which([](const FakeSoftButton& button) { return button.waiting; });
}

}  // namespace orvane::test_support
