#include "platform/qt/media/scrolly_widget.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace orvane::qt {
namespace {

constexpr int kLineHeight = Scrolly::kLineHeight;

}  // namespace

QFont ScrollyWidget::CommentaryFont() {
  QFont font;
  // Liberation Sans has Arial's metrics, the nearest common relative of MS
  // Sans Serif's shapes; the others stand in where it is missing.
  font.setFamilies({"Liberation Sans", "Arial", "DejaVu Sans"});
  font.setStyleHint(QFont::SansSerif, QFont::NoAntialias);
  // The largest size whose character box (ascent and descent) fits 16 pixels.
  for (int pixels = kLineHeight; pixels > 1; --pixels) {
    font.setPixelSize(pixels);
    if (QFontMetrics(font).height() <= kLineHeight) break;
  }
  return font;
}

ScrollyWidget::ScrollyWidget(QImage background, QWidget* parent)
    : QWidget(parent), background_(background.convertToFormat(QImage::Format_RGB32)) {
  setFixedSize(background_.size());
  setAttribute(Qt::WA_OpaquePaintEvent);
}

bool ScrollyWidget::BuildResources(const std::string& wholeText) {
  QStringList lines = QString::fromStdString(wholeText).split("\r\n");
  lines.removeLast();  // every line ends with CR LF, the last one too
  backBuffer_ = QImage(size(), QImage::Format_RGB32);
  // Only the control's width of the text can ever be seen; an empty text still
  // gets an image of one pixel, so that it loads and draws nothing.
  textImage_ = QImage(width(), std::max<qsizetype>(1, lines.size() * kLineHeight),
                      QImage::Format_RGB32);
  if (backBuffer_.isNull() || textImage_.isNull()) {
    ReleaseResources();
    return false;
  }
  textImage_.fill(Qt::white);
  QPainter painter(&textImage_);
  painter.setFont(font_);
  painter.setPen(Qt::black);
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic;
  for (qsizetype k = 0; k < lines.size(); ++k) {
    painter.drawText(QRect(0, static_cast<int>(k) * kLineHeight, width(), kLineHeight), flags,
                     lines[k]);
  }
  return true;
}

void ScrollyWidget::ReleaseResources() {
  backBuffer_ = QImage();
  textImage_ = QImage();
  showingBackBuffer_ = false;
}

void ScrollyWidget::Draw(int32_t textTop) {
  QPainter painter(&backBuffer_);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(0, 0, background_);
  // Only the rows of the text image that fall on the control are combined,
  // so the cost does not grow with the text.
  const QRect visible = QRect(0, -textTop, width(), height()).intersected(textImage_.rect());
  if (!visible.isEmpty()) {
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(visible.translated(0, textTop), textImage_, visible);
  }
  painter.end();
  showingBackBuffer_ = true;
  update();
}

void ScrollyWidget::showEvent(QShowEvent*) {
  // Qt keeps a widget's pixels while it is on screen, so coming on screen is
  // when the window system asks for the picture again: the background, and
  // whatever the scroller draws over it.
  showingBackBuffer_ = false;
  scrolly_.Repaint();
}

void ScrollyWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, showingBackBuffer_ ? backBuffer_ : background_);
}

}  // namespace orvane::qt
