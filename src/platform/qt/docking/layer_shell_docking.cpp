#include "platform/qt/docking/layer_shell_docking.h"

namespace orvane::qt {

LayerShellDocking::LayerShellDocking(std::unique_ptr<LayerShell> layerShell)
    : layers(std::move(layerShell)),
      windows(*layers),
      shell(windows,
            [this](WindowHandle target, uint32_t message, uintptr_t wParam, intptr_t lParam) {
              windows.PostMessage(target, message, wParam, lParam);
            }),
      hook(windows) {}

}  // namespace orvane::qt
