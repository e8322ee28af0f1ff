#include "platform/qt/widgets/soft_button_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/widgets/qt_mouse_button.h"
#include "platform/qt/widgets/qt_picture.h"
#include "platform/qt/basics/twips.h"

namespace orvane::qt {

SoftButtonWidget::SoftButtonWidget(const SoftButtonPictures& pictures, double twipsPerPixel,
                                   QWidget* parent)
    : QWidget(parent), twipsPerPixel_(twipsPerPixel) {
  button_.SetMouseOffPicture(MakePicture(pictures.mouseOff));
  button_.SetMouseOnPicture(MakePicture(pictures.mouseOn));
  button_.SetMouseDownPicture(MakePicture(pictures.mouseDown));
  for (size_t k = 0; k < pictures.highlights.size(); ++k) {
    button_.SetHighlight(static_cast<int32_t>(k + 1), MakePicture(pictures.highlights[k]));
  }
  button_.SetSize(WholeTwipsFromPixels(pictures.mouseOff.width(), twipsPerPixel),
                  WholeTwipsFromPixels(pictures.mouseOff.height(), twipsPerPixel));
}

void SoftButtonWidget::ShowPicture(const PictureRef& picture) {
  face_ = ImageOf(picture);
  update();
}

void SoftButtonWidget::Place(int32_t left, int32_t top, int32_t width, int32_t height) {
  setGeometry(PixelsFromTwips(left, twipsPerPixel_), PixelsFromTwips(top, twipsPerPixel_),
              PixelsFromTwips(width, twipsPerPixel_), PixelsFromTwips(height, twipsPerPixel_));
}

void SoftButtonWidget::SetShown(bool shown) { setVisible(shown); }

void SoftButtonWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, face_);
}

void SoftButtonWidget::enterEvent(QEnterEvent*) { button_.PointerEntered(); }

void SoftButtonWidget::leaveEvent(QEvent*) { button_.PointerLeft(); }

void SoftButtonWidget::mousePressEvent(QMouseEvent* event) {
  button_.Pressed(MouseButtonOf(event->button()));
}

void SoftButtonWidget::mouseReleaseEvent(QMouseEvent* event) {
  button_.Released(MouseButtonOf(event->button()), rect().contains(event->position().toPoint())
                                                       ? ReleasedWhere::OverButton
                                                       : ReleasedWhere::Elsewhere);
}

}  // namespace orvane::qt
