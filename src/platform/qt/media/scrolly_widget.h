// The commentary scroller on the desktop: renders each line of a speech file
// once, and shows each redraw as three block copies through a back buffer.
// Its Scrolly decides what to draw and when.
#pragma once

#include <QFont>
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

#include "core/media/scrolly.h"
#include "platform/qt/basics/qt_timer.h"
#include "platform/qt/media/commentary_font.h"

namespace orvane::qt {

class ScrollyWidget : public QWidget, public CommentarySurface {
 public:
  // The control takes the size of its background picture (161 x 60 in the
  // skin, Scrolly::kWidth across).
  explicit ScrollyWidget(QImage background, QWidget* parent = nullptr);

  Scrolly& Core() { return scrolly_; }
  // The line being spoken as it shows (ampersands as drawn); empty when
  // there are no lines.
  QString SpokenLine() const;

  // CommentarySurface
  bool BuildResources(const std::string& wholeText) override;
  void ReleaseResources() override;
  void Draw(int32_t textTop) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The text image's band of one line, rendered the first time it is seen.
  const QImage& LineImage(qsizetype line);
  // Tells assistive technology when the spoken line changes.
  void AnnounceSpokenLine();

  QImage background_;
  QImage backBuffer_;
  // The text image, a 16-pixel band per line; Qt lays text out far more
  // slowly than the desktop it was designed for, so a band is rendered when
  // it first comes into view rather than all at load, still once per file.
  QStringList lines_;
  std::vector<QImage> lineImages_;
  // Chosen at the first line drawn: matching it starts the font system, which
  // the window's first appearance does not need.
  std::optional<QFont> font_;
  // What the control shows: the back buffer once a redraw has put text on it,
  // the bare background when it comes on screen again.
  bool showingBackBuffer_ = false;
  QString announcedLine_;
  // Where the back buffer's text stands, while it shows.
  int32_t drawnTextTop_ = 0;
  QtTimer timer_;
  Scrolly scrolly_{*this, timer_};
};

}  // namespace orvane::qt
