#include "platform/qt/system/qt_message_boxes.h"

#include <QLabel>
#include <algorithm>
#include <QMessageBox>

#include "core/basics/line_breaks.h"

namespace orvane::qt {
namespace {

QMessageBox::Icon IconOf(MessageBoxIcon icon) {
  switch (icon) {
    case MessageBoxIcon::None: return QMessageBox::NoIcon;
    case MessageBoxIcon::Critical: return QMessageBox::Critical;
    case MessageBoxIcon::Question: return QMessageBox::Question;
    case MessageBoxIcon::Exclamation: return QMessageBox::Warning;
    case MessageBoxIcon::Information: return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(MessageBoxButtons buttons) {
  switch (buttons) {
    case MessageBoxButtons::Ok: return QMessageBox::Ok;
    case MessageBoxButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageBoxButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageBoxButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageBoxButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

MessageBoxResult ResultOf(int button) {
  switch (button) {
    case QMessageBox::Cancel: return MessageBoxResult::Cancel;
    case QMessageBox::Yes: return MessageBoxResult::Yes;
    case QMessageBox::No: return MessageBoxResult::No;
    case QMessageBox::Retry: return MessageBoxResult::Retry;
    default: return MessageBoxResult::Ok;
  }
}

}  // namespace

MessageBoxResult QtMessageBoxes::Show(const std::string& text, MessageBoxIcon icon,
                                      MessageBoxButtons buttons, const std::string& title) {
  const QString lines = QString::fromStdString(ToolkitLineBreaks(text));
  QMessageBox box(IconOf(icon), QString::fromStdString(title), lines, ButtonsOf(buttons), owner_);
  box.setTextFormat(Qt::PlainText);
  // A message written in lines keeps them: the box widens to the longest
  // line instead of breaking each again.
  auto* label = box.findChild<QLabel*>("qt_msgbox_label");
  if (label != nullptr && lines.contains('\n')) {
    int longest = 0;
    for (const QString& line : lines.split('\n')) {
      longest = std::max(longest, label->fontMetrics().horizontalAdvance(line));
    }
    label->setMinimumWidth(longest + 1);
  }
  return ResultOf(box.exec());
}

}  // namespace orvane::qt
