// The guide's entry: wires the Linux desktop adapters to the core and runs the loop.
#include <QApplication>
#include <QStringList>
#include <cstdlib>

#include "app/command_line_answer.h"
#include "core/guide/demo_bar.h"
#include "core/startup/display_session.h"
#include "core/startup/main.h"
#include "platform/qt/basics/startup_trace.h"
#include "platform/qt/basics/twips.h"
#include "platform/qt/docking/desktop_docking.h"
#include "platform/qt/docking/qt_app_bar_form.h"
#include "platform/qt/guide/demo_bar_window.h"
#include "platform/qt/guide/modem_manager_detector.h"
#include "platform/qt/guide/qt_http_probe.h"
#include "platform/qt/guide/qt_question_window.h"
#include "platform/qt/guide/thread_test_runner.h"
#include "platform/qt/media/first_picture_cache.h"
#include "platform/qt/media/mpv_library.h"
#include "platform/qt/startup/display_platform.h"
#include "platform/qt/startup/flock_instance_lock.h"
#include "platform/qt/system/qt_message_boxes.h"
#include "platform/qt/system/qt_settings_store.h"
#include "platform/qt/system/qt_system_services.h"
#include "platform/qt/system/xdg_registry.h"
#include "platform/qt/widgets/accessible_factory.h"

namespace {

// The arguments as one string, as the guide reads its switch from it.
std::string CommandLine(const QStringList& arguments) {
  return arguments.mid(1).join(' ').toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  orvane::qt::MarkStartup("libraries loaded");
  if (orvane::app::AnswerCommandLine(argc, argv)) return 0;
  const orvane::DisplaySession session = orvane::qt::CurrentDisplaySession(argc, argv);
  orvane::qt::MarkStartup("display chosen");
  const std::unique_ptr<QApplication> app = orvane::qt::StartApplication(argc, argv, session);
  if (!app) return 1;
  orvane::qt::MarkStartup("application");
  // As screen readers name the program; the display name stays unset, since Qt
  // would add it to every window title.
  QApplication::setApplicationName("ORVANE Guide");
  // The guide ends when its window unloads, never because a message box was
  // the last ordinary window to close: the docked window is a tool window.
  QApplication::setQuitOnLastWindowClosed(false);

  orvane::qt::FlockInstanceLock lock;
  orvane::qt::QtMessageBoxes boxes;
  orvane::qt::QtSettingsStore settings;
  orvane::qt::QtSystemServices services;
  orvane::qt::XdgRegistry registry;
  orvane::qt::ModemManagerDetector modems;
  orvane::qt::QtHttpProbe http;
  orvane::qt::ThreadTestRunner tests;
  // The docking objects outlive the window, whose events they may still receive.
  const std::unique_ptr<orvane::qt::DesktopDocking> docking = orvane::qt::MakeDesktopDocking(session);
  if (!docking) {
    boxes.Show(orvane::CannotDockText(QGuiApplication::platformName().toStdString()),
               orvane::MessageBoxIcon::Critical, orvane::MessageBoxButtons::Ok,
               orvane::kGuideMessageTitle);
    return 1;
  }
  const double twipsPerPixel = orvane::qt::ScreenTwipsPerPixel();
  orvane::qt::InstallAccessibleInterfaces();
  orvane::qt::DemoBarWindow window(twipsPerPixel, orvane::qt::FirstPictureCache::UserFile());
  docking->Adopt(window);
  orvane::qt::QtAppBarForm form(window, docking->Windows());
  orvane::qt::QtQuestionWindow questions(twipsPerPixel, &window);
  boxes.SetOwner(&window);
  // Not before the window is on the screen: while libmpv loads, no other
  // library can load and no thread can start, and showing a window does both.
  window.AfterFirstPaint([] { orvane::qt::MpvLibrary::LoadInBackground(); });
  orvane::DemoBar demoBar({.settings = settings,
                           .services = services,
                           .registry = registry,
                           .boxes = boxes,
                           .questions = questions,
                           .modems = modems,
                           .http = http,
                           .tests = tests,
                           .view = window,
                           .docking = docking->Ports(boxes),
                           .form = form},
                          window.Controls());
  window.SetHandlers(
      {.resize = [&demoBar] { demoBar.FormResize(); },
       .paint = [&demoBar] { demoBar.FormPaint(); },
       .keyUp = [&demoBar](int16_t keyCode, int16_t shift) { demoBar.FormKeyUp(keyCode, shift); },
       .unload =
           [&demoBar] {
             demoBar.FormUnload();
             // Queued: the window may unload before the loop has started.
             QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
           }});

  const std::string commandLine = CommandLine(QApplication::arguments());
  if (orvane::Main(lock, boxes, demoBar, commandLine) == orvane::StartResult::Ended) return 0;
  orvane::qt::MarkStartupWhenIdle();
  const int status = QApplication::exec();
  // The window has unloaded and given its edge back; tests still waiting on
  // the network would hold the exit for their time limit.
  if (tests.Busy()) std::_Exit(status);
  return status;
}
