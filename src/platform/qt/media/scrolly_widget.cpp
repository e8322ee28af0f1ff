#include "platform/qt/media/scrolly_widget.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <algorithm>

#include "core/media/commentary_text.h"

namespace orvane::qt {
namespace {

constexpr int kLineHeight = Scrolly::kLineHeight;

}  // namespace

ScrollyWidget::ScrollyWidget(QImage background, QWidget* parent)
    : QWidget(parent), background_(background.convertToFormat(QImage::Format_RGB32)) {
  setFixedSize(background_.size());
  setAttribute(Qt::WA_OpaquePaintEvent);
}

bool ScrollyWidget::BuildResources(const std::string& wholeText) {
  lines_.clear();
  for (const std::string& line : CommentaryLines(wholeText)) lines_.append(QString::fromStdString(line));
  lineImages_.assign(static_cast<size_t>(lines_.size()), QImage());
  backBuffer_ = QImage(size(), QImage::Format_RGB32);
  if (backBuffer_.isNull()) {
    ReleaseResources();
    return false;
  }
  return true;
}

const QImage& ScrollyWidget::LineImage(qsizetype line) {
  QImage& image = lineImages_[static_cast<size_t>(line)];
  if (!image.isNull()) return image;
  // Only the control's width of a line can ever be seen; the letters keep a
  // margin on both sides, clear of the frame and the current-line marker.
  image = QImage(width(), kLineHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  if (!font_) font_ = CommentaryFont();
  painter.setFont(*font_);
  painter.setPen(Qt::black);
  const QRect text = image.rect().adjusted(Scrolly::kTextMargin, 0, -Scrolly::kTextMargin, 0);
  painter.setClipRect(text);
  painter.drawText(text,
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic,
                   lines_[line]);
  return image;
}

void ScrollyWidget::ReleaseResources() {
  backBuffer_ = QImage();
  lines_.clear();
  lineImages_.clear();
  showingBackBuffer_ = false;
}

QString ScrollyWidget::SpokenLine() const {
  const qsizetype index = scrolly_.CurrentLine() - 1;
  if (index < 0 || index >= lines_.size()) return {};
  QString shown;
  const QString& line = lines_[index];
  for (qsizetype k = 0; k < line.size(); ++k) {
    // "&x" shows x underlined, "&&" one ampersand.
    if (line[k] == '&' && k + 1 < line.size()) ++k;
    shown += line[k];
  }
  return shown;
}

void ScrollyWidget::AnnounceSpokenLine() {
  const QString line = SpokenLine();
  if (line == announcedLine_) return;
  QAccessibleTextUpdateEvent changed(this, 0, announcedLine_, line);
  announcedLine_ = line;
  QAccessible::updateAccessibility(&changed);
}

void ScrollyWidget::Draw(int32_t textTop) {
  AnnounceSpokenLine();
  // The redraws come every 20 ms and the frames every 67: most would put
  // the same picture on the screen again.
  if (showingBackBuffer_ && drawnTextTop_ == textTop) return;
  drawnTextTop_ = textTop;
  QPainter painter(&backBuffer_);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(0, 0, background_);
  // Only the lines that fall on the control are combined, so the cost does
  // not grow with the text. In 64 bits, since textTop may be any 32-bit value.
  painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  const qint64 top = textTop;
  const qint64 first = std::max<qint64>(0, -top / kLineHeight);
  const qint64 last = std::min<qint64>(lines_.size() - 1, (height() - 1 - top) / kLineHeight);
  for (qint64 line = first; line <= last; ++line) {
    // Between one line above the control and its bottom, so it fits an int.
    painter.drawImage(0, static_cast<int>(top + line * kLineHeight), LineImage(line));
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
