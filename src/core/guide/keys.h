// The keys as the window's key handler receives them: the key codes of the
// desktop the guide was designed for (its virtual-key numbers) and the shift
// mask. Every platform translates its keyboard into these numbers.
#pragma once

#include <cstdint>

namespace orvane::keys {

// Bits of the shift mask.
constexpr int16_t kShift = 1;
constexpr int16_t kCtrl = 2;
constexpr int16_t kAlt = 4;

// Key codes. Letters and digits are their upper-case ASCII codes.
constexpr int16_t kTab = 9;
constexpr int16_t kEscape = 27;
constexpr int16_t kLeft = 37;
constexpr int16_t kUp = 38;
constexpr int16_t kRight = 39;
constexpr int16_t kDown = 40;
constexpr int16_t kKeypadPlus = 107;
constexpr int16_t kKeypadMinus = 109;

}  // namespace orvane::keys
