#include "core/widgets/tip.h"

#include "core/basics/line_breaks.h"

namespace orvane {

std::string TipDescription(const Tip& tip) {
  std::string description = ToolkitLineBreaks(tip.Msg);
  if (!tip.RunningTime.empty()) description += "\n" + ToolkitLineBreaks(tip.RunningTime);
  return description;
}

}  // namespace orvane
