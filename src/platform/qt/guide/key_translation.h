// A key event of the desktop as the guide's key handler takes it: a key code
// and a shift mask (core/guide/keys.h).
#pragma once

#include <QKeyEvent>
#include <cstdint>
#include <functional>

namespace orvane::qt {

struct GuideKey {
  int16_t keyCode;
  int16_t shift;
};

// The keysym at the first level of a key of the keyboard map, by the key's
// code; 0 when it is not known.
using FirstLevelKeysym = std::function<uint32_t(uint32_t nativeKeyCode)>;

// The keypad's plus and minus are known by the key itself, whatever the
// map's upper levels make of them: the standard X map turns Ctrl+Alt with
// them into XF86Next_VMode and XF86Prev_VMode, and the window only sees the
// release carrying that keysym. Other keys go by Qt's key.
GuideKey TranslateKey(const QKeyEvent& event, const FirstLevelKeysym& firstLevelKeysym);

// Asks the X server the application is connected to; 0 on any other platform.
uint32_t ServerFirstLevelKeysym(uint32_t nativeKeyCode);

}  // namespace orvane::qt
