// Paints the player's frames.
#include "platform/qt/media/video_widget.h"

#include <QPainter>

#include "platform/qt/basics/startup_trace.h"

namespace orvane::qt {

VideoWidget::VideoWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void VideoWidget::ShowFrame(const QImage& frame) {
  frame_ = frame;
  framePainted_ = false;
  update();
}

void VideoWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (frame_.isNull()) {
    painter.fillRect(rect(), Qt::black);
    return;
  }
  painter.drawImage(rect(), frame_);
  MarkStartup("first picture");
  if (!framePainted_) MarkPlayerStageAfter("first frame painted", "first frame drawn");
  framePainted_ = true;
}

}  // namespace orvane::qt
