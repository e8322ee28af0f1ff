// The main window on the desktop: a narrow tool window holding the video, the
// slider, the transport, the commentary and the sixteen menu buttons, painted
// from its skin. It places and paints nothing by itself: resizes, paints, keys
// and the unload go to the guide's logic through the handlers.
#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/guide/demo_bar.h"
#include "core/guide/demo_bar_view.h"
#include "core/widgets/focus_order.h"
#include "core/widgets/frm_tooltip.h"
#include "platform/qt/basics/qt_timer.h"
#include "platform/qt/media/mpv_video_player.h"
#include "platform/qt/media/scrolly_widget.h"
#include "platform/qt/media/slider_widget.h"
#include "platform/qt/media/video_widget.h"
#include "platform/qt/widgets/picture_box.h"
#include "platform/qt/widgets/soft_button_widget.h"
#include "platform/qt/widgets/tooltip_window.h"

class QPainter;

namespace orvane::qt {

class DemoBarWindow : public QWidget, public DemoBarView {
  Q_OBJECT

 public:
  // The window's events, as the guide's logic takes them.
  struct Handlers {
    std::function<void()> resize;
    std::function<void()> paint;
    // The key's code and the shift mask, as in core/guide/keys.h.
    std::function<void(int16_t keyCode, int16_t shift)> keyUp;
    // Each time the window closes, before it is destroyed; the guide's
    // unload (DemoBar::FormUnload) acts on the first only.
    std::function<void()> unload;
  };

  // twipsPerPixel: the twips in one of the window's pixels; firstPictureFile:
  // where the player keeps its first clip's first picture between runs.
  DemoBarWindow(double twipsPerPixel, const QString& firstPictureFile);
  ~DemoBarWindow() override;

  void SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }
  // The controls, for the guide's logic; they live as long as the window.
  DemoBarControls Controls();

  // DemoBarView
  void Load(const TwipRect& design) override;
  void Show() override;
  // The tasks run from the event loop, so that the painted window is on the
  // screen before they start.
  void AfterFirstPaint(std::function<void()> task) override;
  void Unload() override;
  double TwipsPerPixelX() const override { return twipsPerPixel_; }
  double TwipsPerPixelY() const override { return twipsPerPixel_; }
  TwipSize ControlSize(WindowControl control) const override;
  void PlaceControl(WindowControl control, double left, double top) override;
  TwipSize PictureSize(SkinPicture picture) const override;
  void DrawPicture(SkinPicture picture, int32_t top) override;
  void AllowInput(bool allow) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void closeEvent(QCloseEvent* event) override;
  void childEvent(QChildEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& ControlWidget(WindowControl control) const;
  const QImage& SkinImage(SkinPicture picture) const;
  TwipSize TwipsOf(QSize pixels) const;
  // Moves the keyboard focus one button on; false when no button takes it.
  bool MoveFocus(FocusKeyMove move);
  FocusScene Scene() const;
  SoftButtonWidget* WidgetOf(const SoftButton* button) const;
  // The button the window's focus is on, also while a box holds the keyboard.
  const SoftButton* FocusedButton() const;
  // Puts the focus where the guide decided, with what a screen reader hears.
  void ApplyFocus(const FocusMove& move);
  // The window asks for the keyboard: at start, and when its box closes.
  void TakeKeyboard();

  const double twipsPerPixel_;
  Handlers handlers_;
  QImage skinTop_, skinBody_, skinBottom_;
  // The frames first: the controls they frame stand above them.
  PictureBox picVideoBorder_;
  PictureBox picScriptBorder_;
  VideoWidget videoView_;
  MpvVideoPlayer vid_;
  SliderWidget slider_;
  ScrollyWidget scrolly_;
  std::array<std::unique_ptr<SoftButtonWidget>, kMenuButtonCount> sbOptions_;
  SoftButtonWidget sbRewind_;
  SoftButtonWidget sbPlay_;
  SoftButtonWidget sbPause_;
  // The buttons' cores, as the focus rules take them, and every button's widget.
  std::array<SoftButton*, kMenuButtonCount> menuCores_{};
  std::array<SoftButton*, 3> transportCores_{};
  std::array<SoftButtonWidget*, kMenuButtonCount + 3> buttonWidgets_{};
  // The button that had the focus when input was refused.
  const SoftButton* focusBeforeRefusal_ = nullptr;
  TooltipWindow tipWindow_;
  QtTimer tmr_;
  // Set only while the window paints.
  QPainter* painter_ = nullptr;
  bool inputRefused_ = false;
  bool painted_ = false;
  std::vector<std::function<void()>> afterFirstPaint_;
};

}  // namespace orvane::qt
