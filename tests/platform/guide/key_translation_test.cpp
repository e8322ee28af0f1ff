// The window's keys as the guide's key handler takes them, among them the
// keypad's plus and minus as the standard X keyboard map delivers them.
#include "platform/qt/guide/key_translation.h"

#include <gtest/gtest.h>

#include "core/guide/keys.h"

namespace orvane::qt {
namespace {

// Key codes and keysyms of the standard X map (evdev key codes).
constexpr uint32_t kKeypadPlusCode = 86, kKeypadMinusCode = 82, kLetterACode = 38;
constexpr uint32_t kKeysymKeypadAdd = 0xffab, kKeysymKeypadSubtract = 0xffad;
constexpr uint32_t kKeysymNextVMode = 0x1008fe22, kKeysymPrevVMode = 0x1008fe23;

uint32_t StandardMapFirstLevel(uint32_t keyCode) {
  switch (keyCode) {
    case kKeypadPlusCode: return kKeysymKeypadAdd;
    case kKeypadMinusCode: return kKeysymKeypadSubtract;
    case kLetterACode: return 'a';
    default: return 0;
  }
}

constexpr Qt::KeyboardModifiers kCtrlAlt = Qt::ControlModifier | Qt::AltModifier;
constexpr int16_t kShiftMaskCtrlAlt = keys::kCtrl | keys::kAlt;

struct Case {
  const char* what;
  int qtKey;
  Qt::KeyboardModifiers modifiers;
  uint32_t nativeKeyCode;
  uint32_t nativeKeysym;
  int16_t keyCode;
  int16_t shift;
};

TEST(KeyTranslationTest, KeypadKeysAreKnownByTheKeyWhateverTheMapsUpperLevelsSay) {
  const Case cases[] = {
      {"Ctrl+Alt+keypad plus as the standard map delivers it", Qt::Key_unknown, kCtrlAlt,
       kKeypadPlusCode, kKeysymNextVMode, keys::kKeypadPlus, kShiftMaskCtrlAlt},
      {"Ctrl+Alt+keypad minus as the standard map delivers it", Qt::Key_unknown, kCtrlAlt,
       kKeypadMinusCode, kKeysymPrevVMode, keys::kKeypadMinus, kShiftMaskCtrlAlt},
      {"Ctrl+Alt+keypad plus on a map without that level", Qt::Key_Plus,
       kCtrlAlt | Qt::KeypadModifier, kKeypadPlusCode, kKeysymKeypadAdd, keys::kKeypadPlus,
       kShiftMaskCtrlAlt},
      {"Ctrl+Alt+keypad minus on a map without that level", Qt::Key_Minus,
       kCtrlAlt | Qt::KeypadModifier, kKeypadMinusCode, kKeysymKeypadSubtract, keys::kKeypadMinus,
       kShiftMaskCtrlAlt},
      {"keypad plus with Shift alone", Qt::Key_Plus, Qt::ShiftModifier | Qt::KeypadModifier,
       kKeypadPlusCode, kKeysymKeypadAdd, keys::kKeypadPlus, keys::kShift},
      {"keypad minus with Ctrl alone", Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier,
       kKeypadMinusCode, kKeysymKeypadSubtract, keys::kKeypadMinus, keys::kCtrl},
      {"Ctrl+Alt+Shift+keypad plus", Qt::Key_unknown, kCtrlAlt | Qt::ShiftModifier,
       kKeypadPlusCode, kKeysymNextVMode, keys::kKeypadPlus,
       kShiftMaskCtrlAlt | keys::kShift},
      {"Ctrl+Alt+A", Qt::Key_A, kCtrlAlt, kLetterACode, 'a', 'A', kShiftMaskCtrlAlt},
      {"Escape", Qt::Key_Escape, Qt::NoModifier, 9, 0xff1b, keys::kEscape, 0},
      {"Tab", Qt::Key_Tab, Qt::NoModifier, 23, 0xff09, keys::kTab, 0},
      {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, 23, 0xfe20, keys::kTab, keys::kShift},
      {"Left", Qt::Key_Left, Qt::NoModifier, 113, 0xff51, keys::kLeft, 0},
      {"Up", Qt::Key_Up, Qt::NoModifier, 111, 0xff52, keys::kUp, 0},
      {"Right", Qt::Key_Right, Qt::NoModifier, 114, 0xff53, keys::kRight, 0},
      {"Ctrl+Down", Qt::Key_Down, Qt::ControlModifier, 116, 0xff54, keys::kDown, keys::kCtrl},
  };
  for (const Case& c : cases) {
    const QKeyEvent event(QEvent::KeyRelease, c.qtKey, c.modifiers, c.nativeKeyCode,
                          c.nativeKeysym, 0);
    const GuideKey key = TranslateKey(event, StandardMapFirstLevel);
    EXPECT_EQ(key.keyCode, c.keyCode) << c.what;
    EXPECT_EQ(key.shift, c.shift) << c.what;
  }
}

TEST(KeyTranslationTest, WithoutAKeyboardMapTheKeypadGoesByQtsKey) {
  const QKeyEvent plus(QEvent::KeyRelease, Qt::Key_Plus, kCtrlAlt | Qt::KeypadModifier, 0, 0, 0);
  const QKeyEvent mainPlus(QEvent::KeyRelease, Qt::Key_Plus, kCtrlAlt, 0, 0, 0);
  EXPECT_EQ(TranslateKey(plus, {}).keyCode, keys::kKeypadPlus);
  EXPECT_EQ(TranslateKey(mainPlus, {}).keyCode, Qt::Key_Plus);
  // Off X11 the server's map is not asked.
  EXPECT_EQ(ServerFirstLevelKeysym(kKeypadPlusCode), 0u);
}

}  // namespace
}  // namespace orvane::qt
