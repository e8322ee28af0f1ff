#include "core/guide/focus_keys.h"

#include "core/guide/keys.h"

namespace orvane {

std::optional<FocusKeyMove> FocusKeyMoveFor(int16_t keyCode, int16_t shift) {
  if ((shift & (keys::kCtrl | keys::kAlt)) != 0) return std::nullopt;
  switch (keyCode) {
    case keys::kTab:
      return FocusKeyMove{FocusScope::MenuAndTransport,
                          (shift & keys::kShift) != 0 ? FocusStep::Previous : FocusStep::Next};
    case keys::kDown:
    case keys::kRight: return FocusKeyMove{FocusScope::MenuOnly, FocusStep::Next};
    case keys::kUp:
    case keys::kLeft: return FocusKeyMove{FocusScope::MenuOnly, FocusStep::Previous};
    default: return std::nullopt;
  }
}

}  // namespace orvane
