#include "platform/qt/guide/demo_bar_window.h"

#include <QCloseEvent>

namespace orvane::qt {
namespace {

// The design size, 12210 x 10590 twips, until the window is docked.
constexpr QSize kDesignSize(814, 706);

}  // namespace

DemoBarWindow::DemoBarWindow() {
  setWindowTitle("The Telvarro Toolkit");
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_QuitOnClose, true);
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
