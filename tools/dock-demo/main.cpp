// The dock demo: a window docked by the guide's docking object, on any edge,
// floating or hidden, so that moving, sizing and auto-hide can be seen and
// tested on a real desktop. Every message box it shows is also printed.
#include <QApplication>
#include <iostream>

#include "core/docking/app_bar.h"
#include "dock_demo_options.h"
#include "dock_demo_window.h"
#include "platform/qt/docking/desktop_docking.h"
#include "platform/qt/docking/qt_app_bar_form.h"
#include "platform/qt/startup/display_platform.h"
#include "platform/qt/system/qt_message_boxes.h"

namespace {

class PrintedMessageBoxes : public orvane::qt::QtMessageBoxes {
 public:
  orvane::MessageBoxResult Show(const std::string& text, orvane::MessageBoxIcon icon,
                                orvane::MessageBoxButtons buttons, const std::string& title) override {
    std::cout << "message: " << text << std::endl;
    return QtMessageBoxes::Show(text, icon, buttons, title);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const orvane::DisplaySession session = orvane::qt::CurrentDisplaySession(argc, argv);
  const std::unique_ptr<QApplication> app = orvane::qt::StartApplication(argc, argv, session);
  if (!app) return 1;
  std::string error;
  const auto options = orvane::dockdemo::ParseDockDemoOptions(QApplication::arguments(), error);
  if (!options) {
    std::cerr << error << std::endl;
    return 2;
  }

  PrintedMessageBoxes boxes;
  const std::unique_ptr<orvane::qt::DesktopDocking> docking = orvane::qt::MakeDesktopDocking(session);
  if (!docking) return 1;
  orvane::dockdemo::DockDemoWindow window;
  window.setWindowTitle(QString::fromStdString(options->caption));
  docking->Adopt(window);
  orvane::qt::QtAppBarForm form(window, docking->Windows());
  orvane::TAppBar bar(docking->Ports(boxes));

  // A sizable window: on an edge its inner border sizes it.
  docking->Windows().SetWindowLong(form.Handle(), orvane::WindowLongIndex::Style,
                          orvane::kWindowStyleCaption | orvane::kWindowStyleSysMenu |
                              orvane::kWindowStyleThickFrame);
  bar.AllowedEdges = options->allowedEdges;
  bar.HorzSizeInc = options->sizeStep;
  bar.VertSizeInc = options->sizeStep;
  bar.AutoHide = options->autoHide;
  // Straight to the first place, unseen; slides from then on.
  bar.SlideEffect = false;
  bar.Extends(form);
  if (options->edge != orvane::AppBarPlace::EdgeRight) bar.SetEdge(options->edge);
  bar.SlideEffect = true;
  window.SetCloseHandler([&bar] { bar.Detach(); });
  window.show();
  return QApplication::exec();
}
