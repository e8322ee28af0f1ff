// The question windows that the guided steps put between clips: small modal
// windows of push buttons, placed beside the guide's video. The core holds
// their designs and answers; the platform shows one window at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// A control of a question window: a push button, whose text's "&" marks the
// next letter as its access key (the "&" is not shown), or a label that wraps
// its words at its width and grows to fit its text. Its place is inside the
// window, in twips.
struct QuestionControl {
  std::string text;
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
};

struct QuestionDesign {
  std::string caption;
  // The window's inside, without the frame the window manager adds.
  int32_t width = 0;
  int32_t height = 0;
  std::vector<QuestionControl> buttons;
  std::optional<QuestionControl> label;
};

class QuestionWindow {
 public:
  virtual ~QuestionWindow() = default;
  // Creates the window from its design, not yet shown: a fixed dialog
  // border, no close box and no window menu, not in the taskbar.
  virtual void Load(const QuestionDesign& design) = 0;
  // Puts the loaded window's outer top-left corner there on the screen, in
  // twips; nothing keeps it on the screen.
  virtual void Move(int32_t left, int32_t top) = 0;
  // Shows the window modally and returns once a button's handler has
  // unloaded it. onClick gets each press, by the button's place in the design.
  virtual void ShowModal(const std::function<void(size_t button)>& onClick) = 0;
  virtual void SetButtonCaption(size_t button, const std::string& caption) = 0;
  // Closes the window and forgets it; the next showing loads it afresh.
  virtual void Unload() = 0;
};

// Loads the design, puts its right edge at lRight and its top at lTop
// (twips, screen), and shows it modally until a button unloads it.
void ShowQuestion(QuestionWindow& window, const QuestionDesign& design, int32_t lTop,
                  int32_t lRight, const std::function<void(size_t button)>& onClick);

}  // namespace orvane
