// The window's layout on every resize, and its skin.
#include <gmock/gmock.h>

#include "support/fake_guide.h"

namespace orvane {
namespace {

using ::testing::ElementsAre;
using test_support::FakeGuide;

class LayoutTest : public ::testing::Test {
 protected:
  LayoutTest() { guide_.Start(); }
  // Resizes the docked window to that many twips and lays it out.
  void Resize(double width, double height) {
    guide_.docking.form.placementOverridden = true;
    guide_.docking.form.placement = {12540, 0, width, height};
    guide_.bar.FormResize();
  }
  FakeGuide guide_;
};

TEST_F(LayoutTest, TheDockedWindowStacksItsControlsFromTheTop) {
  // Docked: 188 x 768 pixels.
  EXPECT_EQ(guide_.docking.form.Placement().Width, 2820);
  const auto& placed = guide_.view.placed;
  EXPECT_EQ(placed.at(WindowControl::picVideoBorder), (std::pair<double, double>{67.5, 75}));
  EXPECT_EQ(guide_.vid.Placement(), (TwipRect{210, 225, 2400, 1800}));
  EXPECT_EQ(placed.at(WindowControl::Slider), (std::pair<double, double>{75, 75 + 2100 + 30}));
  EXPECT_EQ(guide_.rewind.Left(), 120);
  EXPECT_EQ(guide_.play.Left(), 1020);
  EXPECT_EQ(guide_.pause.Left(), 1920);
  const int32_t transportTop = 2205 + 525 + 30;
  EXPECT_EQ(guide_.play.Top(), transportTop);
  const double scriptTop = transportTop + 450 + 30;
  EXPECT_EQ(placed.at(WindowControl::picScriptBorder), (std::pair<double, double>{112.5, scriptTop}));
  EXPECT_EQ(placed.at(WindowControl::Scrolly),
            (std::pair<double, double>{112.5 + 90, scriptTop + (1095 - 900) / 2.0}));
  const int32_t menuTop = static_cast<int32_t>(scriptTop + 1095 + 60);
  EXPECT_EQ(guide_.bar.MenuForTest().MenuTop, menuTop);
  EXPECT_EQ(guide_.bar.MenuForTest().MenuHeight, 11520 - menuTop - 75);
  // The main menu stands in that space, its first button one gap below its top.
  EXPECT_EQ(guide_.options[MenuButton::Introduction].Left(), 210);
  const int32_t gap = (11520 - menuTop - 75 - 5 * 525) / 6;
  EXPECT_NEAR(guide_.options[MenuButton::Introduction].Top(), menuTop + gap, 1);
}

TEST_F(LayoutTest, TransportGapsRoundHalvesToEven) {
  const struct {
    double width;
    int32_t lefts[3];
  } cases[] = {
      {2820, {120, 1020, 1920}},
      {2821, {120, 1020, 1920}},
      {2822, {120, 1020, 1920}},
      {2826, {122, 1024, 1926}},
      // Narrower than the three buttons: they overlap and start left of the window.
      {2000, {-85, 610, 1305}},
  };
  for (const auto& c : cases) {
    Resize(c.width, 11520);
    EXPECT_EQ(guide_.rewind.Left(), c.lefts[0]) << c.width;
    EXPECT_EQ(guide_.play.Left(), c.lefts[1]) << c.width;
    EXPECT_EQ(guide_.pause.Left(), c.lefts[2]) << c.width;
  }
}

TEST_F(LayoutTest, AnOpenSubMenuIsLaidOutBelowItsHeadingAtEveryResize) {
  guide_.Click(MenuButton::GettingConnected);
  guide_.FinishSlide();
  const int32_t headingBottom = guide_.options[MenuButton::GettingConnected].Top() + 525;
  Resize(2820, 9000);
  EXPECT_EQ(guide_.bar.MenuForTest().MenuTop, headingBottom + 60);
  EXPECT_EQ(guide_.bar.MenuForTest().MenuHeight, 9000 - (headingBottom + 60) - 75);
  EXPECT_GT(guide_.options[MenuButton::ConnectOverview].Top(), headingBottom + 60);
}

TEST_F(LayoutTest, TheSkinTilesItsBodyBetweenTopAndBottom) {
  const struct {
    double height;
    std::vector<std::pair<SkinPicture, int32_t>> drawn;
  } cases[] = {
      // Tiles at 630 and 1410; the bottom covers the second.
      {1500,
       {{SkinPicture::mpicTop, 0},
        {SkinPicture::mpicBody, 630},
        {SkinPicture::mpicBody, 1410},
        {SkinPicture::mpicBottom, 780}}},
      // The last tile starts exactly at the bottom edge.
      {1410,
       {{SkinPicture::mpicTop, 0},
        {SkinPicture::mpicBody, 630},
        {SkinPicture::mpicBody, 1410},
        {SkinPicture::mpicBottom, 690}}},
      // Lower than the top picture: no tile, the bottom picture above the window.
      {400, {{SkinPicture::mpicTop, 0}, {SkinPicture::mpicBottom, -320}}},
  };
  for (const auto& c : cases) {
    Resize(2820, c.height);
    guide_.view.drawn.clear();
    guide_.bar.FormPaint();
    EXPECT_EQ(guide_.view.drawn, c.drawn) << c.height;
  }
}

}  // namespace
}  // namespace orvane
