// The tooltip window on the desktop: no title bar, not in the taskbar, the
// system's tooltip colours, a wrapped description and a bold running time.
#pragma once

#include <QFrame>
#include <QLabel>

#include "core/widgets/frm_tooltip.h"

namespace orvane::qt {

class TooltipWindow : public QFrame, public TooltipView {
 public:
  explicit TooltipWindow(double twipsPerPixel);

  frmTooltip& Core() { return tooltip_; }

  // TooltipView
  void SetTexts(const std::string& message, const std::string& runningTime) override;
  int32_t MessageWidth() const override;
  int32_t MessageHeight() const override;
  int32_t RunningTimeHeight() const override;
  void Arrange(const TooltipLayout& layout) override;
  void SetShown(bool shown) override;

 private:
  const double twipsPerPixel_;
  QLabel message_;
  QLabel runningTime_;
  frmTooltip tooltip_{*this};
};

}  // namespace orvane::qt
