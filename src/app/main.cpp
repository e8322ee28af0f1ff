// The guide's entry: wires the Linux desktop adapters to the core and runs the loop.
#include <QApplication>

#include "core/guide/demo_bar.h"
#include "core/startup/main.h"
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
  orvane::qt::DemoBarWindow window;
  orvane::DemoBar demoBar({settings, services, boxes, window});
  // The process lives exactly as long as the main window is loaded.
  window.SetUnloadHandler([&demoBar] {
    demoBar.FormUnload();
    QCoreApplication::quit();
  });

  if (orvane::Main(lock, boxes, demoBar) == orvane::StartResult::Ended) return 0;
  return QApplication::exec();
}
