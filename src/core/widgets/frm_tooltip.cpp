#include "core/widgets/frm_tooltip.h"

namespace orvane {

frmTooltip::frmTooltip(TooltipView& view) : view_(view) {}

void frmTooltip::AddTip(const std::string& strMsg, const std::string& strRunningTime, int32_t lKey) {
  if (!tips_.emplace(lKey, Tip{strMsg, strRunningTime}).second) {
    throw DuplicateTipError("A tip is already stored under the key " + std::to_string(lKey));
  }
}

void frmTooltip::ShowTip(int32_t lRight, int32_t lTop, int32_t lKey, int32_t lParentHeight) {
  const auto found = tips_.find(lKey);
  if (found == tips_.end()) return;
  view_.SetTexts(found->second.Msg, found->second.RunningTime);
  TooltipLayout layout;
  layout.width = view_.MessageWidth() + kExtraWidth;
  layout.messageTop = kMessageTop;
  layout.runningTimeTop = layout.messageTop + view_.MessageHeight() + kGapAboveRunningTime;
  layout.height = layout.runningTimeTop + view_.RunningTimeHeight() + kMarginBelow;
  layout.left = lRight - layout.width;
  layout.top = lTop;
  if (layout.top + layout.height > lParentHeight) layout.top = lParentHeight - layout.height;
  view_.Arrange(layout);
  view_.SetShown(true);
}

void frmTooltip::HideTip() { view_.SetShown(false); }

const Tip* frmTooltip::TipFor(int32_t lKey) const {
  const auto found = tips_.find(lKey);
  return found == tips_.end() ? nullptr : &found->second;
}

}  // namespace orvane
