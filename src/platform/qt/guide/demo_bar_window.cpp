#include "platform/qt/guide/demo_bar_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <utility>

#include "platform/qt/basics/startup_trace.h"
#include "platform/qt/basics/twips.h"
#include "platform/qt/resources/picture_names.h"

namespace orvane::qt {
namespace {

// The key codes the guide's speed keys are known by.
constexpr int16_t kKeypadPlus = 107;
constexpr int16_t kKeypadMinus = 109;

QImage Picture(const QString& name) { return QImage(name); }

SoftButtonPictures MenuButtonPictures(int index) {
  SoftButtonPictures faces{Picture(pictures::MenuButton(index, pictures::Face::kOff)),
                           Picture(pictures::MenuButton(index, pictures::Face::kOn)),
                           Picture(pictures::MenuButton(index, pictures::Face::kDown)),
                           {}};
  for (int number = 1; number <= pictures::HighlightCount(index); ++number) {
    faces.highlights.push_back(Picture(pictures::MenuHighlight(index, number)));
  }
  return faces;
}

SoftButtonPictures TransportPictures(pictures::Transport which) {
  return {Picture(pictures::TransportButton(which, pictures::Face::kOff)),
          Picture(pictures::TransportButton(which, pictures::Face::kOn)),
          Picture(pictures::TransportButton(which, pictures::Face::kDown)),
          {}};
}

int16_t KeyCodeOf(const QKeyEvent& event) {
  if (event.modifiers() & Qt::KeypadModifier) {
    if (event.key() == Qt::Key_Plus) return kKeypadPlus;
    if (event.key() == Qt::Key_Minus) return kKeypadMinus;
  }
  return static_cast<int16_t>(event.key() & 0x7fff);
}

int16_t ShiftMaskOf(Qt::KeyboardModifiers modifiers) {
  return static_cast<int16_t>(((modifiers & Qt::ShiftModifier) ? 1 : 0) |
                              ((modifiers & Qt::ControlModifier) ? 2 : 0) |
                              ((modifiers & Qt::AltModifier) ? 4 : 0));
}

}  // namespace

DemoBarWindow::DemoBarWindow(double twipsPerPixel)
    : twipsPerPixel_(twipsPerPixel),
      skinTop_(Picture(pictures::kSkinTop)),
      skinBody_(Picture(pictures::kSkinBody)),
      skinBottom_(Picture(pictures::kSkinBottom)),
      picVideoBorder_(Picture(pictures::kVideoBorder), this),
      picScriptBorder_(Picture(pictures::kScriptBorder), this),
      videoView_(this),
      vid_(&videoView_, twipsPerPixel),
      slider_({Picture(pictures::kSliderBackground), Picture(pictures::kSliderRedLamp),
               Picture(pictures::kSliderGreenLamp), Picture(pictures::kSliderThumb)},
              twipsPerPixel, this),
      scrolly_(Picture(pictures::kCommentaryBackground), this),
      sbRewind_(TransportPictures(pictures::Transport::kRewind), twipsPerPixel, this),
      sbPlay_(TransportPictures(pictures::Transport::kPlay), twipsPerPixel, this),
      sbPause_(TransportPictures(pictures::Transport::kPause), twipsPerPixel, this),
      tipWindow_(twipsPerPixel) {
  setObjectName("DemoBar");
  setWindowTitle("The Telvarro Toolkit");
  // A tool window: a small caption, no minimize or maximize box, no taskbar
  // button. The docking takes the frame away while docked.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // The window sees every key first: its controls never take the focus.
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  for (int index = 0; index < kMenuButtonCount; ++index) {
    sbOptions_[static_cast<size_t>(index)] =
        std::make_unique<SoftButtonWidget>(MenuButtonPictures(index), twipsPerPixel, this);
  }
}

DemoBarWindow::~DemoBarWindow() {
  if (inputRefused_) QApplication::restoreOverrideCursor();
}

DemoBarControls DemoBarWindow::Controls() {
  std::array<SoftButton*, kMenuButtonCount> options{};
  for (size_t k = 0; k < options.size(); ++k) options[k] = &sbOptions_[k]->Core();
  return {vid_,
          scrolly_.Core(),
          slider_.Core(),
          options,
          sbRewind_.Core(),
          sbPlay_.Core(),
          sbPause_.Core(),
          tipWindow_.Core(),
          tmr_};
}

void DemoBarWindow::Load(const TwipRect& design) {
  const auto pixels = [this](double twips) { return PixelsFromTwips(twips, twipsPerPixel_); };
  setGeometry(pixels(design.Left), pixels(design.Top), pixels(design.Width), pixels(design.Height));
  winId();
}

void DemoBarWindow::Show() {
  show();
  MarkStartup("window shown");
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
  setEnabled(allow);
  if (allow == !inputRefused_) return;
  inputRefused_ = !allow;
  if (inputRefused_) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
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

void DemoBarWindow::keyReleaseEvent(QKeyEvent* event) {
  if (!event->isAutoRepeat() && handlers_.keyUp) {
    handlers_.keyUp(KeyCodeOf(*event), ShiftMaskOf(event->modifiers()));
  }
  QWidget::keyReleaseEvent(event);
}

void DemoBarWindow::closeEvent(QCloseEvent* event) {
  // The guide's unload hides the tip and runs once, however often the window closes.
  if (handlers_.unload) handlers_.unload();
  event->accept();
}

}  // namespace orvane::qt
