/*
 * Builds each question design into the one modal dialog, turning every twip measure into pixels
 * with the ratio given at construction. Load throws away the previous page and rebuilds the
 * buttons, their plain-letter shortcuts and the label. ShowModal then holds the click handler for
 * the length of exec, a click reports the button's index in the design's order, and Unload is the
 * only way out because reject does nothing and a minimise is undone.
 */
#include "platform/qt/guide/qt_question_window.h"

#include <QEvent>
#include <QTimer>

#include "platform/qt/basics/startup_trace.h"
#include "platform/qt/basics/twips.h"
#include "platform/qt/widgets/sans_serif_font.h"

namespace orvane::qt {
namespace {

// The windows were designed in "MS Sans Serif" at 8.25 points.
constexpr double kFontTwips = 8.25 * 20;

// The access key's letter without Alt, or an empty sequence.
QKeySequence PlainKeyOf(const QString& caption) {
  // mnemonic gives Alt with the letter after the ampersand, and only that letter is kept: "&Yes"
  // gives Y alone, and a caption without an ampersand gives an empty sequence that matches no key.
  const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
  return mnemonic.isEmpty() ? QKeySequence() : QKeySequence(mnemonic[0].key());
}

}  // namespace

QtQuestionWindow::QtQuestionWindow(double twipsPerPixel, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      twipsPerPixel_(twipsPerPixel) {
  QFont font = ClosestToMsSansSerif();
  font.setPixelSize(PixelsFromTwips(kFontTwips, twipsPerPixel_));
  setFont(font);
}

QRect QtQuestionWindow::PixelsOf(int32_t left, int32_t top, int32_t width, int32_t height) const {
  return QRect(PixelsFromTwips(left, twipsPerPixel_), PixelsFromTwips(top, twipsPerPixel_),
               PixelsFromTwips(width, twipsPerPixel_), PixelsFromTwips(height, twipsPerPixel_));
}

void QtQuestionWindow::Load(const QuestionDesign& design) {
  // Deleting the page deletes the previous design's buttons, shortcuts and label with it, since
  // all of them are its children, so both vectors must then drop their pointers.
  delete page_;
  buttons_.clear();
  plainKeys_.clear();
  setWindowTitle(QString::fromStdString(design.caption));
  const QRect client = PixelsOf(0, 0, design.width, design.height);
  setFixedSize(client.size());
  page_ = new QWidget(this);
  page_->setGeometry(client);
  for (const QuestionControl& button : design.buttons) AddButton(button);
  if (design.label) AddLabel(*design.label);
}

void QtQuestionWindow::AddButton(const QuestionControl& design) {
  // Taken before the push, so it equals the button's place in buttons_ and in the design's list,
  // which is the number onClick_ receives.
  const size_t index = buttons_.size();
  auto* button = new QPushButton(QString::fromStdString(design.text), page_);
  button->setGeometry(PixelsOf(design.left, design.top, design.width, design.height));
  connect(button, &QPushButton::clicked, this, [this, index] {
    MarkClick();
    onClick_(index);
  });
  auto* plainKey = new QShortcut(PlainKeyOf(button->text()), page_);
  // animateClick shows the press and then emits clicked, so the plain letter runs the same handler
  // as a mouse click.
  connect(plainKey, &QShortcut::activated, button, [button] { button->animateClick(); });
  buttons_.push_back(button);
  plainKeys_.push_back(plainKey);
}

void QtQuestionWindow::AddLabel(const QuestionControl& design) {
  auto* label = new QLabel(QString::fromStdString(design.text), page_);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  const QRect place = PixelsOf(design.left, design.top, design.width, design.height);
  // It keeps its width and takes the height of its wrapped text.
  label->setGeometry(place.left(), place.top(), place.width(),
                     label->heightForWidth(place.width()));
}

void QtQuestionWindow::Move(int32_t left, int32_t top) {
  move(PixelsFromTwips(left, twipsPerPixel_), PixelsFromTwips(top, twipsPerPixel_));
}

void QtQuestionWindow::ShowModal(const std::function<void(size_t button)>& onClick) {
  onClick_ = onClick;
  // The keyboard starts on the first button, whatever had the focus before.
  if (!buttons_.empty()) buttons_.front()->setFocus(Qt::OtherFocusReason);
  exec();
  onClick_ = nullptr;
}

void QtQuestionWindow::SetButtonCaption(size_t button, const std::string& caption) {
  buttons_.at(button)->setText(QString::fromStdString(caption));
  // The shortcut follows the new caption's ampersand letter; at() throws std::out_of_range for an
  // index past the loaded buttons.
  plainKeys_.at(button)->setKey(PlainKeyOf(buttons_[button]->text()));
}

// Accepted ends the exec in ShowModal.
void QtQuestionWindow::Unload() { done(QDialog::Accepted); }

void QtQuestionWindow::reject() {}

void QtQuestionWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Only a change that left the window minimised is undone; every other change goes to QDialog
  // alone.
  if (event->type() != QEvent::WindowStateChange || !isMinimized()) return;
  // After the window manager's own handling of the minimise has ended.
  QTimer::singleShot(0, this, [this] {
    // Only the minimised bit is cleared, so any other state the window had is kept.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
  });
}

}  // namespace orvane::qt
