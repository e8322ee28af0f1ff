// A tooltip view whose labels are 195 twips a line; the description wraps at
// line breaks only. It keeps the texts, the layout and whether it shows.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/widgets/frm_tooltip.h"

namespace orvane::test_support {

class MeasuringTooltipView : public TooltipView {
 public:
  static constexpr int32_t kLine = 195;
  void SetTexts(const std::string& m, const std::string& r) override {
    message = m;
    runningTime = r;
  }
  int32_t MessageWidth() const override { return frmTooltip::kMessageWidth; }
  int32_t MessageHeight() const override {
    return kLine * (1 + static_cast<int32_t>(std::count(message.begin(), message.end(), '\n')));
  }
  int32_t RunningTimeHeight() const override { return kLine; }
  void Arrange(const TooltipLayout& l) override { layout = l; }
  void SetShown(bool s) override { shown = s; }

  std::string message, runningTime;
  TooltipLayout layout;
  bool shown = false;
};

}  // namespace orvane::test_support
