#include "platform/qt/widgets/sans_serif_font.h"

#include <QStringList>

namespace orvane::qt {

QFont ClosestToMsSansSerif() {
  QFont font;
  font.setFamilies({"Liberation Sans", "Arial", "DejaVu Sans"});
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace orvane::qt
