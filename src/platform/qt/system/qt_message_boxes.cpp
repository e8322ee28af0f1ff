#include "platform/qt/system/qt_message_boxes.h"

#include <QMessageBox>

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
  QMessageBox box(IconOf(icon), QString::fromStdString(title), QString::fromStdString(text),
                  ButtonsOf(buttons));
  return ResultOf(box.exec());
}

}  // namespace orvane::qt
