#include "dock_demo_window.h"

#include <QCloseEvent>
#include <QPainter>

namespace orvane::dockdemo {

DockDemoWindow::DockDemoWindow() {
  setMinimumSize(1, 1);
  resize(300, 200);
  move(100, 100);
}

void DockDemoWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0xD4, 0xD0, 0xC8));
  // The sizing frame of a docked window is the window's own to draw.
  painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 4));
  painter.drawRect(rect().adjusted(2, 2, -2, -2));
  painter.setPen(Qt::black);
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                   "Drag to an edge or the middle; Ctrl floats");
}

void DockDemoWindow::closeEvent(QCloseEvent* event) {
  if (closeHandler_) closeHandler_();
  closeHandler_ = nullptr;
  event->accept();
}

}  // namespace orvane::dockdemo
