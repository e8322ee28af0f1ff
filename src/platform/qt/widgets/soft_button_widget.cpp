#include "platform/qt/widgets/soft_button_widget.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/basics/startup_trace.h"
#include "platform/qt/widgets/qt_mouse_button.h"
#include "platform/qt/widgets/qt_picture.h"
#include "platform/qt/basics/twips.h"
#include "platform/qt/resources/picture_names.h"

namespace orvane::qt {
namespace {

// The skin's colour for what wants attention, and the corners of its faces.
const QColor kSkinAmber(0xff, 0xb8, 0x2e);
constexpr double kFaceCornerRadius = 7;
// A waiting button lets the skin show through it.
constexpr double kSubduedOpacity = 0.4;

}  // namespace

SoftButtonWidget::SoftButtonWidget(const SoftButtonPictures& pictures, double twipsPerPixel,
                                   QWidget* parent)
    : QWidget(parent), twipsPerPixel_(twipsPerPixel) {
  // The keyboard's, not the pointer's: a click leaves no ring behind.
  setFocusPolicy(Qt::TabFocus);
  button_.SetMouseOffPicture(pictures.mouseOff);
  button_.SetMouseOnPicture(pictures.mouseOn);
  button_.SetMouseDownPicture(pictures.mouseDown);
  for (size_t k = 0; k < pictures.highlights.size(); ++k) {
    button_.SetHighlight(static_cast<int32_t>(k + 1), pictures.highlights[k]);
  }
  const QSize size = ImageOf(pictures.mouseOff).size();
  button_.SetSize(WholeTwipsFromPixels(size.width(), twipsPerPixel),
                  WholeTwipsFromPixels(size.height(), twipsPerPixel));
}

void SoftButtonWidget::ShowPicture(const PictureRef& picture) {
  face_ = ImageOf(picture);
  // Named by the caption its face shows, for assistive technology.
  const QString caption = face_.text(pictures::kCaptionKey);
  if (!caption.isEmpty() && caption != accessibleName()) setAccessibleName(caption);
  update();
}

void SoftButtonWidget::Place(int32_t left, int32_t top, int32_t width, int32_t height) {
  setGeometry(PixelsFromTwips(left, twipsPerPixel_), PixelsFromTwips(top, twipsPerPixel_),
              PixelsFromTwips(width, twipsPerPixel_), PixelsFromTwips(height, twipsPerPixel_));
}

void SoftButtonWidget::SetShown(bool shown) { setVisible(shown); }

void SoftButtonWidget::ShowEnabled(bool enabled) {
  setFocusPolicy(enabled ? Qt::TabFocus : Qt::NoFocus);
  if (enabled) {
    unsetCursor();
  } else {
    setCursor(Qt::ForbiddenCursor);
    if (hasFocus()) LoseFocus();
  }
}

void SoftButtonWidget::LoseFocus() {
  // The keys go on to the window rather than to a button that ignores them.
  if (parentWidget() != nullptr) parentWidget()->setFocus(Qt::OtherFocusReason);
  if (onFocusLost_) onFocusLost_();
}

bool SoftButtonWidget::focusNextPrevChild(bool next) {
  // Qt asks this of a focused button it hides, as if Tab had been pressed;
  // the focus then goes where the owner decides, not one step on.
  if (!isVisible() && hasFocus()) {
    LoseFocus();
    return true;
  }
  return QWidget::focusNextPrevChild(next);
}

void SoftButtonWidget::focusOutEvent(QFocusEvent* event) {
  // The notice came with the guide's move; a window's deactivation keeps it.
  if (event->reason() != Qt::ActiveWindowFocusReason) notice_.clear();
  QWidget::focusOutEvent(event);
}

void SoftButtonWidget::ShowSubdued(bool subdued) {
  if (subdued == subdued_) return;
  subdued_ = subdued;
  update();
}

void SoftButtonWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setOpacity(subdued_ ? kSubduedOpacity : 1.0);
  painter.drawImage(0, 0, face_);
  if (!hasFocus()) return;
  painter.setOpacity(1.0);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kSkinAmber, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(QRectF(rect()).adjusted(3, 3, -3, -3), kFaceCornerRadius - 2,
                          kFaceCornerRadius - 2);
}

void SoftButtonWidget::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!event->isAutoRepeat()) button_.Activate();
      return;
    default:
      // Arrows, Escape and the rest are the window's.
      QWidget::keyPressEvent(event);
  }
}

void SoftButtonWidget::enterEvent(QEnterEvent*) { button_.PointerEntered(); }

void SoftButtonWidget::leaveEvent(QEvent*) { button_.PointerLeft(); }

void SoftButtonWidget::mousePressEvent(QMouseEvent* event) {
  button_.Pressed(MouseButtonOf(event->button()));
}

void SoftButtonWidget::mouseReleaseEvent(QMouseEvent* event) {
  MarkClick();
  button_.Released(MouseButtonOf(event->button()), rect().contains(event->position().toPoint())
                                                       ? ReleasedWhere::OverButton
                                                       : ReleasedWhere::Elsewhere);
}

}  // namespace orvane::qt
