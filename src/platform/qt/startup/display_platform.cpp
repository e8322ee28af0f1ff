#include "platform/qt/startup/display_platform.h"

#include <QApplication>
#include <iostream>
#include <string>
#include <vector>

#include "platform/qt/docking/layer_shell.h"
#include "platform/qt/startup/x_server_check.h"

namespace orvane::qt {

namespace {
const char* PlatformName(PlatformRequest request) {
  switch (request) {
    // X11 alone: it is asked for only once its server has opened, and a
    // fallback on a compositor that does not answer would wait for ever.
    // Wayland falls back on X11 rather than end in Qt's fatal error where Qt's
    // Wayland plugin is missing. Whichever Qt ends up on, the docking adapters
    // follow it.
    case PlatformRequest::X11: return "xcb";
    case PlatformRequest::Wayland: return "wayland;xcb";
    case PlatformRequest::Unchanged:
    case PlatformRequest::NoDisplay: return nullptr;
  }
  return nullptr;
}
}  // namespace

DisplaySession CurrentDisplaySession(int argc, char** argv) {
  DisplaySession session;
  session.platformSet = qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
  session.sessionType = qEnvironmentVariable("XDG_SESSION_TYPE").toStdString();
  session.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY").toStdString();
  session.x11Display = X11DisplayName(std::vector<std::string>(argv + 1, argv + argc),
                                      qEnvironmentVariable("DISPLAY").toStdString());
  if (!session.waylandDisplay.empty()) session.compositor = AskCompositor();
  if (AsksXServer(session)) {
    session.xServer = XServerOpens(session.x11Display) ? XServerAnswer::Opens : XServerAnswer::Fails;
  }
  return session;
}

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv, const DisplaySession& session) {
  const PlatformRequest request = PlatformFor(session);
  if (request == PlatformRequest::NoDisplay) {
    std::cerr << NoDisplayText(session) << std::endl;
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
