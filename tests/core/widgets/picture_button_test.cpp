#include "core/widgets/picture_button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/manual_timer.h"

namespace orvane {
namespace {

struct NamedPicture : Picture {
  explicit NamedPicture(std::string n) : name(std::move(n)) {}
  std::string name;
};

class RecordingView : public PictureButtonView {
 public:
  void ShowPicture(const PictureRef& picture) override {
    shown = picture ? static_cast<const NamedPicture&>(*picture).name : "";
  }
  void Place(int32_t l, int32_t t, int32_t w, int32_t h) override { placement = {l, t, w, h}; }
  void SetShown(bool s) override { this->shownOnScreen = s; }
  void ShowEnabled(bool e) override { enabled = e; }
  void ShowSubdued(bool s) override { subdued = s; }

  std::string shown;
  bool enabled = true;
  bool subdued = false;
  std::array<int32_t, 4> placement{};
  bool shownOnScreen = true;
};

class PictureButtonTest : public ::testing::Test {
 protected:
  PictureButtonTest() {
    button_.SetMouseOffPicture(off_);
    button_.SetMouseOnPicture(on_);
    button_.SetMouseDownPicture(down_);
    button_.SetOnClicked([this] { ++clicks_; });
    button_.SetOnHoverChanged([this](bool entered) { hovers_.push_back(entered); });
  }
  void Click() {
    button_.Pressed(MouseButton::Left);
    button_.Released(MouseButton::Left, ReleasedWhere::OverButton);
  }

  PictureRef off_ = std::make_shared<NamedPicture>("off");
  PictureRef on_ = std::make_shared<NamedPicture>("on");
  PictureRef down_ = std::make_shared<NamedPicture>("down");
  RecordingView view_;
  test_support::ManualTimer timer_;
  PictureButton button_{view_, timer_};
  int clicks_ = 0;
  std::vector<bool> hovers_;
};

TEST_F(PictureButtonTest, FacesFollowThePointer) {
  EXPECT_EQ(view_.shown, "off");
  button_.PointerEntered();
  EXPECT_EQ(view_.shown, "on");
  button_.Pressed(MouseButton::Left);
  EXPECT_EQ(view_.shown, "down");
  button_.Released(MouseButton::Left, ReleasedWhere::OverButton);
  EXPECT_EQ(view_.shown, "on");
  button_.PointerLeft();
  EXPECT_EQ(view_.shown, "off");
}

TEST_F(PictureButtonTest, ClicksOncePerLeftPressAndReleaseOverTheButton) {
  const struct {
    MouseButton button;
    ReleasedWhere where;
    int clicks;
  } cases[] = {{MouseButton::Left, ReleasedWhere::OverButton, 1},
               {MouseButton::Left, ReleasedWhere::Elsewhere, 0},
               {MouseButton::Right, ReleasedWhere::OverButton, 0}};
  for (const auto& c : cases) {
    clicks_ = 0;
    button_.Pressed(c.button);
    button_.Released(c.button, c.where);
    button_.Released(c.button, c.where);  // a second release without a press
    EXPECT_EQ(clicks_, c.clicks);
  }
}

TEST_F(PictureButtonTest, DisabledButtonNeverClicksNorHovers) {
  button_.SetEnabled(false);
  button_.PointerEntered();
  Click();
  EXPECT_EQ(clicks_, 0);
  EXPECT_TRUE(hovers_.empty());
  EXPECT_EQ(view_.shown, "off");
  // Disabled between press and release.
  button_.SetEnabled(true);
  button_.Pressed(MouseButton::Left);
  button_.SetEnabled(false);
  button_.SetEnabled(true);
  button_.Released(MouseButton::Left, ReleasedWhere::OverButton);
  EXPECT_EQ(clicks_, 0);
}

TEST_F(PictureButtonTest, FalseFollowsEveryTrueHover) {
  button_.PointerEntered();
  button_.PointerEntered();
  button_.PointerLeft();
  button_.PointerLeft();
  button_.PointerEntered();
  button_.SetEnabled(false);
  button_.SetEnabled(true);
  button_.PointerEntered();
  button_.SetVisible(false);
  EXPECT_EQ(hovers_, (std::vector<bool>{true, false, true, false, true, false}));
  EXPECT_FALSE(view_.shownOnScreen);
}

TEST_F(PictureButtonTest, FlashAlternatesFacesForASecondWithoutBlocking) {
  button_.Flash();  // returns at once; the timer does the rest
  EXPECT_TRUE(timer_.Running());
  EXPECT_EQ(timer_.Interval(), std::chrono::milliseconds(100));
  std::vector<std::string> faces{view_.shown};
  while (timer_.Running()) {
    timer_.Tick();
    faces.push_back(view_.shown);
  }
  EXPECT_EQ(faces, (std::vector<std::string>{"on", "off", "on", "off", "on", "off", "on", "off",
                                             "on", "off"}));
  EXPECT_FALSE(button_.Flashing());
}

TEST_F(PictureButtonTest, FlashShowsUnderThePointerAndWhileDisabled) {
  button_.PointerEntered();
  button_.Flash();
  EXPECT_EQ(view_.shown, "down");
  button_.PointerLeft();
  button_.SetEnabled(false);
  button_.Flash();
  EXPECT_EQ(view_.shown, "on");
  timer_.Tick();
  EXPECT_EQ(view_.shown, "off");
}

TEST_F(PictureButtonTest, NewPicturesShowAtOnceAndHighlightsAreKept) {
  auto second = std::make_shared<NamedPicture>("second face");
  button_.SetHighlight(1, second);
  EXPECT_EQ(button_.Highlight(1), second);
  EXPECT_EQ(button_.Highlight(5), nullptr);
  button_.SetMouseOffPicture(button_.Highlight(1));
  EXPECT_EQ(view_.shown, "second face");
}

TEST_F(PictureButtonTest, PlacementGoesToTheView) {
  button_.SetSize(1200, 525);
  button_.SetLeft(100);
  button_.SetTop(1106);
  EXPECT_EQ(view_.placement, (std::array<int32_t, 4>{100, 1106, 1200, 525}));
  EXPECT_EQ(button_.Top(), 1106);
}

TEST_F(PictureButtonTest, TheKeyboardPressesOnlyAVisibleEnabledButton) {
  button_.Activate();
  EXPECT_EQ(clicks_, 1);
  button_.SetEnabled(false);
  EXPECT_FALSE(view_.enabled);
  button_.Activate();
  button_.SetEnabled(true);
  EXPECT_TRUE(view_.enabled);
  button_.SetVisible(false);
  button_.Activate();
  EXPECT_EQ(clicks_, 1);
}

TEST_F(PictureButtonTest, AWaitingButtonLooksSubduedExceptWhileItFlashes) {
  button_.SetWaiting(true);
  EXPECT_TRUE(view_.subdued);
  // Waiting is a look only.
  button_.Activate();
  EXPECT_EQ(clicks_, 1);
  button_.Flash();
  EXPECT_FALSE(view_.subdued);
  for (int step = 1; step < PictureButton::kFlashSteps; ++step) timer_.Tick();
  EXPECT_TRUE(view_.subdued);
  button_.SetWaiting(false);
  EXPECT_FALSE(view_.subdued);
}

}  // namespace
}  // namespace orvane
