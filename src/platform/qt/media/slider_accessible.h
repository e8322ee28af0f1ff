// The position slider as assistive technology sees it: a slider whose value
// is how far through the clip its thumb stands, in per cent.
#pragma once

#include <QAccessibleWidget>

#include "platform/qt/media/slider_widget.h"

namespace orvane::qt {

class SliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit SliderAccessible(SliderWidget* slider);

  void* interface_cast(QAccessible::InterfaceType t) override;
  QString text(QAccessible::Text t) const override;

  // QAccessibleValueInterface; the value is only shown, the pointer moves it.
  QVariant currentValue() const override;
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return 100; }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  int Percent() const { return static_cast<SliderWidget&>(*widget()).PositionPercent(); }
};

}  // namespace orvane::qt
