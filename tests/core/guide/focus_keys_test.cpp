// Which keys move the keyboard focus, and among which buttons.
#include "core/guide/focus_keys.h"

#include <gtest/gtest.h>

#include "core/guide/keys.h"

namespace orvane {
namespace {

TEST(FocusKeysTest, TabCrossesTheGroupsAndTheArrowsStayInTheMenu) {
  constexpr FocusKeyMove kAllNext{FocusScope::MenuAndTransport, FocusStep::Next};
  constexpr FocusKeyMove kAllBack{FocusScope::MenuAndTransport, FocusStep::Previous};
  constexpr FocusKeyMove kMenuNext{FocusScope::MenuOnly, FocusStep::Next};
  constexpr FocusKeyMove kMenuBack{FocusScope::MenuOnly, FocusStep::Previous};
  const struct {
    const char* what;
    int16_t keyCode;
    int16_t shift;
    std::optional<FocusKeyMove> move;
  } cases[] = {
      {"Tab", keys::kTab, 0, kAllNext},
      {"Shift+Tab", keys::kTab, keys::kShift, kAllBack},
      {"Down", keys::kDown, 0, kMenuNext},
      {"Right", keys::kRight, 0, kMenuNext},
      {"Up", keys::kUp, 0, kMenuBack},
      {"Left", keys::kLeft, 0, kMenuBack},
      {"Shift+Down", keys::kDown, keys::kShift, kMenuNext},
      {"Ctrl+Down, the key handler's", keys::kDown, keys::kCtrl, std::nullopt},
      {"Alt+Left, the key handler's", keys::kLeft, keys::kAlt, std::nullopt},
      {"Ctrl+Tab", keys::kTab, keys::kCtrl, std::nullopt},
      {"Escape", keys::kEscape, 0, std::nullopt},
      {"A", 'A', 0, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(FocusKeyMoveFor(c.keyCode, c.shift), c.move) << c.what;
}

}  // namespace
}  // namespace orvane
