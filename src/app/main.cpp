// The guide's entry: wires the Linux desktop adapters to the core and runs the loop.
#include <QApplication>

#include "core/guide/demo_bar.h"
#include "core/startup/main.h"
#include "platform/qt/docking/qt_app_bar_form.h"
#include "platform/qt/docking/x11_docking.h"
#include "platform/qt/guide/demo_bar_window.h"
#include "platform/qt/startup/lock_file_instance_lock.h"
#include "platform/qt/system/qt_message_boxes.h"
#include "platform/qt/system/qt_settings_store.h"
#include "platform/qt/system/qt_system_services.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Guide");

  orvane::qt::LockFileInstanceLock lock;
  orvane::qt::QtMessageBoxes boxes;
  orvane::qt::QtSettingsStore settings;
  orvane::qt::QtSystemServices services;
  // The docking objects outlive the window, whose events they may still receive.
  orvane::qt::X11Docking docking;
  orvane::qt::DemoBarWindow window;
  orvane::qt::QtAppBarForm form(window, docking.windows);
  orvane::DemoBar demoBar({settings, services, boxes, window, docking.Ports(boxes), form});
  // The process lives exactly as long as the main window is loaded.
  window.SetUnloadHandler([&demoBar] {
    demoBar.FormUnload();
    QCoreApplication::quit();
  });

  if (orvane::Main(lock, boxes, demoBar) == orvane::StartResult::Ended) return 0;
  return QApplication::exec();
}
