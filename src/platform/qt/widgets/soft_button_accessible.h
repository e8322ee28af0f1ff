// A soft button as assistive technology sees it: a push button named by its
// caption, described by its tip (after what the guide announces when it moves
// the focus there), pressed through its action, enabled as its PictureButton
// says; a heading while it titles its open sub-menu.
#pragma once

#include <QAccessibleWidget>

#include "platform/qt/widgets/soft_button_widget.h"

namespace orvane::qt {

class SoftButtonAccessible : public QAccessibleWidget {
 public:
  explicit SoftButtonAccessible(SoftButtonWidget* button);

  QAccessible::Role role() const override;
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;

 private:
  SoftButtonWidget& Button() const { return static_cast<SoftButtonWidget&>(*widget()); }
};

}  // namespace orvane::qt
