// The menu buttons, sbOptions, as fakes that tests look up by name
// (MenuButton::Hardware), never by number.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <vector>

#include "core/guide/menu_buttons.h"
#include "support/fake_soft_button.h"

namespace orvane {

// A button in a test's message, by its index: the number the CD gives it.
inline std::ostream& operator<<(std::ostream& out, MenuButton button) {
  return out << "MenuButton " << MenuIndex(button);
}

}  // namespace orvane

namespace orvane::test_support {

using Buttons = std::vector<MenuButton>;

// The index the click and hover handlers take.
constexpr int16_t IndexOf(MenuButton button) { return static_cast<int16_t>(button); }

// What the tests expect the main menu to show, top to bottom.
inline const Buttons kMainMenu = {MenuButton::Introduction, MenuButton::GettingConnected, MenuButton::SiteBuilding,
                                  MenuButton::Ordering, MenuButton::Close};

// Every menu button, by index; and every one but the given one.
Buttons AllMenuButtons();
Buttons AllMenuButtonsBut(MenuButton left);

// 160 x 35 pixels each.
class FakeMenuButtons {
 public:
  FakeMenuButtons();

  FakeSoftButton& operator[](MenuButton button) { return buttons_.at(MenuIndex(button)); }
  const FakeSoftButton& operator[](MenuButton button) const { return buttons_.at(MenuIndex(button)); }
  // For the code under test, by index.
  std::array<SoftButton*, kMenuButtonCount> Pointers();

  // The buttons that are visible, enabled or seen to wait, by index.
  Buttons Visible() const;
  Buttons Enabled() const;
  Buttons Waiting() const;

 private:
  template <typename Has>
  Buttons Which(Has has) const;

  std::array<FakeSoftButton, kMenuButtonCount> buttons_;
};

}  // namespace orvane::test_support
