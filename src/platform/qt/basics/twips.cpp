#include "platform/qt/basics/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include "core/basics/rounding.h"

namespace orvane::qt {

double TwipsPerPixelAt(double dotsPerInch) { return 1440.0 / dotsPerInch; }

int ScreenTwipsPerPixel() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return RoundHalfEven(TwipsPerPixelAt(screen != nullptr ? screen->logicalDotsPerInch() : 96.0));
}

int PixelsFromTwips(double twips, double twipsPerPixel) {
  return RoundHalfEven(twips / twipsPerPixel);
}

}  // namespace orvane::qt
