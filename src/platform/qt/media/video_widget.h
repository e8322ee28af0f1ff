// The picture of the video player: a small widget that shows the last frame.
#pragma once

#include <QImage>
#include <QWidget>

namespace orvane::qt {

class VideoWidget : public QWidget {
  Q_OBJECT

 public:
  explicit VideoWidget(QWidget* parent = nullptr);

  // Shows this picture, scaled to the widget, from the next paint on.
  void ShowFrame(const QImage& frame);
  const QImage& Frame() const { return frame_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage frame_;
  // Whether frame_ has been painted since it was shown, for the trace.
  bool framePainted_ = false;
};

}  // namespace orvane::qt
