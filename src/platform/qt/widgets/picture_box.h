// A control that only shows one picture at its natural size: the frames
// round the video and the commentary.
#pragma once

#include <QImage>
#include <QWidget>

namespace orvane::qt {

class PictureBox : public QWidget {
 public:
  // The control takes the picture's size.
  explicit PictureBox(QImage picture, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace orvane::qt
