// The CD on its own: the roots fixed at start-up, the root that holds the
// product's files, asking for the CD until it is back, and paths spelled as
// the CD spells them.
#include "core/guide/media_root.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "core/system/message_boxes.h"
#include "support/folder_system_services.h"
#include "support/in_memory_settings_store.h"
#include "support/message_box_recorder.h"
#include "support/temp_folder.h"

namespace orvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Roots = std::vector<std::string>;

class MediaRootOnFakesTest : public ::testing::Test {
 protected:
  Roots CdRoots() const { return {cd_.CdRootsForTest().begin(), cd_.CdRootsForTest().end()}; }
  std::string Root(const char* name) const { return (folder_.Path() / name).string() + "/"; }

  test_support::TempFolder folder_;
  test_support::InMemorySettingsStore settings_;
  test_support::FolderSystemServices services_{folder_.Path()};
  test_support::MessageBoxRecorder boxes_;
  MediaRoot cd_{{.settings = settings_, .services = services_, .boxes = boxes_}};
};

TEST_F(MediaRootOnFakesTest, TheRootsComeFromTheForcedRootTheForcedLetterOrTheDrives) {
  const struct {
    const char* name;
    const char* forcedRoot;
    const char* forcedLetter;
    std::optional<Roots> drives;
    bool fixed;
    Roots roots;
  } cases[] = {
      {"forced root first", "/media/forced/", "E", Roots{"/media/cdrom/"}, true, {"/media/forced/"}},
      {"then the letter", "", "E", Roots{"/media/cdrom/"}, true, {"E:/"}},
      {"then the drives", "", "", Roots{"/media/cdrom/", "/media/cdrom1/"}, true,
       {"/media/cdrom/", "/media/cdrom1/"}},
      {"no drive", "", "", Roots{}, false, {}},
      {"no drives known", "", "", std::nullopt, false, {}},
  };
  for (const auto& c : cases) {
    settings_.Set("Force", "CD*", c.forcedRoot);
    settings_.Set("Force", "CD", c.forcedLetter);
    services_.cdDriveRoots = c.drives;
    EXPECT_EQ(cd_.FixCdRoots(), c.fixed) << c.name;
    EXPECT_EQ(CdRoots(), c.roots) << c.name;
  }
  cd_.ForgetCdRoots();
  EXPECT_THAT(CdRoots(), IsEmpty());
  EXPECT_THAT(boxes_.shown, IsEmpty());
}

TEST_F(MediaRootOnFakesTest, TheRootHoldingTheCdIsFoundAndTriedFirstNextTime) {
  folder_.WriteFile("second/ORVANE/marker", "");
  services_.cdDriveRoots = Roots{Root("first"), Root("second")};
  ASSERT_TRUE(cd_.FixCdRoots());
  EXPECT_EQ(cd_.Find(), Root("second"));
  EXPECT_EQ(CdRoots(), (Roots{Root("second"), Root("first")}));
  EXPECT_EQ(cd_.Locate(), Root("second"));

  std::filesystem::remove_all(folder_.Path() / "second");
  EXPECT_EQ(cd_.Find(), std::nullopt);
  EXPECT_EQ(CdRoots(), (Roots{Root("second"), Root("first")}));
  EXPECT_THAT(boxes_.shown, IsEmpty());
}

TEST_F(MediaRootOnFakesTest, TheCdIsAskedForUntilItIsBackAndNoRootIsDropped) {
  services_.cdDriveRoots = Roots{Root("first"), Root("second")};
  ASSERT_TRUE(cd_.FixCdRoots());
  int prompts = 0;
  boxes_.onShow = [&](const auto& box) {
    EXPECT_EQ(box.text, "Please replace the ORVANE CD and click OK.");
    EXPECT_EQ(box.icon, MessageBoxIcon::Information);
    EXPECT_EQ(box.buttons, MessageBoxButtons::Ok);
    EXPECT_EQ(box.title, "ORVANE Guide");
    if (++prompts == 3) folder_.WriteFile("first/ORVANE", "");
  };
  EXPECT_EQ(cd_.Locate(), Root("first"));
  EXPECT_EQ(prompts, 3);
  EXPECT_EQ(CdRoots(), (Roots{Root("first"), Root("second")}));
}

TEST_F(MediaRootOnFakesTest, PathsAreSpelledAsTheCdSpellsThem) {
  folder_.WriteFile("cd/AVIS/Introduction.AVI", "video");
  EXPECT_EQ(cd_.CdPath(Root("cd"), {"avis", "introduction.avi"}),
            Root("cd") + "AVIS/Introduction.AVI");
  EXPECT_EQ(cd_.CdPath(Root("cd"), {"flash", "introduction.fla"}),
            Root("cd") + "flash/introduction.fla");
}

}  // namespace
}  // namespace orvane
