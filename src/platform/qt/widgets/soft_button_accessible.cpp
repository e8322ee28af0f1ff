#include "platform/qt/widgets/soft_button_accessible.h"

namespace orvane::qt {

SoftButtonAccessible::SoftButtonAccessible(SoftButtonWidget* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

QAccessible::State SoftButtonAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  // The widget stays enabled for Qt, so that its tip still follows the pointer.
  state.disabled = !Button().Core().Enabled();
  state.focusable = Button().Core().Enabled();
  return state;
}

QStringList SoftButtonAccessible::actionNames() const {
  QStringList names = QAccessibleWidget::actionNames();
  if (Button().Core().Enabled()) names.prepend(pressAction());
  return names;
}

void SoftButtonAccessible::doAction(const QString& actionName) {
  if (actionName == pressAction()) {
    Button().Core().Activate();
  } else {
    QAccessibleWidget::doAction(actionName);
  }
}

}  // namespace orvane::qt
