#include "platform/qt/widgets/picture_box.h"

#include <QPainter>

namespace orvane::qt {

PictureBox::PictureBox(QImage picture, QWidget* parent) : QWidget(parent), picture_(std::move(picture)) {
  setFixedSize(picture_.size());
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
}

}  // namespace orvane::qt
