// Message boxes as modal QMessageBox windows.
#pragma once

#include "core/system/message_boxes.h"

class QWidget;

namespace orvane::qt {

class QtMessageBoxes : public MessageBoxes {
 public:
  // The guide's window, once it exists: a box stands over it, out of the
  // taskbar, and the window takes the keyboard back when the box closes.
  void SetOwner(QWidget* owner) { owner_ = owner; }
  MessageBoxResult Show(const std::string& text, MessageBoxIcon icon, MessageBoxButtons buttons,
                        const std::string& title) override;

 private:
  QWidget* owner_ = nullptr;
};

}  // namespace orvane::qt
