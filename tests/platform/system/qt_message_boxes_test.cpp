/*
 * Checks the Qt message boxes against a real modal box. A zero-delay timer fires inside the box's
 * own event loop, records its title and text and whether any line is wider than the label, then
 * clicks the requested button so Show returns.
 */
#include "platform/qt/system/qt_message_boxes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace orvane::qt {
namespace {

struct SeenBox {
  QString title;
  QString text;
  // Whether the label is too narrow for its longest line.
  bool breaksLines = false;
};

// Shows a box, looks at it once it is up, and answers it with that button.
MessageBoxResult ShowAndAnswer(const std::string& text, MessageBoxButtons buttons,
                               QMessageBox::StandardButton answer, SeenBox& seen) {
  // The timer must be queued before Show, since Show blocks in the modal loop until the box is
  // answered.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen.title = box->windowTitle();
    seen.text = box->text();
    const QLabel* label = box->findChild<QLabel*>("qt_msgbox_label");
    for (const QString& line : box->text().split('\n')) {
      // A line wider than the label would be wrapped by Qt, adding breaks the message did not
      // hold.
      if (label->fontMetrics().horizontalAdvance(line) > label->width()) seen.breaksLines = true;
    }
    box->button(answer)->click();
  });
  return QtMessageBoxes().Show(text, MessageBoxIcon::Information, buttons, "ORVANE Guide");
}

TEST(QtMessageBoxesTest, AMessageInLinesKeepsItsLinesAndNothingElseBreaksThem) {
  SeenBox seen;
  const MessageBoxResult result =
      ShowAndAnswer("The guide has detected that you need an updated version\r\nof Dial Up "
                    "Networking installed.\n\rInstall latest version now ?",
                    MessageBoxButtons::YesNo, QMessageBox::No, seen);
  EXPECT_EQ(result, MessageBoxResult::No);
  EXPECT_EQ(seen.title, "ORVANE Guide");
  // Both "\r\n" and the reversed "\n\r" end one line each, and each pair becomes a single "\n".
  EXPECT_EQ(seen.text,
            "The guide has detected that you need an updated version\nof Dial Up Networking "
            "installed.\nInstall latest version now ?");
  EXPECT_FALSE(seen.breaksLines);
}

TEST(QtMessageBoxesTest, AMessageShowsAsTextNotMarkup) {
  SeenBox seen;
  EXPECT_EQ(ShowAndAnswer("<b>Acme</b> & Co", MessageBoxButtons::Ok, QMessageBox::Ok, seen),
            MessageBoxResult::Ok);
  // Markup and an ampersand come back unchanged, so the box shows them as text.
  EXPECT_EQ(seen.text, "<b>Acme</b> & Co");
}

}  // namespace
}  // namespace orvane::qt
