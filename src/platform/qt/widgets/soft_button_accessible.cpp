#include "platform/qt/widgets/soft_button_accessible.h"

namespace orvane::qt {

SoftButtonAccessible::SoftButtonAccessible(SoftButtonWidget* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

QAccessible::Role SoftButtonAccessible::role() const {
  return Button().Core().Heading() ? QAccessible::Heading : QAccessible::Button;
}

QString SoftButtonAccessible::text(QAccessible::Text t) const {
  const QString tip = QAccessibleWidget::text(t);
  const QString& notice = Button().Notice();
  if (t != QAccessible::Description || notice.isEmpty()) return tip;
  return tip.isEmpty() ? notice : notice + "\n" + tip;
}

QAccessible::State SoftButtonAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  // The widget stays enabled for Qt, so that its tip still follows the pointer.
  // A heading is a title: neither dimmed nor a place for the focus.
  state.disabled = !Button().Core().Enabled() && !Button().Core().Heading();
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
