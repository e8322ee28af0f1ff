#include "core/startup/main.h"

#include <gmock/gmock.h>

#include "core/basics/path.h"
#include "core/guide/demo_bar.h"
#include "support/fake_demo_bar_view.h"
#include "support/fake_docking.h"
#include "support/fake_instance_lock.h"
#include "support/fake_system_services.h"
#include "support/in_memory_settings_store.h"
#include "support/message_box_recorder.h"

namespace orvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class StartUpTest : public ::testing::Test {
 protected:
  StartResult Start() { return Main(lock_, boxes_, demoBar_); }
  std::vector<std::string> Roots() const {
    return {demoBar_.CdRootList().begin(), demoBar_.CdRootList().end()};
  }

  testing::FakeInstanceLock lock_;
  testing::MessageBoxRecorder boxes_;
  testing::InMemorySettingsStore settings_;
  testing::FakeSystemServices services_;
  testing::FakeDemoBarView view_;
  testing::FakeDocking docking_;
  DemoBar demoBar_{{settings_, services_, boxes_, view_, docking_.Ports(boxes_), docking_.form}};
};

TEST_F(StartUpTest, SecondInstanceShowsItsMessageAndNoWindow) {
  lock_.heldElsewhere = true;
  services_.cdDriveRoots = std::vector<std::string>{"/media/cdrom/"};

  EXPECT_EQ(Start(), StartResult::Ended);

  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].text, "You already have the ORVANE Guide open");
  EXPECT_EQ(boxes_.shown[0].icon, MessageBoxIcon::Exclamation);
  EXPECT_EQ(boxes_.shown[0].buttons, MessageBoxButtons::Ok);
  EXPECT_EQ(boxes_.shown[0].title, "ORVANE Guide");
  EXPECT_THAT(view_.calls, IsEmpty());
}

TEST_F(StartUpTest, NoCdDriveShowsItsMessageAndNoWindow) {
  for (const auto& roots : {std::optional<std::vector<std::string>>{std::vector<std::string>{}},
                            std::optional<std::vector<std::string>>{}}) {
    services_.cdDriveRoots = roots;
    boxes_.shown.clear();

    EXPECT_EQ(Start(), StartResult::Ended);

    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text,
              "Unable to Establish CD drives. Please call for technical support.");
    EXPECT_EQ(boxes_.shown[0].icon, MessageBoxIcon::Exclamation);
    EXPECT_EQ(boxes_.shown[0].title, "ORVANE Guide");
    EXPECT_THAT(view_.calls, IsEmpty());
    EXPECT_EQ(demoBar_.CdRootList().Count(), 0);
  }
}

TEST_F(StartUpTest, ForcedRootWinsOverForcedLetterAndDrives) {
  settings_.Set("Force", "CD*", "/srv/cdimage/");
  settings_.Set("Force", "CD", "E");
  services_.cdDriveRoots = std::vector<std::string>{"/media/cdrom/"};

  EXPECT_EQ(Start(), StartResult::WindowShown);

  EXPECT_THAT(Roots(), ElementsAre("/srv/cdimage/"));
  EXPECT_THAT(view_.calls, ElementsAre("Load", "Show"));
  EXPECT_THAT(boxes_.shown, IsEmpty());
}

TEST_F(StartUpTest, ForcedLetterAloneGivesItsRootWithoutEnumeration) {
  settings_.Set("Force", "CD", "E");
  services_.cdDriveRoots = std::nullopt;  // enumeration would fail

  EXPECT_EQ(Start(), StartResult::WindowShown);

  EXPECT_THAT(Roots(), ElementsAre(std::string("E:") + kPathSeparator));
}

TEST_F(StartUpTest, ForcedRootIsTakenUntested) {
  settings_.Set("Force", "CD*", "/nowhere");

  EXPECT_EQ(Start(), StartResult::WindowShown);

  EXPECT_THAT(Roots(), ElementsAre("/nowhere"));
}

TEST_F(StartUpTest, DrivesInTheSystemsOrder) {
  services_.cdDriveRoots = std::vector<std::string>{"/media/cdrom1/", "/media/cdrom0/"};

  EXPECT_EQ(Start(), StartResult::WindowShown);

  EXPECT_THAT(Roots(), ElementsAre("/media/cdrom1/", "/media/cdrom0/"));
}

}  // namespace
}  // namespace orvane
