#include "platform/qt/docking/x11_docking.h"

namespace orvane::qt {

X11Docking::X11Docking()
    : windows(X11Connection::OfApplication()),
      shell(X11Connection::OfApplication(),
            [this](WindowHandle target, uint32_t message, uintptr_t wParam, intptr_t lParam) {
              windows.PostMessage(target, message, wParam, lParam);
            }),
      hook(windows) {}

}  // namespace orvane::qt
