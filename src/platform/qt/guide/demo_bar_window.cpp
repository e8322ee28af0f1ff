#include "platform/qt/guide/demo_bar_window.h"

#include <QCloseEvent>

namespace orvane::qt {
namespace {

// The design size, 12210 x 10590 twips, until the window is docked.
constexpr QSize kDesignSize(814, 706);

}  // namespace

DemoBarWindow::DemoBarWindow() {
  setWindowTitle("The Telvarro Toolkit");
  // A tool window: small caption, no minimize or maximize box, no taskbar button.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setObjectName("DemoBar");
}

void DemoBarWindow::Load() {
  resize(kDesignSize);
  move(199, 131);
}

void DemoBarWindow::Show() { show(); }

void DemoBarWindow::closeEvent(QCloseEvent* event) {
  if (!unloaded_ && unloadHandler_) unloadHandler_();
  unloaded_ = true;
  event->accept();
}

}  // namespace orvane::qt
