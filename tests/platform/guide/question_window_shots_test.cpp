// Pictures of the three question windows as the guide shows them, for the
// docs. They go to the folder named by ORVANE_WIDGET_SHOTS (the docs folder
// when made for a reader), or to a temporary folder that is removed.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include "core/guide/frm_ask_int_acc.h"
#include "core/guide/frm_more_tests.h"
#include "core/guide/frm_offer_isp.h"
#include "platform/qt/guide/qt_question_window.h"
#include "support/temp_folder.h"

namespace orvane::qt {
namespace {

TEST(QuestionWindowShotsTest, EachWindowAtItsDesignedSize) {
  test_support::TempFolder temp;
  const QDir folder(qEnvironmentVariableIsEmpty("ORVANE_WIDGET_SHOTS")
                        ? QString::fromStdString(temp.Path().string())
                        : qEnvironmentVariable("ORVANE_WIDGET_SHOTS"));
  const struct { const QuestionDesign& design; const char* file; } windows[] = {
      {frmAskIntAcc::Design(), "question-internet-access.png"},
      {frmOfferISP::Design(), "question-free-access.png"},
      {frmMoreTests::Design(), "question-more-tests.png"},
  };
  QtQuestionWindow window(15);
  for (const auto& w : windows) {
    window.Load(w.design);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(window.grab().save(folder.filePath(w.file))) << w.file;
    window.Unload();
  }
}

}  // namespace
}  // namespace orvane::qt
