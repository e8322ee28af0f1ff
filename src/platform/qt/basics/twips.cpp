#include "platform/qt/basics/twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace orvane::qt {

double ScreenTwipsPerPixel() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return TwipsPerPixelAt(screen != nullptr ? screen->logicalDotsPerInch() : 96.0);
}

}  // namespace orvane::qt
