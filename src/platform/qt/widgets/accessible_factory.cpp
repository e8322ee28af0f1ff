#include "platform/qt/widgets/accessible_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>

#include "platform/qt/media/commentary_accessible.h"
#include "platform/qt/media/slider_accessible.h"
#include "platform/qt/widgets/soft_button_accessible.h"
#include "platform/qt/widgets/tooltip_window.h"

namespace orvane::qt {
namespace {

QAccessibleInterface* GuideWidgetAccessible(const QString&, QObject* object) {
  if (auto* button = dynamic_cast<SoftButtonWidget*>(object)) return new SoftButtonAccessible(button);
  if (auto* scrolly = dynamic_cast<ScrollyWidget*>(object)) return new CommentaryAccessible(scrolly);
  if (auto* slider = dynamic_cast<SliderWidget*>(object)) return new SliderAccessible(slider);
  if (auto* tip = dynamic_cast<TooltipWindow*>(object)) return new QAccessibleWidget(tip, QAccessible::ToolTip);
  // The guide's own tool window is a frame to a screen reader, as an
  // application's main window is; Qt would make it a filler.
  auto* window = qobject_cast<QWidget*>(object);
  if (window != nullptr && window->windowType() == Qt::Tool && qobject_cast<QDialog*>(window) == nullptr) {
    return new QAccessibleWidget(window, QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() { QAccessible::installFactory(GuideWidgetAccessible); }

}  // namespace orvane::qt
