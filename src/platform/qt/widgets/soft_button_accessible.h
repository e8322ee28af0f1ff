// A soft button as assistive technology sees it: a push button named by its
// caption, described by its tip, pressed through its action, enabled as its
// PictureButton says.
#pragma once

#include <QAccessibleWidget>

#include "platform/qt/widgets/soft_button_widget.h"

namespace orvane::qt {

class SoftButtonAccessible : public QAccessibleWidget {
 public:
  explicit SoftButtonAccessible(SoftButtonWidget* button);

  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;

 private:
  SoftButtonWidget& Button() const { return static_cast<SoftButtonWidget&>(*widget()); }
};

}  // namespace orvane::qt
