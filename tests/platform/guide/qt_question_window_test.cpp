/*
 * Checks that a question window loaded from a design matches it and behaves as designed. It checks
 * the caption, the fixed size, where the buttons and label sit in pixels, the access keys, Tab
 * order, the accessible name, and that only a button ends the modal showing. The fixture's
 * PressesWhileShown runs each interactive check inside ShowModal. A zero-delay timer does the
 * test's actions once the window is active, and a ten-second timer unloads the window if no press
 * does.
 */
#include "platform/qt/guide/qt_question_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/guide/frm_ask_int_acc.h"
#include "core/guide/frm_more_tests.h"
#include "core/guide/frm_offer_isp.h"

namespace orvane::qt {
namespace {

using namespace std::chrono_literals;

class QtQuestionWindowTest : public ::testing::Test {
 protected:
  // The tests take this order to be the design's button order, so index 0 is the button a press
  // reports as 0.
  QList<QPushButton*> Buttons() const { return window_.findChildren<QPushButton*>(); }

  // Shows the window modally, does act once it is active and gives the
  // presses. Every press unloads the window unless onPress says otherwise; a
  // window that nothing unloads is unloaded after a while, so a failing test ends.
  std::vector<size_t> PressesWhileShown(
      const std::function<void()>& act,
      const std::function<bool(size_t button)>& onPress = [](size_t) { return true; }) {
    std::vector<size_t> presses;
    // The zero-delay shot runs only after ShowModal has started, so act works on the shown window,
    // and waiting for activation lets key clicks reach it.
    QTimer::singleShot(0, &window_, [&] {
      EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
      act();
    });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [this] { window_.Unload(); });
    giveUp.start(10s);
    window_.ShowModal([&](size_t button) {
      presses.push_back(button);
      // When onPress returns false the window stays up for further presses, as the renaming test
      // needs.
      if (onPress(button)) window_.Unload();
    });
    EXPECT_TRUE(giveUp.isActive()) << "no press unloaded the window";
    return presses;
  }

  QtQuestionWindow window_{15};
};

TEST_F(QtQuestionWindowTest, TakesTheDesignsCaptionSizeAndPlacesInPixels) {
  window_.Load(frmAskIntAcc::Design());
  // The expected position is these arguments divided by 15: -1500/15 = -100 and 3000/15 = 200.
  window_.Move(-1500, 3000);

  EXPECT_EQ(window_.windowTitle(), "Internet Access");
  EXPECT_EQ(window_.size(), QSize(314, 112));
  // Equal minimum and maximum sizes mean the window cannot be resized.
  EXPECT_EQ(window_.minimumSize(), window_.maximumSize());
  EXPECT_EQ(window_.pos(), QPoint(-100, 200));
  const struct { const char* caption; QRect place; } buttons[] = {
      {"I &Have Internet Access", {21, 12, 273, 26}},
      {"I Do &Not Have Internet Access", {21, 43, 273, 26}},
      {"I Do Not &Know If I Have Internet Access", {21, 74, 273, 26}},
  };
  // Asserted so that the indexing below stays in range.
  ASSERT_EQ(Buttons().size(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Buttons()[i]->text(), buttons[i].caption);
    EXPECT_EQ(Buttons()[i]->geometry(), buttons[i].place) << buttons[i].caption;
  }
  EXPECT_TRUE(window_.findChildren<QLabel*>().isEmpty());
  // None of these hints may be set, so the title bar offers no way out other than a button.
  const Qt::WindowFlags noWayOut =
      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint;
  EXPECT_FALSE(window_.windowFlags() & noWayOut);
}

TEST_F(QtQuestionWindowTest, TheLabelWrapsItsTextAndShowsAllOfIt) {
  window_.Load(frmOfferISP::Design());
  ASSERT_EQ(window_.findChildren<QLabel*>().size(), 1);
  const QLabel& label = *window_.findChildren<QLabel*>()[0];
  EXPECT_EQ(label.geometry().topLeft(), QPoint(12, 119));
  EXPECT_EQ(label.width(), 331);
  // More than two lines' height shows the text wrapped; the next check shows its bottom is not cut
  // off by the window.
  EXPECT_GT(label.height(), label.fontMetrics().height() * 2);
  EXPECT_LE(label.geometry().bottom(), window_.height());
}

TEST_F(QtQuestionWindowTest, AccessKeysPressTheirButtonsWithAltOrAlone) {
  const struct {
    const QuestionDesign& design;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Each case presses one key with Alt or alone; for example, K alone presses button 2 of
    // frmAskIntAcc.
    size_t button;
  } cases[] = {
      {frmAskIntAcc::Design(), Qt::Key_H, Qt::AltModifier, 0},
      {frmAskIntAcc::Design(), Qt::Key_N, Qt::AltModifier, 1},
      {frmAskIntAcc::Design(), Qt::Key_K, Qt::AltModifier, 2},
      {frmAskIntAcc::Design(), Qt::Key_K, Qt::NoModifier, 2},
      {frmOfferISP::Design(), Qt::Key_N, Qt::AltModifier, 0},
      {frmOfferISP::Design(), Qt::Key_M, Qt::NoModifier, 1},
      {frmOfferISP::Design(), Qt::Key_C, Qt::AltModifier, 2},
      {frmMoreTests::Design(), Qt::Key_C, Qt::NoModifier, 0},
      {frmMoreTests::Design(), Qt::Key_N, Qt::AltModifier, 1},
  };
  for (const auto& c : cases) {
    window_.Load(c.design);
    // Each case loads the design again and shows it anew, so exactly one press is expected.
    const auto presses = PressesWhileShown([&] { QTest::keyClick(&window_, c.key, c.modifiers); });
    EXPECT_EQ(presses, std::vector<size_t>{c.button})
        << c.design.caption << " " << QKeySequence(c.key | c.modifiers).toString().toStdString();
  }
}

TEST_F(QtQuestionWindowTest, TheFirstButtonHasTheFocusAndTabGoesRoundTheButtons) {
  for (const QuestionDesign* design : {&frmAskIntAcc::Design(), &frmOfferISP::Design(), &frmMoreTests::Design()}) {
    window_.Load(*design);
    const auto presses = PressesWhileShown([&] {
      const QList<QPushButton*> buttons = Buttons();
      EXPECT_EQ(window_.focusWidget(), buttons.front()) << design->caption;
      // k runs from 1 to the button count so the last Tab wraps to buttons[0]; with 3 buttons,
      // focus goes to 1, 2, then 0.
      for (qsizetype k = 1; k <= buttons.size(); ++k) {
        QTest::keyClick(window_.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(window_.focusWidget(), buttons[k % buttons.size()]) << design->caption << " Tab " << k;
      }
      // Back from the first button, Shift+Tab lands on the last one.
      QTest::keyClick(window_.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      EXPECT_EQ(window_.focusWidget(), buttons.back()) << design->caption;
      // Space presses the focused last button, which ends the showing with the press size - 1.
      QTest::keyClick(window_.focusWidget(), Qt::Key_Space);
    });
    EXPECT_EQ(presses, std::vector<size_t>{static_cast<size_t>(Buttons().size()) - 1}) << design->caption;
  }
}

TEST_F(QtQuestionWindowTest, AssistiveTechnologySeesADialogNamedByItsCaption) {
  window_.Load(frmOfferISP::Design());
  QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(&window_);
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(seen->role(), QAccessible::Dialog);
  EXPECT_EQ(seen->text(QAccessible::Name).toStdString(), frmOfferISP::Design().caption);
}

TEST_F(QtQuestionWindowTest, OnlyItsButtonsEndTheShowing) {
  window_.Load(frmMoreTests::Design());
  const auto presses = PressesWhileShown([&] {
    // Escape and close() must both leave the window showing; close() reports the refusal by
    // returning false.
    QTest::keyClick(&window_, Qt::Key_Escape);
    EXPECT_TRUE(window_.isVisible());
    EXPECT_FALSE(window_.close());
    EXPECT_TRUE(window_.isVisible());
    // Only a button click may end the showing.
    Buttons()[1]->click();
  });
  EXPECT_EQ(presses, std::vector<size_t>{1});
  EXPECT_FALSE(window_.isVisible());
}

// Minimised by the window manager, it comes straight back: the bar behind it
// waits for the answer and cannot show it again.
TEST_F(QtQuestionWindowTest, AMinimisedWindowComesBack) {
  window_.Load(frmMoreTests::Design());
  const auto presses = PressesWhileShown([&] {
    window_.setWindowState(Qt::WindowMinimized);
    // Waits up to five seconds for the window to restore itself without help.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window_.isMinimized(); }, 5000));
    EXPECT_TRUE(window_.isVisible());
    Buttons()[0]->click();
  });
  EXPECT_EQ(presses, std::vector<size_t>{0});
}

TEST_F(QtQuestionWindowTest, ARenamedButtonAnswersToItsNewAccessKeyUntilTheNextLoad) {
  window_.Load(frmOfferISP::Design());
  const auto presses = PressesWhileShown(
      [&] { QTest::keyClick(&window_, Qt::Key_M, Qt::AltModifier); },
      [&](size_t button) {
        // Only the first press, button 1 from Alt+M, renames; the second press returns true and
        // unloads.
        if (button != 1) return true;
        window_.SetButtonCaption(2, "&Quit");
        // Queued so the key arrives after this press returns, while the window still shows and has
        // the new caption.
        QTimer::singleShot(0, &window_, [&] { QTest::keyClick(&window_, Qt::Key_Q); });
        return false;
      });
  EXPECT_EQ(presses, (std::vector<size_t>{1, 2}));
  EXPECT_EQ(Buttons()[2]->text(), "&Quit");

  // Reloading restores the design's caption, and a two-button design leaves no buttons or label
  // behind from the last load.
  window_.Load(frmOfferISP::Design());
  ASSERT_EQ(Buttons().size(), 3);
  EXPECT_EQ(Buttons()[2]->text(), "&Close - Not Interested In Free Access");
  window_.Load(frmMoreTests::Design());
  EXPECT_EQ(Buttons().size(), 2);
  EXPECT_TRUE(window_.findChildren<QLabel*>().isEmpty());
}

}  // namespace
}  // namespace orvane::qt
