#include <gtest/gtest.h>

#include "core/guide/frm_ask_int_acc.h"
#include "core/guide/frm_more_tests.h"
#include "core/guide/frm_offer_isp.h"
#include "support/message_box_recorder.h"
#include "support/scripted_question_window.h"

namespace orvane {
namespace {

using test_support::MessageBoxRecorder;
using test_support::ScriptedQuestionWindow;

constexpr const char* kMoreAboutMessage =
    "An entry has been made in your Telvarro Report file. You can find this on your desktop.";

TEST(QuestionWindowsTest, EachWindowStandsWithItsRightEdgeAtTheVideosAndItsTopAtThePlayButtons) {
  ScriptedQuestionWindow window;
  MessageBoxRecorder boxes;
  window.Press(0);
  window.Press(0);
  window.Press(0);
  frmAskIntAcc(window).InternetAccess(3000, 4000);
  frmMoreTests(window).MoreTests(3000, 4000);
  bool moreAbout = false;
  frmOfferISP(window, boxes).WouldLikeOurISP(3000, 2000, moreAbout);

  ASSERT_EQ(window.showings.size(), 3u);
  EXPECT_EQ(window.showings[0].caption, "Internet Access");
  EXPECT_EQ(window.showings[0].left, 4000 - 4710);
  EXPECT_EQ(window.showings[1].caption, "More Tests");
  EXPECT_EQ(window.showings[1].left, 4000 - 3945);
  EXPECT_EQ(window.showings[2].caption, "Free Access");
  // Nothing keeps the window on the screen.
  EXPECT_EQ(window.showings[2].left, 2000 - 5205);
  for (const auto& showing : window.showings) EXPECT_EQ(showing.top, 3000);
}

TEST(QuestionWindowsTest, InternetAccessAnswersByTheButtonPressed) {
  const struct { size_t button; InternetAccessAnswer answer; } cases[] = {
      {0, InternetAccessAnswer::HaveAccess},
      {1, InternetAccessAnswer::NoAccess},
      {2, InternetAccessAnswer::DontKnow}};
  for (const auto& c : cases) {
    ScriptedQuestionWindow window;
    window.Press(c.button);
    EXPECT_EQ(frmAskIntAcc(window).InternetAccess(0, 0), c.answer) << c.button;
  }
}

TEST(QuestionWindowsTest, MoreTestsContinuesOnlyOnItsFirstButton) {
  ScriptedQuestionWindow window;
  frmMoreTests form(window);
  window.Press(0);
  EXPECT_TRUE(form.MoreTests(0, 0));
  window.Press(1);
  EXPECT_FALSE(form.MoreTests(0, 0));
}

TEST(QuestionWindowsTest, FreeAccessAnswersAndRemembersTheAskForMore) {
  const struct {
    const char* name;
    std::vector<size_t> presses;
    bool answer;
    bool moreAbout;
    size_t messages;
  } cases[] = {
      {"now alone", {frmOfferISP::cmdNow}, true, false, 0},
      {"close alone", {frmOfferISP::cmdClose}, false, false, 0},
      {"more about, then now", {frmOfferISP::cmdMoreAbout, frmOfferISP::cmdNow}, true, true, 1},
      {"more about, then close", {frmOfferISP::cmdMoreAbout, frmOfferISP::cmdClose}, false, true, 1},
      {"more about twice, then close",
       {frmOfferISP::cmdMoreAbout, frmOfferISP::cmdMoreAbout, frmOfferISP::cmdClose},
       false,
       true,
       2},
  };
  for (const auto& c : cases) {
    ScriptedQuestionWindow window;
    MessageBoxRecorder boxes;
    for (size_t press : c.presses) window.Press(press);
    bool moreAbout = false;
    EXPECT_EQ(frmOfferISP(window, boxes).WouldLikeOurISP(0, 0, moreAbout), c.answer) << c.name;
    EXPECT_EQ(moreAbout, c.moreAbout) << c.name;
    ASSERT_EQ(boxes.shown.size(), c.messages) << c.name;
    for (const auto& box : boxes.shown) {
      EXPECT_EQ(box.text, kMoreAboutMessage);
      EXPECT_EQ(box.icon, MessageBoxIcon::None);
      EXPECT_EQ(box.buttons, MessageBoxButtons::Ok);
      EXPECT_EQ(box.title, "Guide");
    }
  }
}

TEST(QuestionWindowsTest, AskingForMoreRenamesTheCloseButtonUntilTheNextShowing) {
  ScriptedQuestionWindow window;
  MessageBoxRecorder boxes;
  frmOfferISP form(window, boxes);
  bool moreAbout = false;
  window.Press(frmOfferISP::cmdMoreAbout);
  window.Press(frmOfferISP::cmdClose);
  form.WouldLikeOurISP(0, 0, moreAbout);
  EXPECT_EQ(window.showings[0].finalCaptions[frmOfferISP::cmdClose], "&Close");

  // A later showing has the design's captions again, and the ask for more
  // made earlier in the run still counts whatever is pressed now.
  window.Press(frmOfferISP::cmdClose);
  moreAbout = false;
  EXPECT_FALSE(form.WouldLikeOurISP(0, 0, moreAbout));
  EXPECT_TRUE(moreAbout);
  EXPECT_EQ(window.showings[1].finalCaptions[frmOfferISP::cmdClose], "&Close - Not Interested In Free Access");
}

}  // namespace
}  // namespace orvane
