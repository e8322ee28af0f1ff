// The tooltip window of the menu buttons: a description and a running time
// for each button, shown beside the button under the pointer.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

#include "core/widgets/tip.h"
#include "core/widgets/tooltip_view.h"

namespace orvane {

// AddTip under a key that already holds a tip.
class DuplicateTipError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class frmTooltip {
 public:
  // Where the labels stand and how much room the window leaves round them.
  static constexpr int32_t kLabelLeft = 60;
  static constexpr int32_t kMessageTop = 60;
  static constexpr int32_t kMessageWidth = 3015;
  static constexpr int32_t kGapAboveRunningTime = 120;
  static constexpr int32_t kExtraWidth = 180;
  static constexpr int32_t kMarginBelow = 180;

  // The view must outlive the window.
  explicit frmTooltip(TooltipView& view);

  // Stores a tip under lKey. Throws DuplicateTipError when the key is taken.
  void AddTip(const std::string& strMsg, const std::string& strRunningTime, int32_t lKey);
  // Shows the tip under lKey with its right edge at lRight and its top at
  // lTop, moved up just enough to end at lParentHeight. A key without a tip
  // changes nothing. All in twips.
  void ShowTip(int32_t lRight, int32_t lTop, int32_t lKey, int32_t lParentHeight);
  // Hides the window; its texts stay until the next ShowTip.
  void HideTip();
  // The tip stored under lKey; null when there is none.
  const Tip* TipFor(int32_t lKey) const;

 private:
  TooltipView& view_;
  std::map<int32_t, Tip> tips_;
};

}  // namespace orvane
