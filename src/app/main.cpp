// The guide's entry: wires the Linux desktop adapters to the core and runs the loop.
#include <QApplication>

#include "core/docking/cb_app_bar.h"
#include "core/guide/demo_bar.h"
#include "core/startup/main.h"
#include "platform/qt/basics/elapsed_timer_clock.h"
#include "platform/qt/docking/qt_app_bar_form.h"
#include "platform/qt/docking/x11_app_bar_shell.h"
#include "platform/qt/docking/x11_window_api.h"
#include "platform/qt/guide/demo_bar_window.h"
#include "platform/qt/startup/flock_instance_lock.h"
#include "platform/qt/system/qt_message_boxes.h"
#include "platform/qt/system/qt_settings_store.h"
#include "platform/qt/system/qt_system_services.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Guide");

  orvane::qt::FlockInstanceLock lock;
  orvane::qt::QtMessageBoxes boxes;
  orvane::qt::QtSettingsStore settings;
  orvane::qt::QtSystemServices services;
  // The docking objects outlive the window, whose events they may still receive.
  orvane::qt::X11WindowApi windowApi(orvane::qt::X11Connection::OfApplication());
  orvane::qt::X11AppBarShell shell(
      orvane::qt::X11Connection::OfApplication(),
      [&windowApi](orvane::WindowHandle target, uint32_t message, uintptr_t wParam,
                   intptr_t lParam) { windowApi.PostMessage(target, message, wParam, lParam); });
  orvane::qt::ElapsedTimerClock clock;
  orvane::CBAppBar hook(windowApi);
  orvane::qt::DemoBarWindow window;
  orvane::qt::QtAppBarForm form(window, windowApi);
  orvane::DemoBar demoBar(
      {settings, services, boxes, window, {shell, windowApi, clock, boxes, hook}, form});
  // The process lives exactly as long as the main window is loaded.
  window.SetUnloadHandler([&demoBar] {
    demoBar.FormUnload();
    QCoreApplication::quit();
  });

  if (orvane::Main(lock, boxes, demoBar) == orvane::StartResult::Ended) return 0;
  return QApplication::exec();
}
