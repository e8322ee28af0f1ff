// The position slider on the desktop: background, two lamps and the thumb,
// drawn where its Slider says; the pointer goes to the Slider in twips.
#pragma once

#include <QImage>
#include <QWidget>

#include "core/media/slider.h"

namespace orvane::qt {

struct SliderPictures {
  QImage background;  // 178 x 35 in the skin
  QImage redLamp;     // 16 x 16
  QImage greenLamp;   // 16 x 16
  QImage thumb;       // 15 x 20
};

class SliderWidget : public QWidget, public SliderView {
 public:
  // The lamps' top left corner, in pixels.
  static constexpr QPoint kLampPosition{13, 10};

  // The control takes the size of its background picture.
  SliderWidget(SliderPictures pictures, double twipsPerPixel, QWidget* parent = nullptr);

  Slider& Core() { return slider_; }
  // How far along its track the thumb stands, 0 to 100.
  int PositionPercent() const;

  // SliderView
  void MoveThumb(int32_t left, int32_t top) override;
  void ShowLamp(Lamp lamp) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPointF TwipsAt(QPointF pixels) const;

  const SliderPictures pictures_;
  const double twipsPerPixel_;
  QPoint thumb_;
  Lamp lamp_ = Lamp::Red;
  Slider slider_;
};

}  // namespace orvane::qt
