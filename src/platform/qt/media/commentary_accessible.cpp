/*
 * Presents the scroller to assistive technology as read-only, single-line text whose value and
 * whole text are the line ScrollyWidget reports as spoken, fetched afresh on every query.
 */
#include "platform/qt/media/commentary_accessible.h"

namespace orvane::qt {

CommentaryAccessible::CommentaryAccessible(ScrollyWidget* scrolly)
    : QAccessibleWidget(scrolly, QAccessible::EditableText) {}

QAccessible::State CommentaryAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = true;
  state.multiLine = false;
  return state;
}

QString CommentaryAccessible::text(QAccessible::Text t) const {
  return t == QAccessible::Value ? Line() : QAccessibleWidget::text(t);
}

void* CommentaryAccessible::interface_cast(QAccessible::InterfaceType t) {
  if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(t);
}

void CommentaryAccessible::selection(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = 0;
}

QString CommentaryAccessible::text(int startOffset, int endOffset) const {
  const QString line = Line();
  // A negative or too large end means the line's end, so text(0, -1) on "Hello" gives all five
  // characters, while a start before 0 or past the end gives nothing.
  if (endOffset < 0 || endOffset > line.size()) endOffset = static_cast<int>(line.size());
  if (startOffset < 0 || startOffset > endOffset) return {};
  return line.mid(startOffset, endOffset - startOffset);
}

int CommentaryAccessible::characterCount() const { return static_cast<int>(Line().size()); }

QString CommentaryAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = offset;
  *endOffset = offset;
  return {};
}

}  // namespace orvane::qt
