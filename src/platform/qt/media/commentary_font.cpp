/*
 * Picks the commentary font by shrinking its pixel size until its metrics fit the scroller's line,
 * and measures lines with metrics made once from that font.
 */
#include "platform/qt/media/commentary_font.h"

#include <QFontMetrics>

#include "core/media/scrolly.h"
#include "platform/qt/widgets/sans_serif_font.h"

namespace orvane::qt {

QFont CommentaryFont() {
  QFont font = ClosestToMsSansSerif();
  font.setStyleStrategy(QFont::NoAntialias);
  // The largest size whose character box (ascent and descent) fits 16 pixels.
  for (int pixels = Scrolly::kLineHeight; pixels > 1; --pixels) {
    font.setPixelSize(pixels);
    if (QFontMetrics(font).height() <= Scrolly::kLineHeight) break;
  }
  return font;
}

int CommentaryLineWidth(const QString& line) {
  // Made on the first call and kept.
  static const QFontMetrics kMetrics(CommentaryFont());
  return kMetrics.size(Qt::TextSingleLine | Qt::TextShowMnemonic, line).width();
}

}  // namespace orvane::qt
