// The commentary as assistive technology sees it: read-only text holding the
// line being spoken, which the scroller announces as it changes, as a
// caption track would be.
#pragma once

#include <QAccessibleWidget>

#include "platform/qt/media/scrolly_widget.h"

namespace orvane::qt {

class CommentaryAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit CommentaryAccessible(ScrollyWidget* scrolly);

  QAccessible::State state() const override;
  QString text(QAccessible::Text t) const override;
  void* interface_cast(QAccessible::InterfaceType t) override;

  // QAccessibleTextInterface: the current line, with nothing to select.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  QString Line() const { return static_cast<ScrollyWidget&>(*widget()).SpokenLine(); }
};

}  // namespace orvane::qt
