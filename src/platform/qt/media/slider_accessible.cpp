#include "platform/qt/media/slider_accessible.h"

namespace orvane::qt {

SliderAccessible::SliderAccessible(SliderWidget* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

void* SliderAccessible::interface_cast(QAccessible::InterfaceType t) {
  if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(t);
}

QString SliderAccessible::text(QAccessible::Text t) const {
  return t == QAccessible::Value ? QString::number(Percent()) + "%" : QAccessibleWidget::text(t);
}

QVariant SliderAccessible::currentValue() const { return Percent(); }

}  // namespace orvane::qt
