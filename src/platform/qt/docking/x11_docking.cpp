#include "platform/qt/docking/x11_docking.h"

namespace orvane::qt {

X11Docking::X11Docking(const X11Connection& connection)
    : windows(connection),
      shell(connection,
            [this](WindowHandle target, uint32_t message, uintptr_t wParam, intptr_t lParam) {
              windows.PostMessage(target, message, wParam, lParam);
            }),
      hook(windows) {}

}  // namespace orvane::qt
