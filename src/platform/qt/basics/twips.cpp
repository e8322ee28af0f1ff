#include "platform/qt/basics/twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace orvane::qt {

double ScreenTwipsPerPixel() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return TwipsPerPixelAt(screen != nullptr ? screen->logicalDotsPerInch() : 96.0);
}

double DeviceTwipsPerPixelX() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return TwipsPerPixelAt(screen != nullptr ? screen->logicalDotsPerInchX() * screen->devicePixelRatio()
                                           : 96.0);
}

double DeviceTwipsPerPixelY() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return TwipsPerPixelAt(screen != nullptr ? screen->logicalDotsPerInchY() * screen->devicePixelRatio()
                                           : 96.0);
}

}  // namespace orvane::qt
