// The pointer as the window system would deliver it to a widget, for tests
// without a real pointer.
#pragma once

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>

namespace orvane::test_support {

inline void SendMouse(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
                      Qt::MouseButtons held) {
  QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

inline void Press(QWidget& widget, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
  SendMouse(widget, QEvent::MouseButtonPress, at, button, button);
}

inline void Move(QWidget& widget, QPointF at, Qt::MouseButtons held = Qt::LeftButton) {
  SendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, held);
}

inline void Release(QWidget& widget, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
  SendMouse(widget, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

inline void Enter(QWidget& widget) {
  QEnterEvent event(QPointF(1, 1), QPointF(1, 1), widget.mapToGlobal(QPointF(1, 1)));
  QApplication::sendEvent(&widget, &event);
}

inline void Leave(QWidget& widget) {
  QEvent event(QEvent::Leave);
  QApplication::sendEvent(&widget, &event);
}

inline QImage Solid(QSize size, QColor color) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

}  // namespace orvane::test_support
