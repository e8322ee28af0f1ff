// A soft button on the desktop: draws the face its PictureButton chooses and
// forwards the pointer and the keyboard to it. It takes the keyboard focus
// while enabled (Enter and Space press it) and shows the focus as a ring.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "core/widgets/picture_button.h"
#include "platform/qt/basics/qt_timer.h"

namespace orvane::qt {

struct SoftButtonPictures {
  PictureRef mouseOff;
  PictureRef mouseOn;
  PictureRef mouseDown;
  // Up to five, numbered from 1.
  std::vector<PictureRef> highlights;
};

class SoftButtonWidget : public QWidget, public PictureButtonView {
 public:
  // The button takes the size of its pointer-off picture.
  SoftButtonWidget(const SoftButtonPictures& pictures, double twipsPerPixel,
                   QWidget* parent = nullptr);

  PictureButton& Core() { return button_; }

  // Called when the button loses the focus by being hidden or disabled; the
  // keys go to the window meanwhile, and the owner decides where they go next.
  void SetOnFocusLost(std::function<void()> handler) { onFocusLost_ = std::move(handler); }
  // What a screen reader hears with the button while it keeps the focus the
  // guide gave it; empty when the user brought the focus.
  void Announce(const QString& notice) { notice_ = notice; }
  const QString& Notice() const { return notice_; }

  // PictureButtonView
  void ShowPicture(const PictureRef& picture) override;
  void Place(int32_t left, int32_t top, int32_t width, int32_t height) override;
  void SetShown(bool shown) override;
  void ShowEnabled(bool enabled) override;
  void ShowSubdued(bool subdued) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void LoseFocus();

  const double twipsPerPixel_;
  QImage face_;
  bool subdued_ = false;
  QString notice_;
  std::function<void()> onFocusLost_;
  QtTimer flashTimer_;
  PictureButton button_{*this, flashTimer_};
};

}  // namespace orvane::qt
