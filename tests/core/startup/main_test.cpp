#include "core/startup/main.h"

#include <gmock/gmock.h>

#include "core/basics/path.h"
#include "support/fake_guide.h"
#include "support/fake_instance_lock.h"

namespace orvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class StartUpTest : public ::testing::Test {
 protected:
  StartUpTest() {
    // Wherever the guide looks first, the CD turns up after its prompt.
    guide_.boxes.onShow = [this](const auto& box) {
      if (box.text != "Please replace the ORVANE CD and click OK.") return;
      for (const std::string& root : guide_.bar.CdRootListForTest()) {
        guide_.services.files.insert(root + "ORVANE");
      }
    };
  }
  StartResult Start() { return Main(lock_, guide_.boxes, guide_.bar); }
  std::vector<std::string> Roots() const {
    return {guide_.bar.CdRootListForTest().begin(), guide_.bar.CdRootListForTest().end()};
  }

  test_support::FakeInstanceLock lock_;
  test_support::FakeGuide guide_;
};

TEST_F(StartUpTest, SecondInstanceShowsItsMessageAndNoWindow) {
  lock_.heldElsewhere = true;
  guide_.services.cdDriveRoots = std::vector<std::string>{"/media/cdrom/"};

  EXPECT_EQ(Start(), StartResult::Ended);

  ASSERT_EQ(guide_.boxes.shown.size(), 1u);
  EXPECT_EQ(guide_.boxes.shown[0].text, "You already have the ORVANE Guide open");
  EXPECT_EQ(guide_.boxes.shown[0].icon, MessageBoxIcon::Exclamation);
  EXPECT_EQ(guide_.boxes.shown[0].buttons, MessageBoxButtons::Ok);
  EXPECT_EQ(guide_.boxes.shown[0].title, "ORVANE Guide");
  EXPECT_THAT(guide_.view.calls, IsEmpty());
}

TEST_F(StartUpTest, NoCdDriveShowsItsMessageAndNoWindow) {
  for (const auto& roots : {std::optional<std::vector<std::string>>{std::vector<std::string>{}},
                            std::optional<std::vector<std::string>>{}}) {
    guide_.services.cdDriveRoots = roots;
    guide_.boxes.shown.clear();

    EXPECT_EQ(Start(), StartResult::Ended);

    ASSERT_EQ(guide_.boxes.shown.size(), 1u);
    EXPECT_EQ(guide_.boxes.shown[0].text,
              "Unable to Establish CD drives. Please call for technical support.");
    EXPECT_EQ(guide_.boxes.shown[0].icon, MessageBoxIcon::Exclamation);
    EXPECT_EQ(guide_.boxes.shown[0].title, "ORVANE Guide");
    EXPECT_THAT(guide_.view.calls, IsEmpty());
    EXPECT_EQ(guide_.bar.CdRootListForTest().Count(), 0);
  }
}

TEST_F(StartUpTest, ForcedRootWinsOverForcedLetterAndDrives) {
  guide_.settings.Set("Force", "CD*", guide_.CdRoot());
  guide_.settings.Set("Force", "CD", "E");
  guide_.services.cdDriveRoots = std::vector<std::string>{"/media/cdrom/"};

  EXPECT_EQ(Start(), StartResult::WindowShown);

  EXPECT_THAT(Roots(), ElementsAre(guide_.CdRoot()));
  EXPECT_THAT(guide_.view.calls, ElementsAre("Load", "Show"));
  // Loaded at its design place and size, before the docking moves it.
  EXPECT_EQ(guide_.view.loadedAt, (TwipRect{2985, 1965, 12210, 10590}));
  EXPECT_THAT(guide_.boxes.shown, IsEmpty());
  // The window is loaded with the introduction, which does not play yet.
  EXPECT_EQ(guide_.OpenedClip(), "introduction.");
  EXPECT_FALSE(guide_.vid.Playing());
}

TEST_F(StartUpTest, ForcedLetterAloneGivesItsRootWithoutEnumeration) {
  guide_.settings.Set("Force", "CD", "E");
  guide_.services.cdDriveRoots = std::nullopt;  // enumeration would fail

  EXPECT_EQ(Start(), StartResult::WindowShown);

  EXPECT_THAT(Roots(), ElementsAre(std::string("E:") + kPathSeparator));
}

TEST_F(StartUpTest, ForcedRootIsTakenUntestedAndAskedForAtLoad) {
  guide_.settings.Set("Force", "CD*", "/nowhere/");

  EXPECT_EQ(Start(), StartResult::WindowShown);

  EXPECT_THAT(Roots(), ElementsAre("/nowhere/"));
  // Asked for once, when the introduction opens: nothing is cued without it.
  EXPECT_THAT(guide_.vid.Calls().cued, IsEmpty());
  EXPECT_EQ(guide_.boxes.shown.at(0).text, "Please replace the ORVANE CD and click OK.");
}

TEST_F(StartUpTest, DrivesInTheSystemsOrder) {
  guide_.services.cdDriveRoots = std::vector<std::string>{"/media/cdrom1/", "/media/cdrom0/"};

  EXPECT_EQ(Start(), StartResult::WindowShown);

  EXPECT_THAT(Roots(), ElementsAre("/media/cdrom1/", "/media/cdrom0/"));
}

}  // namespace
}  // namespace orvane
