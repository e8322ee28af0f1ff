#include "platform/qt/docking/layer_shell_app_bar_shell.h"

#include <QGuiApplication>
#include <QScreen>
#include <utility>

namespace orvane::qt {

LayerShellAppBarShell::LayerShellAppBarShell(LayerShellWindowApi& windows, AppBarRegistry::Post post)
    : windows_(windows), registry_(*this, slots_, std::move(post)) {
  const auto outputsChanged = [this] { registry_.NotifyAll(AppBarNotification::PosChanged, 0); };
  const auto watch = [outputsChanged](QScreen* screen) {
    QObject::connect(screen, &QScreen::geometryChanged, qApp, outputsChanged);
  };
  for (QScreen* screen : QGuiApplication::screens()) watch(screen);
  screenAdded_ = QObject::connect(qApp, &QGuiApplication::screenAdded, qApp,
                                  [watch, outputsChanged](QScreen* screen) {
                                    watch(screen);
                                    outputsChanged();
                                  });
  screenRemoved_ = QObject::connect(qApp, &QGuiApplication::screenRemoved, qApp, outputsChanged);
}

LayerShellAppBarShell::~LayerShellAppBarShell() {
  QObject::disconnect(screenAdded_);
  QObject::disconnect(screenRemoved_);
  for (QScreen* screen : QGuiApplication::screens()) {
    QObject::disconnect(screen, &QScreen::geometryChanged, qApp, nullptr);
  }
}

uint64_t LayerShellAppBarShell::Send(AppBarMessageCode message, AppBarData& data) {
  return registry_.Send(message, data);
}

DeskReading LayerShellAppBarShell::Read(WindowHandle bar) {
  const PixelRect output = LayerShellWindowApi::OutputOf(bar);
  return {output.Right, output.Bottom, {output}, {}, {}};
}

void LayerShellAppBarShell::Reserve(WindowHandle bar, AppBarPlace place, const DockStrut& strut) {
  windows_.SetReservation(bar, place, strut.depth);
}

}  // namespace orvane::qt
