// Message boxes as modal QMessageBox windows.
#pragma once

#include "core/system/message_boxes.h"

namespace orvane::qt {

class QtMessageBoxes : public MessageBoxes {
 public:
  MessageBoxResult Show(const std::string& text, MessageBoxIcon icon, MessageBoxButtons buttons,
                        const std::string& title) override;
};

}  // namespace orvane::qt
