// The tooltip window as the platform shows it: two self-sizing labels in a
// window without a title bar, in the system's tooltip colours. Lengths in twips.
#pragma once

#include <cstdint>
#include <string>

namespace orvane {

struct TooltipLayout {
  int32_t messageTop = 0;
  int32_t runningTimeTop = 0;
  // The window, in screen twips.
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const TooltipLayout&) const = default;
};

class TooltipView {
 public:
  virtual ~TooltipView() = default;
  // Puts the texts into the labels, which size themselves: the description
  // wraps words at its fixed width and grows downwards, the running time is
  // one line as wide as its text.
  virtual void SetTexts(const std::string& message, const std::string& runningTime) = 0;
  virtual int32_t MessageWidth() const = 0;
  virtual int32_t MessageHeight() const = 0;
  virtual int32_t RunningTimeHeight() const = 0;
  virtual void Arrange(const TooltipLayout& layout) = 0;
  virtual void SetShown(bool shown) = 0;
};

}  // namespace orvane
