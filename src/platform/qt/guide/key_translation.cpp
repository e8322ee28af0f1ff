#include "platform/qt/guide/key_translation.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <memory>

#include "core/guide/keys.h"

namespace orvane::qt {
namespace {

// X keysyms of the keypad's plus and minus.
constexpr uint32_t kKeysymKeypadAdd = 0xffab;
constexpr uint32_t kKeysymKeypadSubtract = 0xffad;

int16_t KeyCodeOf(const QKeyEvent& event, const FirstLevelKeysym& firstLevelKeysym) {
  const uint32_t keysym = firstLevelKeysym ? firstLevelKeysym(event.nativeScanCode()) : 0;
  if (keysym == kKeysymKeypadAdd) return keys::kKeypadPlus;
  if (keysym == kKeysymKeypadSubtract) return keys::kKeypadMinus;
  if (event.modifiers() & Qt::KeypadModifier) {
    if (event.key() == Qt::Key_Plus) return keys::kKeypadPlus;
    if (event.key() == Qt::Key_Minus) return keys::kKeypadMinus;
  }
  switch (event.key()) {
    case Qt::Key_Escape: return keys::kEscape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return keys::kTab;
    case Qt::Key_Left: return keys::kLeft;
    case Qt::Key_Up: return keys::kUp;
    case Qt::Key_Right: return keys::kRight;
    case Qt::Key_Down: return keys::kDown;
    default: break;
  }
  return static_cast<int16_t>(event.key() & 0x7fff);
}

int16_t ShiftMaskOf(Qt::KeyboardModifiers modifiers) {
  return static_cast<int16_t>(((modifiers & Qt::ShiftModifier) ? keys::kShift : 0) |
                              ((modifiers & Qt::ControlModifier) ? keys::kCtrl : 0) |
                              ((modifiers & Qt::AltModifier) ? keys::kAlt : 0));
}

}  // namespace

GuideKey TranslateKey(const QKeyEvent& event, const FirstLevelKeysym& firstLevelKeysym) {
  return {KeyCodeOf(event, firstLevelKeysym), ShiftMaskOf(event.modifiers())};
}

uint32_t ServerFirstLevelKeysym(uint32_t nativeKeyCode) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // The offscreen platform answers as X11 too, without a connection.
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr || nativeKeyCode < 8 || nativeKeyCode > 255) return 0;
  const auto keyCode = static_cast<xcb_keycode_t>(nativeKeyCode);
  std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> reply(
      xcb_get_keyboard_mapping_reply(connection, xcb_get_keyboard_mapping(connection, keyCode, 1),
                                     nullptr),
      &std::free);
  if (!reply || reply->keysyms_per_keycode == 0) return 0;
  return xcb_get_keyboard_mapping_keysyms(reply.get())[0];
}

}  // namespace orvane::qt
