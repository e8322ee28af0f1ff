#include "platform/qt/startup/display_platform.h"

#include <QApplication>
#include <iostream>

#include "platform/qt/docking/layer_shell.h"

namespace orvane::qt {

namespace {
const char* PlatformName(PlatformRequest request) {
  switch (request) {
    // Each falls back on the other rather than end in Qt's fatal error: an X
    // server may refuse this user, and Qt's Wayland plugin may be missing.
    // Whichever Qt ends up on, the docking adapters follow it.
    case PlatformRequest::X11: return "xcb;wayland";
    case PlatformRequest::Wayland: return "wayland;xcb";
    case PlatformRequest::Unchanged:
    case PlatformRequest::NoDisplay: return nullptr;
  }
  return nullptr;
}
}  // namespace

DisplaySession CurrentDisplaySession() {
  DisplaySession session;
  session.platformSet = qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
  session.sessionType = qEnvironmentVariable("XDG_SESSION_TYPE").toStdString();
  session.waylandDisplay = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  session.x11Display = !qEnvironmentVariableIsEmpty("DISPLAY");
  session.layerShell = session.waylandDisplay && CompositorOffersLayerShell();
  return session;
}

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv, const DisplaySession& session) {
  const PlatformRequest request = PlatformFor(session);
  if (request == PlatformRequest::NoDisplay) {
    std::cerr << NoDisplayText() << std::endl;
    return nullptr;
  }
  const char* platform = PlatformName(request);
  if (platform == nullptr) return std::make_unique<QApplication>(argc, argv);
  qputenv("QT_QPA_PLATFORM", platform);
  auto application = std::make_unique<QApplication>(argc, argv);
  qunsetenv("QT_QPA_PLATFORM");
  return application;
}

}  // namespace orvane::qt
