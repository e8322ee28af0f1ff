#include "platform/qt/widgets/tooltip_window.h"

#include "core/basics/line_breaks.h"
#include "platform/qt/widgets/sans_serif_font.h"
#include "platform/qt/basics/twips.h"

namespace orvane::qt {
namespace {

// "MS Sans Serif" 8.25 points is 11 pixels at 96 dots an inch.
constexpr int kRunningTimePixels = 11;

QString LabelText(const std::string& text) {
  return QString::fromStdString(ToolkitLineBreaks(text));
}

}  // namespace

TooltipWindow::TooltipWindow(double twipsPerPixel)
    : QFrame(nullptr, Qt::ToolTip | Qt::WindowDoesNotAcceptFocus),
      twipsPerPixel_(twipsPerPixel),
      message_(this),
      runningTime_(this) {
  // Names the window for whoever lists the screen's windows.
  setWindowTitle("Tip");
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setBackgroundRole(QPalette::ToolTipBase);
  setForegroundRole(QPalette::ToolTipText);
  setAutoFillBackground(true);
  for (QLabel* label : {&message_, &runningTime_}) {
    label->setTextFormat(Qt::PlainText);
    label->setForegroundRole(QPalette::ToolTipText);
    label->setAttribute(Qt::WA_TranslucentBackground);
  }
  message_.setWordWrap(true);
  message_.setFixedWidth(PixelsFromTwips(frmTooltip::kMessageWidth, twipsPerPixel_));
  QFont bold = ClosestToMsSansSerif();
  bold.setPixelSize(kRunningTimePixels);
  bold.setBold(true);
  runningTime_.setFont(bold);
}

void TooltipWindow::SetTexts(const std::string& message, const std::string& runningTime) {
  message_.setText(LabelText(message));
  setAccessibleName(message_.text());
  setAccessibleDescription(LabelText(runningTime));
  message_.setFixedHeight(message_.heightForWidth(message_.width()));
  runningTime_.setText(LabelText(runningTime));
  runningTime_.adjustSize();
  runningTime_.setFixedHeight(runningTime_.fontMetrics().height());
}

int32_t TooltipWindow::MessageWidth() const {
  return WholeTwipsFromPixels(message_.width(), twipsPerPixel_);
}

int32_t TooltipWindow::MessageHeight() const {
  return WholeTwipsFromPixels(message_.height(), twipsPerPixel_);
}

int32_t TooltipWindow::RunningTimeHeight() const {
  return WholeTwipsFromPixels(runningTime_.height(), twipsPerPixel_);
}

void TooltipWindow::Arrange(const TooltipLayout& layout) {
  const auto px = [this](int32_t twips) { return PixelsFromTwips(twips, twipsPerPixel_); };
  message_.move(px(frmTooltip::kLabelLeft), px(layout.messageTop));
  runningTime_.move(px(frmTooltip::kLabelLeft), px(layout.runningTimeTop));
  setGeometry(px(layout.left), px(layout.top), px(layout.width), px(layout.height));
}

void TooltipWindow::SetShown(bool shown) { setVisible(shown); }

}  // namespace orvane::qt
