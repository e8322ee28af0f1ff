#include "platform/qt/widgets/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include "core/basics/rounding.h"

namespace orvane::qt {

int ScreenTwipsPerPixel() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
  return RoundHalfEven(1440.0 / dpi);
}

int PixelsFromTwips(double twips, int twipsPerPixel) {
  return RoundHalfEven(twips / twipsPerPixel);
}

}  // namespace orvane::qt
