// The question windows as one modal dialog that loads each design afresh:
// push buttons with access keys, a word-wrapping label, no close box, and no
// way out but its buttons.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <functional>
#include <vector>

#include "core/guide/question_window.h"

namespace orvane::qt {

class QtQuestionWindow : public QDialog, public QuestionWindow {
  Q_OBJECT

 public:
  // parent: the guide's window, which keeps the dialog out of the taskbar
  // and above the guide.
  explicit QtQuestionWindow(double twipsPerPixel, QWidget* parent = nullptr);

  // The design's size is the client area's: the window manager adds its frame.
  void Load(const QuestionDesign& design) override;
  void Move(int32_t left, int32_t top) override;
  void ShowModal(const std::function<void(size_t button)>& onClick) override;
  void SetButtonCaption(size_t button, const std::string& caption) override;
  void Unload() override;

  // Escape and the window manager's close ask for this; nothing happens.
  void reject() override;

 protected:
  // A window manager that offers to minimise it is not obeyed: the bar waits
  // for the answer and could never bring the window back.
  void changeEvent(QEvent* event) override;

 private:
  QRect PixelsOf(int32_t left, int32_t top, int32_t width, int32_t height) const;
  void AddButton(const QuestionControl& design);
  void AddLabel(const QuestionControl& design);

  const double twipsPerPixel_;
  // The loaded design's controls, all children of page_.
  QWidget* page_ = nullptr;
  std::vector<QPushButton*> buttons_;
  // The plain letter of each button's access key: Alt with the letter is the
  // button's own mnemonic, the letter alone works as it does in a dialog.
  std::vector<QShortcut*> plainKeys_;
  std::function<void(size_t button)> onClick_;
};

}  // namespace orvane::qt
