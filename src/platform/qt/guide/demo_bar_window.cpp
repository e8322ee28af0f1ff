#include "platform/qt/guide/demo_bar_window.h"

#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <utility>

#include "core/guide/focus_keys.h"
#include "core/guide/keys.h"
#include "core/widgets/tip.h"
#include "platform/qt/basics/startup_trace.h"
#include "platform/qt/basics/twips.h"
#include "platform/qt/guide/key_translation.h"
#include "platform/qt/resources/picture_names.h"
#include "platform/qt/widgets/qt_picture.h"

namespace orvane::qt {
namespace {

QImage Picture(const QString& name) { return QImage(name); }

// The faces of the buttons are read as they are first drawn: most are shown
// only under the pointer or in a flash, long after the window appears.
SoftButtonPictures MenuButtonPictures(MenuButton button) {
  SoftButtonPictures faces{PictureFromFile(pictures::MenuButtonFace(button, pictures::Face::Off)),
                           PictureFromFile(pictures::MenuButtonFace(button, pictures::Face::On)),
                           PictureFromFile(pictures::MenuButtonFace(button, pictures::Face::Down)),
                           {}};
  for (int number = 1; number <= pictures::HighlightCount(button); ++number) {
    faces.highlights.push_back(PictureFromFile(pictures::MenuHighlight(button, number)));
  }
  return faces;
}

SoftButtonPictures TransportPictures(pictures::Transport which) {
  return {PictureFromFile(pictures::TransportButton(which, pictures::Face::Off)),
          PictureFromFile(pictures::TransportButton(which, pictures::Face::On)),
          PictureFromFile(pictures::TransportButton(which, pictures::Face::Down)),
          {}};
}

}  // namespace

DemoBarWindow::DemoBarWindow(double twipsPerPixel, const QString& firstPictureFile)
    : twipsPerPixel_(twipsPerPixel),
      skinTop_(Picture(pictures::kSkinTop)),
      skinBody_(Picture(pictures::kSkinBody)),
      skinBottom_(Picture(pictures::kSkinBottom)),
      picVideoBorder_(Picture(pictures::kVideoBorder), this),
      picScriptBorder_(Picture(pictures::kScriptBorder), this),
      videoView_(this),
      vid_(&videoView_, twipsPerPixel, firstPictureFile),
      slider_({Picture(pictures::kSliderBackground), Picture(pictures::kSliderRedLamp),
               Picture(pictures::kSliderGreenLamp), Picture(pictures::kSliderThumb)},
              twipsPerPixel, this),
      scrolly_(Picture(pictures::kCommentaryBackground), this),
      sbRewind_(TransportPictures(pictures::Transport::Rewind), twipsPerPixel, this),
      sbPlay_(TransportPictures(pictures::Transport::Play), twipsPerPixel, this),
      sbPause_(TransportPictures(pictures::Transport::Pause), twipsPerPixel, this),
      tipWindow_(twipsPerPixel) {
  setObjectName("DemoBar");
  setWindowTitle("The Telvarro Toolkit");
  // A tool window: a small caption, no minimize or maximize box, no taskbar
  // button. The docking takes the frame away while docked.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // Every key release reaches the window: the buttons, which take the focus
  // for the keyboard's way through them, pass releases on.
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  for (size_t k = 0; k < sbOptions_.size(); ++k) {
    sbOptions_[k] = std::make_unique<SoftButtonWidget>(MenuButtonPictures(static_cast<MenuButton>(k)),
                                                       twipsPerPixel, this);
    menuCores_[k] = &sbOptions_[k]->Core();
    buttonWidgets_[k] = sbOptions_[k].get();
  }
  transportCores_ = {&sbRewind_.Core(), &sbPlay_.Core(), &sbPause_.Core()};
  buttonWidgets_[kMenuButtonCount] = &sbRewind_;
  buttonWidgets_[kMenuButtonCount + 1] = &sbPlay_;
  buttonWidgets_[kMenuButtonCount + 2] = &sbPause_;
  for (SoftButtonWidget* widget : buttonWidgets_) {
    // Decided once the handler that hid or disabled it has settled the window.
    widget->SetOnFocusLost([this, lost = &widget->Core()] {
      QTimer::singleShot(0, this, [this, lost] {
        if (FocusedButton() == nullptr) ApplyFocus(FocusAfterLoss(Scene(), *lost));
      });
    });
  }
  slider_.setAccessibleName("Position");
  scrolly_.setAccessibleName("Commentary");
}

DemoBarWindow::~DemoBarWindow() {
  if (inputRefused_) QApplication::restoreOverrideCursor();
}

DemoBarControls DemoBarWindow::Controls() {
  return {.vid = vid_,
          .scrolly = scrolly_.Core(),
          .slider = slider_.Core(),
          .sbOptions = menuCores_,
          .sbRewind = sbRewind_.Core(),
          .sbPlay = sbPlay_.Core(),
          .sbPause = sbPause_.Core(),
          .TipWindow = tipWindow_.Core(),
          .tmr = tmr_};
}

void DemoBarWindow::Load(const TwipRect& design) {
  const auto pixels = [this](double twips) { return PixelsFromTwips(twips, twipsPerPixel_); };
  setGeometry(pixels(design.Left), pixels(design.Top), pixels(design.Width), pixels(design.Height));
  winId();
}

void DemoBarWindow::Show() {
  // The tips are registered by now: they describe their buttons.
  for (int index = 0; index < kMenuButtonCount; ++index) {
    if (const Tip* tip = tipWindow_.Core().TipFor(index)) {
      sbOptions_[static_cast<size_t>(index)]->setAccessibleDescription(
          QString::fromStdString(TipDescription(*tip)));
    }
  }
  show();
  // The user has just started the guide: the keys are its own from the start.
  ApplyFocus(FocusOnEntry(Scene()));
  TakeKeyboard();
  MarkStartup("window shown");
}

void DemoBarWindow::TakeKeyboard() {
  activateWindow();
}

void DemoBarWindow::AfterFirstPaint(std::function<void()> task) {
  if (painted_) {
    QTimer::singleShot(0, this, std::move(task));
  } else {
    afterFirstPaint_.push_back(std::move(task));
  }
}

void DemoBarWindow::Unload() { close(); }

QWidget& DemoBarWindow::ControlWidget(WindowControl control) const {
  auto& self = const_cast<DemoBarWindow&>(*this);
  switch (control) {
    case WindowControl::picVideoBorder: return self.picVideoBorder_;
    case WindowControl::Slider: return self.slider_;
    case WindowControl::picScriptBorder: return self.picScriptBorder_;
    case WindowControl::Scrolly: return self.scrolly_;
  }
  return self.picVideoBorder_;
}

const QImage& DemoBarWindow::SkinImage(SkinPicture picture) const {
  switch (picture) {
    case SkinPicture::mpicTop: return skinTop_;
    case SkinPicture::mpicBody: return skinBody_;
    case SkinPicture::mpicBottom: return skinBottom_;
  }
  return skinTop_;
}

TwipSize DemoBarWindow::TwipsOf(QSize pixels) const {
  return {TwipsFromPixels(pixels.width(), twipsPerPixel_),
          TwipsFromPixels(pixels.height(), twipsPerPixel_)};
}

TwipSize DemoBarWindow::ControlSize(WindowControl control) const {
  return TwipsOf(ControlWidget(control).size());
}

void DemoBarWindow::PlaceControl(WindowControl control, double left, double top) {
  ControlWidget(control).move(PixelsFromTwips(left, twipsPerPixel_),
                              PixelsFromTwips(top, twipsPerPixel_));
}

TwipSize DemoBarWindow::PictureSize(SkinPicture picture) const {
  return TwipsOf(SkinImage(picture).size());
}

void DemoBarWindow::DrawPicture(SkinPicture picture, int32_t top) {
  if (painter_ != nullptr) painter_->drawImage(0, PixelsFromTwips(top, twipsPerPixel_), SkinImage(picture));
}

void DemoBarWindow::AllowInput(bool allow) {
  // Qt drops the focus of a disabled window; it comes back as after a box.
  if (!allow && !inputRefused_) focusBeforeRefusal_ = FocusedButton();
  setEnabled(allow);
  if (allow == !inputRefused_) return;
  inputRefused_ = !allow;
  if (inputRefused_) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
    ApplyFocus(FocusAfterBox(Scene(), focusBeforeRefusal_));
  }
}

void DemoBarWindow::resizeEvent(QResizeEvent*) {
  if (handlers_.resize) handlers_.resize();
}

void DemoBarWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter_ = &painter;
  if (handlers_.paint) handlers_.paint();
  painter_ = nullptr;
  if (painted_) return;
  painted_ = true;
  MarkStartup("first paint");
  for (std::function<void()>& task : afterFirstPaint_) QTimer::singleShot(0, this, std::move(task));
  afterFirstPaint_.clear();
}

bool DemoBarWindow::MoveFocus(FocusKeyMove move) {
  SoftButtonWidget* target = WidgetOf(StepFocusInScene(Scene(), move, FocusedButton()));
  if (target == nullptr) return false;
  target->setFocus(move.step == FocusStep::Next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

FocusScene DemoBarWindow::Scene() const {
  const SoftButton* heading = nullptr;
  for (const SoftButton* button : menuCores_) {
    if (button->Heading()) heading = button;
  }
  return {menuCores_, transportCores_, transportCores_[2], heading};
}

SoftButtonWidget* DemoBarWindow::WidgetOf(const SoftButton* button) const {
  for (SoftButtonWidget* widget : buttonWidgets_) {
    if (&widget->Core() == button) return widget;
  }
  return nullptr;
}

const SoftButton* DemoBarWindow::FocusedButton() const {
  for (SoftButtonWidget* widget : buttonWidgets_) {
    if (focusWidget() == widget) return &widget->Core();
  }
  return nullptr;
}

void DemoBarWindow::ApplyFocus(const FocusMove& move) {
  SoftButtonWidget* target = WidgetOf(move.target);
  if (target == nullptr) return;
  switch (move.notice) {
    case FocusNotice::None: break;
    case FocusNotice::MenuWaits: target->Announce(kMenuWaitsNotice); break;
    case FocusNotice::SubMenuOpened:
      if (SoftButtonWidget* heading = WidgetOf(Scene().heading)) target->Announce(heading->accessibleName());
      break;
  }
  target->setFocus(Qt::OtherFocusReason);
}

bool DemoBarWindow::focusNextPrevChild(bool next) {
  // Qt takes Tab and Shift+Tab for itself and asks here.
  const auto move = FocusKeyMoveFor(keys::kTab, next ? 0 : keys::kShift);
  return move && MoveFocus(*move);
}

void DemoBarWindow::keyPressEvent(QKeyEvent* event) {
  // The focus keys are known by Qt's key: no need to ask the X server for
  // the map on every press.
  const GuideKey key = TranslateKey(*event, {});
  if (const auto move = FocusKeyMoveFor(key.keyCode, key.shift)) {
    MoveFocus(*move);
    return;
  }
  QWidget::keyPressEvent(event);
}

void DemoBarWindow::keyReleaseEvent(QKeyEvent* event) {
  if (!event->isAutoRepeat() && handlers_.keyUp) {
    const GuideKey key = TranslateKey(*event, ServerFirstLevelKeysym);
    handlers_.keyUp(key.keyCode, key.shift);
  }
  QWidget::keyReleaseEvent(event);
}

void DemoBarWindow::childEvent(QChildEvent* event) {
  // The boxes and question windows stand over the window as its children.
  if (event->polished() && qobject_cast<QDialog*>(event->child()) != nullptr) {
    event->child()->installEventFilter(this);
  }
  QWidget::childEvent(event);
}

bool DemoBarWindow::eventFilter(QObject* watched, QEvent* event) {
  // A closing box gives the keyboard back to the guide: window managers hand
  // it to the dock's owner or to nobody, never to a dock.
  if (event->type() == QEvent::Hide && qobject_cast<QDialog*>(watched) != nullptr) {
    QTimer::singleShot(0, this, [this] {
      if (QApplication::activeModalWidget() != nullptr || !isVisible()) return;
      ApplyFocus(FocusAfterBox(Scene(), FocusedButton()));
      TakeKeyboard();
    });
  }
  return QWidget::eventFilter(watched, event);
}

void DemoBarWindow::closeEvent(QCloseEvent* event) {
  // The guide's unload hides the tip and runs once, however often the window closes.
  if (handlers_.unload) handlers_.unload();
  event->accept();
}

}  // namespace orvane::qt
