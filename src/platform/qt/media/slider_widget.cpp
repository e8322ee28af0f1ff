#include "platform/qt/media/slider_widget.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/qt/widgets/qt_mouse_button.h"
#include "platform/qt/basics/twips.h"

namespace orvane::qt {

SliderWidget::SliderWidget(SliderPictures pictures, double twipsPerPixel, QWidget* parent)
    : QWidget(parent),
      pictures_(std::move(pictures)),
      twipsPerPixel_(twipsPerPixel),
      slider_(*this, twipsPerPixel, WholeTwipsFromPixels(pictures_.thumb.width(), twipsPerPixel),
              WholeTwipsFromPixels(pictures_.thumb.height(), twipsPerPixel)) {
  setFixedSize(pictures_.background.size());
  slider_.Resize(WholeTwipsFromPixels(height(), twipsPerPixel_));
}

void SliderWidget::MoveThumb(int32_t left, int32_t top) {
  const QPoint moved(PixelsFromTwips(left, twipsPerPixel_), PixelsFromTwips(top, twipsPerPixel_));
  // The thumb is told of every frame but moves a pixel only every few.
  if (moved == thumb_) return;
  thumb_ = moved;
  update();
  QAccessibleValueChangeEvent changed(this, PositionPercent());
  QAccessible::updateAccessibility(&changed);
}

int SliderWidget::PositionPercent() const {
  const double track = slider_.TrackEnd() - slider_.TrackStart();
  if (track <= 0) return 0;
  return std::clamp(static_cast<int>(std::lround(100 * (slider_.ThumbLeft() - slider_.TrackStart()) / track)), 0,
                    100);
}

void SliderWidget::ShowLamp(Lamp lamp) {
  lamp_ = lamp;
  update();
}

void SliderWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, pictures_.background);
  painter.drawImage(kLampPosition, lamp_ == Lamp::Green ? pictures_.greenLamp : pictures_.redLamp);
  painter.drawImage(thumb_, pictures_.thumb);
}

void SliderWidget::mousePressEvent(QMouseEvent* event) {
  const QPointF at = TwipsAt(event->position());
  slider_.MouseDown(MouseButtonOf(event->button()), at.x(), at.y());
}

void SliderWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = TwipsAt(event->position());
  slider_.MouseMove(at.x(), at.y());
}

QPointF SliderWidget::TwipsAt(QPointF pixels) const {
  return {TwipsFromPixels(pixels.x(), twipsPerPixel_), TwipsFromPixels(pixels.y(), twipsPerPixel_)};
}

void SliderWidget::mouseReleaseEvent(QMouseEvent* event) {
  slider_.MouseUp(MouseButtonOf(event->button()));
}

}  // namespace orvane::qt
