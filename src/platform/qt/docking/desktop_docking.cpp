#include "platform/qt/docking/desktop_docking.h"

#include <QGuiApplication>
#include <iostream>

#include "platform/qt/docking/layer_shell_docking.h"
#include "platform/qt/docking/x11_docking.h"

namespace orvane::qt {

namespace {
std::unique_ptr<DesktopDocking> Make(DockingAdapter adapter) {
  switch (adapter) {
    case DockingAdapter::X11: {
      const std::optional<X11Connection> x = X11Connection::OfApplication();
      if (!x) return nullptr;
      return std::make_unique<X11Docking>(*x);
    }
    case DockingAdapter::LayerShell: {
      std::unique_ptr<LayerShell> layers = LayerShell::OfApplication();
      if (!layers) return nullptr;
      return std::make_unique<LayerShellDocking>(std::move(layers));
    }
    case DockingAdapter::None: return nullptr;
  }
  return nullptr;
}
}  // namespace

std::unique_ptr<DesktopDocking> MakeDesktopDocking(const DisplaySession& session) {
  const std::string platform = QGuiApplication::platformName().toStdString();
  std::unique_ptr<DesktopDocking> docking = Make(
      DockingAdapterFor(platform, session.compositor == CompositorAnswer::LayerShell));
  if (!docking) std::cerr << CannotDockText(platform) << std::endl;
  return docking;
}

}  // namespace orvane::qt
